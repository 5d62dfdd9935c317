/*
 * Checks the tracker and comment repositories and the tracker registry against a temporary SQL
 * database, looking at what the calls return and at what they leave in the tables. A fresh fixture
 * seeds the space, source and items before each test, and rows with unusual contents are inserted
 * by raw SQL. Calls give asynchronous results, and waitFor turns one into its value or throws its
 * error, so a step counts as done only once it has been waited for. Time comes from a clock the
 * tests move by hand, which lets timestamps be compared to the exact millisecond.
 */
#include "data/repositories/comment_repository.h"
#include "data/repositories/tracker_repository.h"
#include "domain/trackers/tracker_registry.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "support/async.h"
#include "support/batched_read_wait.h"
#include "support/temp_db.h"

#include <gtest/gtest.h>

namespace {

// No time zone is given, so this is local time. Expected column values are derived from it with
// ms(), because a literal number would hold in one zone only.
const QDateTime kNow(QDate(2025, 3, 12), QTime(15, 0));

// std::int64_t is plain long on some platforms, which matches no QVariant constructor exactly. The
// cast to qlonglong picks one.
QVariant num(std::int64_t v)
{
    return QVariant(qlonglong(v));
}

// A database with one space (s1), one item (i1) in it and a clock pinned to kNow.
struct TrackerRepositoryTest : ::testing::Test {
    // Declaration order matters here. Members are built top to bottom, and the repositories below
    // are built from the database, the ids and the clock, while the registry is built from
    // trackers.
    TempDatabase t;
    // Both repositories share this clock, so set() or advance() changes the time stamped on later
    // writes.
    FakeClock clock{kNow};
    SequentialIdGenerator ids;
    TrackerRepository trackers{*t.db, ids, clock};
    CommentRepository comments{*t.db, ids, clock};
    TrackerRegistry registry{trackers};

    void SetUp() override
    {
        // The seeding goes from space to source to items, so an id named by a later row already
        // exists.
        exec(QStringLiteral(
            "INSERT INTO spaces (id, name, code, created_at, updated_at) VALUES ('s1', 'Home', "
            "'HOME', 0, 0)"));
        exec(QStringLiteral("INSERT INTO sources (id, space_id, name) VALUES ('src', 's1', 'Local')"));
        exec(QStringLiteral(
            "INSERT INTO space_items (id, source_id, item_type, code_id, title, status, created_at, "
            "updated_at) VALUES ('i1', 'src', 'goalBasic', 'HOME-004', 'Walk', 'newItem', 0, 0)"));
        // The second item lets tests check that comments stay with their own item, and that the
        // registry keeps a known tracker when asked with another item.
        exec(QStringLiteral(
            "INSERT INTO space_items (id, source_id, item_type, code_id, title, status, created_at, "
            "updated_at) VALUES ('i2', 'src', 'goalValue', 'HOME-005', 'Weigh', 'newItem', 0, 0)"));
    }

    void exec(const QString& statement)
    {
        // Waiting here makes the rows visible to the next step and lets an SQL error surface at
        // the statement that caused it.
        waitFor(t.db->run([statement](sql::Connection& c) { c.exec(statement); }));
    }

    // The raw columns of one entry row, NULLs as empty variants.
    QVariantList entryRow(const QString& id)
    {
        return waitFor(t.db->run([id](sql::Connection& c) {
            auto s = c.prepare(QStringLiteral("SELECT timestamp, value_type, value_bool, value_int, "
                                              "value_duration_ms, value_double, value_interval_start, "
                                              "value_interval_end FROM tracker_entries WHERE id = ?"));
            s.bindAll(id);
            QVariantList row;
            // An unknown id gives an empty list rather than a list of empty variants, so it can't
            // be mistaken for a row full of NULLs.
            if (!s.step())
                return row;
            row << num(s.int64(0)) << s.text(1);
            // Columns 2 to 7 are the nullable payload. Only column 5, value_double, is a real
            // number; the rest are integers. One element is added per column even for NULL, so
            // positions in the list match the SELECT.
            for (int col = 2; col < 8; ++col) {
                if (s.isNull(col))
                    row << QVariant();
                else if (col == 5)
                    row << s.real(col);
                else
                    row << num(s.int64(col));
            }
            return row;
        }));
    }

    // A name can be used once per space, and a second create with the same one throws, so a test
    // needing two trackers must pass different names.
    QString newTracker(const QString& name = QStringLiteral("HOME-004.main"))
    {
        return waitFor(
            trackers.create(QStringLiteral("s1"), name, QStringLiteral("i1"), TrackerType::counter));
    }
};

QVariant ms(const QDateTime& dt)
{
    return QVariant(qlonglong(dt.toMSecsSinceEpoch()));
}

} // namespace

TEST_F(TrackerRepositoryTest, EachValueKindIsWrittenIntoItsOwnColumnsAndReadBack)
{
    const QString tracker = newTracker();
    // The start lies an hour before the clock's time, so the stored timestamp shows which of the
    // two was used.
    const QDateTime spanStart = kNow.addSecs(-3600);
    const QString intId = waitFor(trackers.logEntry(tracker, IntValue{2}));
    const QString realId = waitFor(trackers.logEntry(tracker, DoubleValue{1.5}));
    const QString spanId = waitFor(trackers.logEntry(tracker, IntervalValue{spanStart, std::nullopt}));

    const QVariant null;
    // Comparing all eight columns also proves that the columns of the other kinds stay NULL.
    EXPECT_EQ(entryRow(intId), (QVariantList{ms(kNow), "int", null, num(2), null, null, null, null}));
    EXPECT_EQ(entryRow(realId), (QVariantList{ms(kNow), "double", null, null, null, 1.5, null, null}));
    // A span is stamped with its start, not with the moment of logging, and has no end while it runs.
    EXPECT_EQ(entryRow(spanId),
              (QVariantList{ms(spanStart), "interval", null, null, null, null, ms(spanStart), null}));

    const auto entries = waitFor(trackers.entriesForTracker(tracker));
    ASSERT_EQ(entries.size(), 3);
    // The span is logged last but read first, since its timestamp is 14:00 against 15:00 for the
    // other two. Those two share a timestamp and keep the order in which they were logged.
    EXPECT_EQ(entries[0], (TrackerEntry{spanId, spanStart, IntervalValue{spanStart, std::nullopt}}));
    EXPECT_EQ(entries[1], (TrackerEntry{intId, kNow, IntValue{2}}));
    EXPECT_EQ(entries[2], (TrackerEntry{realId, kNow, DoubleValue{1.5}}));

    const QDateTime end = kNow.addSecs(600);
    // Closing a span fills in its end only; the timestamp still equals the start afterwards.
    waitFor(trackers.setIntervalEnd(spanId, end));
    const Tracker read = waitFor(trackers.getById(tracker));
    EXPECT_EQ(read.entries[0].value, (TrackerValue{IntervalValue{spanStart, end}}));
    EXPECT_EQ(read.entries[0].timestamp, spanStart);
}

TEST_F(TrackerRepositoryTest, StoredRowsReadByTheirValueWordWithMissingPayloadsDefaulted)
{
    const QString tracker = newTracker();
    struct Case {
        const char* columns; // value_type, value_bool, value_int, value_duration_ms, value_double, start, end
        TrackerValue expected;
    };
    // A stored interval without a start reads as starting at the epoch.
    const QDateTime epoch = QDateTime::fromMSecsSinceEpoch(0);
    // The value word alone decides the kind, whatever other columns are filled: 'int' with
    // value_int 7 and value_double 2.5 reads as 7, and 'double' with 4 and 2.5 reads as 2.5. A
    // missing number becomes 0. Words that aren't known, including 'Int' with a capital, read as
    // BoolValue{} instead of failing.
    const Case cases[] = {
        {"'int', NULL, NULL, NULL, NULL, NULL, NULL", IntValue{0}},
        {"'int', NULL, 7, NULL, 2.5, NULL, NULL", IntValue{7}},
        {"'double', NULL, NULL, NULL, NULL, NULL, NULL", DoubleValue{0.0}},
        {"'double', NULL, 4, NULL, 2.5, NULL, NULL", DoubleValue{2.5}},
        {"'interval', NULL, NULL, NULL, NULL, NULL, NULL", IntervalValue{epoch, std::nullopt}},
        {"'interval', NULL, NULL, NULL, NULL, 1000, 5000",
         IntervalValue{QDateTime::fromMSecsSinceEpoch(1000), QDateTime::fromMSecsSinceEpoch(5000)}},
        {"'bool', 1, NULL, NULL, NULL, NULL, NULL", BoolValue{}},
        {"'duration', NULL, NULL, 60000, NULL, NULL, NULL", DurationValue{}},
        {"'rating', NULL, 3, NULL, NULL, NULL, NULL", BoolValue{}},
        {"'Int', NULL, 3, NULL, NULL, NULL, NULL", BoolValue{}},
        {"'', NULL, 3, NULL, NULL, NULL, NULL", BoolValue{}},
    };
    int i = 0;
    for (const Case& c : cases) {
        // %1 appears twice, so the running index becomes both the id and the timestamp: the third
        // case is stored as 'e2' at millisecond 2. The rows therefore read back in the order of
        // the cases, which the loop below relies on. Sorting by id text would put 'e10' before
        // 'e2'.
        exec(QStringLiteral(
                 "INSERT INTO tracker_entries (id, tracker_id, timestamp, value_type, value_bool, "
                 "value_int, value_duration_ms, value_double, value_interval_start, value_interval_end) "
                 "VALUES ('e%1', '%2', %1, %3)")
                 .arg(i++)
                 .arg(tracker, QLatin1String(c.columns)));
    }
    const auto entries = waitFor(trackers.entriesForTracker(tracker));
    // This has to stop the test on a mismatch, because the loop indexes entries by case number.
    ASSERT_EQ(entries.size(), std::size(cases));
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        EXPECT_EQ(entries[k].value, cases[k].expected) << cases[k].columns;
        EXPECT_EQ(entries[k].timestamp, QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(k)));
    }
    // Index 8 is the 'rating' row, so a case inserted before it shifts this check.
    EXPECT_FALSE(numericValue(entries[8].value).has_value()); // an unknown word has no number to sum
}

TEST_F(TrackerRepositoryTest, MovingASpansStartMovesItInTheTimestampOrder)
{
    const QString tracker = newTracker(QStringLiteral("HOME-004.span"));
    // The spans start at 12:00, 13:00 and 14:00.
    const QDateTime a = kNow.addSecs(-3 * 3600), b = kNow.addSecs(-2 * 3600), c = kNow.addSecs(-3600);
    const QString first = waitFor(trackers.logEntry(tracker, IntervalValue{a, b}));
    const QString second = waitFor(trackers.logEntry(tracker, IntervalValue{b, c}));
    const QString third = waitFor(trackers.logEntry(tracker, IntervalValue{c, std::nullopt}));

    const QDateTime earliest = a.addSecs(-600);
    // Moving the start rewrites the timestamp as well. The third span goes from 14:00 to 11:50 and
    // so passes the one at 12:00 to become the first entry.
    waitFor(trackers.setIntervalStart(third, earliest));
    const auto entries = waitFor(trackers.entriesForTracker(tracker));
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].id, third);
    EXPECT_EQ(entries[0].timestamp, earliest);
    EXPECT_EQ(entries[0].value, (TrackerValue{IntervalValue{earliest, std::nullopt}}));
    EXPECT_EQ(entries[1].id, first);
    EXPECT_EQ(entries[2].id, second);
    EXPECT_EQ(entryRow(third)[0], ms(earliest));
}

// The newest entry is the last one the full read gives: latest timestamp, of equal ones the last stored,
// whatever order they were stored in; a span moved earlier stops being the newest.
TEST_F(TrackerRepositoryTest, TheNewestEntryIsTheLastOfTheFullReadWithoutReadingTheRest)
{
    const QString tracker = newTracker(QStringLiteral("HOME-004.span"));
    // A tracker without entries gives an empty optional, not an error.
    EXPECT_EQ(waitFor(trackers.newestEntry(tracker)), std::nullopt);

    const QDateTime a = kNow.addSecs(-3 * 3600), b = kNow.addSecs(-2 * 3600), c = kNow.addSecs(-3600);
    // The latest span is stored first, so an answer based on storage order alone would pick the
    // wrong entry in the check below.
    const QString late = waitFor(trackers.logEntry(tracker, IntervalValue{c, std::nullopt}));
    waitFor(trackers.logEntry(tracker, IntervalValue{a, b}));
    EXPECT_EQ(waitFor(trackers.newestEntry(tracker))->id, late);
    // This one has the same start as the span stored first, so only the order of storing can
    // decide between them.
    const QString tie = waitFor(trackers.logEntry(tracker, IntervalValue{c, kNow}));
    const auto newest = waitFor(trackers.newestEntry(tracker));
    ASSERT_TRUE(newest.has_value());
    EXPECT_EQ(*newest, waitFor(trackers.entriesForTracker(tracker)).last());
    EXPECT_EQ(newest->id, tie);
    EXPECT_EQ(newest->value, (TrackerValue{IntervalValue{c, kNow}}));

    // The tied span moves to 11:59, which leaves the open span at 14:00 as the newest again.
    waitFor(trackers.setIntervalStart(tie, a.addSecs(-60)));
    EXPECT_EQ(waitFor(trackers.newestEntry(tracker))->id, late);
    EXPECT_EQ(waitFor(trackers.newestEntry(QStringLiteral("other"))), std::nullopt);
}

// The newest reading before a moment is the baseline of a position goal's period: only real-number
// entries count, the moment itself is excluded, and of equal timestamps the last stored wins.
TEST_F(TrackerRepositoryTest, TheNewestReadingBeforeAMomentSkipsOtherKindsAndTheMomentItself)
{
    const QString tracker = newTracker();
    const QDateTime a = kNow.addSecs(-3 * 3600), b = kNow.addSecs(-2 * 3600);
    EXPECT_EQ(waitFor(trackers.newestReading(tracker)), std::nullopt);
    // Numbers are stamped with the clock's time, unlike spans, so the clock must be set before
    // logging to place a reading in the past.
    clock.set(a);
    waitFor(trackers.logEntry(tracker, DoubleValue{10}));
    const QString tieAtA = waitFor(trackers.logEntry(tracker, DoubleValue{11}));
    clock.set(b);
    const QString atB = waitFor(trackers.logEntry(tracker, DoubleValue{12}));
    // It shares the timestamp of the reading 12 and is stored after it, so it would win the tie if
    // kinds weren't filtered.
    waitFor(trackers.logEntry(tracker, IntValue{99})); // not a reading

    EXPECT_EQ(waitFor(trackers.newestReading(tracker))->id, atB);
    // With b itself excluded, the readings 10 and 11 at a remain, and 11 was stored last.
    EXPECT_EQ(waitFor(trackers.newestReading(tracker, b))->id, tieAtA);
    // One millisecond later the reading at b falls inside the range.
    EXPECT_EQ(waitFor(trackers.newestReading(tracker, b.addMSecs(1)))->value,
              (TrackerValue{DoubleValue{12}}));
    EXPECT_EQ(waitFor(trackers.newestReading(tracker, a)), std::nullopt);
}

TEST_F(TrackerRepositoryTest, EntryBoundsIncludeTheirOwnMillisecond)
{
    const QString tracker = newTracker();
    QStringList ids;
    // Neighbouring milliseconds make a bound that is off by one show up as an extra or a missing
    // id.
    const QList<QDateTime> times{kNow.addMSecs(-2), kNow.addMSecs(-1), kNow, kNow.addMSecs(1)};
    for (const QDateTime& time : times) {
        clock.set(time);
        ids << waitFor(trackers.logEntry(tracker, IntValue{1}));
    }
    auto idsOf = [](const QList<TrackerEntry>& entries) {
        QStringList out;
        for (const auto& e : entries)
            out << e.id;
        return out;
    };
    // Both bounds are inclusive and either may be left out. A lower bound of times[1] keeps the
    // last three ids.
    EXPECT_EQ(idsOf(waitFor(trackers.entriesForTracker(tracker, times[1]))), ids.mid(1));
    EXPECT_EQ(idsOf(waitFor(trackers.entriesForTracker(tracker, std::nullopt, times[2]))), ids.mid(0, 3));
    EXPECT_EQ(idsOf(waitFor(trackers.entriesForTracker(tracker, times[1], times[2]))), ids.mid(1, 2));
    // Equal bounds select that single millisecond, not an empty range.
    EXPECT_EQ(idsOf(waitFor(trackers.entriesForTracker(tracker, times[2], times[2]))), ids.mid(2, 1));
    EXPECT_TRUE(waitFor(trackers.entriesForTracker(QStringLiteral("other"))).isEmpty());

    waitFor(trackers.deleteEntry(ids[1]));
    // Deleting an unknown id is no error, and the read below shows that it removes nothing.
    waitFor(trackers.deleteEntry(QStringLiteral("missing")));
    EXPECT_EQ(idsOf(waitFor(trackers.entriesForTracker(tracker))), (QStringList{ids[0], ids[2], ids[3]}));
}

TEST_F(TrackerRepositoryTest, CreateWritesTheDefaultsAndLookupsFindOrRefuse)
{
    const QString id = waitFor(
        trackers.create(QStringLiteral("s1"), QStringLiteral("X.log"), std::nullopt, TrackerType::interval));
    // Reading the row directly shows the defaults as stored: no item, no target and the symbol
    // "star". The IS NULL expressions come back as 1 when the column is NULL.
    const auto row = waitFor(t.db->run([id](sql::Connection& c) {
        auto s = c.prepare(
            QStringLiteral("SELECT space_id, item_id IS NULL, name, type, rating_symbol, target IS NULL, "
                           "created_at FROM trackers WHERE id = ?"));
        s.bindAll(id);
        s.step();
        return QVariantList{s.text(0), num(s.int64(1)), s.text(2),      s.text(3),
                            s.text(4), num(s.int64(5)), num(s.int64(6))};
    }));
    EXPECT_EQ(row, (QVariantList{"s1", num(1), "X.log", "interval", "star", num(1), ms(kNow)}));

    const auto found = waitFor(trackers.findByName(QStringLiteral("s1"), QStringLiteral("X.log")));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, (Tracker{id, TrackerType::interval, RatingSymbol::star, kNow, {}}));
    EXPECT_EQ(waitFor(trackers.getById(id)), *found);
    // Names match case-sensitively and within their own space. A failed lookup by name gives an
    // empty optional, while getById throws.
    EXPECT_FALSE(waitFor(trackers.findByName(QStringLiteral("s1"), QStringLiteral("x.log"))).has_value());
    EXPECT_FALSE(waitFor(trackers.findByName(QStringLiteral("s2"), QStringLiteral("X.log"))).has_value());
    EXPECT_THROW(waitFor(trackers.getById(QStringLiteral("missing"))), DataError);
    // create doesn't return an existing tracker of that name; it fails in the database. Finding or
    // creating is the registry's part.
    EXPECT_THROW(waitFor(trackers.create(QStringLiteral("s1"), QStringLiteral("X.log"), std::nullopt,
                                         TrackerType::counter)),
                 sql::SqliteError);
}

TEST_F(TrackerRepositoryTest, ATrackerWithAnUnknownTypeOrSymbolCannotBeRead)
{
    // Unlike the value words of entries, tracker types and symbols have no fallback. 'gauge' is
    // unknown and 'Star' differs only in case, yet both make the read throw.
    exec(QStringLiteral(
        "INSERT INTO trackers (id, space_id, name, type, rating_symbol, created_at) VALUES "
        "('t1', 's1', 'A.main', 'gauge', 'star', 0), ('t2', 's1', 'B.main', 'counter', 'Star', 0), "
        "('t3', 's1', 'C.main', 'measurement', 'heart', 0)"));
    EXPECT_THROW(waitFor(trackers.getById(QStringLiteral("t1"))), FormatError);
    EXPECT_THROW(waitFor(trackers.findByName(QStringLiteral("s1"), QStringLiteral("B.main"))), FormatError);
    // The registry passes the format error on, rather than treating the unreadable tracker as
    // absent.
    EXPECT_THROW(waitFor(registry.get(QStringLiteral("s1"), QStringLiteral("A.main"), std::nullopt)),
                 FormatError);
    const Tracker t3 = waitFor(trackers.getById(QStringLiteral("t3")));
    EXPECT_EQ(t3.type, TrackerType::measurement);
    EXPECT_EQ(t3.ratingSymbol, RatingSymbol::heart);
}

TEST_F(TrackerRepositoryTest, TheRegistryCreatesATrackerOnceAndThenGivesItUnchanged)
{
    auto trackerCount = [this] {
        return waitFor(t.db->run(
            [](sql::Connection& c) { return c.queryInt(QStringLiteral("SELECT count(*) FROM trackers")); }));
    };
    const Tracker first =
        waitFor(registry.get(QStringLiteral("s1"), QStringLiteral("HOME-004.log"), QStringLiteral("i1")));
    EXPECT_EQ(first.type, TrackerType::counter);
    EXPECT_EQ(first.ratingSymbol, RatingSymbol::star);
    EXPECT_EQ(first.createdAt, kNow);
    EXPECT_TRUE(first.entries.isEmpty());
    EXPECT_EQ(trackerCount(), 1);

    waitFor(trackers.logEntry(first.id, IntValue{1}));
    // With the clock a minute ahead, a tracker created anew or stamped again would differ in
    // createdAt.
    clock.advance(60000);
    const Tracker again =
        waitFor(registry.get(QStringLiteral("s1"), QStringLiteral("HOME-004.log"), QStringLiteral("i1")));
    // Item and type matter only when the tracker is created. For a known name the stored tracker
    // comes back as it is, still a counter belonging to i1.
    const Tracker otherItemAndType = waitFor(registry.get(
        QStringLiteral("s1"), QStringLiteral("HOME-004.log"), QStringLiteral("i2"), TrackerType::interval));
    const QString idOnly =
        waitFor(registry.getId(QStringLiteral("s1"), QStringLiteral("HOME-004.log"), std::nullopt));
    EXPECT_EQ(again.id, first.id);
    EXPECT_EQ(idOnly, first.id);
    EXPECT_EQ(again.entries.size(), 1);
    EXPECT_EQ(otherItemAndType, again);
    EXPECT_EQ(trackerCount(), 1);
    // No WHERE is needed, since the count above has shown a single row.
    const QString storedItem = waitFor(t.db->run([](sql::Connection& c) {
        auto s = c.prepare(QStringLiteral("SELECT item_id || '/' || type FROM trackers"));
        s.step();
        return s.text(0);
    }));
    EXPECT_EQ(storedItem, QStringLiteral("i1/counter"));
}

TEST_F(TrackerRepositoryTest, TwoSimultaneousLookupsOfANewTrackerBothGetTheSameOne)
{
    // All three lookups are started before the first wait, so none can count on another having
    // finished. Names are unique within a space, so a second insert would fail; the callers must
    // end up sharing one tracker.
    auto a = registry.get(QStringLiteral("s1"), QStringLiteral("HOME-005.main"), QStringLiteral("i2"));
    auto b = registry.getId(QStringLiteral("s1"), QStringLiteral("HOME-005.main"), QStringLiteral("i2"));
    auto c = registry.get(QStringLiteral("s1"), QStringLiteral("HOME-005.main"), QStringLiteral("i2"));
    const QString id = waitFor(a).id;
    EXPECT_EQ(waitFor(b), id);
    EXPECT_EQ(waitFor(c).id, id);

    // A new name through getId creates the tracker with the given type.
    const QString spanId = waitFor(registry.getId(QStringLiteral("s1"), QStringLiteral("HOME-006.span"),
                                                  std::nullopt, TrackerType::interval));
    EXPECT_EQ(waitFor(trackers.getById(spanId)).type, TrackerType::interval);
}

TEST_F(TrackerRepositoryTest, CommentsComeBackOldestFirstAndEditingKeepsTheirPlace)
{
    const QString first = waitFor(comments.insert(QStringLiteral("i1"), QStringLiteral("first")));
    clock.advance(1000);
    const QString second = waitFor(comments.insert(QStringLiteral("i1"), QStringLiteral("second")));
    clock.advance(1000);
    // A comment on another item, stored in between, must not appear in the list for i1.
    waitFor(comments.insert(QStringLiteral("i2"), QStringLiteral("elsewhere")));
    clock.advance(1000);
    // Three advances of 1000 ms have passed, so the edit happens at kNow plus 3000 ms. That
    // becomes updated_at, while created_at stays at kNow and keeps the comment first in the list.
    waitFor(comments.updateComment(first, QStringLiteral("first, edited")));

    auto list = waitFor(comments.forSpaceItem(QStringLiteral("i1")));
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0], (Comment{first, QStringLiteral("i1"), QStringLiteral("first, edited"),
                                CommentType::user, kNow}));
    EXPECT_EQ(list[1].id, second);
    EXPECT_EQ(list[1].createdAt, kNow.addMSecs(1000));
    const auto times = waitFor(t.db->run([first](sql::Connection& c) {
        auto s = c.prepare(QStringLiteral("SELECT type, created_at, updated_at FROM comments WHERE id = ?"));
        s.bindAll(first);
        s.step();
        return QVariantList{s.text(0), num(s.int64(1)), num(s.int64(2))};
    }));
    EXPECT_EQ(times, (QVariantList{"user", ms(kNow), ms(kNow.addMSecs(3000))}));

    waitFor(comments.deleteComment(second));
    // Updating an unknown id neither throws nor adds a comment, as the count below shows for i1.
    waitFor(comments.updateComment(QStringLiteral("missing"), QStringLiteral("x")));
    EXPECT_EQ(waitFor(comments.forSpaceItem(QStringLiteral("i1"))).size(), 1);
}

TEST_F(TrackerRepositoryTest, StoredActionCommentsReadAndUnknownTypesFail)
{
    // The two comments sit on different items, so the readable one can be fetched even though the
    // table also holds a row of an unknown type.
    exec(QStringLiteral("INSERT INTO comments (id, space_item_id, body, type, created_at, updated_at) VALUES "
                        "('c1', 'i1', 'moved', 'action', 5, 5), ('c2', 'i2', 'odd', 'note', 5, 5)"));
    const auto list = waitFor(comments.forSpaceItem(QStringLiteral("i1")));
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].type, CommentType::action);
    // An unknown comment type fails the whole read of its item instead of being skipped or given a
    // default.
    EXPECT_THROW(waitFor(comments.forSpaceItem(QStringLiteral("i2"))), FormatError);
}
