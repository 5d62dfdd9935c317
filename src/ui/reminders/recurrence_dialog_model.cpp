/*
 * Translates between a stored recurrence and the separate inputs of a dialog. Loading resets the
 * inputs and fills in those the recurrence has; building reads them back and makes a recurrence of
 * the chosen kind. Number inputs are kept as typed text and parsed only when building, so
 * half-typed values do no harm. The inputs are shared by the kinds, so switching the kind keeps
 * what was entered.
 */
#include "ui/reminders/recurrence_dialog_model.h"

#include "foundation/overloaded.h"
#include "foundation/text_locale.h"
#include "foundation/translated_texts.h"
#include "ui/reminders/reminder_texts.h"

#include <algorithm>

namespace {

// Gives nothing for empty text, for text such as "2.5" or "abc", and for numbers too large for an
// int; " 3 " gives 3.
std::optional<int> wholeNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

// The simple setters end here, so writing back the same value emits no signal.
template <typename T> void RecurrenceDialogModel::assign(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT changed();
}

void RecurrenceDialogModel::load(const QVariant& recurrence)
{
    load(fromVariant<Recurrence>(recurrence));
}

void RecurrenceDialogModel::load(const std::optional<Recurrence>& recurrence)
{
    // Every input is reset first, because a recurrence fills only the inputs of its own kind and
    // the rest would keep values from an earlier load. Without a recurrence these defaults stand:
    // daily, every 1 day.
    m_kind = Kind::Daily;
    m_intervalText = QStringLiteral("1");
    m_weekdays = {};
    m_weekdayMode = false;
    m_dayText = QStringLiteral("1");
    m_ordinal = 0;
    m_weekday = 0;
    m_month = 1;
    // Monthly and yearly recurrences share this step. A day of the month leaves the weekday mode
    // off, as reset above.
    const auto takeDaySpec = [this](const MonthDaySpec& spec) {
        std::visit(Overloaded{
                       [this](const DayOfMonth& d) {
                           // The inputs have no "last day": a stored last day shows as day 1.
                           m_dayText = QString::number(d.day == DayOfMonth::lastDay ? 1 : d.day);
                       },
                       [this](const OrdinalWeekday& o) {
                           m_weekdayMode = true;
                           m_ordinal = static_cast<int>(o.ordinal);
                           m_weekday = static_cast<int>(o.weekday);
                       },
                   },
                   spec);
    };
    if (recurrence) {
        std::visit(Overloaded{
                       [&](const DailyRecurrence& r) { m_intervalText = QString::number(r.interval); },
                       [&](const WeeklyRecurrence& r) {
                           m_kind = Kind::Weekly;
                           m_intervalText = QString::number(r.interval);
                           m_weekdays = r.days;
                       },
                       [&](const MonthlyRecurrence& r) {
                           m_kind = Kind::Monthly;
                           m_intervalText = QString::number(r.interval);
                           takeDaySpec(r.daySpec);
                       },
                       [&](const YearlyRecurrence& r) {
                           // A yearly recurrence has no interval to take over, so the interval
                           // text stays "1".
                           m_kind = Kind::Yearly;
                           m_month = std::clamp(r.month, 1, 12);
                           takeDaySpec(r.daySpec);
                       },
                   },
                   *recurrence);
    }
    // One signal after all inputs are set, so listeners do not see a half-loaded state.
    Q_EMIT changed();
}

void RecurrenceDialogModel::setKind(Kind kind)
{
    assign(m_kind, kind);
}

void RecurrenceDialogModel::setIntervalText(const QString& text)
{
    assign(m_intervalText, text);
}

QString RecurrenceDialogModel::intervalUnit() const
{
    switch (m_kind) {
    case Kind::Daily:
        return ReminderTexts::tr("day(s)");
    case Kind::Weekly:
        return ReminderTexts::tr("week(s)");
    case Kind::Monthly:
        return ReminderTexts::tr("month(s)");
    case Kind::Yearly:
        // The yearly kind has no interval and therefore no unit; it falls through to the empty
        // text.
        break;
    }
    return {};
}

QVariantList RecurrenceDialogModel::weekdays() const
{
    QVariantList selected;
    // One bool for each day, in the same order as weekdayLabels, so the two lists pair up by
    // index.
    for (const Weekday day : allWeekdays())
        selected << m_weekdays.contains(day);
    return selected;
}

void RecurrenceDialogModel::setWeekdaySelected(int index, bool selected)
{
    if (index < 0 || index > 6)
        return;
    // The index counts from 0 and ISO weekdays from 1: index 0 is Monday, index 6 is Sunday.
    const Weekday day = weekdayFromIsoNumber(index + 1);
    if (m_weekdays.contains(day) == selected)
        return;
    // The set is replaced by a changed copy; the check above keeps an unchanged choice from
    // signalling.
    m_weekdays = selected ? m_weekdays.with(day) : m_weekdays.without(day);
    Q_EMIT changed();
}

void RecurrenceDialogModel::setWeekdayMode(bool on)
{
    assign(m_weekdayMode, on);
}

void RecurrenceDialogModel::setDayText(const QString& text)
{
    assign(m_dayText, text);
}

void RecurrenceDialogModel::setOrdinal(int index)
{
    // The range matches the five ordinalLabels, with 4 for "Last"; build casts this number to the
    // enum without a further check.
    assign(m_ordinal, std::clamp(index, 0, 4));
}

void RecurrenceDialogModel::setWeekday(int index)
{
    assign(m_weekday, std::clamp(index, 0, 6));
}

void RecurrenceDialogModel::setMonth(int month)
{
    assign(m_month, std::clamp(month, 1, 12));
}

QStringList RecurrenceDialogModel::weekdayLabels() const
{
    QStringList labels;
    for (const Weekday day : allWeekdays())
        labels << weekdayLabel(day);
    return labels;
}

QStringList RecurrenceDialogModel::ordinalLabels() const
{
    // The second argument is a note that tells translators which "Last" is meant.
    return {ReminderTexts::tr("1st"), ReminderTexts::tr("2nd"), ReminderTexts::tr("3rd"),
            ReminderTexts::tr("4th"), ReminderTexts::tr("Last", "the last weekday of a month")};
}

QStringList RecurrenceDialogModel::monthNames() const
{
    // The text locale's names: "January" … "December" in English.
    QStringList names;
    // Standalone names are the form for a month without a day, which differs in languages that
    // inflect month names.
    for (int month = 1; month <= 12; ++month)
        names << textLocale().standaloneMonthName(month, QLocale::LongFormat);
    return names;
}

Recurrence RecurrenceDialogModel::build() const
{
    // Text that is not a whole number counts as 1.
    const int interval = wholeNumber(m_intervalText).value_or(1);
    // Built for every kind but used only by monthly and yearly. In day mode "45" becomes 31, "0"
    // becomes 1 and an empty text becomes 1.
    const MonthDaySpec daySpec =
        m_weekdayMode ? MonthDaySpec(OrdinalWeekday{static_cast<OrdinalWeek>(m_ordinal),
                                                    weekdayFromIsoNumber(m_weekday + 1)})
                      : MonthDaySpec(DayOfMonth{std::clamp(wholeNumber(m_dayText).value_or(1), 1, 31)});
    switch (m_kind) {
    case Kind::Daily:
        return DailyRecurrence{interval};
    case Kind::Weekly:
        return WeeklyRecurrence{interval, m_weekdays};
    case Kind::Monthly:
        return MonthlyRecurrence{interval, daySpec};
    case Kind::Yearly:
        // The interval text is not used here.
        return YearlyRecurrence{m_month, daySpec};
    }
    // Reached only if the kind holds a value outside the four cases; it gives the function a
    // result on every path.
    return DailyRecurrence{interval};
}

QVariant RecurrenceDialogModel::result() const
{
    return QVariant::fromValue(build());
}
