/*
 * Words a goal's period for captions and maps moments to local calendar periods.
 * periodBoundaries() builds explicit ranges, while isInPeriod() compares calendar fields directly,
 * except for weeks, where both rely on weekStart(). Each switch returns from every case and ends
 * in Q_UNREACHABLE(), so a new GoalPeriod value needs a case in all three.
 */
#include "domain/goals/goal_period.h"

#include "foundation/clock.h"
#include "foundation/errors.h"
#include "foundation/local_time.h"
#include "foundation/translated_texts.h"

namespace {

constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;
constexpr qint64 kWeekMs = 7 * kDayMs;

QDateTime startOfDay(const QDate& date)
{
    return localDateTime(date, QTime(0, 0));
}

QDateTime weekStart(const QDateTime& at)
{
    const QDateTime local = at.toLocalTime();
    const int weekday = local.date().dayOfWeek(); // Monday 1 … Sunday 7
    // A Wednesday is weekday 3, so this goes back 48 hours to Monday, then drops the time of day.
    return startOfDay(local.addMSecs(-(weekday - 1) * kDayMs).date());
}

} // namespace

QString captionWord(GoalPeriod period)
{
    switch (period) {
    case GoalPeriod::total:
        return GoalTexts::tr("in total");
    case GoalPeriod::daily:
        return GoalTexts::tr("per day");
    case GoalPeriod::weekly:
        return GoalTexts::tr("per week");
    case GoalPeriod::monthly:
        return GoalTexts::tr("per month");
    case GoalPeriod::yearly:
        return GoalTexts::tr("per year");
    }
    Q_UNREACHABLE();
}

QString targetCaptionWords(GoalPeriod period, GoalDirection direction)
{
    const QString word = captionWord(period);
    return direction == GoalDirection::atMost ? GoalTexts::tr("at most · %1").arg(word) : word;
}

PeriodBoundaries periodBoundaries(const QDateTime& at, GoalPeriod period)
{
    // The local date decides the period: 23:30 UTC already belongs to the next day at UTC+2.
    const QDate date = at.toLocalTime().date();
    switch (period) {
    case GoalPeriod::total:
        // With both ends unset, contains() accepts every moment.
        return {};
    case GoalPeriod::daily:
        return {startOfDay(date), localDateTime(date, QTime(23, 59, 59, 999))};
    case GoalPeriod::weekly: {
        const QDateTime start = weekStart(at);
        return {start, start.addMSecs(kWeekMs - 1)};
    }
    case GoalPeriod::monthly: {
        const QDate first(date.year(), date.month(), 1);
        // Stepping back from the next month's start avoids computing month lengths: for 10
        // February 2024 the end is 29 February 23:59:59.999. In December, addMonths() rolls into
        // the next year.
        return {startOfDay(first), startOfDay(first.addMonths(1)).addMSecs(-1)};
    }
    case GoalPeriod::yearly: {
        const QDate first(date.year(), 1, 1);
        return {startOfDay(first), startOfDay(first.addYears(1)).addMSecs(-1)};
    }
    }
    Q_UNREACHABLE();
}

PeriodBoundaries periodBoundaries(const Clock& clock, GoalPeriod period)
{
    return periodBoundaries(clock.now(), period);
}

bool isInPeriod(GoalPeriod period, const QDateTime& reference, const QDateTime& moment)
{
    const QDate ref = reference.toLocalTime().date();
    const QDate at = moment.toLocalTime().date();
    switch (period) {
    case GoalPeriod::total:
        return true;
    case GoalPeriod::daily:
        return at == ref;
    case GoalPeriod::weekly:
        // This compares instants, which QDateTime does correctly across time zones, so `moment`
        // needs no conversion.
        return moment >= weekStart(reference);
    case GoalPeriod::monthly:
        // The year must match too, or March 2023 would count as March 2024.
        return at.year() == ref.year() && at.month() == ref.month();
    case GoalPeriod::yearly:
        return at.year() == ref.year();
    }
    Q_UNREACHABLE();
}
