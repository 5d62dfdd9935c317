#pragma once

#include "data/models/items/goal_item_base.h"
#include "data/models/items/measurement_orientation.h"

#include <QLatin1String>

// A measured value (a weight, a blood value) against one ongoing target; no period, no direction.
struct ValueGoalItem : GoalItemBase {
    static constexpr QLatin1String itemType{"goalValue"};

    std::optional<double> target;
    std::optional<QString> unit;
    MeasurementOrientation orientation = MeasurementOrientation::increase;

    bool operator==(const ValueGoalItem&) const = default;

    // Writes "reminder", "target", "unit", "orientation".
    void populateDetails(ItemDetails& details) const;
    [[nodiscard]] static ValueGoalItem fromCommon(const SpaceItemCommon& common, const ItemDetails& details);
};
