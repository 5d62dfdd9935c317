/*
 * Writes a value goal's reminder, target, unit and orientation to the details and reads the goal
 * back.
 */
#include "data/models/items/value_goal_item.h"

#include <nlohmann/json.hpp>

void ValueGoalItem::populateDetails(ItemDetails& details) const
{
    details["reminder"] = item_details::reminder(reminder);
    details["target"] = item_details::number(target);
    details["unit"] = item_details::text(unit);
    details["orientation"] = toName(orientation).toStdString();
}

ValueGoalItem ValueGoalItem::fromCommon(const SpaceItemCommon& common, const ItemDetails& details)
{
    ValueGoalItem goal;
    goal.readCommon(common, details);
    goal.target = item_details::readNumber(details, "target");
    goal.unit = item_details::readText(details, "unit");
    // Missing or null gives increase, but an unknown name throws: readName catches the parser's
    // FormatError and throws a new one that names the key.
    goal.orientation = item_details::readName(details, "orientation", MeasurementOrientation::increase,
                                              measurementOrientationFromName);
    return goal;
}
