/*
 * Checks that flat task rows become trees, and that creating, saving and deleting tasks keeps rows
 * and trees in step. Most tests plant rows with insertForest or insertRow, call the `tasks`
 * repository, and compare titles, depths or row counts. The repository shares its database, id
 * source and clock with the fixture, so a test can read a row directly after a write and set the
 * time that a save must record. Foreign keys are switched off in places to reach states that the
 * database would otherwise prevent or repair by itself.
 */
#include "data/repositories/item_fixture.h"
#include "data/repositories/task_item_repository.h"

namespace {

// Keeps the order of the list and looks at one level only; subtasks are compared by separate
// calls. Planted tasks carry their id as title, so the expected lists can be read as ids.
QStringList titles(const QList<TaskItem>& tasks)
{
    QStringList out;
    for (const TaskItem& t : tasks)
        out << t.title;
    return out;
}

} // namespace

class TaskItemRepositoryTest : public ItemFixture {
protected:
    // A, A/B, A/B/C and D in that row order, plus a goal and an orphan whose parent is gone.
    void insertForest()
    {
        // Parents go in before their children, since foreign keys are still enforced at this
        // point.
        insertTask(QStringLiteral("A"), std::nullopt);
        insertTask(QStringLiteral("B"), QStringLiteral("A"));
        insertTask(QStringLiteral("C"), QStringLiteral("B"));
        insertTask(QStringLiteral("D"), std::nullopt);
        insertRow(QStringLiteral("G"), QStringLiteral("goalBasic"));
        // The database would cascade a real parent delete, so the orphan points at a row that never was.
        exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
        insertTask(QStringLiteral("O"), QStringLiteral("gone"));
        // Switched on again at once, so the tests that follow the setup run with enforcement and
        // cascade unless they turn it off themselves.
        exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    }

    void insertTask(const QString& id, const std::optional<QString>& parent)
    {
        insertRow(id, QStringLiteral("task"), parent, QStringLiteral(R"({"taskStatus":"todo"})"));
    }

    // Built from members of the base class, which exist before this one is initialised. A later
    // clock.set() reaches the repository, as SaveStampsTheCurrentTime relies on.
    TaskItemRepository tasks{*t.db, ids, clock};
};

TEST_F(TaskItemRepositoryTest, BuildsTreesFromTheRowsOfASource)
{
    insertForest();
    const QList<TaskItem> roots = waitFor(tasks.getRootTasksForSource(QStringLiteral("source-1")));
    // The orphan O is not raised to a root although its parent is missing, and the goal G is left
    // out because it is no task.
    ASSERT_EQ(titles(roots), (QStringList{"A", "D"}));
    const TaskItem& a = roots[0];
    ASSERT_EQ(titles(a.subtasks), QStringList{"B"});
    ASSERT_EQ(titles(a.subtasks[0].subtasks), QStringList{"C"});
    // Depth follows from the position in the tree: 0 for a root and one more per level, so C under
    // A/B gets 2.
    EXPECT_EQ(a.depth, 0);
    EXPECT_EQ(a.subtasks[0].depth, 1);
    EXPECT_EQ(a.subtasks[0].subtasks[0].depth, 2);
    EXPECT_TRUE(roots[1].subtasks.isEmpty());

    // Searches the list already loaded, at any depth, without a further query.
    const auto c = TaskItemRepository::findInTree(roots, QStringLiteral("C"));
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->parentId, QStringLiteral("B"));
    EXPECT_EQ(TaskItemRepository::findInTree(roots, QStringLiteral("O")), std::nullopt);
}

TEST_F(TaskItemRepositoryTest, GetByIdFindsTasksInTheirTreesOnly)
{
    insertForest();
    const auto c = waitFor(tasks.getById(QStringLiteral("C")));
    ASSERT_TRUE(c.has_value());
    // A depth of 2 shows that the task is taken from its built tree; decoding its row alone could
    // not tell how far down it sits.
    EXPECT_EQ(c->depth, 2);
    const auto b = waitFor(tasks.getById(QStringLiteral("B")));
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(titles(b->subtasks), QStringList{"C"});
    // Three different reasons for the same empty answer: G is not a task, O has a row but hangs
    // from no root, and "missing" has no row.
    for (const QString id : {QStringLiteral("G"), QStringLiteral("O"), QStringLiteral("missing")})
        EXPECT_EQ(waitFor(tasks.getById(id)), std::nullopt) << id.toStdString();
}

TEST_F(TaskItemRepositoryTest, AncestorsRunFromTheRootToTheParent)
{
    insertForest();
    const QList<TaskItem> ancestors = waitFor(tasks.getAncestors(QStringLiteral("C")));
    EXPECT_EQ(titles(ancestors), (QStringList{"A", "B"}));
    // Ancestors are returned as bare tasks and not as parts of a tree. B has depth 0 and no
    // subtasks here, though in its tree it has depth 1 and holds C.
    for (const TaskItem& t : ancestors) {
        EXPECT_EQ(t.depth, 0);
        EXPECT_TRUE(t.subtasks.isEmpty());
    }
    // A has no parent, O points at a parent without a row, and the last id has no row itself. Each
    // gives an empty list and not an error.
    EXPECT_TRUE(waitFor(tasks.getAncestors(QStringLiteral("A"))).isEmpty());
    EXPECT_TRUE(waitFor(tasks.getAncestors(QStringLiteral("O"))).isEmpty());
    EXPECT_TRUE(waitFor(tasks.getAncestors(QStringLiteral("missing"))).isEmpty());
}

TEST_F(TaskItemRepositoryTest, DeletingATaskTakesItsSubtreeAndNothingElse)
{
    insertForest();
    waitFor(tasks.remove(QStringLiteral("B")));
    const QList<TaskItem> roots = waitFor(tasks.getRootTasksForSource(QStringLiteral("source-1")));
    EXPECT_EQ(titles(roots), (QStringList{"A", "D"}));
    EXPECT_TRUE(roots[0].subtasks.isEmpty());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM space_items WHERE id IN ('B', 'C')")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM space_items")), 4); // A, D, the goal, the orphan
}

TEST_F(TaskItemRepositoryTest, DeletingWalksTheSubtreeEvenWithoutTheDatabaseCascade)
{
    insertForest();
    // With enforcement off, SQLite does not cascade. If B and C disappear as well, the repository
    // has found and deleted them itself.
    exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    waitFor(tasks.remove(QStringLiteral("A")));
    exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM space_items WHERE id IN ('A', 'B', 'C')")), 0);
    // Of the six planted rows D, G and O remain.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM space_items")), 3);
}

TEST_F(TaskItemRepositoryTest, CreateStoresANewTaskThatReadsBackWithEveryField)
{
    NewTask input;
    input.title = QStringLiteral("Pay rent");
    input.description = QStringLiteral("Before the *5th*");
    input.dueBy = QDateTime(QDate(2025, 4, 1), QTime(0, 0));
    input.priority = TaskPriority::high;
    // Friday is given before Monday to show that the days are stored in the order given and not in
    // calendar order.
    input.recurrence = WeeklyRecurrence{2, {Weekday::friday, Weekday::monday}};
    // The reminder has no label. Its stored text leaves that key out altogether, whereas a missing
    // recurrence end is written as null.
    input.reminder = DueRelativeReminder{{9, 0}, std::nullopt, 2};
    input.taskStatus = TaskStatus::inProgress;
    input.sourceId = QStringLiteral("source-1");
    input.spaceId = QStringLiteral("space-1");
    const QString id = waitFor(tasks.create(input));

    const SpaceItemRow stored = row(id);
    EXPECT_EQ(stored.codeId, QStringLiteral("HOME-001"));
    EXPECT_EQ(stored.priority, 35000);
    // The state of a task is stored twice: the details keep the exact "inProgress", and the shared
    // status column gets its own word for it, "started". Both have to be written together.
    EXPECT_EQ(stored.status, QStringLiteral("started"));
    EXPECT_EQ(stored.flagged, QStringLiteral("none"));
    EXPECT_EQ(stored.details,
              QStringLiteral(
                  R"({"taskStatus":"inProgress",)"
                  R"("recurrence":"{\"type\":\"weekly\",\"interval\":2,\"days\":[\"friday\",\"monday\"]}",)"
                  R"("recurrenceEnd":null,)"
                  R"("reminder":"{\"type\":\"dueRelative\",\"hour\":9,\"minute\":0,\"daysBefore\":2}"})"));

    const auto task = waitFor(tasks.getById(id));
    ASSERT_TRUE(task.has_value());
    EXPECT_EQ(task->title, input.title);
    EXPECT_EQ(task->description, input.description);
    EXPECT_EQ(task->dueBy, input.dueBy);
    EXPECT_EQ(task->taskStatus, TaskStatus::inProgress);
    EXPECT_EQ(task->recurrence, input.recurrence);
    EXPECT_EQ(task->reminder, input.reminder);
    // The clock stands still unless a test sets it, so both times can be compared for equality.
    EXPECT_EQ(task->createdAt, clock.now());
    EXPECT_EQ(task->updatedAt, clock.now());
    EXPECT_EQ(task->contextId, std::nullopt);
    EXPECT_EQ(task->codeId, QStringLiteral("HOME-001"));

    // The same valid input, now with a space that does not exist. No code can be allocated, and
    // the count of 1 shows that no second task was stored.
    input.spaceId = QStringLiteral("no-such-space");
    EXPECT_THROW(waitFor(tasks.create(input)), DataError);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM space_items")), 1);
}

TEST_F(TaskItemRepositoryTest, SaveStampsTheCurrentTime)
{
    insertForest();
    TaskItem b = *waitFor(tasks.getById(QStringLiteral("B")));
    // The clock is moved between loading and saving, so a time left over from either the old row
    // or the copy can be told from the right one.
    clock.set(QDateTime(QDate(2025, 5, 5), QTime(5, 5)));
    // The copy is stamped with 2020, but the row must end up with the clock's time in 2025: save
    // does not take over the updatedAt of the task it is given.
    waitFor(tasks.save(b.copyWith({.title = QStringLiteral("B2"), .taskStatus = TaskStatus::done},
                                  QDateTime(QDate(2020, 1, 1), QTime(0, 0)))));
    const TaskItem saved = *waitFor(tasks.getById(QStringLiteral("B")));
    EXPECT_EQ(saved.title, QStringLiteral("B2"));
    EXPECT_EQ(saved.taskStatus, TaskStatus::done);
    EXPECT_EQ(saved.updatedAt, clock.now());
    EXPECT_EQ(row(QStringLiteral("B")).status, QStringLiteral("done"));
    EXPECT_EQ(saved.parentId, QStringLiteral("A"));
}

TEST_F(TaskItemRepositoryTest, TaskDetailsReadRules)
{
    struct Case {
        QString details;
        TaskStatus status;
    };
    const QList<Case> lenient{
        {QStringLiteral("{}"), TaskStatus::todo},
        {QStringLiteral(R"({"taskStatus":null})"), TaskStatus::todo},
        {QStringLiteral(R"({"taskStatus":"someday"})"), TaskStatus::todo},
        {QStringLiteral(R"({"taskStatus":4})"), TaskStatus::todo},
        {QStringLiteral(R"({"taskStatus":"note","reminder":{"type":"daily"}})"), TaskStatus::note},
        {QStringLiteral(R"({"taskStatus":"cancelled","recurrence":null,"recurrenceEnd":1741791600000})"),
         TaskStatus::cancelled},
    };
    int n = 0;
    for (const Case& c : lenient) {
        const QString id = QStringLiteral("t%1").arg(++n);
        insertRow(id, QStringLiteral("task"), {}, c.details);
        const auto task = waitFor(tasks.getById(id));
        ASSERT_TRUE(task.has_value()) << c.details.toStdString();
        EXPECT_EQ(task->taskStatus, c.status) << c.details.toStdString();
        EXPECT_EQ(task->reminder, std::nullopt);
    }
    // "t6" is the last of the cases above, so its position in the list matters. The number is read
    // as milliseconds since the epoch.
    EXPECT_EQ(waitFor(tasks.getById(QStringLiteral("t6")))->recurrenceEnd,
              QDateTime::fromMSecsSinceEpoch(1741791600000));

    // A recurrence is read more strictly than a reminder: given as an object it raises an error
    // and is not ignored.
    const QList<std::pair<QString, QString>> failing{
        {QStringLiteral(R"({"recurrence":{"type":"daily","interval":1}})"), QStringLiteral("\"recurrence\"")},
        {QStringLiteral(R"({"recurrence":"{\"type\":\"hourly\"}"})"), QStringLiteral("hourly")},
        {QStringLiteral(R"({"recurrenceEnd":"yesterday"})"), QStringLiteral("\"recurrenceEnd\"")},
    };
    for (const auto& [details, mentions] : failing) {
        // The whole source is read at once, so a single bad row makes the read fail. Without this
        // clearing, the row of the previous case could raise its own error first and the expected
        // text would not be found.
        exec(QStringLiteral("DELETE FROM space_items"));
        insertRow(QStringLiteral("bad"), QStringLiteral("task"), {}, details);
        try {
            (void)waitFor(tasks.getRootTasksForSource(QStringLiteral("source-1")));
            ADD_FAILURE() << "read without error: " << details.toStdString();
        } catch (const FormatError& e) {
            EXPECT_TRUE(e.message().contains(mentions)) << e.message().toStdString();
        }
    }
}
