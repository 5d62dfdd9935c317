#pragma once

#include "data/models/items/position_goal_item.h"
#include "data/models/tracker.h"
#include "data/repositories/batched_read.h"

#include <QFuture>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class AppDatabase;
class Clock;
class IdGenerator;
class TrackerReadCache;

// Stores trackers and their entries, and decides how a typed value is laid out in an entry row:
// one `value_type` word plus the columns of that kind, all others left NULL.
//
// Reads come in two forms. The QFuture operations each run their own statement. The batched reads
// (BatchedRead results) are what screens, scores and reminder planning use: reads asked for in the same
// turn of the UI event loop share one database job, and their results are kept in memory and answer
// later reads until a committed write changes what they cover (the database announces every committed
// write, whoever made it). Repositories made with the same cache share what it keeps.
class TrackerRepository {
public:
    // With a cache of its own.
    TrackerRepository(AppDatabase& db, IdGenerator& ids, Clock& clock);
    // Sharing `cache`, which must have been made for the same database.
    TrackerRepository(AppDatabase& db, IdGenerator& ids, Clock& clock,
                      std::shared_ptr<TrackerReadCache> cache);
    ~TrackerRepository();
    TrackerRepository(const TrackerRepository&) = delete;
    TrackerRepository& operator=(const TrackerRepository&) = delete;

    // A cache to share between the repositories of one database (see the constructor).
    [[nodiscard]] static std::shared_ptr<TrackerReadCache> makeCache(AppDatabase& db, IdGenerator& ids,
                                                                     Clock& clock);

    // Inserts a tracker (rating symbol "star", no target, created now) and gives its new id.
    // Fails when the space already has a tracker of that name.
    QFuture<QString> create(const QString& spaceId, const QString& name, const std::optional<QString>& itemId,
                            TrackerType type);
    // The tracker of that name in that space, with all its entries, or none.
    QFuture<std::optional<Tracker>> findByName(const QString& spaceId, const QString& name);
    // The tracker with all its entries; fails with a DataError when there is none.
    QFuture<Tracker> getById(const QString& trackerId);
    // The named tracker, created with `type` when the space has none of that name yet. Looking and
    // creating run as one step on the database worker, so two callers asking for the same new
    // tracker at once both get the one tracker instead of the second failing.
    QFuture<Tracker> findOrCreate(const QString& spaceId, const QString& name,
                                  const std::optional<QString>& itemId, TrackerType type);
    // As findOrCreate, but gives only the id and reads no entries.
    QFuture<QString> findOrCreateId(const QString& spaceId, const QString& name,
                                    const std::optional<QString>& itemId, TrackerType type);

    // The tracker's entries with `from` <= timestamp <= `until` (each bound only when given), oldest first.
    QFuture<QList<TrackerEntry>> entriesForTracker(const QString& trackerId,
                                                   const std::optional<QDateTime>& from = std::nullopt,
                                                   const std::optional<QDateTime>& until = std::nullopt);
    // Logs a value and gives the new entry's id. A span is stamped with its start, everything else with now.
    QFuture<QString> logEntry(const QString& trackerId, const TrackerValue& value);
    // Moves a span's start together with its timestamp.
    QFuture<void> setIntervalStart(const QString& entryId, const QDateTime& start);
    QFuture<void> setIntervalEnd(const QString& entryId, const QDateTime& end);
    QFuture<void> deleteEntry(const QString& entryId);

    // ---- Batched, kept reads (times in milliseconds since the epoch where the name says Ms).

    // The id of the space's tracker of that name, created with `itemId` and `type` when there is none.
    // When the id has to be read, what `prefetch` names is read in the same step and kept, so the
    // caller's next reads of the tracker are answered without another round.
    [[nodiscard]] BatchedRead<QString> trackerId(const QString& spaceId, const QString& name,
                                                 const std::optional<QString>& itemId,
                                                 TrackerType type = TrackerType::counter,
                                                 const TrackerPrefetch& prefetch = {});
    // The tracker's entries with timestamp >= `from` (all without `from`), oldest first, with their stamps.
    [[nodiscard]] BatchedRead<StampedEntries> entriesSince(const QString& trackerId,
                                                           const std::optional<QDateTime>& from);
    [[nodiscard]] BatchedRead<StampedEntries> entriesSinceMs(const QString& trackerId,
                                                             std::optional<std::int64_t> from);
    // The tracker's entries with `from` <= timestamp <= `until` (each bound only when given), oldest first.
    [[nodiscard]] BatchedRead<QList<TrackerEntry>> entriesBetween(const QString& trackerId,
                                                                  const std::optional<QDateTime>& from,
                                                                  const std::optional<QDateTime>& until);
    // The newest real-number entry (a position reading) with timestamp < `before`, or of all entries
    // without `before`; of equal timestamps the last stored. None when there is no such entry.
    [[nodiscard]] BatchedRead<std::optional<TrackerEntry>>
    newestReading(const QString& trackerId, const std::optional<QDateTime>& before = std::nullopt);
    [[nodiscard]] BatchedRead<std::optional<TrackerEntry>>
    newestReadingBeforeMs(const QString& trackerId, std::optional<std::int64_t> before);
    // The count and sum of the entries with `fromMs` <= timestamp <= `untilMs` (each bound only when given).
    [[nodiscard]] BatchedRead<EntryTotals> totalsMs(const QString& trackerId,
                                                    std::optional<std::int64_t> fromMs,
                                                    std::optional<std::int64_t> untilMs);
    // The newest entry (latest timestamp; of equal ones the last stored), none without entries.
    [[nodiscard]] BatchedRead<std::optional<TrackerEntry>> newestEntry(const QString& trackerId);
    // A compound goal's sub-goals: the position goals of its source whose parent it is, in stored order;
    // a row that does not read as one is left out. Read here because scoring and planning read them in
    // the same rounds as the sub-goals' trackers.
    [[nodiscard]] BatchedRead<QList<PositionGoalItem>> subGoals(const QString& sourceId,
                                                                const QString& parentId);
    // Reads, in one round, the id of every tracker with its entries since `fromMs`, and (`withSubGoals`) the
    // sub-goals of every compound goal; afterwards those are answered without the database until they
    // change. Ready at once when done already with nothing changed since. Sub-goals are worth it when most
    // compound goals will be read (a whole list), not for a few.
    [[nodiscard]] BatchedRead<bool> preloadSince(std::int64_t fromMs, bool withSubGoals = true);

    // Changes whenever any of the tracker's entries may have changed.
    [[nodiscard]] quint64 trackerVersion(const QString& trackerId) const;
    // Changes whenever tracker ids or sub-goals may have changed.
    [[nodiscard]] quint64 structureVersion() const;

private:
    AppDatabase& m_db;
    IdGenerator& m_ids;
    Clock& m_clock;
    std::shared_ptr<TrackerReadCache> m_cache;
};
