/*
 * Converts weekdays to and from names and ISO numbers, reads them from dates, and fills the
 * ordered weekday set. The conversions use the enum's position as table index or as number less
 * one, so enum and name table must stay aligned. Sets grow through add, which keeps mask and list
 * in step.
 */
#include "data/models/weekday.h"

#include "foundation/errors.h"

#include <array>

namespace {
constexpr std::array<const char*, 7> kWeekdayNames{"monday", "tuesday",  "wednesday", "thursday",
                                            "friday", "saturday", "sunday"};
}

QString toName(Weekday day)
{
    return QString::fromLatin1(kWeekdayNames.at(static_cast<std::size_t>(day)));
}

Weekday weekdayFromName(const QString& name)
{
    for (std::size_t i = 0; i < kWeekdayNames.size(); ++i) {
        if (name == QLatin1String(kWeekdayNames[i]))
            return static_cast<Weekday>(i);
    }
    throw FormatError(QStringLiteral("Unknown weekday: %1").arg(name));
}

int isoNumber(Weekday day)
{
    return static_cast<int>(day) + 1;
}

Weekday weekdayFromIsoNumber(int number)
{
    if (number < 1 || number > 7)
        throw FormatError(QStringLiteral("Weekday number out of range: %1").arg(number));
    return static_cast<Weekday>(number - 1);
}

Weekday weekdayOf(const QDate& date)
{
    // QDate gives 0 for an invalid date, which then ends in FormatError.
    return weekdayFromIsoNumber(date.dayOfWeek());
}

QList<Weekday> allWeekdays()
{
    return {Weekday::monday, Weekday::tuesday,  Weekday::wednesday, Weekday::thursday,
            Weekday::friday, Weekday::saturday, Weekday::sunday};
}

WeekdaySet::WeekdaySet(std::initializer_list<Weekday> days)
{
    for (const Weekday day : days)
        add(day);
}

WeekdaySet::WeekdaySet(const QList<Weekday>& days)
{
    for (const Weekday day : days)
        add(day);
}

void WeekdaySet::add(Weekday day)
{
    // Without this check a repeated day would be listed twice: friday, monday, friday must stay
    // friday, monday.
    if (contains(day))
        return;
    m_mask |= bit(day);
    m_order.append(day);
}

WeekdaySet WeekdaySet::with(Weekday day) const
{
    WeekdaySet copy = *this;
    copy.add(day);
    return copy;
}

WeekdaySet WeekdaySet::without(Weekday day) const
{
    // Rebuilding through add drops the day from list and mask alike and keeps the others in order.
    WeekdaySet result;
    for (const Weekday d : m_order) {
        if (d != day)
            result.add(d);
    }
    return result;
}
