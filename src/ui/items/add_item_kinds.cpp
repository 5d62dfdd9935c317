/*
 * Ties each item kind to its sheet texts, icon, form name and a predicate over the space's
 * switches, all in one static table. The two lookups below are linear scans of that table, so a
 * new row reaches both the filtered sheet and the form lookup without further edits. The six goal
 * kinds share one predicate, so the goals switch shows or hides them together.
 */
#include "ui/items/add_item_kinds.h"

#include "foundation/translated_texts.h"

namespace {

// Plain functions, so that their addresses fit the `enabledFor` pointer of a row.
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

// The table is built on the first call, so its texts are in the language installed at that moment.
// The reference stays valid afterwards.
const QList<AddItemKindRow>& addItemKindTable()
{
    // The subtitles separate their parts with an em dash between blanks.
    static const QList<AddItemKindRow> table{
        {AddItemKind::task, ItemTexts::tr("Task"), ItemTexts::tr("Stuff to do"),
         QStringLiteral("check_circle_outline"), QStringLiteral("TaskFormScreen"), tasksOn},
        {AddItemKind::itemList, ItemTexts::tr("Item list"),
         ItemTexts::tr("Stuff to do together — shopping list, checklist"), QStringLiteral("checklist"),
         QStringLiteral("ItemListFormScreen"), listsOn},
        {AddItemKind::basicGoal, ItemTexts::tr("Basic goal"),
         ItemTexts::tr("Log an occurrence — brushed teeth, had a chocolate"), QStringLiteral("check_circle"),
         QStringLiteral("BasicGoalFormScreen"), goalsOn},
        {AddItemKind::accumulateGoal, ItemTexts::tr("Do some of it"),
         ItemTexts::tr("Log an amount each time — ran 2km"), QStringLiteral("add_chart"),
         QStringLiteral("AccumulateGoalFormScreen"), goalsOn},
        {AddItemKind::positionGoal, ItemTexts::tr("Keep going"),
         ItemTexts::tr("Log the current reading — odometer, page number"), QStringLiteral("trending_up"),
         QStringLiteral("PositionGoalFormScreen"), goalsOn},
        {AddItemKind::compoundGoal, ItemTexts::tr("To the end, again"),
         ItemTexts::tr("A shared target across several \"keep going\" sub-goals"),
         QStringLiteral("stacked_line_chart"), QStringLiteral("CompoundGoalFormScreen"), goalsOn},
        {AddItemKind::valueGoal, ItemTexts::tr("Let's get there"),
         ItemTexts::tr("Track a value against one ongoing target — weight"), QStringLiteral("flag_outlined"),
         QStringLiteral("ValueGoalFormScreen"), goalsOn},
        {AddItemKind::intervalGoal, ItemTexts::tr("It takes time"),
         ItemTexts::tr("Log a start/end span — sleep, a fast"), QStringLiteral("timelapse"),
         QStringLiteral("IntervalGoalFormScreen"), goalsOn},
    };
    return table;
}

// Returns copies of the rows. A space with only goals enabled gets six rows, starting with
// basicGoal.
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
    // Reached only by a kind without a row; each of the eight kinds has one.
    return {};
}
