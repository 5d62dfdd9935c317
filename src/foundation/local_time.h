#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// A local date and wall-clock time as a moment. A time that the clocks skip (the hour lost when daylight
// saving starts) is taken the way the platform converts it, i.e. moved forward by the skipped length, so
// the result is always a valid moment.
[[nodiscard]] inline QDateTime localDateTime(const QDate& date, const QTime& time)
{
    const QDateTime moment(date, time);
    if (moment.isValid())
        return moment;
    return QDateTime::fromMSecsSinceEpoch(moment.toMSecsSinceEpoch());
}
