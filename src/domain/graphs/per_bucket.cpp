/*
 * Computes chart measures by locating each bucket's entries in a list sorted by time. The
 * constructor establishes that order, and every measure depends on it through the binary search in
 * firstAtOrAfter. sum, count and last look at the entries inside a bucket, while delta compares
 * the readings known at its two edges.
 */
#include "domain/graphs/per_bucket.h"

#include <algorithm>

PerBucket::PerBucket(QList<TrackerEntry> entries, QList<IntervalBucket> buckets)
    : m_entries(std::move(entries)), m_buckets(std::move(buckets))
{
    const auto earlier = [](const TrackerEntry& a, const TrackerEntry& b) {
        return a.timestamp < b.timestamp;
    };
    // Entries usually come in order; checking first leaves a shared list shared instead of copying it.
    if (!std::is_sorted(m_entries.cbegin(), m_entries.cend(), earlier))
        std::stable_sort(m_entries.begin(), m_entries.end(), earlier);
}

qsizetype PerBucket::firstAtOrAfter(const QDateTime& t) const
{
    const auto it =
        std::lower_bound(m_entries.cbegin(), m_entries.cend(), t,
                         [](const TrackerEntry& e, const QDateTime& v) { return e.timestamp < v; });
    return it - m_entries.cbegin();
}

std::pair<qsizetype, qsizetype> PerBucket::rangeOf(const IntervalBucket& bucket) const
{
    const qsizetype from = firstAtOrAfter(bucket.start);
    // Both edges use the same search, so an entry exactly at the end falls into the next bucket.
    // The max keeps the range empty rather than negative if a bucket ends before it starts.
    return {from, std::max(from, firstAtOrAfter(bucket.end))};
}

QList<double> PerBucket::sum() const
{
    QList<double> out;
    out.reserve(m_buckets.size());
    for (const IntervalBucket& bucket : m_buckets) {
        const auto [from, to] = rangeOf(bucket);
        double total = 0.0;
        for (qsizetype i = from; i < to; ++i)
            total += numericValue(m_entries[i].value).value_or(0.0);
        out << total;
    }
    return out;
}

QList<double> PerBucket::count() const
{
    QList<double> out;
    out.reserve(m_buckets.size());
    for (const IntervalBucket& bucket : m_buckets) {
        const auto [from, to] = rangeOf(bucket);
        out << static_cast<double>(to - from);
    }
    return out;
}

QList<std::optional<double>> PerBucket::last() const
{
    QList<std::optional<double>> out;
    out.reserve(m_buckets.size());
    for (const IntervalBucket& bucket : m_buckets) {
        const auto [from, to] = rangeOf(bucket);
        std::optional<double> value;
        // Goes backwards past entries without a number and stops at the first numeric one, which
        // may be 0.
        for (qsizetype i = to - 1; i >= from && !value; --i)
            value = numericValue(m_entries[i].value);
        out << value;
    }
    return out;
}

QList<double> PerBucket::delta(double baseline) const
{
    // readingUpTo[i]: the latest numeric value among the first i entries, if any.
    QList<std::optional<double>> readingUpTo(m_entries.size() + 1);
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const auto n = numericValue(m_entries[i].value);
        // Entries without a number carry the earlier reading forward.
        readingUpTo[i + 1] = n ? n : readingUpTo[i];
    }
    // The index of the first entry at or after t is also the number of entries before t, so it
    // fits readingUpTo directly; the extra slot serves a t later than every entry.
    auto readingBefore = [&](const QDateTime& t) { return readingUpTo[firstAtOrAfter(t)]; };

    QList<double> out;
    out.reserve(m_buckets.size());
    for (const IntervalBucket& bucket : m_buckets) {
        const double a = readingBefore(bucket.start).value_or(baseline);
        // Falling back to `a` gives 0 for buckets before the first reading. With baseline 10 and
        // readings of 12 in the first bucket and 15 in the third, the results are 2, 0 and 3.
        const double b = readingBefore(bucket.end).value_or(a);
        out << b - a;
    }
    return out;
}
