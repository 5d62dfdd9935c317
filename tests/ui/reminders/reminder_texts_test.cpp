/*
 * Pins down the exact English texts that describe reminders, recurrences, times and weekdays. The
 * functions are called directly with plain values, so no model or storage takes part. Tables pair
 * a value with its full expected sentence, and a changed word or separator fails the case by name.
 */
#include "ui/reminders/reminder_texts.h"

#include <gtest/gtest.h>

TEST(ReminderTexts, SummaryOfEachKind)
{
    const TimeOfDayValue t0705{7, 5};
    const TimeOfDayValue t0900{9, 0};
    struct Case {
        const char* name;
        Reminder reminder;
        const char* summary;
    };
    // Times are padded to two digits, and a label follows a middle dot in quotes. Chosen weekdays
    // are sorted from Monday, so Sunday and Monday read "Mon, Sun", and all seven become "Every
    // day" whatever their order. For due-relative reminders 0 drops the count, 1 is singular and 3
    // is plural.
    const Case cases[] = {
        {"daily with label", DailyReminder{t0705, QStringLiteral("Stretch")}, "Daily at 07:05 · \"Stretch\""},
        {"daily", DailyReminder{{17, 30}, std::nullopt}, "Daily at 17:30"},
        {"weekly days in week order", WeeklyReminder{t0900, std::nullopt, {Weekday::sunday, Weekday::monday}},
         "Weekly on Mon, Sun at 09:00"},
        {"weekly all days",
         WeeklyReminder{t0900,
                        std::nullopt,
                        {Weekday::friday, Weekday::monday, Weekday::tuesday, Weekday::wednesday,
                         Weekday::thursday, Weekday::saturday, Weekday::sunday}},
         "Every day at 09:00"},
        {"due one day before", DueRelativeReminder{t0900, std::nullopt, 1},
         "Daily from 1 day before the due date until 7 days after, at 09:00"},
        {"due three days before", DueRelativeReminder{t0900, std::nullopt, 3},
         "Daily from 3 days before the due date until 7 days after, at 09:00"},
        {"due on the day with label", DueRelativeReminder{{0, 0}, QStringLiteral("Pay"), 0},
         "Daily from the due date until 7 days after, at 00:00 · \"Pay\""},
    };
    // The expected texts are decoded as UTF-8 because the middle dot lies outside ASCII.
    for (const Case& c : cases)
        EXPECT_EQ(reminderSummary(c.reminder), QString::fromUtf8(c.summary)) << c.name;
}

TEST(ReminderTexts, RecurrenceDescriptionOfEachKind)
{
    struct Case {
        const char* name;
        Recurrence recurrence;
        const char* text;
    };
    // An interval of 1 uses the plain word, as in "Monthly", and a larger one is spelled out, as
    // in "Every 2 months". A weekly recurrence without days leaves out the "on" part. The first
    // number of a yearly recurrence is its month and not an interval, so 11 reads "Nov".
    const Case cases[] = {
        {"daily", DailyRecurrence{1}, "Every day"},
        {"every 3 days", DailyRecurrence{3}, "Every 3 days"},
        {"weekly no days", WeeklyRecurrence{1, {}}, "Every week"},
        {"every 2 weeks no days", WeeklyRecurrence{2, {}}, "Every 2 weeks"},
        // The order in which the days were chosen, not the week's order.
        {"weekly Fri then Mon", WeeklyRecurrence{1, {Weekday::friday, Weekday::monday}},
         "Weekly on Fri, Mon"},
        {"every 2 weeks on Sat", WeeklyRecurrence{2, {Weekday::saturday}}, "Every 2 weeks on Sat"},
        {"monthly on day 15", MonthlyRecurrence{1, DayOfMonth{15}}, "Monthly on day 15"},
        {"monthly last day", MonthlyRecurrence{1, DayOfMonth{DayOfMonth::lastDay}}, "Monthly on last day"},
        {"every 2 months last Fri", MonthlyRecurrence{2, OrdinalWeekday{OrdinalWeek::last, Weekday::friday}},
         "Every 2 months on last Fri"},
        {"yearly 3rd Tue of Nov", YearlyRecurrence{11, OrdinalWeekday{OrdinalWeek::third, Weekday::tuesday}},
         "Yearly in Nov on 3rd Tue"},
        {"yearly Jan 1", YearlyRecurrence{1, DayOfMonth{1}}, "Yearly in Jan on day 1"},
        {"2nd Wed", MonthlyRecurrence{1, OrdinalWeekday{OrdinalWeek::second, Weekday::wednesday}},
         "Monthly on 2nd Wed"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(recurrenceDescription(c.recurrence), QString::fromUtf8(c.text)) << c.name;
}

TEST(ReminderTexts, TimesAndWeekdays)
{
    // The hour keeps its leading zero and is shown on the 24-hour clock, as 23:59 below confirms.
    EXPECT_EQ(formatTime({9, 0}), QStringLiteral("09:00"));
    EXPECT_EQ(formatTime({23, 59}), QStringLiteral("23:59"));
    QStringList labels;
    // Joining the labels checks two things at once: each short name, and that allWeekdays() runs
    // from Monday to Sunday.
    for (const Weekday day : allWeekdays())
        labels << weekdayLabel(day);
    EXPECT_EQ(labels.join(QLatin1Char(' ')), QStringLiteral("Mon Tue Wed Thu Fri Sat Sun"));
}
