/*
 * Maps an item's type to the name of its detail screen, which the list model hands to QML through
 * its `screen` role.
 */
#include "ui/items/space_item_screen.h"

#include "foundation/overloaded.h"

QString spaceItemScreen(const SpaceItem& item)
{
    // There is no catch-all overload, so a kind added to the variant does not compile until it is
    // given a screen name here.
    return std::visit(Overloaded{
                          [](const IntervalGoalItem&) { return QStringLiteral("IntervalGoalScreen"); },
                          [](const ValueGoalItem&) { return QStringLiteral("ValueGoalScreen"); },
                          [](const CompoundGoalItem&) { return QStringLiteral("CompoundGoalScreen"); },
                          [](const PositionGoalItem&) { return QStringLiteral("PositionGoalScreen"); },
                          [](const AccumulateGoalItem&) { return QStringLiteral("AccumulateGoalScreen"); },
                          [](const BasicGoalItem&) { return QStringLiteral("BasicGoalScreen"); },
                          [](const ItemListItem&) { return QStringLiteral("ItemListScreen"); },
                          [](const TaskItem&) { return QStringLiteral("TaskScreen"); },
                      },
                      item);
}
