/*
 * Feeds hand-built tasks to the task form view model and the task actions model and compares the
 * texts, indexes and flags they report. The form tests either leave the form in create mode or
 * load a stored task, then change a field and read the result back. The cascade test hands the
 * actions model a task tree, asks for a status and follows the question that comes back through
 * its signal, its texts and its cancelling. Tables of cases stream a name into the failure
 * message, so a failing row can be told apart.
 */
#include "ui/items/space_item_list_model.h"
#include "ui/reminders/reminder_texts.h"
#include "ui/tasks/task_actions_model.h"
#include "ui/tasks/task_form_view_model.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// The title repeats the id, so texts that quote the title can be foretold from the call:
// task("Plan", ...) is quoted as "Plan" in the delete text. The parent id stays unset, also on
// nested subtasks; nesting alone makes the tree.
TaskItem task(const QString& id, TaskStatus status, QList<TaskItem> subtasks = {})
{
    TaskItem t;
    t.id = id;
    t.title = id;
    t.taskStatus = status;
    t.subtasks = std::move(subtasks);
    return t;
}

QVariant handle(const TaskItem& t)
{
    return QVariant::fromValue(SpaceItemHandle{std::make_shared<const SpaceItem>(t)});
}

} // namespace

TEST(TaskFormViewModel, TitleTypeAndRecurrenceRulesPerMode)
{
    struct Case {
        const char* name;
        std::optional<TaskItem> editing;
        QString parentId;
        const char* title;
        bool recurrence;
        bool statusEditable;
        int typeIndex;
    };
    // The parent id is set on the task itself, and the form gets an empty one for this case. So
    // the missing recurrence must follow from the loaded task, not from setParentId().
    TaskItem subtask = task(QStringLiteral("sub"), TaskStatus::note);
    subtask.parentId = QStringLiteral("root");
    const Case cases[] = {
        {"create", std::nullopt, {}, "Create Task", true, true, 0},
        {"create subtask", std::nullopt, QStringLiteral("root"), "Create Subtask", false, true, 0},
        {"edit a root idea", task(QStringLiteral("r"), TaskStatus::idea), {}, "Edit Task", true, true, 1},
        {"edit a subtask note", subtask, {}, "Edit Task", false, true, 2},
        // In progress, cancelled and done are not offered by "Type": it shows Todo and is locked.
        {"edit in progress",
         task(QStringLiteral("p"), TaskStatus::inProgress),
         {},
         "Edit Task",
         true,
         false,
         0},
        {"edit done", task(QStringLiteral("d"), TaskStatus::done), {}, "Edit Task", true, false, 0},
    };
    for (const Case& c : cases) {
        TaskFormViewModel form;
        form.setParentId(c.parentId);
        if (c.editing)
            form.setTask(*c.editing);
        EXPECT_EQ(form.formTitle(), QString::fromLatin1(c.title)) << c.name;
        EXPECT_EQ(form.recurrenceAvailable(), c.recurrence) << c.name;
        EXPECT_EQ(form.statusEditable(), c.statusEditable) << c.name;
        EXPECT_EQ(form.typeIndex(), c.typeIndex) << c.name;
        // Index 2 is Note. A form that can edit the status takes it, while one showing a task in
        // progress or done stays at 0.
        form.setTypeIndex(2);
        EXPECT_EQ(form.typeIndex(), c.statusEditable ? 2 : c.typeIndex) << c.name;
    }
}

TEST(TaskFormViewModel, BlankTitleIsRequiredAndPriorityDefaultsToMedium)
{
    TaskFormViewModel form;
    EXPECT_EQ(form.priorityIndex(), static_cast<int>(TaskPriority::medium));
    form.setTitleText(QStringLiteral("   "));
    EXPECT_FALSE(form.validate());
    EXPECT_EQ(form.titleError(), QStringLiteral("Title is required"));
    form.setTitleText(QStringLiteral(" Buy milk "));
    EXPECT_TRUE(form.validate());
    EXPECT_TRUE(form.titleError().isEmpty());

    TaskItem stored = task(QStringLiteral("t"), TaskStatus::todo);
    // A stored priority is a number that need not equal an enum value; 39999 has to be shown as
    // High.
    stored.priority = 39999;
    form.setTask(stored);
    EXPECT_EQ(form.priorityIndex(), static_cast<int>(TaskPriority::high));
}

TEST(TaskFormViewModel, ClearingTheDueDateDropsOnlyADueRelativeReminder)
{
    struct Case {
        const char* name;
        Reminder reminder;
        bool kept;
    };
    const Case cases[] = {
        {"due-relative", DueRelativeReminder{{9, 0}, std::nullopt, 2}, false},
        {"daily", DailyReminder{{9, 0}, std::nullopt}, true},
        {"weekly", WeeklyReminder{{9, 0}, std::nullopt, {Weekday::monday}}, true},
    };
    for (const Case& c : cases) {
        TaskItem stored = task(QStringLiteral("t"), TaskStatus::todo);
        stored.dueBy = QDateTime(QDate(2025, 3, 5), QTime(0, 0));
        stored.reminder = c.reminder;
        TaskFormViewModel form;
        form.setTask(stored);
        EXPECT_EQ(form.dueText(), QStringLiteral("Due 5 Mar 2025")) << c.name;
        EXPECT_EQ(form.pickerStartDate(), QDate(2025, 3, 5)) << c.name;
        // A due-relative reminder counts days back from the due date and means nothing without
        // one; daily and weekly reminders stand on their own.
        form.clearDueDate();
        EXPECT_FALSE(form.hasDueDate()) << c.name;
        EXPECT_EQ(form.currentReminder().has_value(), c.kept) << c.name;
    }
}

TEST(TaskActionsModel, CascadeQuestionTextsAndCancel)
{
    // Two open tasks at different levels below the root, and an idea that stays out of the count.
    const TaskItem root = task(
        QStringLiteral("root"), TaskStatus::todo,
        {task(QStringLiteral("a"), TaskStatus::todo, {task(QStringLiteral("a1"), TaskStatus::inProgress)}),
         task(QStringLiteral("idea"), TaskStatus::idea)});
    TaskActionsModel actions;
    actions.setItem(handle(root));
    // Connected before the first request, so that the counts below cover every question asked.
    QSignalSpy asked(&actions, &TaskActionsModel::cascadeConfirmationNeeded);

    // False here goes with a pending question: the change waits for confirmCascade() or
    // cancelCascade().
    EXPECT_FALSE(actions.requestStatus(QStringLiteral("done")));
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(actions.cascadeText(), QStringLiteral("This task has 2 incomplete subtasks."));
    EXPECT_EQ(actions.cascadeConfirmText(), QStringLiteral("Set all to Done"));
    actions.cancelCascade();
    EXPECT_TRUE(actions.cascadeText().isEmpty());
    // Without a pending question there is nothing to confirm.
    EXPECT_FALSE(actions.confirmCascade());

    EXPECT_FALSE(actions.requestStatus(QStringLiteral("cancelled")));
    EXPECT_EQ(actions.cascadeConfirmText(), QStringLiteral("Set all to Cancelled"));
    // In progress never asks, whatever the subtasks; the current status and unknown names do nothing.
    actions.cancelCascade();
    actions.requestStatus(QStringLiteral("inProgress"));
    actions.requestStatus(QStringLiteral("todo"));
    actions.requestStatus(QStringLiteral("finished"));
    // Still 2: one question for done and one for cancelled, none from the three requests above.
    EXPECT_EQ(asked.count(), 2);

    const TaskItem single =
        task(QStringLiteral("one"), TaskStatus::todo, {task(QStringLiteral("c"), TaskStatus::todo)});
    actions.setItem(handle(single));
    // Toggling an open task goes the same way as requesting done, so it asks too, now with the
    // singular form.
    actions.toggleDone();
    EXPECT_EQ(actions.cascadeText(), QStringLiteral("This task has 1 incomplete subtask."));
}

TEST(TaskActionsModel, DeleteTextCountsEveryDescendant)
{
    TaskActionsModel actions;
    // Here the grandchild counts although it is done: c and g make 2, while the cascade question
    // counts open tasks only.
    actions.setItem(handle(
        task(QStringLiteral("Plan"), TaskStatus::todo,
             {task(QStringLiteral("c"), TaskStatus::todo, {task(QStringLiteral("g"), TaskStatus::done)})})));
    EXPECT_EQ(actions.deleteText(),
              QStringLiteral("This will delete \"Plan\" and its 2 subtasks. This cannot be undone."));
    actions.setItem(handle(
        task(QStringLiteral("Plan"), TaskStatus::todo, {task(QStringLiteral("c"), TaskStatus::todo)})));
    EXPECT_EQ(actions.deleteText(),
              QStringLiteral("This will delete \"Plan\" and its 1 subtask. This cannot be undone."));
    actions.setItem(handle(task(QStringLiteral("Plan"), TaskStatus::idea)));
    EXPECT_EQ(actions.deleteText(), QStringLiteral("This will delete \"Plan\". This cannot be undone."));
    EXPECT_FALSE(actions.canToggleDone());
}
