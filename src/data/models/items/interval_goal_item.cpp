/*
 * Writes and reads the details of goalInterval items, whose targets are per day and per week and
 * so bypass the goal_details helpers.
 */
#include "data/models/items/interval_goal_item.h"

#include <nlohmann/json.hpp>

void IntervalGoalItem::populateDetails(ItemDetails& details) const
{
    details["reminder"] = item_details::reminder(reminder);
    details["targetHoursPerDay"] = item_details::number(targetHoursPerDay);
    details["targetDaysPerWeek"] = item_details::wholeNumber(targetDaysPerWeek);
}

IntervalGoalItem IntervalGoalItem::fromCommon(const SpaceItemCommon& common, const ItemDetails& details)
{
    IntervalGoalItem goal;
    goal.readCommon(common, details);
    goal.targetHoursPerDay = item_details::readNumber(details, "targetHoursPerDay");
    // A real such as 5.0 reads as 5, but 5.5 throws instead of being rounded.
    goal.targetDaysPerWeek = item_details::readWholeNumber(details, "targetDaysPerWeek");
    return goal;
}
