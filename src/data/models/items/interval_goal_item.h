#pragma once

#include "data/models/items/goal_item_base.h"

#include <QLatin1String>

// Time spans (sleep, a fast) that add up to hours per day against an optional daily target.
struct IntervalGoalItem : GoalItemBase {
    static constexpr QLatin1String itemType{"goalInterval"};

    std::optional<double> targetHoursPerDay;
    // Shown and edited by the form only; no figure depends on it.
    std::optional<qint64> targetDaysPerWeek;

    bool operator==(const IntervalGoalItem&) const = default;

    // Writes "reminder", "targetHoursPerDay", "targetDaysPerWeek".
    void populateDetails(ItemDetails& details) const;
    [[nodiscard]] static IntervalGoalItem fromCommon(const SpaceItemCommon& common,
                                                     const ItemDetails& details);
};
