/*
 * Checks how the application database creates, upgrades and protects its file, and how it runs
 * work and reports changes. Upgrade tests first build an old file through a bare
 * `sql::Connection`, let it close, then open the same path with `openAppDatabaseConnection` and
 * read the result back through `AppDatabase`. Statements are handed over as functions whose
 * futures `waitFor` resolves on the test thread, so errors from opening or running surface there
 * as exceptions. Change notices arrive through the event loop, so tests deliver posted events
 * before counting them.
 */
#include "data/database/app_database.h"
#include "data/database/schema.h"
#include "support/async.h"
#include "support/temp_db.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

// Rows come in `rowid` order, which is creation order here, so callers can compare against an
// ordered list. `_` matches any one character in LIKE, hence the escape: only names starting with
// a literal `search_` are left out.
QStringList tableNames(sql::Connection& c)
{
    QStringList names;
    // The search index's tables are no part of the stored format (they are rebuilt from it).
    auto s = c.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                      "AND name NOT LIKE 'search\\_%' ESCAPE '\\' ORDER BY rowid"));
    while (s.step())
        names << s.text(0);
    return names;
}

QStringList columnNames(sql::Connection& c, const QString& table)
{
    QStringList names;
    auto s = c.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    s.bindAll(table);
    while (s.step())
        names << s.text(0);
    return names;
}

// Both timestamps are 0, as no test here looks at them. A `code` already in the table makes the
// insert throw, which the rollback test relies on.
void insertSpace(sql::Connection& c, const QString& id, const QString& code)
{
    c.prepare(QStringLiteral("INSERT INTO spaces (id, name, code, created_at, updated_at) VALUES (?, ?, ?, 0, 0)"))
        .bindAll(id, QStringLiteral("Space ") + code, code)
        .run();
}

// A version-1 file: no `flagged` column, the old list_entries and list_entry_links, no comments.
void writeVersion1File(const QString& path)
{
    sql::Connection old(path);
    // The indices below depend on the order of the schema's statements: putting a new one in front
    // of `sources` would make this build a different file.
    const QStringList& create = schema::createStatements();
    old.exec(create[0]); // spaces
    old.exec(create[3]); // sources
    // Spelled out instead of taken from the schema, whose current statement would already have the
    // `flagged` column that the upgrade has to add.
    old.exec(QStringLiteral(
        "CREATE TABLE space_items (id TEXT NOT NULL, source_id TEXT NOT NULL, item_type TEXT NOT NULL, "
        "parent_id TEXT NULL, code_id TEXT NOT NULL, title TEXT NOT NULL, description TEXT NULL, "
        "priority INTEGER NULL, context_id TEXT NULL, due_by INTEGER NULL, scheduled_at INTEGER NULL, "
        "status TEXT NOT NULL, details TEXT NULL, created_at INTEGER NOT NULL, "
        "updated_at INTEGER NOT NULL, PRIMARY KEY (id))"));
    old.exec(
        QStringLiteral("CREATE TABLE list_entries (id TEXT PRIMARY KEY, list_item_id TEXT, title TEXT)"));
    old.exec(QStringLiteral("CREATE TABLE list_entry_links (id TEXT PRIMARY KEY)"));
    insertSpace(old, QStringLiteral("s1"), QStringLiteral("HOME"));
    old.exec(QStringLiteral("INSERT INTO sources (id, space_id, name) VALUES ('src', 's1', 'Local')"));
    old.exec(QStringLiteral(
        "INSERT INTO space_items (id, source_id, item_type, code_id, title, status, created_at, "
        "updated_at) VALUES ('i1', 'src', 'task', 'HOME-001', 'Old task', 'todo', 0, 0)"));
    // A row in the old layout, so that the upgrade test can tell a replaced table (0 rows) from
    // one that was merely altered.
    old.exec(QStringLiteral("INSERT INTO list_entries VALUES ('e1', 'i1', 'gone')"));
    // The version stamp is what marks the file as old; without it the file would read as version
    // 0, SQLite's default.
    old.exec(QStringLiteral("PRAGMA user_version = 1"));
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(AppDatabaseTest, ANewFileHasTheNineTablesVersion4AndForeignKeys)
{
    TempDatabase t;
    // `foreign_keys` is a setting of the connection and is not stored in the file, so it has to be
    // asked through the database's own connection.
    const auto [tables, version, fk] = waitFor(t.db->run([](sql::Connection& c) {
        return std::tuple(tableNames(c), c.queryInt(QStringLiteral("PRAGMA user_version")),
                          c.queryInt(QStringLiteral("PRAGMA foreign_keys")));
    }));
    EXPECT_EQ(tables, (QStringList{"spaces", "contexts", "space_contexts", "sources", "space_items", "list_entries",
                                   "trackers", "tracker_entries", "comments"}));
    EXPECT_EQ(version, 4);
    EXPECT_EQ(fk, 1);
    EXPECT_TRUE(QFile::exists(t.dir.path() + QStringLiteral("/docs/orvanti.sqlite")));
}

// The file's permission bits, or -1 when it cannot be read.
int fileMode(const QString& path)
{
    struct stat info {};
    // The mask drops the file type bits: a regular file's 0100600 becomes 0600.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

TEST(AppDatabaseTest, ANewFileIsTheUsersOnlyWhateverTheUmask_AnExistingFileKeepsItsMode)
{
    struct Case {
        mode_t umask;
        int existingMode; // -1: no file before the start
        int expectedMode;
    };
    // A umask can only take bits away. With 0 nothing is removed, so 0600 must come from the mode
    // asked for; with 0277, a plain create with 0600 would end as 0400, so the owner's write bit
    // has to be set regardless of the umask. The last two cases start with a file, whose mode must
    // survive even where it is wider than 0600.
    const Case cases[] = {{022, -1, 0600}, {0, -1, 0600}, {0277, -1, 0600}, {022, 0644, 0644}, {077, 0640, 0640}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "umask " << std::oct << c.umask << " existing " << c.existingMode);
        QTemporaryDir dir;
        const QString docs = dir.path() + QStringLiteral("/docs");
        QDir().mkpath(docs);
        const QString file = docs + QStringLiteral("/orvanti.sqlite");
        if (c.existingMode >= 0) {
            writeVersion1File(file);
            // `chmod` ignores the umask, so the existing file starts with exactly this mode.
            ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), mode_t(c.existingMode)), 0);
        }
        // The umask belongs to the whole process, so it is changed only after the folder and any
        // old file are in place, and put back before the next case.
        const mode_t previous = ::umask(c.umask);
        {
            FixedAppPaths paths(docs, dir.path());
            AppDatabase db(openAppDatabaseConnection(paths));
            // Waiting for a write makes sure the file has been opened, and created if need be,
            // while the case's umask still applies.
            EXPECT_EQ(waitFor(db.transaction([](sql::Connection& conn) {
                          insertSpace(conn, QStringLiteral("s9"), QStringLiteral("WORK"));
                          return conn.queryInt(QStringLiteral("PRAGMA user_version"));
                      })),
                      4);
        }
        ::umask(previous);
        EXPECT_EQ(fileMode(file), c.expectedMode);
    }
}

TEST(AppDatabaseTest, UpgradesAVersion1FileKeepingItsOtherData)
{
    QTemporaryDir dir;
    const QString docs = dir.path() + QStringLiteral("/docs");
    QDir().mkpath(docs);
    writeVersion1File(docs + QStringLiteral("/orvanti.sqlite"));
    FixedAppPaths paths(docs, dir.path());
    AppDatabase db(openAppDatabaseConnection(paths));
    const auto [tables, version, entryColumns, flagged, entries] = waitFor(db.run([](sql::Connection& c) {
        auto s = c.prepare(QStringLiteral("SELECT flagged FROM space_items WHERE id = 'i1'"));
        s.step();
        return std::tuple(tableNames(c), c.queryInt(QStringLiteral("PRAGMA user_version")), columnNames(c, "list_entries"),
                          s.isNull(0), c.queryInt(QStringLiteral("SELECT count(*) FROM list_entries")));
    }));
    EXPECT_FALSE(tables.contains(QStringLiteral("list_entry_links")));
    EXPECT_TRUE(tables.contains(QStringLiteral("comments")));
    EXPECT_EQ(version, 4);
    EXPECT_EQ(entryColumns, (QStringList{"id", "list_item_id", "title", "notes", "checked", "sort_order", "created_at",
                                         "updated_at"}));
    // `flagged` holds the answer of `isNull`: a task from before the upgrade has NULL in the new
    // column.
    EXPECT_TRUE(flagged);
    EXPECT_EQ(entries, 0);
}

TEST(AppDatabaseTest, AVersion3FileOnlyGainsComments_AndANewerFileIsOnlyRestamped)
{
    // 3 is one version behind the current 4, and 7 is ahead of it. Both end stamped 4, but only
    // the older file gets the `comments` table.
    for (const int stored : {3, 7}) {
        QTemporaryDir dir;
        {
            sql::Connection old(dir.path() + QStringLiteral("/orvanti.sqlite"));
            const QStringList& create = schema::createStatements();
            // The first eight statements stop short of `comments`, the ninth table.
            for (int i = 0; i < 8; ++i)
                old.exec(create[i]);
            insertSpace(old, QStringLiteral("s1"), QStringLiteral("KEEP"));
            old.exec(QStringLiteral("PRAGMA user_version = %1").arg(stored));
        }
        FixedAppPaths paths(dir.path(), dir.path());
        AppDatabase db(openAppDatabaseConnection(paths));
        const auto [tables, version, spaces] = waitFor(db.run([](sql::Connection& c) {
            return std::tuple(tableNames(c), c.queryInt(QStringLiteral("PRAGMA user_version")),
                              c.queryInt(QStringLiteral("SELECT count(*) FROM spaces")));
        }));
        EXPECT_EQ(tables.contains(QStringLiteral("comments")), stored == 3) << stored;
        EXPECT_EQ(version, 4);
        EXPECT_EQ(spaces, 1);
    }
}

// The last step fails on an index that already holds the name `comments`: nothing of the upgrade
// stays, and once the index is gone the next start upgrades the file.
TEST(AppDatabaseTest, AFailedUpgradeLeavesTheFileAsItWasAndTheNextStartUpgradesIt)
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/orvanti.sqlite");
    writeVersion1File(file);
    {
        sql::Connection old(file);
        // SQLite keeps tables and indexes in one namespace, so creating a table called `comments`
        // fails while this index exists.
        old.exec(QStringLiteral("CREATE INDEX comments ON space_items (title)"));
    }
    // Taken once the connection above has closed, so the bytes include the index.
    const QByteArray before = fileBytes(file);
    FixedAppPaths paths(dir.path(), dir.path());
    auto version = [](sql::Connection& c) { return c.queryInt(QStringLiteral("PRAGMA user_version")); };
    {
        AppDatabase db(openAppDatabaseConnection(paths));
        EXPECT_THROW(waitFor(db.run(version)), DataError);
    }
    EXPECT_EQ(fileBytes(file), before);
    {
        // A bare connection runs no upgrade, so it shows the file as the failed start left it.
        sql::Connection old(file);
        EXPECT_EQ(old.queryInt(QStringLiteral("PRAGMA user_version")), 1);
        EXPECT_FALSE(columnNames(old, QStringLiteral("space_items")).contains(QStringLiteral("flagged")));
        EXPECT_TRUE(tableNames(old).contains(QStringLiteral("list_entry_links")));
        old.exec(QStringLiteral("DROP INDEX comments"));
    }
    AppDatabase db(openAppDatabaseConnection(paths));
    EXPECT_EQ(waitFor(db.run(version)), 4);
    const auto [columns, tables] = waitFor(db.run([](sql::Connection& c) {
        return std::pair(columnNames(c, QStringLiteral("space_items")), tableNames(c));
    }));
    EXPECT_TRUE(columns.contains(QStringLiteral("flagged")));
    EXPECT_TRUE(tables.contains(QStringLiteral("comments")));
    EXPECT_FALSE(tables.contains(QStringLiteral("list_entry_links")));
}

TEST(AppDatabaseTest, NoticesNameTheTablesOfEachCommittedWriteAndNoneForARollback)
{
    TempDatabase t;
    QList<QSet<QString>> notices;
    QObject receiver;
    t.db->onTablesChanged(&receiver, {QStringLiteral("spaces"), QStringLiteral("sources")},
                          [&](const QSet<QString>& tables) { notices << tables; });

    waitFor(t.db->run([](sql::Connection& c) { insertSpace(c, QStringLiteral("s1"), QStringLiteral("ONE")); }));
    // The notice is posted to the receiver's event loop, so it is not there yet when the write's
    // future finishes.
    deliverPostedEvents();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0], QSet<QString>{QStringLiteral("spaces")});

    waitFor(t.db->transaction([](sql::Connection& c) {
        insertSpace(c, QStringLiteral("s2"), QStringLiteral("TWO"));
        c.exec(QStringLiteral("INSERT INTO sources (id, space_id, name) VALUES ('src2', 's2', 'Local')"));
    }));
    deliverPostedEvents();
    ASSERT_EQ(notices.size(), 2);
    // Two tables written in one transaction give one notice naming both.
    EXPECT_EQ(notices[1], (QSet<QString>{QStringLiteral("spaces"), QStringLiteral("sources")}));

    EXPECT_THROW(waitFor(t.db->transaction([](sql::Connection& c) {
                     // This insert is valid by itself, but the repeated code after it rolls back
                     // the whole transaction, so the count stays at 2 and no notice comes.
                     insertSpace(c, QStringLiteral("s3"), QStringLiteral("THREE"));
                     insertSpace(c, QStringLiteral("s4"), QStringLiteral("ONE")); // repeated code
                 })),
                 sql::SqliteError);
    deliverPostedEvents();
    EXPECT_EQ(notices.size(), 2);
    EXPECT_EQ(waitFor(t.db->run([](sql::Connection& c) { return c.queryInt(QStringLiteral("SELECT count(*) FROM spaces")); })), 2);

    // A write to a table nobody listens to reaches nobody.
    waitFor(t.db->run([](sql::Connection& c) {
        c.exec(QStringLiteral("INSERT INTO contexts (id, name) VALUES ('c1', 'Work')"));
    }));
    deliverPostedEvents();
    EXPECT_EQ(notices.size(), 2);
}

TEST(AppDatabaseTest, ALongStatementOnTheWorkerDoesNotBlockTheUiEventLoop)
{
    TempDatabase t;
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(5);
    // Set on the worker and read on this thread, hence atomic.
    std::atomic<bool> started = false;
    auto slow = t.db->run([&started](sql::Connection& c) {
        started = true;
        return c.queryInt(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 3000000) "
                                         "SELECT sum(x) FROM n"));
    });
    int ticksWhileRunning = 0;
    ASSERT_TRUE(spinUntil([&] {
        // Keeps the tick count last seen while the statement was still running, so ticks after its
        // end do not count.
        if (started && !slow.isFinished())
            ticksWhileRunning = ticks;
        return slow.isFinished();
    }, 60000));
    // The sum 1 + … + n is n(n + 1) / 2, here 4500001500000, which needs 64-bit arithmetic.
    EXPECT_EQ(slow.result(), 3000000LL * 3000001LL / 2);
    EXPECT_GT(ticksWhileRunning, 2);
}

TEST(AppDatabaseTest, AFailedOpenFailsEveryStatementAndCloseStopsLaterWork)
{
    QTemporaryDir dir;
    QFile blocker(dir.path() + QStringLiteral("/docs"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    FixedAppPaths paths(dir.path() + QStringLiteral("/docs"), dir.path());
    AppDatabase db(openAppDatabaseConnection(paths));
    auto one = [](sql::Connection& c) { return c.queryInt(QStringLiteral("SELECT 1")); };
    EXPECT_THROW(waitFor(db.run(one)), DataError);
    // Asked twice because the failed open must fail later statements too, not just the first.
    EXPECT_THROW(waitFor(db.run(one)), DataError);

    TempDatabase t;
    EXPECT_EQ(waitFor(t.db->run(one)), 1);
    t.db->close();
    // Work after `close` fails with `StateError`, which tells a closed database from one that
    // could not be opened (`DataError`).
    EXPECT_THROW(waitFor(t.db->run(one)), StateError);
}
