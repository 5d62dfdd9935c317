/*
 * Turns numbers, goal settings and tracking times into short display texts.
 */
#include "ui/controls/formatting.h"

#include "domain/goals/goal_period.h"
#include "foundation/translated_texts.h"

#include <cmath>

QString fmtNum(double n)
{
    // Whole numbers get no decimals, others one: 3.0 gives "3", 3.14 gives "3.1".
    if (n == std::trunc(n))
        return QString::number(n, 'f', 0);
    // std::round takes halves away from zero (2.25 → 2.3); adding 0.0 turns -0.0 into 0.0.
    const double rounded = std::round(n * 10.0) / 10.0 + 0.0;
    return QString::number(rounded, 'f', 1);
}

QString fmtWithUnit(const std::optional<QString>& unit, double n)
{
    if (unit && !unit->isEmpty())
        return fmtNum(n) + QLatin1Char(' ') + *unit;
    return fmtNum(n);
}

QString targetCaption(GoalDirection direction, GoalPeriod period)
{
    return targetCaptionWords(period, direction);
}

QString lastTrackedText(const std::optional<QDateTime>& time, const QDateTime& now)
{
    if (!time)
        return FormatTexts::tr("Not tracked yet");
    // Counts local calendar days, not 24-hour spans: from 23:50 to 00:10 the next morning is 1, so
    // yesterday. A time after `now` gives 0 or less and reads as today.
    const qint64 days = time->toLocalTime().date().daysTo(now.toLocalTime().date());
    if (days < 1)
        return FormatTexts::tr("Last tracked today");
    if (days == 1)
        return FormatTexts::tr("Last tracked yesterday");
    return FormatTexts::tr("Last tracked %n day(s) ago", nullptr, static_cast<int>(days));
}
