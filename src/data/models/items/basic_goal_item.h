#pragma once

#include "data/models/items/goal_item_base.h"

#include <QLatin1String>

// A goal that counts occurrences: each log adds one, measured per period against an optional target.
struct BasicGoalItem : GoalItemBase {
    static constexpr QLatin1String itemType{"goalBasic"};

    std::optional<double> target;
    std::optional<QString> unit;
    GoalDirection direction = GoalDirection::atLeast;
    GoalPeriod period = GoalPeriod::total;

    bool operator==(const BasicGoalItem&) const = default;

    // Writes "reminder", "target", "unit", "direction", "period".
    void populateDetails(ItemDetails& details) const;
    [[nodiscard]] static BasicGoalItem fromCommon(const SpaceItemCommon& common, const ItemDetails& details);
};
