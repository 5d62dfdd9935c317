/*
 * Writes and reads the four target keys for goal kinds that have target, unit, direction and
 * period members. The kinds share no base with these fields, so templates match them by member
 * name.
 */
#pragma once

#include "data/models/items/goal_item_base.h"

#include <nlohmann/json.hpp>

namespace goal_details {

// The target, unit, direction and period keys, in that order, of goals measured per period.
template <typename Goal> void writeTargetFields(ItemDetails& details, const Goal& goal)
{
    // No target or unit is written as null, which the readers below turn back into none.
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
