/*
 * Turns task values into the texts, icon names and colours that the task screens show. Status and
 * priority index constant tables by their numeric value, while due dates are first reduced to a
 * signed day count that picks both the wording and the colour. Recurrences are dispatched on their
 * variant alternative, with the weekly case delegated to its own formatter. Table texts are only
 * marked for translation and are translated at each call.
 */
#include "ui/tasks/task_labels.h"

#include "foundation/overloaded.h"
#include "foundation/text_locale.h"
#include "foundation/translated_texts.h"
#include "ui/controls/material_palette.h"

#include <algorithm>
#include <array>

namespace {

struct StatusText {
    const char* label;
    const char* icon;
};

// Rows are looked up by the enum's numeric value, so their order must follow TaskStatus; a
// reordered or added status needs the same change here.
constexpr std::array<StatusText, 6> kStatusTexts{{
    {QT_TRANSLATE_NOOP("TaskTexts", "Idea"), "lightbulb_outline"},
    {QT_TRANSLATE_NOOP("TaskTexts", "Note"), "sticky_note_2_outlined"},
    {QT_TRANSLATE_NOOP("TaskTexts", "Todo"), "radio_button_off"},
    {QT_TRANSLATE_NOOP("TaskTexts", "In Progress"), "timelapse"},
    {QT_TRANSLATE_NOOP("TaskTexts", "Cancelled"), "cancel_outlined"},
    {QT_TRANSLATE_NOOP("TaskTexts", "Done"), "check_circle"},
}};

struct PriorityText {
    const char* label;
    const char* shortLabel;
    const char* icon;
};

// Indexed by the numeric value of TaskPriority, from lowest to highest, so the two must stay in
// step.
constexpr std::array<PriorityText, 5> kPriorityTexts{{
    {QT_TRANSLATE_NOOP("TaskTexts", "Very Low"), QT_TRANSLATE_NOOP("TaskTexts", "V.Low"),
     "keyboard_double_arrow_down"},
    {QT_TRANSLATE_NOOP("TaskTexts", "Low"), QT_TRANSLATE_NOOP("TaskTexts", "Low"), "keyboard_arrow_down"},
    {QT_TRANSLATE_NOOP("TaskTexts", "Medium"), QT_TRANSLATE_NOOP("TaskTexts", "Med"), "drag_handle"},
    {QT_TRANSLATE_NOOP("TaskTexts", "High"), QT_TRANSLATE_NOOP("TaskTexts", "High"), "keyboard_arrow_up"},
    {QT_TRANSLATE_NOOP("TaskTexts", "Very High"), QT_TRANSLATE_NOOP("TaskTexts", "V.High"),
     "keyboard_double_arrow_up"},
}};

// Whole calendar days between the local dates, so a day with a clock change counts as one day.
qint64 daysUntil(const QDateTime& due, const QDateTime& now)
{
    // Only the dates count: from 12 March 23:50 to 13 March 00:10 is 1, although just twenty
    // minutes pass.
    return now.toLocalTime().date().daysTo(due.toLocalTime().date());
}

QString monthDay(const QDateTime& date)
{
    // The pattern itself is translatable, so a translation can put the day before the month.
    return localDate(date.toLocalTime().date(), TaskTexts::tr("MMM d", "date format"));
}

QString everyN(int interval, const QString& one, const QString& many)
{
    return interval == 1 ? one : many;
}

} // namespace

QString taskStatusLabel(TaskStatus status)
{
    return TaskTexts::tr(kStatusTexts[static_cast<std::size_t>(status)].label);
}

QString taskStatusIcon(TaskStatus status)
{
    return QString::fromLatin1(kStatusTexts[static_cast<std::size_t>(status)].icon);
}

QString taskPriorityLabel(TaskPriority priority)
{
    return TaskTexts::tr(kPriorityTexts[static_cast<std::size_t>(priority)].label);
}

QString taskPriorityShortLabel(TaskPriority priority)
{
    return TaskTexts::tr(kPriorityTexts[static_cast<std::size_t>(priority)].shortLabel);
}

QString taskPriorityIcon(TaskPriority priority)
{
    return QString::fromLatin1(kPriorityTexts[static_cast<std::size_t>(priority)].icon);
}

QColor taskPriorityColor(TaskPriority priority)
{
    switch (priority) {
    case TaskPriority::veryLow:
        return material_palette::green();
    case TaskPriority::low:
        return material_palette::lightGreen();
    case TaskPriority::medium:
        return material_palette::amber();
    case TaskPriority::high:
        return material_palette::orange();
    case TaskPriority::veryHigh:
        return material_palette::red();
    }
    // Each case above returns, so only a value outside them gets here, which is undefined
    // behaviour.
    Q_UNREACHABLE();
}

QString dueDateLabel(const QDateTime& due, const QDateTime& now)
{
    const qint64 d = daysUntil(due, now);
    if (d < 0)
        return TaskTexts::tr("Overdue · %1").arg(monthDay(due));
    if (d == 0)
        return TaskTexts::tr("Today");
    if (d == 1)
        return TaskTexts::tr("Tomorrow");
    return monthDay(due);
}

QColor dueDateColor(const QDateTime& due, const QDateTime& now)
{
    const qint64 d = daysUntil(due, now);
    if (d < 0)
        return material_palette::red();
    // Past dates have returned already, so this covers 0 and 1.
    if (d <= 1)
        return material_palette::orange();
    // Covers 2 to 7: seen from 12 March, 19 March is amber and 20 March is green.
    if (d <= 7)
        return material_palette::amber();
    return material_palette::green();
}

// QLocale numbers days from 1 for Monday to 7 for Sunday, so the added 1 relies on Weekday
// starting at 0 with Monday.
QString weekdayAbbr(Weekday day)
{
    // The text locale's names: "Mon" … "Sun" in English.
    return textLocale().dayName(static_cast<int>(day) + 1, QLocale::ShortFormat);
}

QString weeklyLabel(int interval, const WeekdaySet& days)
{
    // The interval is passed as the plural count, so %n becomes the number and the translation
    // picks the matching plural form.
    QString label = interval == 1   ? TaskTexts::tr("Weekly")
                    : interval == 2 ? TaskTexts::tr("Biweekly")
                                    : TaskTexts::tr("Every %n week(s)", nullptr, interval);
    if (days.isEmpty())
        return label;
    QStringList names;
    // Walking the fixed weekday list, not the set, decides the order of names: interval 2 with
    // Monday and Wednesday gives "Biweekly · Mon, Wed".
    for (const Weekday day : allWeekdays()) {
        if (days.contains(day))
            names << weekdayAbbr(day);
    }
    return label + QStringLiteral(" · ") + names.join(QStringLiteral(", "));
}

QString recurrenceLabel(const Recurrence& recurrence)
{
    // Overloaded has one handler for each alternative, so a new kind of recurrence does not
    // compile until it gets a label here.
    return std::visit(Overloaded{
                          [](const DailyRecurrence& r) {
                              return everyN(r.interval, TaskTexts::tr("Daily"),
                                            TaskTexts::tr("Every %n day(s)", nullptr, r.interval));
                          },
                          [](const WeeklyRecurrence& r) { return weeklyLabel(r.interval, r.days); },
                          [](const MonthlyRecurrence& r) {
                              return everyN(r.interval, TaskTexts::tr("Monthly"),
                                            TaskTexts::tr("Every %n month(s)", nullptr, r.interval));
                          },
                          [](const YearlyRecurrence&) { return TaskTexts::tr("Yearly"); },
                      },
                      recurrence);
}

QString subtaskCountLabel(const QList<TaskItem>& subtasks)
{
    const auto n = subtasks.size();
    // Looks at the direct subtasks only, and a cancelled one does not count as done.
    const auto k = std::count_if(subtasks.cbegin(), subtasks.cend(),
                                 [](const TaskItem& t) { return t.taskStatus == TaskStatus::done; });
    // Also true for an empty list, where both counts are 0.
    if (k == n)
        return TaskTexts::tr("all done");
    if (k > 0)
        return TaskTexts::tr("%1 of %2 done").arg(k).arg(n);
    return TaskTexts::tr("%1 todo").arg(n);
}
