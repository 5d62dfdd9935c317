#pragma once

#include "data/models/tracker.h"
#include "domain/graphs/interval_bucket.h"

#include <QList>
#include <optional>

// Per-bucket measures of a list of tracker entries; an entry lies in the bucket that contains its
// timestamp. Every result has one value per bucket, in bucket order.
class PerBucket {
public:
    PerBucket(QList<TrackerEntry> entries, QList<IntervalBucket> buckets);

    // The numeric values of each bucket's entries added up (0 when none).
    [[nodiscard]] QList<double> sum() const;
    // The number of each bucket's entries, of any kind.
    [[nodiscard]] QList<double> count() const;
    // The numeric value of each bucket's latest entry that has one, or nothing.
    [[nodiscard]] QList<std::optional<double>> last() const;
    // How far a running reading moved across each bucket: the reading before the bucket's end minus the
    // reading before its start, `baseline` standing in before the first reading.
    [[nodiscard]] QList<double> delta(double baseline) const;

private:
    // The half-open range of m_entries (sorted by timestamp) that lies in the bucket.
    [[nodiscard]] std::pair<qsizetype, qsizetype> rangeOf(const IntervalBucket& bucket) const;
    [[nodiscard]] qsizetype firstAtOrAfter(const QDateTime& t) const;

    QList<TrackerEntry> m_entries; // oldest first
    QList<IntervalBucket> m_buckets;
};
