#include "ui/items/add_item_kinds.h"

namespace {

bool tasksOn(const Space& space)
{
    return space.tasksEnabled;
}
bool listsOn(const Space& space)
{
    return space.itemListsEnabled;
}
bool goalsOn(const Space& space)
{
    return space.goalsEnabled;
}

} // namespace

const QList<AddItemKindRow>& addItemKindTable()
{
    // The subtitles separate their parts with an em dash between blanks.
    static const QList<AddItemKindRow> table{
        {AddItemKind::task, QStringLiteral("Task"), QStringLiteral("Stuff to do"),
         QStringLiteral("check_circle_outline"), QStringLiteral("TaskFormScreen"), tasksOn},
        {AddItemKind::itemList, QStringLiteral("Item list"),
         QStringLiteral("Stuff to do together \u2014 shopping list, checklist"), QStringLiteral("checklist"),
         QStringLiteral("ItemListFormScreen"), listsOn},
        {AddItemKind::basicGoal, QStringLiteral("Basic goal"),
         QStringLiteral("Log an occurrence \u2014 brushed teeth, had a chocolate"),
         QStringLiteral("check_circle"), QStringLiteral("BasicGoalFormScreen"), goalsOn},
        {AddItemKind::accumulateGoal, QStringLiteral("Do some of it"),
         QStringLiteral("Log an amount each time \u2014 ran 2km"), QStringLiteral("add_chart"),
         QStringLiteral("AccumulateGoalFormScreen"), goalsOn},
        {AddItemKind::positionGoal, QStringLiteral("Keep going"),
         QStringLiteral("Log the current reading \u2014 odometer, page number"),
         QStringLiteral("trending_up"), QStringLiteral("PositionGoalFormScreen"), goalsOn},
        {AddItemKind::compoundGoal, QStringLiteral("To the end, again"),
         QStringLiteral("A shared target across several \"keep going\" sub-goals"),
         QStringLiteral("stacked_line_chart"), QStringLiteral("CompoundGoalFormScreen"), goalsOn},
        {AddItemKind::valueGoal, QStringLiteral("Let's get there"),
         QStringLiteral("Track a value against one ongoing target \u2014 weight"),
         QStringLiteral("flag_outlined"), QStringLiteral("ValueGoalFormScreen"), goalsOn},
        {AddItemKind::intervalGoal, QStringLiteral("It takes time"),
         QStringLiteral("Log a start/end span \u2014 sleep, a fast"), QStringLiteral("timelapse"),
         QStringLiteral("IntervalGoalFormScreen"), goalsOn},
    };
    return table;
}

QList<AddItemKindRow> addItemKindsFor(const Space& space)
{
    QList<AddItemKindRow> rows;
    for (const AddItemKindRow& row : addItemKindTable())
        if (row.enabledFor(space))
            rows << row;
    return rows;
}

QString formScreenFor(AddItemKind kind)
{
    for (const AddItemKindRow& row : addItemKindTable())
        if (row.kind == kind)
            return row.formName;
    return {};
}
