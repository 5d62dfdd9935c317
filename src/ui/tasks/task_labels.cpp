#include "ui/tasks/task_labels.h"

#include "foundation/overloaded.h"
#include "ui/controls/material_palette.h"

#include <QLocale>
#include <algorithm>
#include <array>

namespace {

struct StatusText {
    const char* label;
    const char* icon;
};

constexpr std::array<StatusText, 6> kStatusTexts{{
    {"Idea", "lightbulb_outline"},
    {"Note", "sticky_note_2_outlined"},
    {"Todo", "radio_button_off"},
    {"In Progress", "timelapse"},
    {"Cancelled", "cancel_outlined"},
    {"Done", "check_circle"},
}};

struct PriorityText {
    const char* label;
    const char* shortLabel;
    const char* icon;
};

constexpr std::array<PriorityText, 5> kPriorityTexts{{
    {"Very Low", "V.Low", "keyboard_double_arrow_down"},
    {"Low", "Low", "keyboard_arrow_down"},
    {"Medium", "Med", "drag_handle"},
    {"High", "High", "keyboard_arrow_up"},
    {"Very High", "V.High", "keyboard_double_arrow_up"},
}};

// Whole calendar days between the local dates, so a day with a clock change counts as one day.
qint64 daysUntil(const QDateTime& due, const QDateTime& now)
{
    return now.toLocalTime().date().daysTo(due.toLocalTime().date());
}

QString monthDay(const QDateTime& date)
{
    return QLocale(QLocale::English).toString(date.toLocalTime().date(), QStringLiteral("MMM d"));
}

QString everyN(int interval, const QString& one, const QString& unit)
{
    return interval == 1 ? one : QStringLiteral("Every %1 %2").arg(interval).arg(unit);
}

} // namespace

QString taskStatusLabel(TaskStatus status)
{
    return QString::fromLatin1(kStatusTexts[static_cast<std::size_t>(status)].label);
}

QString taskStatusIcon(TaskStatus status)
{
    return QString::fromLatin1(kStatusTexts[static_cast<std::size_t>(status)].icon);
}

QString taskPriorityLabel(TaskPriority priority)
{
    return QString::fromLatin1(kPriorityTexts[static_cast<std::size_t>(priority)].label);
}

QString taskPriorityShortLabel(TaskPriority priority)
{
    return QString::fromLatin1(kPriorityTexts[static_cast<std::size_t>(priority)].shortLabel);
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
    Q_UNREACHABLE();
}

QString dueDateLabel(const QDateTime& due, const QDateTime& now)
{
    const qint64 d = daysUntil(due, now);
    if (d < 0)
        return QStringLiteral("Overdue · ") + monthDay(due);
    if (d == 0)
        return QStringLiteral("Today");
    if (d == 1)
        return QStringLiteral("Tomorrow");
    return monthDay(due);
}

QColor dueDateColor(const QDateTime& due, const QDateTime& now)
{
    const qint64 d = daysUntil(due, now);
    if (d < 0)
        return material_palette::red();
    if (d <= 1)
        return material_palette::orange();
    if (d <= 7)
        return material_palette::amber();
    return material_palette::green();
}

QString weekdayAbbr(Weekday day)
{
    static const std::array<const char*, 7> abbreviations{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    return QString::fromLatin1(abbreviations[static_cast<std::size_t>(day)]);
}

QString weeklyLabel(int interval, const WeekdaySet& days)
{
    QString label = interval == 1   ? QStringLiteral("Weekly")
                    : interval == 2 ? QStringLiteral("Biweekly")
                                    : QStringLiteral("Every %1 weeks").arg(interval);
    if (days.isEmpty())
        return label;
    QStringList names;
    for (const Weekday day : allWeekdays()) {
        if (days.contains(day))
            names << weekdayAbbr(day);
    }
    return label + QStringLiteral(" · ") + names.join(QStringLiteral(", "));
}

QString recurrenceLabel(const Recurrence& recurrence)
{
    return std::visit(Overloaded{
                          [](const DailyRecurrence& r) {
                              return everyN(r.interval, QStringLiteral("Daily"), QStringLiteral("days"));
                          },
                          [](const WeeklyRecurrence& r) { return weeklyLabel(r.interval, r.days); },
                          [](const MonthlyRecurrence& r) {
                              return everyN(r.interval, QStringLiteral("Monthly"), QStringLiteral("months"));
                          },
                          [](const YearlyRecurrence&) { return QStringLiteral("Yearly"); },
                      },
                      recurrence);
}

QString subtaskCountLabel(const QList<TaskItem>& subtasks)
{
    const auto n = subtasks.size();
    const auto k = std::count_if(subtasks.cbegin(), subtasks.cend(),
                                 [](const TaskItem& t) { return t.taskStatus == TaskStatus::done; });
    if (k == n)
        return QStringLiteral("all done");
    if (k > 0)
        return QStringLiteral("%1 of %2 done").arg(k).arg(n);
    return QStringLiteral("%1 todo").arg(n);
}
