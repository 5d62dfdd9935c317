#include "data/repositories/read_ahead.h"
#include "data/repositories/space_item_repository.h"
#include "data/repositories/tracker_repository.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "support/async.h"
#include "support/batched_read_wait.h"
#include "support/temp_db.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const QDateTime kNow(QDate(2025, 3, 12), QTime(15, 0));

template <typename T> Task<T> awaited(BatchedRead<T> read)
{
    return batched_read_wait::awaited(std::move(read));
}

template <typename T> T get(BatchedRead<T> read)
{
    return waitFor(std::move(read));
}

QStringList ids(const QList<TrackerEntry>& entries)
{
    QStringList out;
    for (const TrackerEntry& e : entries)
        out << e.id;
    return out;
}

QString idOf(const std::optional<TrackerEntry>& entry)
{
    return entry ? entry->id : QStringLiteral("none");
}

// One space (s1) with a goal item (i1), a clock pinned to kNow, and the tracker repository whose batched
// reads are kept (`reads`, so the tests read as what they check).
struct TrackerKeptReadsTest : ::testing::Test {
    TempDatabase t;
    FakeClock clock{kNow};
    SequentialIdGenerator idGenerator;
    TrackerRepository trackers{*t.db, idGenerator, clock};
    TrackerRepository& reads = trackers;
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
        clock.set(at);
        return waitFor(trackers.logEntry(trackerId, value));
    }

    // Runs `statement` with its bound values on the database, not through any repository.
    template <typename... Values> void runElsewhere(const QString& statement, const Values&... values)
    {
        waitFor(t.db->run(
            [statement, values...](sql::Connection& c) { c.prepare(statement).bindAll(values...).run(); }));
    }

    // Every kind of batched read against the stored entries, read by a statement of its own.
    void expectSameAsStored(const QString& trackerId, const QList<std::optional<QDateTime>>& bounds)
    {
        const QList<TrackerEntry> all = waitFor(trackers.entriesForTracker(trackerId));
        // The newest real-number entry before `bound` (of all without it), as the stored entries give it.
        const auto newestReadingStored = [&all](const std::optional<QDateTime>& bound) {
            for (auto it = all.crbegin(); it != all.crend(); ++it) {
                if (std::holds_alternative<DoubleValue>(it->value) && (!bound || it->timestamp < *bound))
                    return it->id;
            }
            return QStringLiteral("none");
        };
        for (const std::optional<QDateTime>& bound : bounds) {
            const QString at = bound ? bound->toString(Qt::ISODate) : QStringLiteral("no bound");
            // Totals from the bound to a day ago, both ends included (first from the database, later from
            // what the reads before kept).
            const std::int64_t until = kNow.addDays(-1).toMSecsSinceEpoch();
            QList<TrackerEntry> span;
            for (const TrackerEntry& e : waitFor(trackers.entriesForTracker(trackerId, bound))) {
                if (e.timestamp.toMSecsSinceEpoch() <= until)
                    span << e;
            }
            std::optional<std::int64_t> from;
            if (bound)
                from = bound->toMSecsSinceEpoch();
            EXPECT_EQ(get(reads.totalsMs(trackerId, from, until)),
                      (EntryTotals{span.size(), sumEntries(span)}))
                << "totals since " << at.toStdString();
            EXPECT_EQ(ids(get(reads.entriesSince(trackerId, bound)).entries),
                      ids(waitFor(trackers.entriesForTracker(trackerId, bound))))
                << "entries since " << at.toStdString();
            EXPECT_EQ(ids(get(reads.entriesBetween(trackerId, bound, kNow.addDays(-1)))), ids(span))
                << "entries from " << at.toStdString() << " to a day ago";
            EXPECT_EQ(idOf(get(reads.newestReading(trackerId, bound))), newestReadingStored(bound))
                << "newest reading before " << at.toStdString();
        }
        EXPECT_EQ(idOf(get(reads.newestEntry(trackerId))),
                  all.isEmpty() ? QStringLiteral("none") : all.last().id);
    }
};

} // namespace

TEST_F(TrackerKeptReadsTest, KeptReadsAnswerLikeTheDatabaseThroughEveryKindOfEntryWrite)
{
    const QString tracker =
        get(reads.trackerId(QStringLiteral("s1"), QStringLiteral("HOME-001"), QStringLiteral("i1")));
    log(tracker, DoubleValue{80}, kNow.addDays(-10));
    const QString oldSpan =
        log(tracker, IntervalValue{kNow.addDays(-9), kNow.addDays(-9).addSecs(600)}, kNow);
    log(tracker, DoubleValue{79}, kNow.addDays(-3));
    log(tracker, IntValue{1}, kNow.addDays(-1));
    const QString running = log(tracker, IntervalValue{kNow.addSecs(-1800), std::nullopt}, kNow);

    // Later bounds first, so narrower spans are kept and then widened.
    const QList<std::optional<QDateTime>> bounds{kNow.addDays(-2), kNow.addDays(-5), kNow.addDays(-2),
                                                 std::nullopt,     kNow.addDays(-1), kNow.addDays(-20)};
    expectSameAsStored(tracker, bounds);

    log(tracker, DoubleValue{78}, kNow.addSecs(60));
    expectSameAsStored(tracker, bounds);

    waitFor(trackers.setIntervalEnd(running, kNow.addSecs(120)));
    expectSameAsStored(tracker, bounds);

    // An old span moved into the last days, then deleted.
    waitFor(trackers.setIntervalStart(oldSpan, kNow.addDays(-1).addSecs(5)));
    expectSameAsStored(tracker, bounds);
    waitFor(trackers.deleteEntry(oldSpan));
    expectSameAsStored(tracker, bounds);
}

TEST_F(TrackerKeptReadsTest, AReadSentBeforeAWriteIsNotKept)
{
    const QString tracker =
        get(reads.trackerId(QStringLiteral("s1"), QStringLiteral("HOME-001"), QStringLiteral("i1")));
    log(tracker, IntValue{1}, kNow.addSecs(-60));

    BatchedRead<StampedEntries> before = reads.entriesSince(tracker, kNow.addDays(-1));
    QCoreApplication::sendPostedEvents(); // sends the read's job ahead of the write
    clock.set(kNow);
    const QFuture<QString> written = trackers.logEntry(tracker, IntValue{1});
    EXPECT_EQ(get(std::move(before)).entries.size(), 1);
    const QString entry = waitFor(written);

    EXPECT_EQ(ids(get(reads.entriesSince(tracker, kNow.addDays(-1))).entries).size(), 2);
    EXPECT_TRUE(ids(get(reads.entriesSince(tracker, kNow.addDays(-1))).entries).contains(entry));

    // The same for entries read along with an id lookup by a repository that keeps nothing yet, sent
    // before an entry is written through another repository.
    TrackerRepository fresh{*t.db, idGenerator, clock};
    const TrackerPrefetch along{true, kNow.addDays(-1).toMSecsSinceEpoch(), true, std::nullopt};
    BatchedRead<QString> lookup = fresh.trackerId(QStringLiteral("s1"), QStringLiteral("HOME-001"),
                                                  QStringLiteral("i1"), TrackerType::counter, along);
    QCoreApplication::sendPostedEvents();
    clock.set(kNow.addSecs(30));
    const QFuture<QString> third = trackers.logEntry(tracker, DoubleValue{2});
    EXPECT_EQ(get(std::move(lookup)), tracker);
    const QString thirdId = waitFor(third);
    EXPECT_TRUE(ids(get(fresh.entriesSince(tracker, kNow.addDays(-1))).entries).contains(thirdId));
    EXPECT_EQ(idOf(get(fresh.newestReading(tracker, std::nullopt))), thirdId);

    // A write made by a plain statement, not through any repository: a read sent after it gives what
    // the write left, and what was kept before it is forgotten.
    const QString before2 = idOf(get(fresh.newestEntry(tracker)));
    EXPECT_EQ(before2, thirdId);
    const QFuture<void> deleted = t.db->run([thirdId](sql::Connection& c) {
        c.prepare(QStringLiteral("DELETE FROM tracker_entries WHERE id = ?")).bindAll(thirdId).run();
    });
    BatchedRead<StampedEntries> after = fresh.entriesSince(tracker, std::nullopt);
    EXPECT_FALSE(ids(get(std::move(after)).entries).contains(thirdId));
    waitFor(deleted);
    EXPECT_NE(idOf(get(fresh.newestEntry(tracker))), thirdId);
    EXPECT_FALSE(ids(get(fresh.entriesSince(tracker, std::nullopt)).entries).contains(thirdId));
}

TEST_F(TrackerKeptReadsTest, ReadsOfOneTurnRunTogetherAndATrackerDeletedWithItsItemIsLookedUpAgain)
{
    // Several reads asked for at once all finish, in one round, with the tracker created once.
    std::vector<Task<QString>> asked;
    for (int i = 0; i < 5; ++i)
        asked.push_back(
            awaited(reads.trackerId(QStringLiteral("s1"), QStringLiteral("HOME-001"), QStringLiteral("i1"))));
    QStringList found;
    for (Task<QString>& task : asked)
        found << runTask(std::move(task));
    EXPECT_EQ(found.size(), 5);
    EXPECT_EQ(found.count(found.first()), 5);
    EXPECT_EQ(waitFor(t.db->run([](sql::Connection& c) {
                  return c.queryInt(QStringLiteral("SELECT count(*) FROM trackers"));
              })),
              1);

    // Deleting the item deletes its tracker; the kept id is not given out again.
    waitFor(items.remove(QStringLiteral("i1")));
    const QString again =
        get(reads.trackerId(QStringLiteral("s1"), QStringLiteral("HOME-001"), std::nullopt));
    EXPECT_NE(again, found.first());
    EXPECT_EQ(waitFor(t.db->run([](sql::Connection& c) {
                  return c.queryInt(QStringLiteral("SELECT count(*) FROM trackers"));
              })),
              1);
}

TEST_F(TrackerKeptReadsTest, ReadsOfAClosedDatabaseFailInsteadOfWaitingForEver)
{
    t.db->close();
    EXPECT_THROW(get(reads.entriesSince(QStringLiteral("x"), std::optional<QDateTime>())), AppError);
}

TEST_F(TrackerKeptReadsTest, APreloadAnswersIdsRecentEntriesAndSubGoalsLikeTheDatabase)
{
    waitFor(t.db->run([](sql::Connection& c) {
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
        item("c2", "goalCompound", nullptr, "HOME-005");
    }));
    const QString weight =
        get(reads.trackerId(QStringLiteral("s1"), QStringLiteral("HOME-001"), QStringLiteral("i1")));
    const QString quiet =
        get(reads.trackerId(QStringLiteral("s1"), QStringLiteral("HOME-003"), QStringLiteral("p1")));
    log(weight, DoubleValue{80}, kNow.addDays(-3));
    const QString recent = log(weight, DoubleValue{79}, kNow.addSecs(-3600));
    const std::int64_t from = kNow.addDays(-1).toMSecsSinceEpoch();

    deliverPostedEvents(); // the change notices of the rows above
    TrackerRepository first{*t.db, idGenerator, clock}; // keeps nothing yet
    // One asked for before an entry is written keeps nothing.
    BatchedRead<bool> stale = first.preloadSince(from);
    EXPECT_FALSE(stale.await_ready());
    const QString late = log(weight, IntValue{1}, kNow.addSecs(-60));
    EXPECT_TRUE(get(std::move(stale)));
    EXPECT_FALSE(first.preloadSince(from).await_ready());

    EXPECT_TRUE(get(first.preloadSince(from)));
    EXPECT_TRUE(first.preloadSince(from + 1000).await_ready());
    EXPECT_FALSE(first.preloadSince(from - 1000).await_ready());
    // Ids, entries since then and sub-goals are answered without the database, as it would answer.
    const auto ready = [](auto read) {
        EXPECT_TRUE(read.await_ready());
        return get(std::move(read));
    };
    EXPECT_EQ(ready(first.trackerId(QStringLiteral("s1"), QStringLiteral("HOME-001"), QStringLiteral("i1"))),
              weight);
    EXPECT_EQ(ready(first.trackerId(QStringLiteral("s1"), QStringLiteral("HOME-003"), QStringLiteral("p1"))),
              quiet);
    EXPECT_EQ(ids(ready(first.entriesSinceMs(weight, from)).entries), (QStringList{recent, late}));
    EXPECT_TRUE(ready(first.entriesSinceMs(quiet, from)).entries.isEmpty());
    QStringList subGoals;
    for (const PositionGoalItem& goal : ready(first.subGoals(QStringLiteral("src"), QStringLiteral("c1"))))
        subGoals << goal.id;
    EXPECT_EQ(subGoals, (QStringList{QStringLiteral("p1"), QStringLiteral("p2")}));
    EXPECT_TRUE(ready(first.subGoals(QStringLiteral("src"), QStringLiteral("c2"))).isEmpty());
    // Older entries still come from the database.
    BatchedRead<StampedEntries> older = first.entriesSinceMs(weight, kNow.addDays(-5).toMSecsSinceEpoch());
    EXPECT_FALSE(older.await_ready());
    EXPECT_EQ(get(std::move(older)).entries.size(), 3);

    // A changed item means ids and sub-goals are read again.
    waitFor(items.remove(QStringLiteral("p2")));
    EXPECT_FALSE(first.preloadSince(from).await_ready());

    // Without sub-goals: ids and entries only; a later preload that wants them still reads them.
    TrackerRepository second{*t.db, idGenerator, clock};
    EXPECT_TRUE(get(second.preloadSince(from, false)));
    EXPECT_TRUE(second.preloadSince(from, false).await_ready());
    EXPECT_EQ(ready(second.trackerId(QStringLiteral("s1"), QStringLiteral("HOME-001"), QStringLiteral("i1"))),
              weight);
    EXPECT_FALSE(second.subGoals(QStringLiteral("src"), QStringLiteral("c1")).await_ready());
    EXPECT_FALSE(second.preloadSince(from).await_ready());
}

// The preload read ahead while the window is built is what the first preload of that start takes, once,
// and it answers as the database does.
TEST_F(TrackerKeptReadsTest, APreloadReadAheadIsTakenOnceByTheFirstPreload)
{
    const QString weight =
        get(reads.trackerId(QStringLiteral("s1"), QStringLiteral("HOME-001"), QStringLiteral("i1")));
    log(weight, DoubleValue{80}, kNow.addDays(-3));
    const QString recent = log(weight, DoubleValue{79}, kNow.addSecs(-3600));
    const std::int64_t from = kNow.addDays(-1).toMSecsSinceEpoch();
    deliverPostedEvents();
    const auto leftAhead = [&] {
        return waitFor(t.db->run([from](sql::Connection& c) {
            return read_ahead::detail::take(c, read_ahead::Kind::trackerPreload, QString::number(from)).has_value();
        }));
    };

    read_ahead::start(*t.db, from);
    TrackerRepository fresh{*t.db, idGenerator, clock};
    EXPECT_TRUE(get(fresh.preloadSince(from)));
    EXPECT_FALSE(leftAhead()) << "the preload took it";
    BatchedRead<StampedEntries> entries = fresh.entriesSinceMs(weight, from);
    EXPECT_TRUE(entries.await_ready());
    EXPECT_EQ(ids(get(std::move(entries)).entries), QStringList{recent});

    // Another start is not answered from it.
    read_ahead::start(*t.db, from);
    TrackerRepository other{*t.db, idGenerator, clock};
    EXPECT_TRUE(get(other.preloadSince(from - 1000)));
    EXPECT_TRUE(leftAhead());
}

// Writes the repository does not make (plain statements, and the cascade of a deleted tracker) are
// announced by the database and forget what was kept of that tracker only.
TEST_F(TrackerKeptReadsTest, EntryWritesOfAnyPathForgetTheirTrackerAndOnlyIt)
{
    const QString weight =
        get(reads.trackerId(QStringLiteral("s1"), QStringLiteral("HOME-001"), QStringLiteral("i1")));
    const QString other =
        get(reads.trackerId(QStringLiteral("s1"), QStringLiteral("HOME-009"), std::nullopt));
    log(weight, DoubleValue{80}, kNow.addDays(-3));
    const QString moved = log(weight, DoubleValue{79}, kNow.addDays(-2));
    log(other, IntValue{1}, kNow.addDays(-1));
    const QList<std::optional<QDateTime>> bounds{kNow.addDays(-2), std::nullopt, kNow.addDays(-10)};
    expectSameAsStored(weight, bounds);
    expectSameAsStored(other, bounds);

    // Each write by a plain statement, as another path than the repository would make it.
    const std::int64_t minuteAgo = kNow.addSecs(-60).toMSecsSinceEpoch();
    const std::int64_t dayAgo = kNow.addDays(-1).toMSecsSinceEpoch();
    const QList<std::pair<const char*, std::function<void()>>> writes{
        {"insert",
         [&] {
             runElsewhere(
                 QStringLiteral("INSERT INTO tracker_entries (id, tracker_id, timestamp, value_type, "
                                "value_double) VALUES ('raw1', ?, ?, 'double', 77)"),
                 weight, minuteAgo);
         }},
        {"update",
         [&] {
             runElsewhere(
                 QStringLiteral("UPDATE tracker_entries SET timestamp = ?, value_double = 70 WHERE id = ?"),
                 dayAgo, moved);
         }},
        {"delete", [&] { runElsewhere(QStringLiteral("DELETE FROM tracker_entries WHERE id = 'raw1'")); }},
    };
    for (const auto& [what, write] : writes) {
        // Everything kept of both trackers first.
        (void)get(reads.entriesSince(weight, std::nullopt));
        (void)get(reads.entriesSince(other, std::nullopt));
        write();
        EXPECT_FALSE(reads.entriesSince(weight, std::nullopt).await_ready()) << what;
        EXPECT_TRUE(reads.entriesSince(other, std::nullopt).await_ready()) << what;
        expectSameAsStored(weight, bounds);
        expectSameAsStored(other, bounds);
    }

    // The tracker row deleted by hand takes its entries with it: nothing of it is answered any more.
    (void)get(reads.entriesSince(other, std::nullopt));
    runElsewhere(QStringLiteral("DELETE FROM trackers WHERE id = ?"), other);
    EXPECT_TRUE(get(reads.entriesSince(other, std::nullopt)).entries.isEmpty());
    EXPECT_EQ(idOf(get(reads.newestEntry(other))), QStringLiteral("none"));
    EXPECT_NE(get(reads.trackerId(QStringLiteral("s1"), QStringLiteral("HOME-009"), std::nullopt)), other);
}
