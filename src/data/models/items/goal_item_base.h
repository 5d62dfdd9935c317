#pragma once

#include "data/models/items/goal_direction.h"
#include "data/models/items/goal_period.h"
#include "data/models/items/item_details.h"
#include "data/models/items/space_item_common.h"
#include "data/models/items/space_item_status.h"

// What the six goal kinds share beyond the common fields: a status of their own.
struct GoalItemBase : SpaceItemBase {
    SpaceItemStatus itemStatus = SpaceItemStatus::newItem;

    bool operator==(const GoalItemBase&) const = default;

    [[nodiscard]] SpaceItemStatus status() const { return itemStatus; }

protected:
    // The common fields, the reminder and the stored status (which must be a SpaceItemStatus name).
    void readCommon(const SpaceItemCommon& common, const ItemDetails& details);
};

namespace goal_details {

// The target, unit, direction and period keys, in that order, of goals measured per period.
template <typename Goal> void writeTargetFields(ItemDetails& details, const Goal& goal)
{
    details["target"] = item_details::number(goal.target);
    details["unit"] = item_details::text(goal.unit);
    details["direction"] = toName(goal.direction).toStdString();
    details["period"] = toName(goal.period).toStdString();
}

template <typename Goal> void readTargetFields(Goal& goal, const ItemDetails& details)
{
    goal.target = item_details::readNumber(details, "target");
    goal.unit = item_details::readText(details, "unit");
    goal.direction =
        item_details::readName(details, "direction", GoalDirection::atLeast, goalDirectionFromName);
    goal.period = item_details::readName(details, "period", GoalPeriod::total, goalPeriodFromName);
}

} // namespace goal_details
