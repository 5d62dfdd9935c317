#pragma once

#include "data/models/items/position_goal_item.h"
#include "data/models/tracker.h"
#include "data/repositories/batched_read.h"
#include "foundation/sqlite.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

class AppDatabase;
class Clock;
class IdGenerator;

// The tracker repository's batched, kept reads (see TrackerRepository, which is their only user): tracker
// ids (found or created), tracker entries, newest readings and entries, and sub-goal rows.
//
// Reads asked for in the same turn of the UI event loop run together as one database job, and their
// awaiting computations resume together when it is done; so scoring a whole list costs a few jobs
// rather than several per item. Results are kept and answer later reads without the database: a
// tracker's entries since some time answer every later read since that time or later. What is kept
// stays true through the database's notices of committed writes: a write to a tracker's entries (by
// any statement, cascades included) forgets that tracker, and any write to spaces, space items or
// trackers forgets the tracker ids and sub-goals. A read that was asked for before such a notice
// arrived is answered but not kept. Used on the UI thread only.
class TrackerReadCache : public QObject {
    Q_OBJECT
public:
    TrackerReadCache(AppDatabase& db, IdGenerator& ids, Clock& clock, QObject* parent = nullptr);
    ~TrackerReadCache() override;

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
    // The same with `from` in milliseconds since the epoch (no local-time conversion).
    [[nodiscard]] BatchedRead<StampedEntries> entriesSinceMs(const QString& trackerId,
                                                             std::optional<std::int64_t> from);
    // The entries with `from` <= timestamp <= `until` (each bound only when given), oldest first.
    [[nodiscard]] BatchedRead<QList<TrackerEntry>> entriesBetween(const QString& trackerId,
                                                                  const std::optional<QDateTime>& from,
                                                                  const std::optional<QDateTime>& until);
    // The newest real-number entry with timestamp < `before` (of all entries without `before`).
    [[nodiscard]] BatchedRead<std::optional<TrackerEntry>>
    newestReading(const QString& trackerId, const std::optional<QDateTime>& before);
    [[nodiscard]] BatchedRead<std::optional<TrackerEntry>>
    newestReadingBeforeMs(const QString& trackerId, std::optional<std::int64_t> before);
    // The count and sum of the tracker's entries with `fromMs` <= timestamp <= `untilMs` (each bound only
    // when given); kept entries answer it when they reach back far enough.
    [[nodiscard]] BatchedRead<EntryTotals> totalsMs(const QString& trackerId,
                                                    std::optional<std::int64_t> fromMs,
                                                    std::optional<std::int64_t> untilMs);
    // The newest entry (latest timestamp; of equal ones the last stored).
    [[nodiscard]] BatchedRead<std::optional<TrackerEntry>> newestEntry(const QString& trackerId);
    // A compound goal's sub-goals: the position goals of its source whose parent it is, in stored order;
    // a row that does not read as one is left out.
    [[nodiscard]] BatchedRead<QList<PositionGoalItem>> subGoals(const QString& sourceId,
                                                                const QString& parentId);

    // Reads, in one round, the id of every tracker with its entries since `fromMs`, and (`withSubGoals`) the
    // sub-goals of every compound goal; afterwards those are answered without the database until they
    // change. Ready at once when done already, since `fromMs` or earlier, with nothing changed since that
    // would need it. Sub-goals are worth it when most compound goals will be read (a whole list), not for a
    // few.
    [[nodiscard]] BatchedRead<bool> preloadSince(std::int64_t fromMs, bool withSubGoals = true);
    // On the database worker, before any cache exists: reads what `preloadSince(fromMs)` with sub-goals
    // reads and leaves it with the answers read ahead (see read_ahead), where that preload takes it.
    static void readPreloadAhead(sql::Connection& c, std::int64_t fromMs);

    // Changes whenever any of this tracker's entries may have changed.
    [[nodiscard]] quint64 trackerVersion(const QString& trackerId) const;
    // Changes whenever tracker ids or sub-goals may have changed.
    [[nodiscard]] quint64 structureVersion() const;

    struct State;

private:
    void scheduleFlush();

    std::shared_ptr<State> m_state;
};
