#pragma once

#include "data/models/items/goal_item_base.h"

#include <QLatin1String>

// A goal that adds up logged amounts, measured per period against an optional target.
struct AccumulateGoalItem : GoalItemBase {
    static constexpr QLatin1String itemType{"goalAccumulate"};

    std::optional<double> target;
    std::optional<QString> unit;
    GoalDirection direction = GoalDirection::atLeast;
    GoalPeriod period = GoalPeriod::total;

    bool operator==(const AccumulateGoalItem&) const = default;

    // Writes "reminder", "target", "unit", "direction", "period".
    void populateDetails(ItemDetails& details) const;
    [[nodiscard]] static AccumulateGoalItem fromCommon(const SpaceItemCommon& common,
                                                       const ItemDetails& details);
};
