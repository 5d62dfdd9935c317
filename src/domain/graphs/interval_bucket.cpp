/*
 * Builds day and week buckets from calendar dates. Dates are stepped, not hours, and each is then
 * turned into its start of day, so neighbouring buckets meet without a gap even when a clock
 * change makes a day 23 or 25 hours long.
 */
#include "domain/graphs/interval_bucket.h"

#include "foundation/text_locale.h"
#include "foundation/translated_texts.h"

namespace {

QString label(QDate date)
{
    return localDate(date, bucketLabelPattern());
}

} // namespace

QString bucketLabelPattern()
{
    return ChartTexts::tr("MMM d", "date format");
}

IntervalBucket dayBucket(QDate date)
{
    return IntervalBucket{date.startOfDay(), date.addDays(1).startOfDay(), label(date)};
}

IntervalBucket weekBucket(QDate monday)
{
    // The date is used as given; a caller with another weekday must pass it through mondayOf
    // first.
    return IntervalBucket{monday.startOfDay(), monday.addDays(7).startOfDay(), label(monday)};
}

QDate mondayOf(QDate date)
{
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so a Wednesday goes back 2 days and a
    // Sunday 6.
    return date.addDays(1 - date.dayOfWeek());
}

QList<IntervalBucket> DaysInInterval::between(const QDateTime& from, const QDateTime& to)
{
    QList<IntervalBucket> buckets;
    const QDate last = to.toLocalTime().date();
    for (QDate d = from.toLocalTime().date(); d <= last; d = d.addDays(1))
        buckets << dayBucket(d);
    return buckets;
}

QList<IntervalBucket> WeeksInInterval::between(const QDateTime& from, const QDateTime& to)
{
    QList<IntervalBucket> buckets;
    const QDate last = mondayOf(to.toLocalTime().date());
    for (QDate monday = mondayOf(from.toLocalTime().date()); monday <= last; monday = monday.addDays(7))
        buckets << weekBucket(monday);
    return buckets;
}
