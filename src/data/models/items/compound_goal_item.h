#pragma once

#include "data/models/items/goal_item_base.h"

#include <QLatin1String>

// A shared target across several position sub-goals (for example pages read across books).
struct CompoundGoalItem : GoalItemBase {
    static constexpr QLatin1String itemType{"goalCompound"};

    std::optional<double> target;
    std::optional<QString> unit;
    GoalDirection direction = GoalDirection::atLeast;
    // Also given to every new sub-goal.
    GoalPeriod period = GoalPeriod::total;
    // How many sub-goals are to be finished per period.
    std::optional<double> childTarget;
    // What a finished sub-goal is called; "sub-goals" when none.
    std::optional<QString> childUnit;

    bool operator==(const CompoundGoalItem&) const = default;

    // Writes "reminder", "target", "unit", "direction", "period", "childTarget", "childUnit".
    void populateDetails(ItemDetails& details) const;
    [[nodiscard]] static CompoundGoalItem fromCommon(const SpaceItemCommon& common,
                                                     const ItemDetails& details);
};
