#pragma once

#include "domain/graphs/graph_range.h"
#include "domain/graphs/interval_bucket.h"

#include <QDateTime>
#include <QList>
#include <optional>

// The buckets of a chart for a range, ending with the bucket of today.
struct GraphBuckets {
    // `earliest` is the goal's first entry; only allTime uses it. `now` decides which day is today.
    [[nodiscard]] static QList<IntervalBucket>
    forRange(GraphRange range, const std::optional<QDateTime>& earliest, const QDateTime& now);
    // The first day of the range's window (its local midnight), taking `moment`'s date as today.
    [[nodiscard]] static QDateTime startOf(GraphRange range, const QDateTime& moment,
                                           const std::optional<QDateTime>& earliest);
    // The value where the bucket's count is above 0, nothing elsewhere; as long as `values`.
    [[nodiscard]] static QList<std::optional<double>> blankWhereEmpty(const QList<double>& values,
                                                                      const QList<double>& counts);
};
