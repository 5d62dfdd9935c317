#pragma once

#include "data/models/items/goal_item_base.h"

#include <QLatin1String>

// A goal that follows a moving reading (a page, an odometer). As a sub-goal of a compound goal its
// target is the reading at which it is finished.
struct PositionGoalItem : GoalItemBase {
    static constexpr QLatin1String itemType{"goalPosition"};

    std::optional<double> target;
    std::optional<QString> unit;
    GoalDirection direction = GoalDirection::atLeast;
    GoalPeriod period = GoalPeriod::total;
    // The reading before the first entry.
    double startingPosition = 0;

    bool operator==(const PositionGoalItem&) const = default;

    // Writes "reminder", "target", "unit", "direction", "period", "startingPosition".
    void populateDetails(ItemDetails& details) const;
    [[nodiscard]] static PositionGoalItem fromCommon(const SpaceItemCommon& common,
                                                     const ItemDetails& details);
};
