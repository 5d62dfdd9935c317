/*
 * Answers questions about a goal's spans, using IntervalDayStats with a single day for the hours
 * so that they follow the charts' crediting rules.
 */
#include "domain/goals/span_hours.h"

#include "domain/graphs/interval_day_stats.h"

double hoursOnDay(const QList<TrackerEntry>& entries, QDate day, const QDateTime& now)
{
    // One bucket gives exactly one total, so first() has an element even without entries.
    return IntervalDayStats(entries, {dayBucket(day)}, now).totalHoursPerDay().first();
}

double todayHours(const QList<TrackerEntry>& entries, const QDateTime& now)
{
    return hoursOnDay(entries, now.toLocalTime().date(), now);
}

bool isRunningSpan(const QList<TrackerEntry>& entries)
{
    if (entries.isEmpty())
        return false;
    const IntervalValue* span = asInterval(entries.last().value);
    return span && span->isRunning();
}
