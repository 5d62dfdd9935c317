/*
 * Real writes are made to fail against SQLite, and the tests watch what reaches the user.
 * WriteFailures is installed as the container's sink for write failures; it turns an exception
 * into a short message, emits it through failed and counts it. Writes go through the repositories
 * and the item list's model view, so the same error must also reach the caller. The toast model is
 * tested on top of that sink, and the last test makes opening the file fail instead of a write.
 */
#include "data/repositories/item_list_repository.h"
#include "data/repositories/space_repository.h"
#include "domain/item/item_list_model_view.h"
#include "domain/providers/item_providers.h"
#include "domain/providers/repository_providers.h"
#include "domain/providers/space_providers.h"
#include "state/after_frame.h"
#include "support/provider_fixture.h"
#include "ui/shell/write_failures.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

class WriteFailuresTest : public ::testing::Test {
protected:
    ProviderFixture f;
    // Set in a member initialiser so that the sink is in place before the next members, space and
    // listId, read the repositories. Moving this member below them would let the first writes run
    // without it.
    std::shared_ptr<WriteFailures> failures = [this] {
        auto sink = std::make_shared<WriteFailures>();
        f.c().overrideWith(state::writeFailureSinkProvider, std::shared_ptr<state::WriteFailureSink>(sink));
        return sink;
    }();
    Space space = waitFor(f.get(spaceRepositoryProvider)
                              ->create({.name = QStringLiteral("Home"), .code = QStringLiteral("HOME")}));
    // The list needs the space's id and its first source, so space has to be declared above it.
    QString listId = waitFor(f.get(itemListRepositoryProvider)
                                 ->create({.title = QStringLiteral("Groceries"),
                                           .sourceId = sourceId(space.sources.first()),
                                           .spaceId = space.id}));

    ~WriteFailuresTest() override { f.c().dispose(); }

    // Runs raw SQL through the app's own database object. The limits used below belong to a
    // connection and not to the file, so they only work when set on the connection that makes the
    // writes.
    void exec(const QString& sql)
    {
        waitFor(f.get(dbProvider)->run([sql](sql::Connection& c) { c.exec(sql); }));
    }
    QStringList storedEntries()
    {
        QStringList titles;
        // Held by name: a range over a member of a temporary outlives the temporary.
        const auto list = f.settled(itemListById(listId));
        for (const ListEntryRef& e : list->entries)
            titles << e.title;
        return titles;
    }
};

} // namespace

// Real failures of SQLite, made by limiting the file: each write that meets one is reported once with a
// short reason, throws to its caller, and the list still shows what is stored.
TEST_F(WriteFailuresTest, AFailedWriteIsReportedOnceWithAShortReasonAndTheScreensKeepWhatIsStored)
{
    // limit is the SQL that makes the next insert fail, entry the title to add and message the
    // expected text. A %1 in limit stands for the current page count.
    const struct {
        const char* name;
        QString limit;
        QString entry;
        QString message;
    } cases[] = {
        // No page may be added: a long entry needs new pages.
        {"full disk", QStringLiteral("PRAGMA max_page_count = %1"), QString(20000, QLatin1Char('x')),
         QStringLiteral("Couldn't save: disk is full")},
        {"read-only file", QStringLiteral("PRAGMA query_only = 1"), QStringLiteral("Eggs"),
         QStringLiteral("Couldn't save: the file is read-only")},
        {"constraint",
         QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON main.list_entries "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"),
         QStringLiteral("Eggs"), QStringLiteral("Couldn't save: it conflicts with what is stored")},
    };
    const ItemListItem list = *f.settled(itemListById(listId));
    // One entry is stored before any limit is set. Each case can then show that a failed write
    // neither adds a row nor loses the one that was there.
    runTask(ItemListModelView(list).addEntry(&f.c(), QStringLiteral("Milk")));
    int reported = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Read anew in each case and used as the maximum, so the file has no room to grow. A short
        // title could still fit into a page that exists, which is why this case adds 20000
        // characters.
        const auto pages = waitFor(f.get(dbProvider)->run([](sql::Connection& conn) {
            return conn.queryInt(QStringLiteral("PRAGMA page_count"));
        }));
        // Only the first limit has a place for the number; arg() on a text without one prints a
        // warning.
        exec(c.limit.contains(QLatin1String("%1")) ? c.limit.arg(pages) : c.limit);
        // A new spy starts at zero for each case, while failures->count() runs on over all of
        // them, hence the separate running total in reported.
        QSignalSpy shown(failures.get(), &WriteFailures::failed);
        EXPECT_THROW(runTask(ItemListModelView(list).addEntry(&f.c(), c.entry)), sql::SqliteError);
        ASSERT_EQ(shown.count(), 1);
        EXPECT_EQ(shown.first().first().toString(), c.message);
        EXPECT_EQ(failures->count(), ++reported);
        EXPECT_EQ(storedEntries(), QStringList{QStringLiteral("Milk")});
        // Lifts all three limits whichever was set, so that the next case fails for its own reason
        // and the last write can succeed.
        exec(QStringLiteral(
            "PRAGMA max_page_count = 1073741823; PRAGMA query_only = 0; DROP TRIGGER IF EXISTS refuse"));
    }
    // With the limits gone the same path works again: the count stays as it was and the new entry
    // follows the old one.
    runTask(ItemListModelView(list).addEntry(&f.c(), QStringLiteral("Bread")));
    EXPECT_EQ(failures->count(), reported);
    EXPECT_EQ(storedEntries(), (QStringList{QStringLiteral("Milk"), QStringLiteral("Bread")}));
}

// A failure passes writeThenRefresh and then the screen's own write path: one message. A write whose
// screen or run went away first is no failure to show.
TEST_F(WriteFailuresTest, OneFailureIsShownOnceAndACancellationNotAtAll)
{
    exec(QStringLiteral("PRAGMA query_only = 1"));
    QSignalSpy shown(failures.get(), &WriteFailures::failed);
    // The exception is kept so that the very same error can be reported a second time below, as a
    // caller's own error handling would do.
    std::exception_ptr error;
    try {
        runTask(state::writeThenRefresh(
            QPointer<state::Container>(&f.c()),
            f.get(itemListRepositoryProvider)->addNewEntry(listId, QStringLiteral("Eggs")),
            &itemListRepositoryProvider));
    } catch (...) {
        error = std::current_exception();
    }
    // Without this check a write that went through would leave error null and the rest would test
    // nothing.
    ASSERT_TRUE(error);
    state::reportWriteFailure(&f.c(), error);
    EXPECT_EQ(shown.count(), 1);

    // The count goes from 1 to 2 over these two calls: the cancellation adds nothing, and the
    // StateError adds one message that carries its own text after the usual prefix.
    state::reportWriteFailure(&f.c(), std::make_exception_ptr(CanceledError(QStringLiteral("gone"))));
    state::reportWriteFailure(&f.c(),
                              std::make_exception_ptr(StateError(QStringLiteral("Space code is locked"))));
    ASSERT_EQ(shown.count(), 2);
    EXPECT_EQ(shown.last().first().toString(), QStringLiteral("Couldn't save: Space code is locked"));
}

TEST_F(WriteFailuresTest, TheToastShowsEachFailureUntilDismissed)
{
    WriteFailureToastModel toast;
    toast.setFailures(failures.get());
    EXPECT_FALSE(toast.shown());
    // The sink is called directly, without a database. 13 is SQLite's code for a full disk and 8,
    // used further down, its code for a read-only file.
    failures->writeFailed(
        std::make_exception_ptr(sql::SqliteError(QStringLiteral("database or disk is full"), 13)));
    EXPECT_TRUE(toast.shown());
    EXPECT_EQ(toast.message(), QStringLiteral("Couldn't save: disk is full"));
    const int first = toast.serial();
    failures->writeFailed(
        std::make_exception_ptr(sql::SqliteError(QStringLiteral("database or disk is full"), 13)));
    // The message is the same as before, so only the serial tells that a second failure came in.
    EXPECT_EQ(toast.serial(), first + 1);
    toast.dismiss();
    EXPECT_FALSE(toast.shown());
    failures->openFailed(std::make_exception_ptr(sql::SqliteError(QStringLiteral("readonly"), 8)));
    EXPECT_TRUE(toast.shown());
    EXPECT_EQ(toast.message(), QStringLiteral("Couldn't open the data file: the file is read-only"));
}

// A file that cannot be opened fails every read, and the window also says why.
TEST(WriteFailuresOpenTest, AFileThatCannotBeOpenedIsReportedOnce)
{
    // A plain TEST with its own fixture, because WriteFailuresTest stores a space while it is
    // built and would open the file before it could be blocked.
    ProviderFixture f;
    QFile blocker(f.dir.path() + QStringLiteral("/docs")); // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto failures = std::make_shared<WriteFailures>();
    f.c().overrideWith(state::writeFailureSinkProvider, std::shared_ptr<state::WriteFailureSink>(failures));
    QSignalSpy shown(failures.get(), &WriteFailures::failed);
    EXPECT_THROW(f.settled(activeSpaces), DataError);
    EXPECT_THROW(f.settled(contextsProvider), DataError);
    // The report may come after the reads have thrown, so the test waits for it. Delivering the
    // posted events then gives a second report the chance to arrive before the count is checked.
    ASSERT_TRUE(spinUntil([&] { return shown.count() > 0; }));
    deliverPostedEvents();
    EXPECT_EQ(shown.count(), 1);
    EXPECT_TRUE(shown.first().first().toString().startsWith(QStringLiteral("Couldn't open the data file: ")));
    f.c().dispose();
}
