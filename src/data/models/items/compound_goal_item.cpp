/*
 * Writes and reads the details of goalCompound items: the shared target keys through goal_details,
 * then the two child keys that only this kind has.
 */
#include "data/models/items/compound_goal_item.h"
#include "data/models/items/goal_target_fields.h"

void CompoundGoalItem::populateDetails(ItemDetails& details) const
{
    details["reminder"] = item_details::reminder(reminder);
    goal_details::writeTargetFields(details, *this);
    details["childTarget"] = item_details::number(childTarget);
    details["childUnit"] = item_details::text(childUnit);
}

CompoundGoalItem CompoundGoalItem::fromCommon(const SpaceItemCommon& common, const ItemDetails& details)
{
    CompoundGoalItem goal;
    goal.readCommon(common, details);
    goal_details::readTargetFields(goal, details);
    // Null or missing gives no child target, while a value of another type throws FormatError.
    goal.childTarget = item_details::readNumber(details, "childTarget");
    goal.childUnit = item_details::readText(details, "childUnit");
    return goal;
}
