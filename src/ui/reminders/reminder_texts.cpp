#include "ui/reminders/reminder_texts.h"

#include "foundation/overloaded.h"

#include <QStringList>
#include <array>

namespace {

QString monthAbbr(int month)
{
    static const std::array<const char*, 12> names{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return QString::fromLatin1(names[static_cast<std::size_t>(std::clamp(month, 1, 12) - 1)]);
}

QString ordinalLabel(OrdinalWeek ordinal)
{
    switch (ordinal) {
    case OrdinalWeek::first:
        return QStringLiteral("1st");
    case OrdinalWeek::second:
        return QStringLiteral("2nd");
    case OrdinalWeek::third:
        return QStringLiteral("3rd");
    case OrdinalWeek::fourth:
        return QStringLiteral("4th");
    case OrdinalWeek::last:
        return QStringLiteral("last");
    }
    return {};
}

QString dayDescription(const MonthDaySpec& spec)
{
    return std::visit(Overloaded{
                          [](const DayOfMonth& d) {
                              return d.day == DayOfMonth::lastDay ? QStringLiteral("last day")
                                                                  : QStringLiteral("day %1").arg(d.day);
                          },
                          [](const OrdinalWeekday& o) {
                              return ordinalLabel(o.ordinal) + QLatin1Char(' ') + weekdayLabel(o.weekday);
                          },
                      },
                      spec);
}

QString everyN(int interval, const QString& unit)
{
    return QStringLiteral("Every %1 %2").arg(interval).arg(unit);
}

} // namespace

QString formatTime(TimeOfDayValue time)
{
    return QStringLiteral("%1:%2")
        .arg(time.hour, 2, 10, QLatin1Char('0'))
        .arg(time.minute, 2, 10, QLatin1Char('0'));
}

QString weekdayLabel(Weekday day)
{
    static const std::array<const char*, 7> labels{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    return QString::fromLatin1(labels[static_cast<std::size_t>(day)]);
}

QString reminderSummary(const Reminder& reminder)
{
    const QString at = formatTime(reminderTime(reminder));
    QString text = std::visit(
        Overloaded{
            [&](const DailyReminder&) { return QStringLiteral("Daily at ") + at; },
            [&](const WeeklyReminder& r) {
                if (r.weekdays.size() == 7)
                    return QStringLiteral("Every day at ") + at;
                QStringList days;
                for (const Weekday day : allWeekdays()) {
                    if (r.weekdays.contains(day))
                        days << weekdayLabel(day);
                }
                return QStringLiteral("Weekly on ") + days.join(QStringLiteral(", ")) +
                       QStringLiteral(" at ") + at;
            },
            [&](const DueRelativeReminder& r) {
                if (r.daysBefore == 0)
                    return QStringLiteral("Daily from the due date until 7 days after, at ") + at;
                return QStringLiteral("Daily from %1 %2 before the due date until 7 days after, at ")
                           .arg(r.daysBefore)
                           .arg(r.daysBefore == 1 ? QStringLiteral("day") : QStringLiteral("days")) +
                       at;
            },
        },
        reminder);
    if (const auto label = reminderLabel(reminder))
        text += QStringLiteral(" · \"") + *label + QLatin1Char('"');
    return text;
}

QString recurrenceDescription(const Recurrence& recurrence)
{
    return std::visit(Overloaded{
                          [](const DailyRecurrence& r) {
                              return r.interval == 1 ? QStringLiteral("Every day")
                                                     : everyN(r.interval, QStringLiteral("days"));
                          },
                          [](const WeeklyRecurrence& r) {
                              if (r.days.isEmpty())
                                  return r.interval == 1 ? QStringLiteral("Every week")
                                                         : everyN(r.interval, QStringLiteral("weeks"));
                              QStringList days;
                              for (const Weekday day : r.days)
                                  days << weekdayLabel(day);
                              return (r.interval == 1 ? QStringLiteral("Weekly")
                                                      : everyN(r.interval, QStringLiteral("weeks"))) +
                                     QStringLiteral(" on ") + days.join(QStringLiteral(", "));
                          },
                          [](const MonthlyRecurrence& r) {
                              return (r.interval == 1 ? QStringLiteral("Monthly")
                                                      : everyN(r.interval, QStringLiteral("months"))) +
                                     QStringLiteral(" on ") + dayDescription(r.daySpec);
                          },
                          [](const YearlyRecurrence& r) {
                              return QStringLiteral("Yearly in ") + monthAbbr(r.month) +
                                     QStringLiteral(" on ") + dayDescription(r.daySpec);
                          },
                      },
                      recurrence);
}
