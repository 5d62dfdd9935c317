// Stored data that the app never writes, put into a file with the sqlite3 tool: each read that meets it
// ends in its provider's error state, or reads the way stored data is read (unknown keys ignored, a
// missing value as its default), nothing crashes, and the file is left byte for byte as it was.
#include "data/database/app_database.h"
#include "domain/providers/item_providers.h"
#include "domain/providers/repository_providers.h"
#include "domain/providers/space_providers.h"
#include "domain/providers/tracker_providers.h"
#include "support/provider_fixture.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A space with a task, a list with one entry, a basic goal with a tracker and an entry, a comment and
// a context, all well formed.
const char* const kSeed = R"(
INSERT INTO spaces (id, name, code, created_at, updated_at) VALUES ('sp', 'Home', 'HOME', 0, 0);
INSERT INTO sources (id, space_id, name) VALUES ('src', 'sp', 'Local');
INSERT INTO space_items (id, source_id, item_type, code_id, title, status, flagged, details, created_at, updated_at)
VALUES ('task', 'src', 'task', 'HOME-001', 'Task', 'todo', 'none',
        '{"taskStatus":"todo","reminder":null,"recurrence":null,"recurrenceEnd":null}', 1700000000000, 1700000000000),
       ('list', 'src', 'itemList', 'HOME-002', 'List', 'newItem', 'none', '{"reminder":null,"lastCheckedAt":null}',
        1700000000000, 1700000000000),
       ('goal', 'src', 'goalBasic', 'HOME-003', 'Goal', 'newItem', 'none', NULL, 1700000000000, 1700000000000);
INSERT INTO list_entries (id, list_item_id, title, created_at, updated_at) VALUES ('e1', 'list', 'Milk', 0, 0);
INSERT INTO trackers (id, space_id, item_id, name, type, created_at) VALUES ('tr', 'sp', 'goal', 'HOME-003-log', 'counter', 0);
INSERT INTO tracker_entries (id, tracker_id, timestamp, value_type, value_int) VALUES ('te', 'tr', 1700000000000, 'int', 1);
INSERT INTO comments (id, space_item_id, body, created_at, updated_at) VALUES ('c1', 'task', 'Hello', 0, 0);
INSERT INTO contexts (id, name) VALUES ('ctx', 'Work');
)";

enum class Probe { tasks, taskById, lists, goals, spaces, contexts, comments, tracker };

// The result of one read. capture() sets failed and error when the read throws; the other fields
// then keep their defaults, because the assignment is never reached. A successful read fills at
// most the field that belongs to its probe, so a check must look at that one.
struct Outcome {
    bool failed = false;
    QString error;
    // What was read, for the cases that read.
    std::optional<TaskItem> task;
    QList<ItemListItem> lists;
    QList<SpaceItem> goals;
    QList<Space> spaces;
    QList<Comment> comments;
    std::optional<Tracker> tracker;
};

struct Case {
    const char* name;
    QString sql;
    Probe probe;
    bool fails;
    // Left empty by the rows that expect a failure, as they have no value to look at.
    std::function<void(const Outcome&)> check = {};
};

// Builds balanced brackets, so nested(3) is [[[]]]. The syntax stays well formed however deep it
// goes, so a parser that refuses the text does so for its depth. nested(100000) is 200000
// characters long.
QString nested(int depth)
{
    return QString(depth, QLatin1Char('[')) + QString(depth, QLatin1Char(']'));
}

// Feeds the SQL to the sqlite3 command-line tool, found through PATH, and waits for it to finish.
// The ASSERT macros need a void function and return from this one only: after a failed step the
// test is marked as failed, but the caller goes on.
void runSqliteTool(const QString& file, const QString& sql)
{
    QProcess tool;
    // -bail makes the tool stop at the first SQL error with a non-zero exit code, so a seed that
    // no longer fits the schema shows up here instead of as an odd read later.
    tool.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), file});
    ASSERT_TRUE(tool.waitForStarted()) << "the sqlite3 tool is needed";
    tool.write(sql.toUtf8());
    // Closing the channel sends end of file, which lets the tool exit. Without it the tool would
    // wait for more input until the 60-second limit below ran out.
    tool.closeWriteChannel();
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
}

QByteArray digest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

// Runs one read and turns a std::exception into data, so that an expected failure can be compared
// like any other result and the loop reaches the next case. Anything not derived from
// std::exception passes through.
template <typename F> void capture(Outcome& out, F read)
{
    try {
        read();
    } catch (const std::exception& e) {
        out.failed = true;
        out.error = QString::fromUtf8(e.what());
    }
}

// Performs the one read that p names, inside capture(). settled() has to throw for a provider in
// its error state, since an exception is the only thing that sets failed.
Outcome probe(ProviderFixture& f, Probe p)
{
    Outcome out;
    switch (p) {
    case Probe::tasks:
        capture(out, [&] {
            // The seed holds one task, so the first element is the one the case has changed. An
            // empty list leaves out.task unset, which the test reports as a missing record.
            const auto tasks = f.settled(tasksForSourceProvider(QStringLiteral("src")));
            if (!tasks.isEmpty())
                out.task = tasks.first();
        });
        break;
    case Probe::taskById:
        capture(out, [&] { out.task = f.settled(taskById(QStringLiteral("task"))); });
        break;
    case Probe::lists:
        capture(out, [&] { out.lists = f.settled(itemListsForSourceProvider(QStringLiteral("src"))); });
        break;
    case Probe::goals:
        capture(out, [&] { out.goals = f.settled(goalItemsForSourceProvider(QStringLiteral("src"))); });
        break;
    case Probe::spaces:
        capture(out, [&] { out.spaces = f.settled(activeSpaces); });
        break;
    case Probe::contexts:
        capture(out, [&] { (void)f.settled(contextsProvider); });
        break;
    case Probe::comments:
        capture(out, [&] { out.comments = f.settled(commentsForSpaceItem(QStringLiteral("task"))); });
        break;
    case Probe::tracker:
        capture(out, [&] { out.tracker = f.settled(trackerByIdProvider(QStringLiteral("tr"))); });
        break;
    }
    return out;
}

// Builds the UPDATE that replaces one row's details. value is a piece of SQL, not bare JSON:
// callers bring their own quotes, which lets them also pass NULL, a CAST or a || expression. With
// "NULL" for the task the result is UPDATE space_items SET details = NULL WHERE id = 'task'; and
// nothing is quoted by accident. A single arg() call fills all three places, so a % inside value
// is not taken for a placeholder.
QString details(const QString& table, const QString& id, const QString& value)
{
    return QStringLiteral("UPDATE %1 SET details = %2 WHERE id = '%3';").arg(table, value, id);
}

} // namespace

TEST(BrokenStoredDataTest, EachBrokenValueFailsItsReadOrReadsAsStoredDataDoes_AndTheFileStaysAsItWas)
{
    // SQLite builds the payload itself: hex() turns 1500000 random bytes into 3000000 characters,
    // while the SQL sent stays short. Hex digits need no escaping in JSON, so the random content
    // cannot break the syntax.
    const QString megabytes =
        QStringLiteral("'{\"taskStatus\":\"done\",\"notes\":\"' || hex(randomblob(1500000)) || '\"}'");
    // Reminder and recurrence hold text that is parsed a second time. In the malformed recurrence
    // row the details are valid JSON, but the text inside is {"type": and stops there, so the
    // second parse is the one that fails. Likewise, deep brackets inside the reminder text fail,
    // while the same brackets as a bare array are just a value of the wrong type and read as none.
    // 1e999 exceeds the largest double, about 1.8e308; 1e300 fits a double but no date.
    const Case cases[] = {
        // Malformed and deeply nested JSON in every JSON column.
        {"task details cut short", details("space_items", "task", "'{\"taskStatus\":'"), Probe::tasks, true},
        {"task details not an object", details("space_items", "task", "'[1,2]'"), Probe::tasks, true},
        {"task details nested deeply under an unknown key",
         details("space_items", "task", "'{\"taskStatus\":\"done\",\"x\":" + nested(100000) + "}'"),
         Probe::tasks, false, [](const Outcome& o) { EXPECT_EQ(o.task->taskStatus, TaskStatus::done); }},
        {"task reminder text nested deeply",
         details("space_items", "task", "'{\"reminder\":\"" + nested(100000) + "\"}'"), Probe::taskById,
         true},
        {"task recurrence text malformed",
         details("space_items", "task", "'{\"recurrence\":\"{\\\"type\\\":\"}'"), Probe::tasks, true},
        {"task recurrence text nested deeply",
         details("space_items", "task", "'{\"recurrence\":\"" + nested(50000) + "\"}'"), Probe::tasks, true},
        {"list details malformed", details("space_items", "list", "'{\"lastCheckedAt\":}'"), Probe::lists,
         true},
        {"goal details malformed", details("space_items", "goal", "'{'"), Probe::goals, true},
        {"context schedule malformed", "UPDATE contexts SET schedule_json = '{\"days\":' WHERE id = 'ctx';",
         Probe::contexts, true},
        {"context schedule nested deeply",
         "UPDATE contexts SET schedule_json = '" + nested(100000) + "' WHERE id = 'ctx';", Probe::contexts,
         true},
        // Unknown enumeration names.
        {"goal status unknown", "UPDATE space_items SET status = 'almostDone' WHERE id = 'goal';",
         Probe::goals, true},
        {"task status unknown reads as to do",
         details("space_items", "task", "'{\"taskStatus\":\"someday\"}'"), Probe::tasks, false,
         [](const Outcome& o) { EXPECT_EQ(o.task->taskStatus, TaskStatus::todo); }},
        {"flag unknown reads as none", "UPDATE space_items SET flagged = 'purple' WHERE id = 'task';",
         Probe::tasks, false, [](const Outcome& o) { EXPECT_EQ(o.task->flagged, SpaceItemFlag::none); }},
        {"comment type unknown", "UPDATE comments SET type = 'system' WHERE id = 'c1';", Probe::comments,
         true},
        {"tracker type unknown", "UPDATE trackers SET type = 'mood' WHERE id = 'tr';", Probe::tracker, true},
        {"tracker rating symbol unknown", "UPDATE trackers SET rating_symbol = 'moon' WHERE id = 'tr';",
         Probe::tracker, true},
        {"entry value type unknown reads as a yes/no value",
         "UPDATE tracker_entries SET value_type = 'mood' WHERE id = 'te';", Probe::tracker, false,
         [](const Outcome& o) {
             // The update touches value_type alone, so value_int still holds 1. The kind of value
             // is therefore chosen by the type name and not by which column is filled.
             EXPECT_TRUE(std::holds_alternative<BoolValue>(o.tracker->entries.first().value));
         }},
        {"space icon of no known kind reads as none", "UPDATE spaces SET icon = 'png:cat' WHERE id = 'sp';",
         Probe::spaces, false, [](const Outcome& o) { EXPECT_FALSE(o.spaces.first().icon.has_value()); }},
        // Wrong JSON types.
        // A reminder is stored as a text; any other value means none.
        {"task reminder a number reads as none", details("space_items", "task", "'{\"reminder\":5}'"),
         Probe::tasks, false, [](const Outcome& o) { EXPECT_FALSE(o.task->reminder.has_value()); }},
        {"task reminder an array nested deeply reads as none",
         details("space_items", "task", "'{\"reminder\":" + nested(100000) + "}'"), Probe::taskById, false,
         [](const Outcome& o) { EXPECT_FALSE(o.task->reminder.has_value()); }},
        {"task recurrence end a text", details("space_items", "task", "'{\"recurrenceEnd\":\"soon\"}'"),
         Probe::tasks, true},
        {"list last checked a text", details("space_items", "list", "'{\"lastCheckedAt\":\"today\"}'"),
         Probe::lists, true},
        {"goal target a text", details("space_items", "goal", "'{\"target\":\"5\"}'"), Probe::goals, true},
        {"context schedule an array", "UPDATE contexts SET schedule_json = '[]' WHERE id = 'ctx';",
         Probe::contexts, true},
        // NULL where a value is expected.
        {"task details null reads with defaults", details("space_items", "task", "NULL"), Probe::tasks, false,
         [](const Outcome& o) { EXPECT_EQ(o.task->taskStatus, TaskStatus::todo); }},
        {"task status null in details reads as to do",
         details("space_items", "task", "'{\"taskStatus\":null}'"), Probe::tasks, false,
         [](const Outcome& o) { EXPECT_EQ(o.task->taskStatus, TaskStatus::todo); }},
        {"entry value null reads as 0", "UPDATE tracker_entries SET value_int = NULL WHERE id = 'te';",
         Probe::tracker, false,
         [](const Outcome& o) { EXPECT_EQ(std::get<IntValue>(o.tracker->entries.first().value).value, 0); }},
        // Invalid UTF-8.
        {"title of invalid UTF-8 reads",
         "UPDATE space_items SET title = CAST(X'4F6BC328FF' AS TEXT) WHERE id = 'task';", Probe::tasks, false,
         [](const Outcome& o) { EXPECT_TRUE(o.task->title.startsWith(QStringLiteral("Ok"))); }},
        // Text is read as UTF-8 with each invalid byte replaced, so the status is an unknown name.
        {"details of invalid UTF-8 read with replacements",
         details("space_items", "task", "CAST(X'7B227461736B537461747573223A22C328FF227D' AS TEXT)"),
         Probe::tasks, false, [](const Outcome& o) { EXPECT_EQ(o.task->taskStatus, TaskStatus::todo); }},
        {"comment body of invalid UTF-8 reads",
         "UPDATE comments SET body = CAST(X'FFFE' AS TEXT) WHERE id = 'c1';", Probe::comments, false,
         [](const Outcome& o) { EXPECT_EQ(o.comments.size(), 1); }},
        // Numbers and timestamps out of range.
        {"due date at the largest integer",
         "UPDATE space_items SET due_by = 9223372036854775807 WHERE id = 'task';", Probe::tasks, false,
         [](const Outcome& o) { EXPECT_TRUE(o.task.has_value()); }},
        {"creation time at the smallest integer",
         "UPDATE space_items SET created_at = -9223372036854775808 WHERE id = 'task';", Probe::tasks, false,
         [](const Outcome& o) { EXPECT_TRUE(o.task.has_value()); }},
        {"entry time at the largest integer",
         "UPDATE tracker_entries SET timestamp = 9223372036854775807 WHERE id = 'te';", Probe::tracker, false,
         [](const Outcome& o) { EXPECT_EQ(o.tracker->entries.size(), 1); }},
        {"priority beyond every level",
         "UPDATE space_items SET priority = 9223372036854775807 WHERE id = 'task';", Probe::tasks, false,
         [](const Outcome& o) { EXPECT_TRUE(o.task.has_value()); }},
        {"colour beyond 32 bits", "UPDATE spaces SET color = 1099511627775 WHERE id = 'sp';", Probe::spaces,
         false, [](const Outcome& o) { EXPECT_EQ(o.spaces.size(), 1); }},
        {"goal target beyond a double", details("space_items", "goal", "'{\"target\":1e999}'"), Probe::goals,
         true},
        {"last checked time beyond every date", details("space_items", "list", "'{\"lastCheckedAt\":1e300}'"),
         Probe::lists, true},
        {"recurrence end at the largest integer",
         details("space_items", "task", "'{\"recurrenceEnd\":9223372036854775807}'"), Probe::tasks, false,
         [](const Outcome& o) { EXPECT_TRUE(o.task->recurrenceEnd.has_value()); }},
        // Size.
        {"details of megabytes", details("space_items", "task", megabytes), Probe::tasks, false,
         [](const Outcome& o) { EXPECT_EQ(o.task->taskStatus, TaskStatus::done); }},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProviderFixture f;
        // This must be the path the app uses for its database under docs. With another path the
        // tool would open an empty database, and the seed's first INSERT would find no table.
        const QString file = f.dir.path() + QStringLiteral("/docs/orvanti.sqlite");
        {
            // The app makes the file; the sqlite3 tool writes the rows.
            AppDatabase db(openAppDatabaseConnection(
                FixedAppPaths(f.dir.path() + QStringLiteral("/docs"), f.dir.path())));
            (void)waitFor(
                db.run([](sql::Connection& conn) { return conn.queryInt(QStringLiteral("SELECT 1")); }));
        }
        // db was destroyed at the end of the block above, after waitFor had let its query finish,
        // so the tables exist and that AppDatabase is gone before the tool writes. The seed comes
        // first, since c.sql updates rows that it inserts.
        runSqliteTool(file, QString::fromUtf8(kSeed) + c.sql);
        // Taken after the tool has written and before the providers read, so the baseline already
        // includes the broken value.
        const QByteArray before = digest(file);

        const Outcome out = probe(f, c.probe);
        EXPECT_EQ(out.failed, c.fails) << out.error.left(300).toStdString();
        // A failure carries the app's own message, never a parser's raw exception.
        EXPECT_FALSE(out.error.startsWith(QStringLiteral("[json.exception"))) << out.error.toStdString();
        // c.check is tested as well because a row that should fail has none: if it reads after
        // all, calling an empty std::function would throw std::bad_function_call.
        if (!out.failed && c.check) {
            // The probed record must be there before its fields are looked at.
            const bool present = c.probe == Probe::tasks || c.probe == Probe::taskById ? out.task.has_value()
                                 : c.probe == Probe::tracker ? out.tracker && !out.tracker->entries.isEmpty()
                                 : c.probe == Probe::spaces  ? !out.spaces.isEmpty()
                                                             : true;
            // An EXPECT with an if, not an ASSERT: a missing record skips the check, whose lambda
            // would use it unguarded, but the disposal and the digest comparison below still run.
            EXPECT_TRUE(present);
            if (present)
                c.check(out);
        }
        // The container is shut down before the file is hashed again, so a change made while
        // closing is caught too.
        f.container->dispose();
        f.container.reset();
        EXPECT_EQ(digest(file), before);
    }
}
