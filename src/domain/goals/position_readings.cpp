/*
 * Reduces tracker entries to the movement of a position. Each public function goes through
 * readingsOf first, which filters and sorts, so callers may pass entries in any order and the
 * later steps can take the last element as the newest.
 */
#include "domain/goals/position_readings.h"

#include <algorithm>

namespace {

struct Reading {
    QDateTime at;
    double value;
    // Points into the caller's list, so a Reading must not outlive that list or a change to it.
    const TrackerEntry* entry;
};

QList<Reading> readingsOf(const QList<TrackerEntry>& entries)
{
    QList<Reading> readings;
    for (const TrackerEntry& e : entries) {
        if (const auto* d = std::get_if<DoubleValue>(&e.value))
            readings << Reading{e.timestamp, d->value, &e};
    }
    // Stable, so that of two readings with the same timestamp the one later in the list counts as
    // newer.
    std::stable_sort(readings.begin(), readings.end(),
                     [](const Reading& a, const Reading& b) { return a.at < b.at; });
    return readings;
}

} // namespace

double periodDeltaFromEntries(const QList<TrackerEntry>& entries, GoalPeriod period,
                              const std::optional<QDateTime>& periodStart, double startingPosition)
{
    const QList<Reading> readings = readingsOf(entries);
    if (readings.isEmpty())
        return 0.0;
    if (period == GoalPeriod::total || !periodStart)
        return readings.last().value - startingPosition;
    double baseline = startingPosition;
    std::optional<double> lastInPeriod;
    for (const Reading& r : readings) {
        // A reading exactly at the start belongs to the period. Readings of 4 before it and 6 and
        // 9 after it give a baseline of 4 and a result of 5.
        if (r.at < *periodStart)
            baseline = r.value;
        else
            lastInPeriod = r.value;
    }
    return lastInPeriod ? *lastInPeriod - baseline : 0.0;
}

QList<EntryDelta> entryDeltas(const QList<TrackerEntry>& entries, double startingPosition)
{
    QList<EntryDelta> out;
    double previous = startingPosition;
    for (const Reading& r : readingsOf(entries)) {
        // The entry is copied, so the result does not depend on the input list. From a start of
        // 10, readings 12 and 9 give +2 and -3.
        out << EntryDelta{r.value - previous, *r.entry};
        previous = r.value;
    }
    return out;
}

std::optional<double> newestReading(const QList<TrackerEntry>& entries)
{
    const QList<Reading> readings = readingsOf(entries);
    if (readings.isEmpty())
        return std::nullopt;
    return readings.last().value;
}
