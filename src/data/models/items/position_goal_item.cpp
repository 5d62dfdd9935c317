/*
 * Moves a position goal's own fields to and from the details, leaving the target fields to the
 * goal_details helpers.
 */
#include "data/models/items/position_goal_item.h"
#include "data/models/items/goal_target_fields.h"

void PositionGoalItem::populateDetails(ItemDetails& details) const
{
    details["reminder"] = item_details::reminder(reminder);
    goal_details::writeTargetFields(details, *this);
    details["startingPosition"] = startingPosition;
}

PositionGoalItem PositionGoalItem::fromCommon(const SpaceItemCommon& common, const ItemDetails& details)
{
    PositionGoalItem goal;
    goal.readCommon(common, details);
    goal_details::readTargetFields(goal, details);
    // A missing or null value reads as 0, the field's own default; a value that is not a number
    // throws FormatError.
    goal.startingPosition = item_details::readNumber(details, "startingPosition").value_or(0.0);
    return goal;
}
