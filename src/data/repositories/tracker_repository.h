#pragma once

#include "data/models/tracker.h"

#include <QFuture>
#include <QList>
#include <QString>
#include <optional>

class AppDatabase;
class BatchedReads;
class Clock;
class IdGenerator;

// Stores trackers and their entries, and decides how a typed value is laid out in an entry row:
// one `value_type` word plus the columns of that kind, all others left NULL.
class TrackerRepository {
public:
    // `reads`, when given, is told of every entry write before it is made.
    TrackerRepository(AppDatabase& db, IdGenerator& ids, Clock& clock, BatchedReads* reads = nullptr);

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
    // The tracker's newest entry (latest timestamp; of equal ones the last stored), none without entries.
    // Reads one row however long the history is.
    QFuture<std::optional<TrackerEntry>> newestEntry(const QString& trackerId);
    // The newest real-number entry (a position reading) with timestamp < `before`, or of all entries
    // without `before`; of equal timestamps the last stored. None when there is no such entry.
    QFuture<std::optional<TrackerEntry>> newestReading(const QString& trackerId,
                                                       const std::optional<QDateTime>& before = std::nullopt);
    // Logs a value and gives the new entry's id. A span is stamped with its start, everything else with now.
    QFuture<QString> logEntry(const QString& trackerId, const TrackerValue& value);
    // Moves a span's start together with its timestamp.
    QFuture<void> setIntervalStart(const QString& entryId, const QDateTime& start);
    QFuture<void> setIntervalEnd(const QString& entryId, const QDateTime& end);
    QFuture<void> deleteEntry(const QString& entryId);

private:
    AppDatabase& m_db;
    IdGenerator& m_ids;
    Clock& m_clock;
    BatchedReads* m_reads;
};
