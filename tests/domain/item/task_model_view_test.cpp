/*
 * Checks how TaskModelView orders subtasks, finds open descendants, answers permission questions
 * and changes a status. The first tests build TaskItem trees in memory with task() and ask the
 * view directly. TaskStatusChangeTest instead stores a small tree as rows, loads it through
 * TaskItemRepository and lets the view write back through the same repository. Its checks read the
 * rows again, because the loaded tree is only a snapshot from before the change.
 */
#include "data/repositories/item_fixture.h"
#include "data/repositories/task_item_repository.h"
#include "domain/item/task_model_view.h"

namespace {

// The id doubles as the title, so a test names a task once and can compare ids alone. Depth,
// priority and dates keep their defaults until a test sets them.
TaskItem task(const QString& id, TaskStatus status, QList<TaskItem> subtasks = {})
{
    TaskItem t;
    t.id = id;
    t.title = id;
    t.taskStatus = status;
    t.subtasks = std::move(subtasks);
    return t;
}

QStringList ids(const QList<TaskItem>& tasks)
{
    QStringList out;
    for (const TaskItem& t : tasks)
        out << t.id;
    return out;
}

} // namespace

TEST(TaskModelViewTest, SubtasksShowOpenByPriorityThenDoneByRecency)
{
    const auto with = [](const QString& id, TaskStatus status, std::optional<qint64> priority, int day) {
        TaskItem t = task(id, status);
        t.priority = priority;
        t.updatedAt = QDateTime(QDate(2025, 3, day), QTime(12, 0));
        return t;
    };
    // Cancelled sorts with the open tasks here: cancelledHigh (35000) comes before low (15000) and
    // zero (0). A missing priority ranks below 0, so "none" is last of the open ones although it
    // was updated latest, on day 9. Among done tasks the priority is ignored: doneNew (5000, day
    // 5) precedes doneOld (45000, day 1).
    const TaskItem parent = task(
        QStringLiteral("parent"), TaskStatus::todo,
        {with("doneOld", TaskStatus::done, 45000, 1), with("none", TaskStatus::todo, {}, 9),
         with("low", TaskStatus::todo, 15000, 2), with("doneNew", TaskStatus::done, 5000, 5),
         with("cancelledHigh", TaskStatus::cancelled, 35000, 3), with("zero", TaskStatus::inProgress, 0, 4)});
    QStringList order;
    const TaskModelView view(parent); // the subtasks are held by the view: keep it alive for the loop
    for (const TaskModelView& child : view.subtasks())
        order << child.task().id;
    EXPECT_EQ(order, (QStringList{"cancelledHigh", "low", "zero", "none", "doneNew", "doneOld"}));
}

TEST(TaskModelViewTest, OpenDescendantsAndTheCascadeDecision)
{
    // An idea that holds a todo, a todo that holds an in-progress task, a done one and a note.
    const TaskItem root = task(QStringLiteral("root"), TaskStatus::todo,
                               {task("idea", TaskStatus::idea, {task("deepTodo", TaskStatus::todo)}),
                                task("todo", TaskStatus::todo, {task("busy", TaskStatus::inProgress)}),
                                task("done", TaskStatus::done), task("note", TaskStatus::note)});
    const TaskModelView view(root);
    // The walk is depth first, parent before child. The idea itself is left out but its children
    // are still visited, which is how deepTodo gets in.
    EXPECT_EQ(ids(view.openDescendants()), (QStringList{"deepTodo", "todo", "busy"}));
    EXPECT_EQ(view.descendantCount(), 6);
    EXPECT_TRUE(view.needsCascadeConfirmation(TaskStatus::done));
    EXPECT_TRUE(view.needsCascadeConfirmation(TaskStatus::cancelled));
    for (const TaskStatus other :
         {TaskStatus::idea, TaskStatus::note, TaskStatus::todo, TaskStatus::inProgress})
        EXPECT_FALSE(view.needsCascadeConfirmation(other));

    // Ideas, notes, done and cancelled subtasks never block.
    const TaskModelView settled(task(QStringLiteral("r"), TaskStatus::todo,
                                     {task("i", TaskStatus::idea), task("n", TaskStatus::note),
                                      task("d", TaskStatus::done), task("c", TaskStatus::cancelled)}));
    EXPECT_FALSE(settled.needsCascadeConfirmation(TaskStatus::done));

    // Two open subtasks at different levels.
    const TaskModelView twoLevels(
        task(QStringLiteral("r"), TaskStatus::todo,
             {task("child", TaskStatus::todo, {task("grandchild", TaskStatus::todo)})}));
    EXPECT_EQ(twoLevels.openDescendants().size(), 2);
    EXPECT_EQ(twoLevels.descendantCount(), 2);
}

TEST(TaskModelViewTest, ToggleAndSubtaskPermissions)
{
    for (const TaskStatus status : allTaskStatuses()) {
        const bool expected = status != TaskStatus::idea && status != TaskStatus::note;
        EXPECT_EQ(TaskModelView(task(QStringLiteral("t"), status)).canToggleDone(), expected);
    }
    struct Case {
        int depth;
        bool allow;
        std::optional<int> maxDepth;
        bool expected;
    };
    // The expected value is allow && (no maxDepth || depth < maxDepth). With a limit of 2, depths
    // 0 and 1 may take a subtask and depth 2 may not; without a limit even depth 7 may. A false
    // allow overrides the rest.
    const QList<Case> cases{{0, true, 2, true},   {1, true, 2, true},
                            {2, true, 2, false},  {0, true, 1, true},
                            {1, true, 1, false},  {7, true, std::nullopt, true},
                            {0, false, 2, false}, {0, false, std::nullopt, false}};
    for (const Case& c : cases) {
        TaskItem t = task(QStringLiteral("t"), TaskStatus::todo);
        t.depth = c.depth;
        EXPECT_EQ(TaskModelView(t).canAddSubtask(c.allow, c.maxDepth), c.expected) << c.depth;
    }
}

TEST(TaskModelViewTest, ChipsAndPriority)
{
    TaskItem t = task(QStringLiteral("t"), TaskStatus::todo);
    EXPECT_FALSE(TaskModelView(t).hasChips());
    EXPECT_EQ(TaskModelView(t).priority(), std::nullopt);
    t.priority = 25000;
    EXPECT_TRUE(TaskModelView(t).hasChips());
    EXPECT_EQ(TaskModelView(t).priority(), TaskPriority::medium);
    // Cleared first, so that the recurrence alone must account for the chips.
    t.priority.reset();
    t.recurrence = DailyRecurrence{1};
    EXPECT_TRUE(TaskModelView(t).hasChips());
}

class TaskStatusChangeTest : public ItemFixture {
protected:
    // root (todo) → child (todo) → grandchild (inProgress); root → idea.
    TaskItem loadRoot()
    {
        insertRow(QStringLiteral("root"), QStringLiteral("task"), {},
                  QStringLiteral(R"({"taskStatus":"todo"})"));
        insertRow(QStringLiteral("child"), QStringLiteral("task"), QStringLiteral("root"),
                  QStringLiteral(R"({"taskStatus":"todo"})"));
        insertRow(QStringLiteral("grandchild"), QStringLiteral("task"), QStringLiteral("child"),
                  QStringLiteral(R"({"taskStatus":"inProgress"})"));
        insertRow(QStringLiteral("idea"), QStringLiteral("task"), QStringLiteral("root"),
                  QStringLiteral(R"({"taskStatus":"idea"})"));
        // Only the root is asked for; its descendants come along as nested subtasks, which the
        // cascade relies on. The dereference needs the root row to exist, so the inserts come
        // first.
        return *waitFor(tasks.getById(QStringLiteral("root")));
    }

    TaskStatus statusOf(const QString& id) { return waitFor(tasks.getById(id))->taskStatus; }

    TaskItemRepository tasks{*t.db, ids, clock};
};

TEST_F(TaskStatusChangeTest, ACascadeWritesEveryOpenDescendantThenTheTask)
{
    const TaskItem root = loadRoot();
    // Set before the write, so that the changed rows can be recognised by their updatedAt.
    clock.set(QDateTime(QDate(2025, 3, 13), QTime(10, 0)));
    runTask(TaskModelView(root).setStatus(tasks, TaskStatus::done, true));

    for (const QString id : {QStringLiteral("root"), QStringLiteral("child"), QStringLiteral("grandchild")}) {
        EXPECT_EQ(statusOf(id), TaskStatus::done) << id.toStdString();
        EXPECT_EQ(row(id).status, QStringLiteral("done"));
        EXPECT_EQ(row(id).updatedAt, clock.now().toMSecsSinceEpoch());
    }
    // An idea is not open, so the cascade passes it by and its old timestamp stays.
    EXPECT_EQ(statusOf(QStringLiteral("idea")), TaskStatus::idea);
    EXPECT_EQ(row(QStringLiteral("idea")).updatedAt, 2000);
}

TEST_F(TaskStatusChangeTest, WithoutCascadeOnlyTheTaskChanges)
{
    const TaskItem root = loadRoot();
    // Leaving out the last argument means no cascade. The root has open descendants, so
    // needsCascadeConfirmation() would be true here, yet setStatus() goes ahead: asking first is
    // up to the caller.
    runTask(TaskModelView(root).setStatus(tasks, TaskStatus::cancelled));
    EXPECT_EQ(statusOf(QStringLiteral("root")), TaskStatus::cancelled);
    // The row's own status column holds "archived" for a cancelled task, while the task status
    // read back above stays cancelled.
    EXPECT_EQ(row(QStringLiteral("root")).status, QStringLiteral("archived"));
    EXPECT_EQ(statusOf(QStringLiteral("child")), TaskStatus::todo);
    EXPECT_EQ(statusOf(QStringLiteral("grandchild")), TaskStatus::inProgress);
}
