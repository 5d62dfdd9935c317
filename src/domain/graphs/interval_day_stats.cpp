/*
 * Credits spans to days and cuts them into segments for drawing. The constructor reduces the
 * entries to spans with a definite end; both queries then find days by binary search, which needs
 * the buckets in ascending order. Totals use only the day of a span's end, while segments use
 * every day it touches.
 */
#include "domain/graphs/interval_day_stats.h"

#include <algorithm>

double spanHours(const QDateTime& start, const QDateTime& end)
{
    // Truncation happens for each span before any adding, so two spans of 90 seconds count as 2
    // minutes, not 3.
    const qint64 minutes = start.msecsTo(end) / 60000; // integer division truncates toward zero
    return static_cast<double>(minutes) / 60.0;
}

IntervalDayStats::IntervalDayStats(QList<TrackerEntry> entries, QList<IntervalBucket> days, QDateTime now)
    : m_days(std::move(days))
{
    for (const TrackerEntry& e : entries) {
        if (const IntervalValue* span = asInterval(e.value))
            m_spans << Span{span->start, span->end.value_or(now), span->isRunning()};
    }
}

std::optional<qsizetype> IntervalDayStats::dayContaining(const QDateTime& t) const
{
    // Day buckets are consecutive and ascending: the candidate is the last one starting at or before t.
    const auto it = std::upper_bound(m_days.cbegin(), m_days.cend(), t,
                                     [](const QDateTime& v, const IntervalBucket& b) { return v < b.start; });
    if (it == m_days.cbegin())
        return std::nullopt;
    const qsizetype index = (it - m_days.cbegin()) - 1;
    // Fails when t lies at or after the end of the last day.
    if (!m_days[index].contains(t))
        return std::nullopt;
    return index;
}

QList<double> IntervalDayStats::totalHoursPerDay() const
{
    QList<double> totals(m_days.size(), 0.0);
    for (const Span& span : m_spans) {
        // A span from 23:00 to 01:00 adds 2 hours to the second day and nothing to the first.
        if (const auto day = dayContaining(span.end))
            totals[*day] += spanHours(span.start, span.end);
    }
    return totals;
}

QList<QList<Segment>> IntervalDayStats::segmentsPerDay(std::optional<double> targetHoursPerDay) const
{
    const QList<double> totals = targetHoursPerDay ? totalHoursPerDay() : QList<double>();
    QList<QList<Segment>> perDay(m_days.size());
    for (const Span& span : m_spans) {
        std::optional<bool> meets;
        if (targetHoursPerDay) {
            // When the span ends outside every bucket there is no total to compare, so `meets`
            // stays absent even with a target.
            if (const auto endDay = dayContaining(span.end))
                meets = totals[*endDay] >= *targetHoursPerDay;
        }
        // The days a span overlaps (start before the day's end, end after the day's start) are consecutive.
        const auto first =
            std::upper_bound(m_days.cbegin(), m_days.cend(), span.start,
                             [](const QDateTime& v, const IntervalBucket& b) { return v < b.end; });
        for (auto it = first; it != m_days.cend() && it->start < span.end; ++it) {
            // A span from 22:00 to 07:00 becomes 22:00 to midnight and midnight to 07:00; both
            // parts carry the whole span's open flag and target result.
            perDay[it - m_days.cbegin()]
                << Segment{std::max(span.start, it->start), std::min(span.end, it->end), span.open, meets};
        }
    }
    return perDay;
}
