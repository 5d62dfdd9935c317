/*
 * Builds the translated one-line texts for reminders and recurrences. `reminderSummary` and
 * `recurrenceDescription` each visit the variant they are given, pick a sentence for its kind and
 * fill it from the small helpers for times, weekdays and days of a month. Singular and plural
 * cases go through `%n`, which `tr` replaces before `arg` fills the numbered places. Nothing is
 * stored between calls.
 */
#include "ui/reminders/reminder_texts.h"

#include "foundation/overloaded.h"
#include "foundation/text_locale.h"
#include "foundation/translated_texts.h"

#include <QStringList>
#include <algorithm>

namespace {

// The clamp keeps the name from coming out empty, as QLocale has none for months outside 1 to 12:
// 0 gives January and 13 gives December.
QString monthAbbr(int month)
{
    // The text locale's names: "Jan" … "Dec" in English.
    return textLocale().monthName(std::clamp(month, 1, 12), QLocale::ShortFormat);
}

// "last" is lower case because it stands inside a sentence; the second argument of `tr` tells
// translators what it refers to.
QString ordinalLabel(OrdinalWeek ordinal)
{
    switch (ordinal) {
    case OrdinalWeek::first:
        return ReminderTexts::tr("1st");
    case OrdinalWeek::second:
        return ReminderTexts::tr("2nd");
    case OrdinalWeek::third:
        return ReminderTexts::tr("3rd");
    case OrdinalWeek::fourth:
        return ReminderTexts::tr("4th");
    case OrdinalWeek::last:
        return ReminderTexts::tr("last", "the last weekday of a month");
    }
    return {};
}

QString dayDescription(const MonthDaySpec& spec)
{
    return std::visit(Overloaded{
                          [](const DayOfMonth& d) {
                              // `lastDay` is a marker value, so it is tested before the day is
                              // printed as a number.
                              return d.day == DayOfMonth::lastDay ? ReminderTexts::tr("last day")
                                                                  : ReminderTexts::tr("day %1").arg(d.day);
                          },
                          [](const OrdinalWeekday& o) {
                              // Both values are filled in by one `arg` call, and a translation may
                              // swap the two places to suit its word order.
                              return ReminderTexts::tr("%1 %2", "ordinal and weekday: 1st Mon")
                                  .arg(ordinalLabel(o.ordinal), weekdayLabel(o.weekday));
                          },
                      },
                      spec);
}

} // namespace

QString formatTime(TimeOfDayValue time)
{
    // Each part is padded to two digits in base 10, so hour 9 and minute 5 give "09:05".
    return QStringLiteral("%1:%2")
        .arg(time.hour, 2, 10, QLatin1Char('0'))
        .arg(time.minute, 2, 10, QLatin1Char('0'));
}

// The enum counts Monday as 0 and QLocale counts it as 1, hence the added one: Sunday is 6 + 1 =
// 7.
QString weekdayLabel(Weekday day)
{
    // The text locale's names: "Mon" … "Sun" in English.
    return textLocale().dayName(static_cast<int>(day) + 1, QLocale::ShortFormat);
}

QString reminderSummary(const Reminder& reminder)
{
    const QString at = formatTime(reminderTime(reminder));
    QString text = std::visit(
        Overloaded{
            [&](const DailyReminder&) { return ReminderTexts::tr("Daily at %1").arg(at); },
            [&](const WeeklyReminder& r) {
                // All seven days read as "Every day" instead of a list of seven names.
                if (r.weekdays.size() == 7)
                    return ReminderTexts::tr("Every day at %1").arg(at);
                QStringList days;
                // Walking the whole week and testing each day puts the names in the order of
                // `allWeekdays`, whatever order they were chosen in.
                for (const Weekday day : allWeekdays()) {
                    if (r.weekdays.contains(day))
                        days << weekdayLabel(day);
                }
                return ReminderTexts::tr("Weekly on %1 at %2").arg(days.join(QStringLiteral(", ")), at);
            },
            [&](const DueRelativeReminder& r) {
                if (r.daysBefore == 0)
                    return ReminderTexts::tr("Daily from the due date until 7 days after, at %1").arg(at);
                // `tr` uses the count to choose the plural form and to replace `%n`; the time then
                // goes into `%1`.
                return ReminderTexts::tr("Daily from %n day(s) before the due date until 7 days after, at %1",
                                         nullptr, r.daysBefore)
                    .arg(at);
            },
        },
        reminder);
    // The label is appended after all `arg` calls, so a "%1" typed by the user stays as it is.
    if (const auto label = reminderLabel(reminder))
        text += QStringLiteral(" · \"") + *label + QLatin1Char('"');
    return text;
}

QString recurrenceDescription(const Recurrence& recurrence)
{
    return std::visit(
        Overloaded{
            [](const DailyRecurrence& r) {
                return r.interval == 1 ? ReminderTexts::tr("Every day")
                                       : ReminderTexts::tr("Every %n day(s)", nullptr, r.interval);
            },
            [](const WeeklyRecurrence& r) {
                // Without chosen days there is nothing to list, so only the interval is named.
                if (r.days.isEmpty())
                    return r.interval == 1 ? ReminderTexts::tr("Every week")
                                           : ReminderTexts::tr("Every %n week(s)", nullptr, r.interval);
                QStringList days;
                for (const Weekday day : r.days)
                    days << weekdayLabel(day);
                // An interval of 1 has its own wording without a number. The choice is bracketed
                // so that `arg` fills in the days for either sentence.
                return (r.interval == 1 ? ReminderTexts::tr("Weekly on %1")
                                        : ReminderTexts::tr("Every %n week(s) on %1", nullptr, r.interval))
                    .arg(days.join(QStringLiteral(", ")));
            },
            [](const MonthlyRecurrence& r) {
                // For example, an interval of 3 on the last day fills the source text to "Every 3
                // month(s) on last day", before plural forms are applied.
                return (r.interval == 1 ? ReminderTexts::tr("Monthly on %1")
                                        : ReminderTexts::tr("Every %n month(s) on %1", nullptr, r.interval))
                    .arg(dayDescription(r.daySpec));
            },
            [](const YearlyRecurrence& r) {
                // There is no interval here; month 2 with day 29 gives "Yearly in Feb on day 29"
                // in English.
                return ReminderTexts::tr("Yearly in %1 on %2")
                    .arg(monthAbbr(r.month), dayDescription(r.daySpec));
            },
        },
        recurrence);
}
