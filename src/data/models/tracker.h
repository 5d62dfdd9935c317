#pragma once

#include "data/models/tracker_value.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <cstdint>

// The kinds of tracker. The app creates only `counter` and `interval`; the others may be stored.
enum class TrackerType { habit, counter, duration, rating, taskCount, measurement, interval };

// How a rating would be drawn; the app always writes `star` and reads it back unused.
enum class RatingSymbol { star, heart, dot, number };

[[nodiscard]] QString trackerTypeName(TrackerType type);
// Throws FormatError for a name that is no member.
[[nodiscard]] TrackerType parseTrackerType(const QString& name);
[[nodiscard]] QString ratingSymbolName(RatingSymbol symbol);
// Throws FormatError for a name that is no member.
[[nodiscard]] RatingSymbol parseRatingSymbol(const QString& name);

struct TrackerEntry {
    QString id;
    QDateTime timestamp; // for a span, its start
    TrackerValue value;
    bool operator==(const TrackerEntry&) const = default;
};

// A named series of typed entries belonging to one goal of one space.
struct Tracker {
    QString id;
    TrackerType type = TrackerType::counter;
    RatingSymbol ratingSymbol = RatingSymbol::star;
    QDateTime createdAt;
    QList<TrackerEntry> entries; // oldest first
    bool operator==(const Tracker&) const = default;
};

// Tracker entries with each one's timestamp as stored (milliseconds since the epoch), for comparing
// without converting local times. Both lists are in the same order.
struct StampedEntries {
    QList<TrackerEntry> entries;
    QList<std::int64_t> stamps;
};

// How many entries a span of time holds and what their numeric values add up to (as `countEntries` and
// `sumEntries` give them).
struct EntryTotals {
    qsizetype count = 0;
    double sum = 0.0;
    bool operator==(const EntryTotals&) const = default;
};

// The number of entries, of any kind.
[[nodiscard]] inline double countEntries(const QList<TrackerEntry>& entries)
{
    return static_cast<double>(entries.size());
}

// 0.0 plus every entry's numeric value, in list order; entries without one add nothing.
[[nodiscard]] inline double sumEntries(const QList<TrackerEntry>& entries)
{
    double sum = 0.0;
    for (const TrackerEntry& e : entries) {
        if (const auto n = numericValue(e.value))
            sum += *n;
    }
    return sum;
}
