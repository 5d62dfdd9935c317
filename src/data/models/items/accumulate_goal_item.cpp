/*
 * Writes and reads the details of goalAccumulate items, leaving the four target keys to
 * goal_details.
 */
#include "data/models/items/accumulate_goal_item.h"
#include "data/models/items/goal_target_fields.h"

void AccumulateGoalItem::populateDetails(ItemDetails& details) const
{
    // Without a reminder the key is still written, as null.
    details["reminder"] = item_details::reminder(reminder);
    goal_details::writeTargetFields(details, *this);
}

AccumulateGoalItem AccumulateGoalItem::fromCommon(const SpaceItemCommon& common, const ItemDetails& details)
{
    AccumulateGoalItem goal;
    goal.readCommon(common, details);
    goal_details::readTargetFields(goal, details);
    return goal;
}
