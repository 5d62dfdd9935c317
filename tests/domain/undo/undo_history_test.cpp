/*
 * Checks undo by comparing complete text dumps of the database rather than single fields. A change
 * goes through recordUndoable() and is taken back with undoLatest() on the history that the same
 * container provides. Set-up data is written through the repositories directly, so it never enters
 * the history. The tests cover a round trip for many kinds of change, the refusal when a newer
 * write is in the way, overlapping writes and the limit on how many changes are kept.
 */
#include "data/database/app_database.h"
#include "data/repositories/item_list_repository.h"
#include "data/repositories/task_item_repository.h"
#include "data/repositories/comment_repository.h"
#include "domain/item/comment_writes.h"
#include "domain/item/item_list_model_view.h"
#include "domain/item/task_model_view.h"
#include "domain/undo/undo_history.h"
#include "ui/goals/accumulate_goal_model_view.h"
#include "ui/goals/basic_goal_model_view.h"
#include "ui/goals/interval_goal_model_view.h"
#include "ui/goals/value_goal_model_view.h"
#include "ui/goals/goal_view_fixture.h"

#include <sqlite3.h>

namespace {

// Every row of the stored tables with each column's type and text, sorted (a row put back comes
// back with its id, not its place in the file).
std::string undoTestRows(AppDatabase& db)
{
    return waitFor(db.run([](sql::Connection& c) {
        QStringList rows;
        // A table that is not named here is not compared, so a new table whose rows can be undone
        // has to be added.
        for (const char* table : {"spaces", "contexts", "space_contexts", "sources", "space_items", "list_entries",
                                  "trackers", "tracker_entries", "comments"}) {
            sqlite3_stmt* s = nullptr;
            // SQLite cannot bind a table name as a parameter, so it is joined into the text; the
            // names come from the fixed list above.
            const QByteArray sql = QByteArray("SELECT * FROM ") + table + " ORDER BY rowid";
            sqlite3_prepare_v2(c.handle(), sql.constData(), -1, &s, nullptr);
            while (sqlite3_step(s) == SQLITE_ROW) {
                QStringList columns{QString::fromLatin1(table)};
                // The type number in front keeps apart values whose text is equal. The integer 1
                // becomes "11" and the text "1" becomes "31", while NULL gives "5" and an empty
                // text gives "3".
                for (int i = 0; i < sqlite3_column_count(s); ++i)
                    columns << QString::number(sqlite3_column_type(s, i)) +
                                   QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)));
                rows << columns.join(QLatin1Char('|'));
            }
            // Releases the statement before the next table is read; an unfinished one would stay
            // open on the connection.
            sqlite3_finalize(s);
        }
        rows.sort();
        return rows.join(QLatin1Char('\n')).toStdString();
    }));
}

struct UndoHistoryTest : GoalViewFixture {
    std::shared_ptr<AppDatabase> db() { return f.get(dbProvider); }
    std::shared_ptr<UndoHistory> history() { return f.get(undoHistoryProvider); }

    // Written through the repository and not through recordUndoable(), so the history does not
    // count it. The task is read back to get the row as stored.
    TaskItem newTask(const QString& title, const std::optional<QString>& parentId = std::nullopt)
    {
        NewTask task;
        task.title = title;
        task.sourceId = source;
        task.spaceId = space.id;
        task.parentId = parentId;
        const QString id = waitFor(f.get(taskRepositoryProvider)->create(task));
        return *waitFor(f.get(taskRepositoryProvider)->getById(id));
    }
    // Reads the list again after the entries were added, so that the returned copy contains them
    // with their ids.
    ItemListItem newList(const QStringList& entries)
    {
        const auto lists = f.get(itemListRepositoryProvider);
        const QString id =
            waitFor(lists->create(NewItemList{.title = QStringLiteral("Groceries"), .sourceId = source, .spaceId = space.id}));
        for (const QString& entry : entries)
            waitFor(lists->addNewEntry(id, entry));
        return *waitFor(lists->getById(id));
    }
    // Moves the clock on before the write, so that its time differs from that of the set-up. An
    // undo that forgot to restore a changed time would then show up in the dump.
    void record(const QString& label, std::function<Task<void>()> write)
    {
        f.clock->advance(60 * 1000);
        runTask(recordUndoable(container(), label, std::move(write)));
    }
    // Returns false when the undo was refused, as the test with a newer change shows.
    bool undo() { return runTask(history()->undoLatest(container())); }
};

TEST_F(UndoHistoryTest, EachChangeIsTakenBackToTheSameRows)
{
    // `prepare` stores what the case needs and returns the change itself, not yet run. The two
    // steps are separate so that the dump taken in between already contains the set-up.
    struct Case {
        const char* name;
        std::function<std::function<Task<void>()>(UndoHistoryTest&)> prepare;
    };
    const Case cases[] = {
        {"an entry deleted",
         [](UndoHistoryTest& t) {
             // The entry in the middle is deleted, so the undo has to put it back between its
             // neighbours and not merely at the end.
             const ItemListItem list = t.newList({QStringLiteral("Milk"), QStringLiteral("Bread"), QStringLiteral("Eggs")});
             const QString bread = list.entries.at(1).id;
             // The view, the container and the id are captured by value, because the change runs
             // after `prepare` has returned and its locals are gone.
             return std::function<Task<void>()>([view = ItemListModelView(list), c = t.container(), bread] {
                 return view.removeEntry(c, bread);
             });
         }},
        {"an entry ticked",
         [](UndoHistoryTest& t) {
             const ItemListItem list = t.newList({QStringLiteral("Milk")});
             return std::function<Task<void>()>([view = ItemListModelView(list), c = t.container(),
                                                 id = list.entries.first().id] { return view.setChecked(c, id, true); });
         }},
        {"a task done with its subtasks",
         [](UndoHistoryTest& t) {
             // One action changes the parent and both subtasks, and a single undo has to restore
             // the three rows together.
             const TaskItem parent = t.newTask(QStringLiteral("Paint the hall"));
             t.newTask(QStringLiteral("Buy paint"), parent.id);
             t.newTask(QStringLiteral("Tape the edges"), parent.id);
             // The model view sees the subtasks through the providers.
             const auto withChildren =
                 t.settle([&] { return t.ref.watch(taskById(parent.id)).value(); });
             return std::function<Task<void>()>([view = TaskModelView(**withChildren), c = t.container()] {
                 return view.setStatus(c, TaskStatus::done, true);
             });
         }},
        {"a flag",
         [](UndoHistoryTest& t) {
             const TaskItem task = t.newTask(QStringLiteral("Call the plumber"));
             return std::function<Task<void>()>([view = TaskModelView(task), c = t.container()] {
                 return view.setFlagged(c, SpaceItemFlag::pinned);
             });
         }},
        {"a comment deleted",
         [](UndoHistoryTest& t) {
             const TaskItem task = t.newTask(QStringLiteral("Paint"));
             // Two comments are stored and the second is deleted, so the dump also shows that the
             // first one is left alone.
             waitFor(t.f.get(commentRepositoryProvider)->insert(task.id, QStringLiteral("First coat")));
             const QString second = waitFor(t.f.get(commentRepositoryProvider)->insert(task.id, QStringLiteral("Second coat")));
             return std::function<Task<void>()>(
                 [c = t.container(), id = task.id, second] { return deleteComment(c, id, second); });
         }},
        {"a goal logged",
         [](UndoHistoryTest& t) {
             BasicGoalItem goal;
             // The goal that store() returns is used from here on, so the view works on the goal
             // as it was saved.
             goal = t.store(goal);
             // This lambda is a coroutine, and a coroutine lambda reads its captures from the
             // function object. That object must therefore live until the task has finished. The
             // co_await also drops the result of logOccurrence(), as the table expects Task<void>.
             return std::function<Task<void>()>([view = BasicGoalModelView(goal), c = t.container()]() -> Task<void> {
                 co_await view.logOccurrence(c);
             });
         }},
        {"an amount logged",
         [](UndoHistoryTest& t) {
             const AccumulateGoalItem goal = t.store(AccumulateGoalItem{});
             return std::function<Task<void>()>([view = AccumulateGoalModelView(goal), c = t.container()]() -> Task<void> {
                 co_await view.logAmount(c, 5);
             });
         }},
        {"a value logged",
         [](UndoHistoryTest& t) {
             const ValueGoalItem goal = t.store(ValueGoalItem{});
             return std::function<Task<void>()>([view = ValueGoalModelView(goal), c = t.container()]() -> Task<void> {
                 co_await view.logReading(c, 72.5);
             });
         }},
        {"a span started",
         [](UndoHistoryTest& t) {
             const IntervalGoalItem goal = t.store(IntervalGoalItem{});
             // The start time is taken during preparation, before record() moves the clock, so the
             // span begins a little earlier than the write itself.
             return std::function<Task<void>()>(
                 [view = IntervalGoalModelView(goal), c = t.container(), at = t.now()]() -> Task<void> {
                     co_await view.startSpan(c, at);
                 });
         }},
        {"a span stopped",
         [](UndoHistoryTest& t) {
             const IntervalGoalItem goal = t.store(IntervalGoalItem{});
             // The span is started during preparation and outside the history, 600 seconds before
             // it is stopped. The recorded change is then the stop alone, and its undo must leave
             // the span running.
             const auto started = runTask(IntervalGoalModelView(goal).startSpan(t.container(), t.now().addSecs(-600)));
             return std::function<Task<void>()>([c = t.container(), id = *started, at = t.now()] {
                 return IntervalGoalModelView::stopSpan(c, id, at);
             });
         }},
        {"a goal marked done",
         [](UndoHistoryTest& t) {
             const BasicGoalItem goal = t.store(BasicGoalItem{});
             return std::function<Task<void>()>(
                 [c = t.container(), item = SpaceItem{goal}] { return markGoalDone(c, item); });
         }},
    };
    // The cases share one database and rows of earlier cases stay in it. That does no harm,
    // because every case compares with a dump taken after its own preparation.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::function<Task<void>()> write = c.prepare(*this);
        const std::string before = undoTestRows(*db());
        record(QString::fromLatin1(c.name), write);
        const std::string after = undoTestRows(*db());
        // Without this check a change that wrote nothing would pass, since the dumps before and
        // after the undo would be equal anyway.
        ASSERT_NE(after, before) << "the change wrote something";
        EXPECT_EQ(history()->latestLabel(), QString::fromLatin1(c.name));
        EXPECT_TRUE(undo());
        EXPECT_EQ(undoTestRows(*db()), before);
    }
    // An undone change leaves the history, so nothing remains after the last case.
    EXPECT_EQ(history()->count(), 0);
}

TEST_F(UndoHistoryTest, AnUndoOverANewerChangeIsRefusedAndChangesNothing)
{
    const ItemListItem list = newList({QStringLiteral("Milk")});
    const QString milk = list.entries.first().id;
    record(QStringLiteral("Checked \"Milk\""), [view = ItemListModelView(list), c = container(), milk] {
        return view.setChecked(c, milk, true);
    });
    // Changed again elsewhere, not through the history.
    f.clock->advance(60 * 1000);
    // Touches the same entry through the repository, at a later time. The recorded change no
    // longer matches the stored row, and undoing it would overwrite this newer write.
    waitFor(f.get(itemListRepositoryProvider)->setChecked(list.id, milk, false));
    const std::string newer = undoTestRows(*db());

    QString refusal;
    // Connected before undo() is called, as the reason is reported through the signal and the
    // return value says only that it failed.
    QObject::connect(history().get(), &UndoHistory::refused, [&](const QString& message) { refusal = message; });
    EXPECT_FALSE(undo());
    EXPECT_EQ(refusal, QStringLiteral("Can't undo: It has changed since"));
    // Compared with the dump taken after the newer write: a refused undo must not restore even a
    // part of the row.
    EXPECT_EQ(undoTestRows(*db()), newer);
    // The refused change is dropped rather than kept, so the count is 0 and not 1.
    EXPECT_EQ(history()->count(), 0);
}

// Two taps whose writes overlap are kept as two changes, each taken back on its own; an undo asked
// for while a change is still being written takes that change back.
TEST_F(UndoHistoryTest, OverlappingChangesAreRecordedOneAtATime)
{
    const ItemListItem list = newList({QStringLiteral("Milk"), QStringLiteral("Bread")});
    const QString milk = list.entries.at(0).id;
    const QString bread = list.entries.at(1).id;
    // Shows the stored list as one line, with a tick behind checked entries, for example "Milk
    // ✓,Bread". It reads the database on every call, so it reflects each undo.
    const auto entries = [&] {
        QStringList shown;
        const std::optional<ItemListItem> stored = waitFor(f.get(itemListRepositoryProvider)->getById(list.id));
        for (const ListEntryRef& e : stored->entries)
            shown << e.title + (e.checked ? QStringLiteral(" ✓") : QString());
        return shown.join(QLatin1Char(','));
    };
    // Both changes start from the same view, in which neither entry is ticked. The second must not
    // write back the old state of the first.
    const ItemListModelView view(list);
    // The three tasks are created one after the other before any of them is waited for. This order
    // decides the result: Milk, then Bread, then the undo.
    Task<void> first = recordUndoable(container(), QStringLiteral("Checked \"Milk\""),
                                      [view, c = container(), milk] { return view.setChecked(c, milk, true); });
    Task<void> second = recordUndoable(container(), QStringLiteral("Checked \"Bread\""),
                                       [view, c = container(), bread] { return view.setChecked(c, bread, true); });
    Task<bool> undoing = history()->undoLatest(container());
    runTask(std::move(first));
    runTask(std::move(second));
    // The undo was asked for last, so it waits for Bread and takes back that change. Milk stays
    // ticked and is the one change left.
    EXPECT_TRUE(runTask(std::move(undoing)));
    EXPECT_EQ(entries(), QStringLiteral("Milk ✓,Bread"));
    EXPECT_EQ(history()->latestLabel(), QStringLiteral("Checked \"Milk\""));
    // The second undo takes back Milk on its own, which shows that the two ticks were not merged
    // into one change.
    EXPECT_TRUE(undo());
    EXPECT_EQ(entries(), QStringLiteral("Milk,Bread"));
    EXPECT_EQ(history()->count(), 0);
}

TEST_F(UndoHistoryTest, KeepsTheNewestTwentyAndUndoesThemNewestFirst)
{
    const ItemListItem list = newList({QStringLiteral("Milk")});
    const QString milk = list.entries.first().id;
    bool checked = false;
    // The value is flipped on each pass so that every write really alters the row. Even numbers
    // tick the entry and odd ones clear it: change 0 ticks, change 1 clears, change 24 ticks.
    for (int i = 0; i < 25; ++i) {
        checked = !checked;
        record(QStringLiteral("Change %1").arg(i), [view = ItemListModelView(list), c = container(), milk, checked] {
            return view.setChecked(c, milk, checked);
        });
    }
    // More changes were recorded than the history keeps, so the oldest ones have been dropped and
    // the count stops at `depth`.
    EXPECT_EQ(history()->count(), UndoHistory::depth);
    EXPECT_EQ(history()->latestLabel(), QStringLiteral("Change 24"));
    EXPECT_TRUE(undo());
    EXPECT_EQ(history()->latestLabel(), QStringLiteral("Change 23"));
    // Change 24 ticked the entry; its undo clears the tick.
    EXPECT_FALSE(waitFor(f.get(itemListRepositoryProvider)->getById(list.id))->entries.first().checked);
}

} // namespace
