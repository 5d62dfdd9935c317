/*
 * Pins down the wording, icon names and colours that the label functions give for due dates,
 * recurrences, subtask counts, statuses and priorities. The due-date checks pass the current
 * moment in as an argument, so their results do not hang on the day of the run. Each table row
 * pairs an input with its expected result, and the due-date rows check label and colour together.
 */
#include "ui/controls/material_palette.h"
#include "ui/tasks/task_labels.h"

#include <gtest/gtest.h>

namespace {

// Gives local time, midnight unless told otherwise. The clock-change rows meet a real shift only
// where the process's time zone has one on those dates.
QDateTime at(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

} // namespace

TEST(TaskLabelsTest, DueLabelsAndColoursCountCalendarDays)
{
    struct Case {
        QDateTime now;
        QDateTime due;
        QString label;
        QColor color;
    };
    const QColor red = material_palette::red(), orange = material_palette::orange(),
                 amber = material_palette::amber(), green = material_palette::green();
    // The bands count days between the two dates: below 0 red, 0 and 1 orange, 2 to 7 amber, from
    // 8 green. From 12 March, the 19th is 7 days off and amber, the 20th 8 days and green. In
    // Berlin, 29 March 23:30 to 31 March 0:00 lasts 23.5 hours, yet must count as 2 days, so
    // dividing elapsed hours by 24 would fail.
    const QList<Case> cases{
        {at(2025, 3, 12, 15), at(2025, 3, 12), QStringLiteral("Today"), orange},
        {at(2025, 3, 12, 23, 59), at(2025, 3, 13), QStringLiteral("Tomorrow"), orange},
        {at(2025, 3, 12, 0, 1), at(2025, 3, 14), QStringLiteral("Mar 14"), amber},
        {at(2025, 3, 12, 15), at(2025, 3, 19), QStringLiteral("Mar 19"), amber},
        {at(2025, 3, 12, 15), at(2025, 3, 20), QStringLiteral("Mar 20"), green},
        {at(2025, 3, 12, 0, 0), at(2025, 3, 11), QStringLiteral("Overdue · Mar 11"), red},
        {at(2025, 1, 1, 9), at(2024, 12, 31), QStringLiteral("Overdue · Dec 31"), red},
        // Clocks go forward on 30 March and back on 26 October in Berlin: each such day still counts once.
        {at(2025, 3, 30, 0, 30), at(2025, 3, 31), QStringLiteral("Tomorrow"), orange},
        {at(2025, 3, 29, 23, 30), at(2025, 3, 31), QStringLiteral("Mar 31"), amber},
        {at(2025, 3, 30, 23, 30), at(2025, 3, 30), QStringLiteral("Today"), orange},
        {at(2025, 3, 24, 0, 30), at(2025, 3, 31), QStringLiteral("Mar 31"), amber},
        {at(2025, 3, 23, 23, 30), at(2025, 3, 31), QStringLiteral("Mar 31"), green},
        {at(2025, 10, 26, 23, 30), at(2025, 10, 27), QStringLiteral("Tomorrow"), orange},
        {at(2025, 10, 27, 0, 30), at(2025, 10, 26), QStringLiteral("Overdue · Oct 26"), red},
        {at(2025, 10, 19, 0, 30), at(2025, 10, 26), QStringLiteral("Oct 26"), amber},
    };
    for (const Case& c : cases) {
        const std::string name =
            c.now.toString(Qt::ISODate).toStdString() + " → " + c.due.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(dueDateLabel(c.due, c.now), c.label) << name;
        EXPECT_EQ(dueDateColor(c.due, c.now), c.color) << name;
    }
}

TEST(TaskLabelsTest, RecurrenceLabels)
{
    // Weekdays come out in week order without repeats: Sunday, Wednesday, Sunday gives "Wed, Sun".
    // The day of the month does not show in these labels, and a yearly interval is given in
    // months, so 12 reads "Yearly".
    const QList<std::pair<Recurrence, QString>> cases{
        {DailyRecurrence{1}, QStringLiteral("Daily")},
        {DailyRecurrence{3}, QStringLiteral("Every 3 days")},
        {WeeklyRecurrence{1, {}}, QStringLiteral("Weekly")},
        {WeeklyRecurrence{2, {}}, QStringLiteral("Biweekly")},
        {WeeklyRecurrence{2, {Weekday::friday, Weekday::monday}}, QStringLiteral("Biweekly · Mon, Fri")},
        {WeeklyRecurrence{3, {Weekday::sunday, Weekday::wednesday, Weekday::sunday}},
         QStringLiteral("Every 3 weeks · Wed, Sun")},
        {MonthlyRecurrence{1, DayOfMonth{DayOfMonth::lastDay}}, QStringLiteral("Monthly")},
        {MonthlyRecurrence{6, OrdinalWeekday{OrdinalWeek::third, Weekday::tuesday}},
         QStringLiteral("Every 6 months")},
        {YearlyRecurrence{12, DayOfMonth{24}}, QStringLiteral("Yearly")},
    };
    for (const auto& [recurrence, label] : cases)
        EXPECT_EQ(recurrenceLabel(recurrence), label);

    QStringList abbreviations;
    for (const Weekday day : allWeekdays())
        abbreviations << weekdayAbbr(day);
    EXPECT_EQ(abbreviations, (QStringList{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}));
}

TEST(TaskLabelsTest, SubtaskCountLabels)
{
    const auto withStatuses = [](std::initializer_list<TaskStatus> statuses) {
        QList<TaskItem> subtasks;
        for (const TaskStatus s : statuses) {
            TaskItem t;
            t.taskStatus = s;
            subtasks << t;
        }
        return subtasks;
    };
    EXPECT_EQ(subtaskCountLabel(withStatuses({TaskStatus::cancelled, TaskStatus::todo})),
              QStringLiteral("2 todo"));
    EXPECT_EQ(subtaskCountLabel(withStatuses({TaskStatus::done, TaskStatus::done})),
              QStringLiteral("all done"));
    EXPECT_EQ(subtaskCountLabel(withStatuses({TaskStatus::todo, TaskStatus::done, TaskStatus::idea})),
              QStringLiteral("1 of 3 done"));
}

TEST(TaskLabelsTest, StatusAndPriorityPresentation)
{
    QStringList statusLabels;
    // Label and icon are joined, so one comparison pins both together with the order of
    // allTaskStatuses().
    for (const TaskStatus s : allTaskStatuses())
        statusLabels << taskStatusLabel(s) + QLatin1Char('/') + taskStatusIcon(s);
    EXPECT_EQ(statusLabels,
              (QStringList{"Idea/lightbulb_outline", "Note/sticky_note_2_outlined", "Todo/radio_button_off",
                           "In Progress/timelapse", "Cancelled/cancel_outlined", "Done/check_circle"}));
    EXPECT_EQ(taskPriorityLabel(TaskPriority::veryHigh), QStringLiteral("Very High"));
    EXPECT_EQ(taskPriorityShortLabel(TaskPriority::veryLow), QStringLiteral("V.Low"));
    EXPECT_EQ(taskPriorityShortLabel(TaskPriority::medium), QStringLiteral("Med"));
    EXPECT_EQ(taskPriorityColor(TaskPriority::low), material_palette::lightGreen());
    EXPECT_EQ(taskPriorityIcon(TaskPriority::high), QStringLiteral("keyboard_arrow_up"));
}
