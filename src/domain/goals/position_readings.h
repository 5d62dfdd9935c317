#pragma once

#include "data/models/tracker.h"
#include "domain/goals/goal_period.h"

#include <QDateTime>
#include <QList>
#include <optional>

// Reading arithmetic of position goals. Only real-number entries are readings; other kinds are ignored.

// A reading with its change from the reading before (from the starting position for the first).
struct EntryDelta {
    double delta = 0.0;
    TrackerEntry entry;
    bool operator==(const EntryDelta&) const = default;
};

// How far the reading moved in the current period: from the last reading before `periodStart` (or the
// starting position) to the last reading since. For total goals, or without a start, the last reading
// minus the starting position. 0 without readings, and 0 when nothing was read in the period. Negative
// when the reading went back.
[[nodiscard]] double periodDeltaFromEntries(const QList<TrackerEntry>& entries, GoalPeriod period,
                                            const std::optional<QDateTime>& periodStart,
                                            double startingPosition);

// The readings in time order, each with its change.
[[nodiscard]] QList<EntryDelta> entryDeltas(const QList<TrackerEntry>& entries, double startingPosition);

// The newest reading, none without readings.
[[nodiscard]] std::optional<double> newestReading(const QList<TrackerEntry>& entries);
