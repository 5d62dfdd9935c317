/*
 * Lays trackers and their entries out as SQLite rows and reads them back. Statement texts are
 * built from shared column lists, and the row readers and inserts follow those lists by position,
 * so the three change together. The functions in `tracker_queries` run on the statement cache they
 * are given, inside a database job. The QFuture methods work out ids, times and bounds first, then
 * hand a job copies of plain values. The batched reads go to the read cache instead, which learns
 * of the writes made here through the database's notices, not from these methods.
 */
#include "data/repositories/tracker_repository.h"

#include "data/database/app_database.h"
#include "data/repositories/tracker_queries.h"
#include "data/repositories/tracker_read_cache.h"
#include "data/repositories/tracker_rows.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "foundation/sqlite.h"

namespace {

using Millis = std::int64_t;

// Literals rather than QString constants: the statement texts may be asked for while other files are still
// being initialised (the benchmarks build theirs before main).
constexpr QLatin1StringView
    kTrackerColumns("id, space_id, item_id, name, type, rating_symbol, target, created_at");
// The order is a contract: `readEntryRow` reads these ten columns by index and `logEntry` binds
// ten values in the same order. A column added here needs a new index there and another
// placeholder in the insert.
constexpr QLatin1StringView kEntryColumns(
    "id, tracker_id, timestamp, value_type, value_bool, value_int, value_duration_ms, value_double, "
    "value_interval_start, value_interval_end");

// Indexes 0 to 7 follow `kTrackerColumns`, so the statement must select exactly that list.
// `item_id` and `target` may be NULL and then come back as empty optionals.
TrackerRow readTrackerRow(const sql::Statement& s)
{
    return TrackerRow{s.text(0), s.text(1), s.optText(2), s.text(3),
                      s.text(4), s.text(5), s.optReal(6), s.int64(7)};
}

// Fits only statements that select `kEntryColumns`; the shorter rows of `sql_text::totals` have
// other columns at these indexes. The value columns are optional because a row fills only those of
// its own kind.
TrackerEntryRow readEntryRow(const sql::Statement& s)
{
    return TrackerEntryRow{s.text(0),     s.text(1),     s.int64(2),   s.text(3),     s.optInt64(4),
                           s.optInt64(5), s.optInt64(6), s.optReal(7), s.optInt64(8), s.optInt64(9)};
}

// Reads an entry row by its value word; a word that is none of the five reads as a yes/no entry.
TrackerEntry toEntry(const TrackerEntryRow& row)
{
    TrackerValue value = BoolValue{};
    if (row.valueType == QLatin1String("bool")) {
        value = BoolValue{};
    } else if (row.valueType == QLatin1String("int")) {
        // A NULL number reads as 0 instead of failing the read. `totals` makes the same choice, so
        // its sum agrees with adding up the entries.
        value = IntValue{row.valueInt.value_or(0)};
    } else if (row.valueType == QLatin1String("duration")) {
        value = DurationValue{};
    } else if (row.valueType == QLatin1String("double")) {
        value = DoubleValue{row.valueDouble.value_or(0.0)};
    } else if (row.valueType == QLatin1String("interval")) {
        // A NULL end stays empty, which keeps a span without an end distinct from one that ends at
        // millisecond 0.
        std::optional<QDateTime> end;
        if (row.valueIntervalEnd)
            end = sql::fromMillis(*row.valueIntervalEnd);
        value = IntervalValue{sql::fromMillis(row.valueIntervalStart.value_or(0)), end};
    }
    return TrackerEntry{row.id, sql::fromMillis(row.timestamp), value};
}

// The row of a new entry: the value word and the kind's own columns, the rest NULL.
TrackerEntryRow encodeEntry(const QString& id, const QString& trackerId, const TrackerValue& value,
                            const QDateTime& now)
{
    TrackerEntryRow row;
    row.id = id;
    row.trackerId = trackerId;
    // The default stamp; only the interval branch below replaces it.
    row.timestamp = sql::toMillis(now);
    // The branch is chosen at compile time for each alternative of `TrackerValue`, so the word
    // written here must be one that `toEntry` compares against, spelled the same.
    std::visit(
        [&row](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, BoolValue>) {
                row.valueType = QStringLiteral("bool");
            } else if constexpr (std::is_same_v<V, IntValue>) {
                row.valueType = QStringLiteral("int");
                row.valueInt = v.value;
            } else if constexpr (std::is_same_v<V, DurationValue>) {
                row.valueType = QStringLiteral("duration");
            } else if constexpr (std::is_same_v<V, DoubleValue>) {
                row.valueType = QStringLiteral("double");
                row.valueDouble = v.value;
            } else {
                // Stops the build when a new alternative is added to `TrackerValue` without a
                // branch of its own, which would otherwise be taken for a span.
                static_assert(std::is_same_v<V, IntervalValue>);
                row.valueType = QStringLiteral("interval");
                // A span is placed by its start, since range reads and ordering look only at
                // `timestamp`. One that began at 09:30 and is logged at 10:00 is stamped 09:30, so
                // a read until 09:45 includes it. `setIntervalStart` keeps the two columns equal
                // afterwards.
                row.timestamp = sql::toMillis(v.start);
                row.valueIntervalStart = sql::toMillis(v.start);
                // Without an end the column stays NULL until `setIntervalEnd` fills it.
                if (v.end)
                    row.valueIntervalEnd = sql::toMillis(*v.end);
            }
        },
        value);
    return row;
}

// For jobs that have only a connection: the statement cache lives for this one call, and the list
// is complete before it goes.
QList<TrackerEntry> selectEntries(sql::Connection& c, const QString& trackerId,
                                  const std::optional<Millis>& from, const std::optional<Millis>& until)
{
    sql::StatementCache statements(c);
    return tracker_queries::entries(statements, trackerId, from, until);
}

// Reads the tracker's entries, then its names; an unknown type or rating symbol fails the read.
Tracker assembleTracker(sql::Connection& c, const TrackerRow& row)
{
    // No bounds, so the whole history is read; the cost of loading a tracker grows with its
    // entries. `findOrCreateId` avoids this when only the id is wanted.
    QList<TrackerEntry> entries = selectEntries(c, row.id, std::nullopt, std::nullopt);
    return Tracker{row.id, parseTrackerType(row.type), parseRatingSymbol(row.ratingSymbol),
                   sql::fromMillis(row.createdAt), std::move(entries)};
}

std::optional<Tracker> selectByName(sql::Connection& c, const QString& spaceId, const QString& name)
{
    // The row is copied out and the statement leaves its scope before `assembleTracker` runs the
    // entries query on the same connection.
    std::optional<TrackerRow> row;
    {
        auto s = c.prepare(
            QStringLiteral("SELECT %1 FROM trackers WHERE space_id = ? AND name = ?").arg(kTrackerColumns));
        s.bindAll(spaceId, name);
        if (s.step())
            row = readTrackerRow(s);
    }
    if (!row)
        return std::nullopt;
    return assembleTracker(c, *row);
}

// Unlike `selectByName`, a missing row is an error here: the exception leaves the job and the
// caller sees it as a failed future.
Tracker selectById(sql::Connection& c, const QString& trackerId)
{
    std::optional<TrackerRow> row;
    {
        auto s = c.prepare(QStringLiteral("SELECT %1 FROM trackers WHERE id = ?").arg(kTrackerColumns));
        s.bindAll(trackerId);
        if (s.step())
            row = readTrackerRow(s);
    }
    if (!row)
        throw DataError(QStringLiteral("No tracker with id %1").arg(trackerId));
    return assembleTracker(c, *row);
}

// The eight placeholders and the bound values follow `kTrackerColumns`. It does no lookup first,
// so a name already taken in the space makes the insert fail.
void insertTracker(sql::Connection& c, const TrackerRow& row)
{
    c.prepare(
         QStringLiteral("INSERT INTO trackers (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?)").arg(kTrackerColumns))
        .bindAll(row.id, row.spaceId, row.itemId, row.name, row.type, row.ratingSymbol, row.target,
                 row.createdAt)
        .run();
}

// The statement selecting `columns` of one tracker's entries within the optional bounds (both inclusive),
// oldest first.
QString entriesBetweenText(const QString& columns, bool from, bool until)
{
    // The bounds are appended in a fixed order, `from` before `until`, and `bindBetween` relies on
    // it. With only `until` the text has two placeholders: the tracker id and then the upper
    // bound.
    QString query = QStringLiteral("SELECT %1 FROM tracker_entries WHERE tracker_id = ?").arg(columns);
    if (from)
        query += QStringLiteral(" AND timestamp >= ?");
    if (until)
        query += QStringLiteral(" AND timestamp <= ?");
    // Entries may share a millisecond; `rowid` then decides, which keeps their order the same from
    // read to read.
    query += QStringLiteral(" ORDER BY timestamp ASC, rowid ASC");
    return query;
}

// That statement, bound and ready to step.
sql::Statement& bindBetween(sql::Statement& s, const QString& trackerId, const std::optional<Millis>& from,
                            const std::optional<Millis>& until)
{
    // The index moves on only for a bound that is given: `until` binds at 3 when `from` is present
    // and at 2 when it is not. The statement's text must have been built with the same two flags,
    // or values land on the wrong placeholders.
    int i = 1;
    s.bind(i++, trackerId);
    if (from)
        s.bind(i++, *from);
    if (until)
        s.bind(i++, *until);
    return s;
}

} // namespace

namespace tracker_queries {

namespace sql_text {

// The values stay placeholders, so the text depends on the two flags alone and there are just four
// of them, which lets a statement cache reuse them across trackers.
QString entries(bool from, bool until)
{
    return entriesBetweenText(kEntryColumns, from, until);
}

// Selects only what summing needs; `totals` reads these as columns 0, 1 and 2.
QString totals(bool from, bool until)
{
    return entriesBetweenText(QStringLiteral("value_type, value_int, value_double"), from, until);
}

// The exact reverse of the ascending order used for lists, so this row is the one that would come
// last in the tracker's full list.
QString newestEntry()
{
    return QStringLiteral("SELECT %1 FROM tracker_entries WHERE tracker_id = ? "
                          "ORDER BY timestamp DESC, rowid DESC LIMIT 1")
        .arg(kEntryColumns);
}

// The bound is strict, unlike the inclusive `until` of the range reads: with `before` at 1000, an
// entry stamped 1000 is passed over and one at 999 can be chosen. Whole-number entries are not
// readings, however new they are.
QString newestReading(bool before)
{
    return QStringLiteral("SELECT %1 FROM tracker_entries WHERE tracker_id = ? AND value_type = "
                          "'double'%2 ORDER BY timestamp DESC, rowid DESC LIMIT 1")
        .arg(kEntryColumns, before ? QStringLiteral(" AND timestamp < ?") : QString());
}

// Has no tracker condition, so the rows of different trackers come interleaved by time and the
// reader has to group them.
QString entriesOfAllSince()
{
    return QStringLiteral(
               "SELECT %1 FROM tracker_entries WHERE timestamp >= ? ORDER BY timestamp ASC, rowid ASC")
        .arg(kEntryColumns);
}

QString allTrackers()
{
    return QStringLiteral("SELECT id, space_id, name FROM trackers");
}

} // namespace sql_text

// When `stamps` is given, it gains the stored milliseconds of each entry in the same order as the
// returned list. It is appended to and not cleared, so it must start empty for the indexes to
// match.
QList<TrackerEntry> entries(sql::StatementCache& statements, const QString& trackerId,
                            const std::optional<std::int64_t>& from, const std::optional<std::int64_t>& until,
                            QList<std::int64_t>* stamps)
{
    // The flags for the text and the bound values come from the same optionals, which keeps
    // placeholders and bindings in step.
    sql::Statement& s = bindBetween(statements.get(sql_text::entries(from.has_value(), until.has_value())),
                                    trackerId, from, until);
    QList<TrackerEntry> entries;
    while (s.step()) {
        const TrackerEntryRow row = readEntryRow(s);
        if (stamps)
            stamps->append(row.timestamp);
        entries << toEntry(row);
    }
    return entries;
}

// Adds up straight from the rows without building entries. The count takes in rows of each kind,
// the sum only numbers: a yes/no entry, an int 3 and a double 1.5 give count 3 and sum 4.5. No
// rows give count 0.
EntryTotals totals(sql::StatementCache& statements, const QString& trackerId,
                   const std::optional<std::int64_t>& from, const std::optional<std::int64_t>& until)
{
    sql::Statement& s = bindBetween(statements.get(sql_text::totals(from.has_value(), until.has_value())),
                                    trackerId, from, until);
    EntryTotals out;
    while (s.step()) {
        ++out.count;
        // Only whole and real numbers count, as the entries read them (a missing number reads as 0).
        const std::string_view type = s.utf8View(0);
        if (type == "int")
            out.sum += static_cast<double>(s.optInt64(1).value_or(0));
        else if (type == "double")
            out.sum += s.optReal(2).value_or(0.0);
    }
    return out;
}

QList<TrackerName> allTrackers(sql::StatementCache& statements)
{
    sql::Statement& s = statements.get(sql_text::allTrackers());
    QList<TrackerName> out;
    while (s.step())
        out << TrackerName{s.text(0), s.text(1), s.text(2)};
    return out;
}

// Groups one time-ordered pass by tracker, and each group stays oldest first. Rows A at 10, B at
// 12 and A at 15 give A the stamps 10 and 15, and B the stamp 12. A tracker with nothing since
// `from` has no key at all, so a caller must read a missing key as no entries.
QHash<QString, StampedEntries> entriesOfAllSince(sql::StatementCache& statements, std::int64_t from)
{
    sql::Statement& s = statements.get(sql_text::entriesOfAllSince());
    s.bindAll(from);
    QHash<QString, StampedEntries> out;
    while (s.step()) {
        const TrackerEntryRow row = readEntryRow(s);
        // Creates the group at the tracker's first row. The reference is good only for this turn
        // of the loop, as a later insertion may move the hash's values.
        StampedEntries& rows = out[row.trackerId];
        // Both lists grow together, so the same index in each means the same row.
        rows.stamps.append(row.timestamp);
        rows.entries.append(toEntry(row));
    }
    return out;
}

std::optional<TrackerEntry> newestEntry(sql::StatementCache& statements, const QString& trackerId)
{
    sql::Statement& s = statements.get(sql_text::newestEntry());
    s.bindAll(trackerId);
    if (!s.step())
        return std::nullopt;
    return toEntry(readEntryRow(s));
}

// The second placeholder exists only when `before` is given, so the text and the second bind must
// depend on the same optional.
std::optional<TrackerEntry> newestReading(sql::StatementCache& statements, const QString& trackerId,
                                          const std::optional<std::int64_t>& before)
{
    sql::Statement& s = statements.get(sql_text::newestReading(before.has_value()));
    s.bind(1, trackerId);
    if (before)
        s.bind(2, *before);
    if (!s.step())
        return std::nullopt;
    return toEntry(readEntryRow(s));
}

// Looks first and inserts only when nothing is found; both steps must stay in one database job so
// that no other write comes between them. When the tracker exists, its id is returned, the id in
// `row` goes unused, and its stored type and item are left as they are.
QString findOrCreateId(sql::StatementCache& statements, const TrackerRow& row)
{
    {
        sql::Statement& s =
            statements.get(QStringLiteral("SELECT id FROM trackers WHERE space_id = ? AND name = ?"));
        s.bindAll(row.spaceId, row.name);
        if (s.step())
            return s.text(0);
    }
    statements
        .get(QStringLiteral("INSERT INTO trackers (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?)").arg(kTrackerColumns))
        .bindAll(row.id, row.spaceId, row.itemId, row.name, row.type, row.ratingSymbol, row.target,
                 row.createdAt)
        .run();
    return row.id;
}

// The id and time are passed in, so callers can build the row before the job starts and the job
// needs neither the generator nor the clock.
TrackerRow newTrackerRow(const QString& id, const QString& spaceId, const QString& name,
                         const std::optional<QString>& itemId, TrackerType type, const QDateTime& now)
{
    return TrackerRow{id,
                      spaceId,
                      itemId,
                      name,
                      trackerTypeName(type),
                      ratingSymbolName(RatingSymbol::star),
                      std::nullopt,
                      sql::toMillis(now)};
}

} // namespace tracker_queries

TrackerRepository::TrackerRepository(AppDatabase& db, IdGenerator& ids, Clock& clock)
    : TrackerRepository(db, ids, clock, makeCache(db, ids, clock))
{
}

// The database, generator and clock are held by reference and must outlive the repository. The
// cache is owned jointly and lasts as long as its last holder.
TrackerRepository::TrackerRepository(AppDatabase& db, IdGenerator& ids, Clock& clock,
                                     std::shared_ptr<TrackerReadCache> cache)
    : m_db(db), m_ids(ids), m_clock(clock), m_cache(std::move(cache))
{
}

TrackerRepository::~TrackerRepository() = default;

// Made without a QObject parent because the shared pointer owns it; a parent would delete it a
// second time. The object belongs to the thread that calls this, which has to be the UI thread,
// where the cache is used.
std::shared_ptr<TrackerReadCache> TrackerRepository::makeCache(AppDatabase& db, IdGenerator& ids,
                                                               Clock& clock)
{
    return std::make_shared<TrackerReadCache>(db, ids, clock);
}

QFuture<QString> TrackerRepository::create(const QString& spaceId, const QString& name,
                                           const std::optional<QString>& itemId, TrackerType type)
{
    const TrackerRow row =
        tracker_queries::newTrackerRow(m_ids.newId(), spaceId, name, itemId, type, m_clock.now());
    return m_db.run([row](sql::Connection& c) {
        insertTracker(c, row);
        return row.id;
    });
}

// The arguments are captured by copy, since the caller's references may be gone by the time the
// job runs.
QFuture<std::optional<Tracker>> TrackerRepository::findByName(const QString& spaceId, const QString& name)
{
    return m_db.run([spaceId, name](sql::Connection& c) { return selectByName(c, spaceId, name); });
}

QFuture<Tracker> TrackerRepository::getById(const QString& trackerId)
{
    return m_db.run([trackerId](sql::Connection& c) { return selectById(c, trackerId); });
}

QFuture<Tracker> TrackerRepository::findOrCreate(const QString& spaceId, const QString& name,
                                                 const std::optional<QString>& itemId, TrackerType type)
{
    // Built before it is known whether a tracker will be needed; if one exists, the new id is
    // simply dropped.
    const TrackerRow row =
        tracker_queries::newTrackerRow(m_ids.newId(), spaceId, name, itemId, type, m_clock.now());
    return m_db.run([row](sql::Connection& c) -> Tracker {
        // An existing tracker is returned as stored, even when its type or item differs from what
        // was asked for.
        if (auto existing = selectByName(c, row.spaceId, row.name))
            return std::move(*existing);
        insertTracker(c, row);
        // Reads the row back instead of converting `row`, so a new tracker goes through the same
        // parsing as one found by id.
        return selectById(c, row.id);
    });
}

// Always runs a job, without consulting the kept ids; `trackerId` is the counterpart that does.
QFuture<QString> TrackerRepository::findOrCreateId(const QString& spaceId, const QString& name,
                                                   const std::optional<QString>& itemId, TrackerType type)
{
    const TrackerRow row =
        tracker_queries::newTrackerRow(m_ids.newId(), spaceId, name, itemId, type, m_clock.now());
    return m_db.run([row](sql::Connection& c) -> QString {
        sql::StatementCache statements(c);
        return tracker_queries::findOrCreateId(statements, row);
    });
}

// Both bounds are inclusive, so equal ones select the entries of that single millisecond, and
// `from` later than `until` gives an empty list.
QFuture<QList<TrackerEntry>> TrackerRepository::entriesForTracker(const QString& trackerId,
                                                                  const std::optional<QDateTime>& from,
                                                                  const std::optional<QDateTime>& until)
{
    std::optional<Millis> fromMs;
    std::optional<Millis> untilMs;
    if (from)
        fromMs = sql::toMillis(*from);
    if (until)
        untilMs = sql::toMillis(*until);
    return m_db.run([trackerId, fromMs, untilMs](sql::Connection& c) {
        return selectEntries(c, trackerId, fromMs, untilMs);
    });
}

// The id is made before the job, so the one returned is the one inserted.
QFuture<QString> TrackerRepository::logEntry(const QString& trackerId, const TrackerValue& value)
{
    const TrackerEntryRow row = encodeEntry(m_ids.newId(), trackerId, value, m_clock.now());
    return m_db.run([row](sql::Connection& c) {
        c.prepare(QStringLiteral("INSERT INTO tracker_entries (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                      .arg(kEntryColumns))
            .bindAll(row.id, row.trackerId, row.timestamp, row.valueType, row.valueBool, row.valueInt,
                     row.valueDurationMs, row.valueDouble, row.valueIntervalStart, row.valueIntervalEnd)
            .run();
        return row.id;
    });
}

// One statement sets both columns from the same value, so they cannot drift apart. As `timestamp`
// changes, the entry may move in the order and in or out of a range. Only the id is tested, so the
// caller must pass a span's entry.
QFuture<void> TrackerRepository::setIntervalStart(const QString& entryId, const QDateTime& start)
{
    const Millis ms = sql::toMillis(start);
    return m_db.run([entryId, ms](sql::Connection& c) {
        c.prepare(QStringLiteral(
                      "UPDATE tracker_entries SET timestamp = ?, value_interval_start = ? WHERE id = ?"))
            .bindAll(ms, ms, entryId)
            .run();
    });
}

// Leaves `timestamp` alone: a span keeps its place in the order whatever its end.
QFuture<void> TrackerRepository::setIntervalEnd(const QString& entryId, const QDateTime& end)
{
    const Millis ms = sql::toMillis(end);
    return m_db.run([entryId, ms](sql::Connection& c) {
        c.prepare(QStringLiteral("UPDATE tracker_entries SET value_interval_end = ? WHERE id = ?"))
            .bindAll(ms, entryId)
            .run();
    });
}

// Removes the entry only; its tracker stays, even when this was the last one.
QFuture<void> TrackerRepository::deleteEntry(const QString& entryId)
{
    return m_db.run([entryId](sql::Connection& c) {
        c.prepare(QStringLiteral("DELETE FROM tracker_entries WHERE id = ?")).bindAll(entryId).run();
    });
}

// From here on the calls go to the cache and not to `m_db`, so they belong on the UI thread, and
// repositories sharing the cache also share the answers.
BatchedRead<QString> TrackerRepository::trackerId(const QString& spaceId, const QString& name,
                                                  const std::optional<QString>& itemId, TrackerType type,
                                                  const TrackerPrefetch& prefetch)
{
    return m_cache->trackerId(spaceId, name, itemId, type, prefetch);
}

BatchedRead<StampedEntries> TrackerRepository::entriesSince(const QString& trackerId,
                                                            const std::optional<QDateTime>& from)
{
    return m_cache->entriesSince(trackerId, from);
}

BatchedRead<StampedEntries> TrackerRepository::entriesSinceMs(const QString& trackerId,
                                                              std::optional<std::int64_t> from)
{
    return m_cache->entriesSinceMs(trackerId, from);
}

BatchedRead<QList<TrackerEntry>> TrackerRepository::entriesBetween(const QString& trackerId,
                                                                   const std::optional<QDateTime>& from,
                                                                   const std::optional<QDateTime>& until)
{
    return m_cache->entriesBetween(trackerId, from, until);
}

BatchedRead<std::optional<TrackerEntry>>
TrackerRepository::newestReading(const QString& trackerId, const std::optional<QDateTime>& before)
{
    return m_cache->newestReading(trackerId, before);
}

BatchedRead<std::optional<TrackerEntry>>
TrackerRepository::newestReadingBeforeMs(const QString& trackerId, std::optional<std::int64_t> before)
{
    return m_cache->newestReadingBeforeMs(trackerId, before);
}

BatchedRead<EntryTotals> TrackerRepository::totalsMs(const QString& trackerId,
                                                     std::optional<std::int64_t> fromMs,
                                                     std::optional<std::int64_t> untilMs)
{
    return m_cache->totalsMs(trackerId, fromMs, untilMs);
}

BatchedRead<std::optional<TrackerEntry>> TrackerRepository::newestEntry(const QString& trackerId)
{
    return m_cache->newestEntry(trackerId);
}

BatchedRead<QList<PositionGoalItem>> TrackerRepository::subGoals(const QString& sourceId,
                                                                 const QString& parentId)
{
    return m_cache->subGoals(sourceId, parentId);
}

BatchedRead<bool> TrackerRepository::preloadSince(std::int64_t fromMs, bool withSubGoals)
{
    return m_cache->preloadSince(fromMs, withSubGoals);
}

// Meant to be compared for equality: keep the number beside a result worked out from the entries,
// and work it out again once the number differs.
quint64 TrackerRepository::trackerVersion(const QString& trackerId) const
{
    return m_cache->trackerVersion(trackerId);
}

// Covers ids and sub-goals but not entries, so a result built from sub-goals and their entries has
// to compare this and the `trackerVersion` of each tracker it read.
quint64 TrackerRepository::structureVersion() const
{
    return m_cache->structureVersion();
}
