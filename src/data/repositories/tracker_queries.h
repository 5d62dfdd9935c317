#pragma once

#include "data/models/tracker.h"
#include "data/repositories/tracker_rows.h"
#include "foundation/sqlite.h"

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The tracker reads and the find-or-create that both the tracker repository and its kept reads run
// on the database worker. Date-times are milliseconds since the epoch; statements come from the job's cache.
namespace tracker_queries {

// The text of each read's statement, with a `?` for the tracker id first (where there is one) and then one
// for each bound asked for, in the order named. Written once here; the benchmarks' floors run the same text.
namespace sql_text {
[[nodiscard]] QString entries(bool from, bool until);
// Only the columns the sum needs.
[[nodiscard]] QString totals(bool from, bool until);
[[nodiscard]] QString newestEntry();
[[nodiscard]] QString newestReading(bool before);
// Bound: the lower bound of the timestamps.
[[nodiscard]] QString entriesOfAllSince();
// Columns: id, space_id, name.
[[nodiscard]] QString allTrackers();
} // namespace sql_text

// Entries with `from` <= timestamp <= `until` (each bound only when given), oldest first; of equal
// timestamps the first stored first. `stamps`, when given, receives each entry's stored timestamp.
[[nodiscard]] QList<TrackerEntry> entries(sql::StatementCache& statements, const QString& trackerId,
                                          const std::optional<std::int64_t>& from,
                                          const std::optional<std::int64_t>& until,
                                          QList<std::int64_t>* stamps = nullptr);
// Every tracker's id by space and name.
struct TrackerName {
    QString id;
    QString spaceId;
    QString name;
};
[[nodiscard]] QList<TrackerName> allTrackers(sql::StatementCache& statements);
// The entries of every tracker with timestamp >= `from`, by tracker id, each tracker's oldest first (of equal
// timestamps the first stored first), with their stamps.
[[nodiscard]] QHash<QString, StampedEntries> entriesOfAllSince(sql::StatementCache& statements,
                                                               std::int64_t from);
// The count and sum of the entries with `from` <= timestamp <= `until` (each bound only when given), summed
// oldest first without reading the entries themselves.
[[nodiscard]] EntryTotals totals(sql::StatementCache& statements, const QString& trackerId,
                                 const std::optional<std::int64_t>& from,
                                 const std::optional<std::int64_t>& until);
[[nodiscard]] std::optional<TrackerEntry> newestEntry(sql::StatementCache& statements,
                                                      const QString& trackerId);
// The newest real-number entry with timestamp < `before` (of all entries without `before`).
[[nodiscard]] std::optional<TrackerEntry> newestReading(sql::StatementCache& statements,
                                                        const QString& trackerId,
                                                        const std::optional<std::int64_t>& before);
// The id of the tracker named `row.name` in `row.spaceId`; inserts `row` when there is none.
[[nodiscard]] QString findOrCreateId(sql::StatementCache& statements, const TrackerRow& row);
[[nodiscard]] TrackerRow newTrackerRow(const QString& id, const QString& spaceId, const QString& name,
                                       const std::optional<QString>& itemId, TrackerType type,
                                       const QDateTime& now);

} // namespace tracker_queries
