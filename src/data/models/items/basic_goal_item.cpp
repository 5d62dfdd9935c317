/*
 * Writes and reads the details of goalBasic items; the reminder is handled here, the target keys
 * by goal_details.
 */
#include "data/models/items/basic_goal_item.h"
#include "data/models/items/goal_target_fields.h"

void BasicGoalItem::populateDetails(ItemDetails& details) const
{
    // No reminder is stored as null, not as a missing key.
    details["reminder"] = item_details::reminder(reminder);
    goal_details::writeTargetFields(details, *this);
}

BasicGoalItem BasicGoalItem::fromCommon(const SpaceItemCommon& common, const ItemDetails& details)
{
    BasicGoalItem goal;
    goal.readCommon(common, details);
    goal_details::readTargetFields(goal, details);
    return goal;
}
