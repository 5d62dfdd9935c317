/*
 * Chooses the days or weeks a chart covers and blanks the values of buckets without entries. Both
 * forRange and startOf rely on windowOf, so the buckets and the start date come from the same
 * rule.
 */
#include "domain/graphs/graph_buckets.h"

namespace {

struct Window {
    QDate first;
    bool weeks;
};

// Month: the last 35 days. Six months and a year: 31 and 53 weeks up to this week. All: from the
// first entry, in weeks once more than 39 days lie between it and today.
Window windowOf(GraphRange range, QDate today, const std::optional<QDateTime>& earliest)
{
    switch (range) {
    case GraphRange::oneMonth:
        // Today is itself the 35th day, hence 34 back; the week ranges below count the current
        // week in the same way.
        return {today.addDays(-34), false};
    case GraphRange::sixMonths:
        return {mondayOf(today).addDays(-30 * 7), true};
    case GraphRange::oneYear:
        return {mondayOf(today).addDays(-52 * 7), true};
    case GraphRange::allTime: {
        const QDate first = earliest ? earliest->toLocalTime().date() : today;
        // A first entry 39 days ago still gives 40 daily buckets; at 40 days the chart changes to
        // weeks. The date is not moved to a Monday here: WeeksInInterval does that for the
        // buckets, while startOf returns the date itself.
        return {first, first.daysTo(today) > 39};
    }
    }
    return {today, false};
}

} // namespace

QList<IntervalBucket> GraphBuckets::forRange(GraphRange range, const std::optional<QDateTime>& earliest,
                                             const QDateTime& now)
{
    const Window window = windowOf(range, now.toLocalTime().date(), earliest);
    const QDateTime first = window.first.startOfDay();
    return window.weeks ? WeeksInInterval::between(first, now) : DaysInInterval::between(first, now);
}

QDateTime GraphBuckets::startOf(GraphRange range, const QDateTime& moment,
                                const std::optional<QDateTime>& earliest)
{
    return windowOf(range, moment.toLocalTime().date(), earliest).first.startOfDay();
}

QList<std::optional<double>> GraphBuckets::blankWhereEmpty(const QList<double>& values,
                                                           const QList<double>& counts)
{
    QList<std::optional<double>> out;
    out.reserve(values.size());
    for (qsizetype i = 0; i < values.size(); ++i) {
        // A missing count is treated like 0, so a shorter `counts` list blanks the remaining
        // values instead of being read past its end.
        if (i < counts.size() && counts[i] > 0)
            out << values[i];
        else
            out << std::nullopt;
    }
    return out;
}
