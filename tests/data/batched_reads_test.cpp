/*
 * Checks that reads which keep their results in memory answer the same as the tracker repository's
 * own queries, before and after writes that change those results. The fixture wires one temporary
 * database, one settable clock, the batched reads and two repositories together; the tracker
 * repository holds a pointer to the reads, so its writes can tell them what changed. A read is
 * started by calling the reads, then awaited to its end through small coroutine helpers. Several
 * tests depend on when a read's job is sent relative to a write, so the order of calls and the
 * pumping of posted events matter.
 */
#include "data/repositories/batched_reads.h"
#include "data/repositories/space_item_repository.h"
#include "data/repositories/tracker_repository.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "support/async.h"
#include "support/temp_db.h"

#include <gtest/gtest.h>

namespace {

// Built without a time zone, so this is local time; entry times and bounds below are offsets from
// it, which keeps the tests independent of the real date.
const QDateTime kNow(QDate(2025, 3, 12), QTime(15, 0));

// Turns the awaitable read into a Task that runTask can drive. The read is taken by value, so it
// lives in the coroutine frame for as long as the wait lasts.
template <typename T> Task<T> awaited(BatchedRead<T> read)
{
    T value = co_await std::move(read);
    co_return value;
}

// Runs a read to its end from ordinary, non-coroutine test code. The read is moved in and used up,
// so await_ready has to be asked before this call.
template <typename T> T get(BatchedRead<T> read)
{
    return runTask(awaited(std::move(read)));
}

QStringList ids(const QList<TrackerEntry>& entries)
{
    QStringList out;
    for (const TrackerEntry& e : entries)
        out << e.id;
    return out;
}

// A missing entry becomes the word "none", so two empty answers compare equal and a failed check
// prints something readable.
QString idOf(const std::optional<TrackerEntry>& entry)
{
    return entry ? entry->id : QStringLiteral("none");
}

// One space (s1) with a goal item (i1), a clock pinned to kNow, and the repository telling the reads of
// its writes.
struct BatchedReadsTest : ::testing::Test {
    TempDatabase t;
    FakeClock clock{kNow};
    SequentialIdGenerator idGenerator;
    // Declared before trackers, which stores its address; members are destroyed in reverse order,
    // so the reads outlive the repository that reports to them.
    BatchedReads reads{*t.db, idGenerator, clock};
    TrackerRepository trackers{*t.db, idGenerator, clock, &reads};
    // Gets no pointer to the reads, unlike trackers, so item changes made here test that the reads
    // also notice writes nobody reports to them directly.
    SpaceItemRepository items{*t.db, idGenerator};

    void SetUp() override
    {
        waitFor(t.db->run([](sql::Connection& c) {
            c.exec(QStringLiteral("INSERT INTO spaces (id, name, code, created_at, updated_at) VALUES ('s1', "
                                  "'Home', 'HOME', 0, 0)"));
            c.exec(QStringLiteral("INSERT INTO sources (id, space_id, name) VALUES ('src', 's1', 'Local')"));
            c.exec(
                QStringLiteral("INSERT INTO space_items (id, source_id, item_type, code_id, title, status, "
                               "created_at, updated_at) VALUES ('i1', 'src', 'goalPosition', 'HOME-001', "
                               "'Weight', 'newItem', 0, 0)"));
        }));
    }

    QString log(const QString& trackerId, const TrackerValue& value, const QDateTime& at)
    {
        // logEntry takes no time of its own, so the clock is moved instead. It stays at this time
        // afterwards, and may go backwards between two calls.
        clock.set(at);
        return waitFor(trackers.logEntry(trackerId, value));
    }

    // Every kind of batched read against the repository's own reads of the same thing.
    void expectSameAsStored(const QString& trackerId, const QList<std::optional<QDateTime>>& bounds)
    {
        // The totals are asked for before the entries of the same bound, so the first pass
        // exercises them with less kept than the later passes do.
        for (const std::optional<QDateTime>& bound : bounds) {
            const QString at = bound ? bound->toString(Qt::ISODate) : QStringLiteral("no bound");
            // Totals from the bound to a day ago, both ends included (first from the database, later from
            // what the reads before kept).
            const std::int64_t until = kNow.addDays(-1).toMSecsSinceEpoch();
            // entriesForTracker has a lower bound only, so the upper end is cut off here by hand.
            // With the bound one day before kNow, both ends are the same millisecond, and an entry
            // logged at exactly that time still counts.
            QList<TrackerEntry> span;
            for (const TrackerEntry& e : waitFor(trackers.entriesForTracker(trackerId, bound))) {
                if (e.timestamp.toMSecsSinceEpoch() <= until)
                    span << e;
            }
            // Stays empty when there is no bound, which asks for the totals from the very first
            // entry.
            std::optional<std::int64_t> from;
            if (bound)
                from = bound->toMSecsSinceEpoch();
            EXPECT_EQ(get(reads.totalsMs(trackerId, from, until)),
                      (EntryTotals{span.size(), sumEntries(span)}))
                << "totals since " << at.toStdString();
            // The ids are compared as lists, so a different order fails as well as a missing or
            // extra entry.
            EXPECT_EQ(ids(get(reads.entriesSince(trackerId, bound)).entries),
                      ids(waitFor(trackers.entriesForTracker(trackerId, bound))))
                << "entries since " << at.toStdString();
            EXPECT_EQ(idOf(get(reads.newestReading(trackerId, bound))),
                      idOf(waitFor(trackers.newestReading(trackerId, bound))))
                << "newest reading before " << at.toStdString();
        }
        // Takes no bound, so one comparison after the loop is enough.
        EXPECT_EQ(idOf(get(reads.newestEntry(trackerId))), idOf(waitFor(trackers.newestEntry(trackerId))));
    }
};

} // namespace

TEST_F(BatchedReadsTest, KeptReadsAnswerLikeTheDatabaseThroughEveryKindOfEntryWrite)
{
    // The lookup creates the tracker when the space has none for this code, so no insert into
    // trackers is needed first.
    const QString tracker =
        get(reads.trackerId(QStringLiteral("s1"), QStringLiteral("HOME-001"), QStringLiteral("i1")));
    log(tracker, DoubleValue{80}, kNow.addDays(-10));
    // A closed span of 600 seconds that lies nine days back but is logged with the clock at kNow.
    // The next call sets the clock back to three days before kNow, so the writes do not arrive in
    // time order.
    const QString oldSpan =
        log(tracker, IntervalValue{kNow.addDays(-9), kNow.addDays(-9).addSecs(600)}, kNow);
    log(tracker, DoubleValue{79}, kNow.addDays(-3));
    log(tracker, IntValue{1}, kNow.addDays(-1));
    // Started 30 minutes before kNow and without an end; its id is kept so that the span can be
    // closed further down.
    const QString running = log(tracker, IntervalValue{kNow.addSecs(-1800), std::nullopt}, kNow);

    // Later bounds first, so narrower spans are kept and then widened.
    const QList<std::optional<QDateTime>> bounds{kNow.addDays(-2), kNow.addDays(-5), kNow.addDays(-2),
                                                 std::nullopt,     kNow.addDays(-1), kNow.addDays(-20)};
    // This pass fills what the reads keep. The same bounds run again after each later write, so a
    // write that was not taken into the kept data shows up as a difference from the database.
    expectSameAsStored(tracker, bounds);

    // One minute after kNow, past the end of the totals, so the entries and the newest reading
    // change while the totals must stay as they were.
    log(tracker, DoubleValue{78}, kNow.addSecs(60));
    expectSameAsStored(tracker, bounds);

    waitFor(trackers.setIntervalEnd(running, kNow.addSecs(120)));
    expectSameAsStored(tracker, bounds);

    // An old span moved into the last days, then deleted.
    waitFor(trackers.setIntervalStart(oldSpan, kNow.addDays(-1).addSecs(5)));
    // The new start is 5 seconds after the last moment the totals take in, which is one day before
    // kNow, so the edge between counted and not counted is tested closely.
    expectSameAsStored(tracker, bounds);
    waitFor(trackers.deleteEntry(oldSpan));
    expectSameAsStored(tracker, bounds);
}

TEST_F(BatchedReadsTest, AReadSentBeforeAWriteIsNotKept)
{
    const QString tracker =
        get(reads.trackerId(QStringLiteral("s1"), QStringLiteral("HOME-001"), QStringLiteral("i1")));
    log(tracker, IntValue{1}, kNow.addSecs(-60));

    // Only asked for here; the answer is awaited after the write has been started, so the two
    // overlap.
    BatchedRead<StampedEntries> before = reads.entriesSince(tracker, kNow.addDays(-1));
    QCoreApplication::sendPostedEvents(); // sends the read's job ahead of the write
    clock.set(kNow);
    // Not waited for yet: the write queues behind the read's job, and the read is still unanswered
    // when the write begins.
    const QFuture<QString> written = trackers.logEntry(tracker, IntValue{1});
    // One entry is the right answer for this read, since its job ran before the write. It would be
    // wrong as a kept answer for later reads.
    EXPECT_EQ(get(std::move(before)).entries.size(), 1);
    const QString entry = waitFor(written);

    // Had the earlier result been kept, this would still give 1. Two shows that the entry written
    // in between is seen.
    EXPECT_EQ(ids(get(reads.entriesSince(tracker, kNow.addDays(-1))).entries).size(), 2);
    EXPECT_TRUE(ids(get(reads.entriesSince(tracker, kNow.addDays(-1))).entries).contains(entry));

    // The same for entries read along with an id lookup, sent before an entry is written.
    reads.forgetAll();
    // The second value is the same one-day bound that the entry checks below use, so entries kept
    // by mistake from this lookup would be the ones answering them.
    const TrackerPrefetch along{true, kNow.addDays(-1).toMSecsSinceEpoch(), true, std::nullopt};
    BatchedRead<QString> lookup = reads.trackerId(QStringLiteral("s1"), QStringLiteral("HOME-001"),
                                                  QStringLiteral("i1"), TrackerType::counter, along);
    QCoreApplication::sendPostedEvents();
    clock.set(kNow.addSecs(30));
    const QFuture<QString> third = trackers.logEntry(tracker, DoubleValue{2});
    // forgetAll drops only what is kept in memory, so the lookup finds the stored tracker again
    // and does not create another.
    EXPECT_EQ(get(std::move(lookup)), tracker);
    const QString thirdId = waitFor(third);
    EXPECT_TRUE(ids(get(reads.entriesSince(tracker, kNow.addDays(-1))).entries).contains(thirdId));
    // The third entry is the latest written, so a newest reading fetched before it and kept would
    // give a different id here.
    EXPECT_EQ(idOf(get(reads.newestReading(tracker, std::nullopt))), thirdId);
}

TEST_F(BatchedReadsTest, ReadsOfOneTurnRunTogetherAndATrackerDeletedWithItsItemIsLookedUpAgain)
{
    // Several reads asked for at once all finish, in one round, with the tracker created once.
    std::vector<Task<QString>> asked;
    // The five lookups are identical and are collected before the first result is taken, so none
    // can profit from an earlier one having finished.
    for (int i = 0; i < 5; ++i)
        asked.push_back(
            awaited(reads.trackerId(QStringLiteral("s1"), QStringLiteral("HOME-001"), QStringLiteral("i1"))));
    QStringList found;
    for (Task<QString>& task : asked)
        found << runTask(std::move(task));
    EXPECT_EQ(found.size(), 5);
    // Five equal ids and a single row in trackers together show that the lookups shared one
    // creation; separate creations would leave more rows or differing ids.
    EXPECT_EQ(found.count(found.first()), 5);
    EXPECT_EQ(waitFor(t.db->run([](sql::Connection& c) {
                  return c.queryInt(QStringLiteral("SELECT count(*) FROM trackers"));
              })),
              1);

    // Deleting the item deletes its tracker; the kept id is not given out again.
    waitFor(items.remove(QStringLiteral("i1")));
    // No item id is passed because i1 is gone by now. The space and code are the same as before,
    // so an outdated kept id would be found under them.
    const QString again =
        get(reads.trackerId(QStringLiteral("s1"), QStringLiteral("HOME-001"), std::nullopt));
    EXPECT_NE(again, found.first());
    // Still 1: the old row went with its item and the new lookup added one.
    EXPECT_EQ(waitFor(t.db->run([](sql::Connection& c) {
                  return c.queryInt(QStringLiteral("SELECT count(*) FROM trackers"));
              })),
              1);
}

TEST_F(BatchedReadsTest, ReadsOfAClosedDatabaseFailInsteadOfWaitingForEver)
{
    t.db->close();
    // The error has to come out through the awaited read. One that was never resumed would hang
    // the test instead of failing it.
    EXPECT_THROW(get(reads.entriesSince(QStringLiteral("x"), std::optional<QDateTime>())), AppError);
}

TEST_F(BatchedReadsTest, APreloadAnswersIdsRecentEntriesAndSubGoalsLikeTheDatabase)
{
    waitFor(t.db->run([](sql::Connection& c) {
        // Inserts one item; a null parent is bound as SQL NULL, which makes a top-level goal.
        const auto item = [&c](const char* id, const char* type, const char* parent, const char* code) {
            auto s = c.prepare(QStringLiteral("INSERT INTO space_items (id, source_id, item_type, parent_id, "
                                              "code_id, title, status, created_at, updated_at) VALUES (?, "
                                              "'src', ?, ?, ?, 'Goal', 'newItem', 0, 0)"));
            s.bindAll(QString::fromLatin1(id), QString::fromLatin1(type),
                      parent ? std::optional<QString>(QString::fromLatin1(parent)) : std::nullopt,
                      QString::fromLatin1(code));
            s.run();
        };
        item("c1", "goalCompound", nullptr, "HOME-002");
        item("p1", "goalPosition", "c1", "HOME-003");
        item("p2", "goalPosition", "c1", "HOME-004");
        // A compound goal without children, to tell "known to have no sub-goals" from "not read
        // yet".
        item("c2", "goalCompound", nullptr, "HOME-005");
    }));
    const QString weight =
        get(reads.trackerId(QStringLiteral("s1"), QStringLiteral("HOME-001"), QStringLiteral("i1")));
    // This tracker never gets an entry, so the preload must remember that it is empty and not
    // treat it as unread.
    const QString quiet =
        get(reads.trackerId(QStringLiteral("s1"), QStringLiteral("HOME-003"), QStringLiteral("p1")));
    // Three days back, outside the one-day preload below; the next entry, one hour back, is inside
    // it.
    log(weight, DoubleValue{80}, kNow.addDays(-3));
    const QString recent = log(weight, DoubleValue{79}, kNow.addSecs(-3600));
    const std::int64_t from = kNow.addDays(-1).toMSecsSinceEpoch();

    // Has to come before forgetAll: notices still waiting could otherwise arrive later and drop
    // what the preloads below have kept.
    deliverPostedEvents(); // the change notices of the rows above
    reads.forgetAll(); // nothing kept
    // One asked for before an entry is written keeps nothing.
    BatchedRead<bool> stale = reads.preloadSince(from);
    // await_ready is false as long as the answer must come from the database, so it serves here as
    // the test for whether something is kept.
    EXPECT_FALSE(stale.await_ready());
    const QString late = log(weight, IntValue{1}, kNow.addSecs(-60));
    // The overtaken preload still finishes with true; only its data is not kept, which the next
    // line shows.
    EXPECT_TRUE(get(std::move(stale)));
    EXPECT_FALSE(reads.preloadSince(from).await_ready());

    EXPECT_TRUE(get(reads.preloadSince(from)));
    // A start one second later lies inside the preloaded span and needs no read, while one second
    // earlier reaches outside it.
    EXPECT_TRUE(reads.preloadSince(from + 1000).await_ready());
    EXPECT_FALSE(reads.preloadSince(from - 1000).await_ready());
    // Ids, entries since then and sub-goals are answered without the database, as it would answer.
    const auto ready = [](auto read) {
        // Checked before get moves the read away, and proves that the answer is at hand without
        // suspending.
        EXPECT_TRUE(read.await_ready());
        return get(std::move(read));
    };
    EXPECT_EQ(ready(reads.trackerId(QStringLiteral("s1"), QStringLiteral("HOME-001"), QStringLiteral("i1"))),
              weight);
    EXPECT_EQ(ready(reads.trackerId(QStringLiteral("s1"), QStringLiteral("HOME-003"), QStringLiteral("p1"))),
              quiet);
    // Recent is an hour old and late a minute old, so they come in time order; the entry of three
    // days ago is left out.
    EXPECT_EQ(ids(ready(reads.entriesSinceMs(weight, from)).entries), (QStringList{recent, late}));
    EXPECT_TRUE(ready(reads.entriesSinceMs(quiet, from)).entries.isEmpty());
    QStringList subGoals;
    for (const PositionGoalItem& goal : ready(reads.subGoals(QStringLiteral("src"), QStringLiteral("c1"))))
        subGoals << goal.id;
    EXPECT_EQ(subGoals, (QStringList{QStringLiteral("p1"), QStringLiteral("p2")}));
    EXPECT_TRUE(ready(reads.subGoals(QStringLiteral("src"), QStringLiteral("c2"))).isEmpty());
    // Older entries still come from the database.
    BatchedRead<StampedEntries> older = reads.entriesSinceMs(weight, kNow.addDays(-5).toMSecsSinceEpoch());
    EXPECT_FALSE(older.await_ready());
    // Five days take in the entries of three days, one hour and one minute ago.
    EXPECT_EQ(get(std::move(older)).entries.size(), 3);

    // A changed item means ids and sub-goals are read again.
    waitFor(items.remove(QStringLiteral("p2")));
    EXPECT_FALSE(reads.preloadSince(from).await_ready());

    // Without sub-goals: ids and entries only; a later preload that wants them still reads them.
    deliverPostedEvents();
    // Again after the notices are delivered, here those of the removed p2, so the next preload
    // starts from nothing and stays kept.
    reads.forgetAll();
    EXPECT_TRUE(get(reads.preloadSince(from, false)));
    EXPECT_TRUE(reads.preloadSince(from, false).await_ready());
    EXPECT_EQ(ready(reads.trackerId(QStringLiteral("s1"), QStringLiteral("HOME-001"), QStringLiteral("i1"))),
              weight);
    EXPECT_FALSE(reads.subGoals(QStringLiteral("src"), QStringLiteral("c1")).await_ready());
    // Left out, the second argument asks for sub-goals too, so the same start that was ready
    // without them is not ready here.
    EXPECT_FALSE(reads.preloadSince(from).await_ready());
}
