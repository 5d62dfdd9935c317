/*
 * Exercises the models behind the reminder and recurrence dialogs on their own, without a
 * container or storage. Both follow one path: load() fills the inputs from an optional value,
 * setters change them as a user would, and build() turns them back into a value. The reminder
 * model can refuse to build, while the recurrence model corrects unusable text instead. Most
 * checks therefore compare the result of build() with a complete expected value.
 */
#include "ui/reminders/recurrence_dialog_model.h"
#include "ui/reminders/reminder_dialog_model.h"

#include <gtest/gtest.h>

using Kind = ReminderDialogModel::Kind;

TEST(ReminderDialogModel, InitialKindDependsOnTheReminderAndTheOfferedDueDateKind)
{
    // Due at 08:15, without a label, starting four days before the due date; the checks after the
    // loop read these numbers back.
    const DueRelativeReminder dueRelative{{8, 15}, std::nullopt, 4};
    struct Case {
        const char* name;
        std::optional<Reminder> reminder;
        bool offered;
        Kind kind;
    };
    // The due-date kind is the start only where it is offered. Without a reminder the model then
    // starts on DueDate, otherwise on Daily, and a due-relative reminder loaded where the kind is
    // not offered also falls back to Daily. Weekly and daily reminders keep their own kind.
    const Case cases[] = {
        {"none, offered", std::nullopt, true, Kind::DueDate},
        {"none, not offered", std::nullopt, false, Kind::Daily},
        {"weekly, offered", WeeklyReminder{{9, 0}, std::nullopt, {Weekday::friday}}, true, Kind::Weekly},
        {"due-relative, offered", dueRelative, true, Kind::DueDate},
        {"due-relative from a list form", dueRelative, false, Kind::Daily},
        {"daily, offered", DailyReminder{{9, 0}, std::nullopt}, true, Kind::Daily},
    };
    for (const Case& c : cases) {
        ReminderDialogModel model;
        model.load(c.reminder, c.offered);
        EXPECT_EQ(model.kind(), c.kind) << c.name;
    }

    ReminderDialogModel model;
    model.load(std::optional<Reminder>(dueRelative), true);
    EXPECT_EQ(model.daysBefore(), 4);
    EXPECT_EQ(model.timeText(), QStringLiteral("At 08:15"));
    // Switching kinds keeps the inputs; the due-date kind cannot be chosen when not offered.
    model.setKind(Kind::Weekly);
    model.setKind(Kind::DueDate);
    // The four days survive the detour through Weekly because changing the kind does not reset the
    // other kinds' inputs.
    EXPECT_EQ(model.daysBefore(), 4);
    ReminderDialogModel listForm;
    listForm.load(std::nullopt, false);
    listForm.setKind(Kind::DueDate);
    EXPECT_EQ(listForm.kind(), Kind::Daily);
    EXPECT_EQ(listForm.labelHint(), QStringLiteral("Defaults to the item title"));
}

TEST(ReminderDialogModel, DoneIsRefusedForWeeklyWithoutWeekdays)
{
    ReminderDialogModel model;
    model.load(std::nullopt, false);
    model.setKind(Kind::Weekly);
    // Weekly can be finished at once, as a freshly loaded model already has one weekday chosen.
    EXPECT_TRUE(model.canFinish());
    model.setWeekday(0, false); // Monday, the only day
    EXPECT_FALSE(model.canFinish());
    // build() refuses as well, so a caller that skips canFinish() still gets no weekly reminder
    // without days.
    EXPECT_FALSE(model.build().has_value());
    // Weekdays are passed as indexes from Monday = 0, so 6 is Sunday and 2 is Wednesday.
    model.setWeekday(6, true);
    model.setWeekday(2, true);
    const auto built = model.build();
    ASSERT_TRUE(built.has_value());
    // 09:00 is the time the model starts with when no reminder is loaded; nothing in this test
    // sets one.
    EXPECT_EQ(*built, Reminder(WeeklyReminder{{9, 0}, std::nullopt, {Weekday::sunday, Weekday::wednesday}}));
    // A weekday choice does not matter for the other kinds.
    model.setWeekday(6, false);
    model.setWeekday(2, false);
    // With both days switched off again, Weekly would be refused; leaving that kind is what makes
    // finishing possible.
    model.setKind(Kind::Daily);
    EXPECT_TRUE(model.canFinish());
}

TEST(ReminderDialogModel, DaysBeforeStayWithinZeroToThirty)
{
    ReminderDialogModel model;
    model.load(std::nullopt, true);
    // Three wordings exist: zero days names the due date itself, one day is singular and larger
    // numbers are plural.
    EXPECT_EQ(model.daysBeforeText(), QStringLiteral("Starting on the due date"));
    EXPECT_FALSE(model.canLowerDays());
    // Lowering at zero does nothing, so the count cannot turn negative even if the call is made
    // while canLowerDays() is false.
    model.lowerDays();
    EXPECT_EQ(model.daysBefore(), 0);
    model.raiseDays();
    EXPECT_EQ(model.daysBeforeText(), QStringLiteral("Starting 1 day before"));
    // The count stands at 1 here, so 29 of the 40 calls reach 30 and the other 11 must be ignored.
    for (int i = 0; i < 40; ++i)
        model.raiseDays();
    EXPECT_EQ(model.daysBefore(), 30);
    EXPECT_FALSE(model.canRaiseDays());
    EXPECT_EQ(model.daysBeforeText(), QStringLiteral("Starting 30 days before"));
}

TEST(ReminderDialogModel, TitleIsTrimmedAndBlankMeansNoLabel)
{
    ReminderDialogModel model;
    model.load(std::optional<Reminder>(DailyReminder{{7, 5}, QStringLiteral("Old")}), false);
    EXPECT_EQ(model.label(), QStringLiteral("Old"));
    model.setLabel(QStringLiteral("   "));
    // A blank label replaces the loaded "Old" with no label at all, while the untouched time of
    // 07:05 is kept.
    EXPECT_EQ(model.build(), std::optional<Reminder>(DailyReminder{{7, 5}, std::nullopt}));
    model.setLabel(QStringLiteral("  Gym "));
    model.setTime(18, 45);
    EXPECT_EQ(model.build(), std::optional<Reminder>(DailyReminder{{18, 45}, QStringLiteral("Gym")}));
}

TEST(RecurrenceDialogModel, NumbersAreReadLeniently)
{
    struct Case {
        const char* name;
        QString interval;
        QString day;
        Recurrence expected;
    };
    // Days are held within 1 to 31, so 45 becomes 31 and 0 becomes 1. Text that is not a whole
    // number reads as 1 in either input, which is why "2.5" gives an interval of 1 and not 2.
    const Case cases[] = {
        {"plain", QStringLiteral("3"), QStringLiteral("12"), MonthlyRecurrence{3, DayOfMonth{12}}},
        {"day above 31", QStringLiteral("1"), QStringLiteral("45"), MonthlyRecurrence{1, DayOfMonth{31}}},
        {"day 0", QStringLiteral("1"), QStringLiteral("0"), MonthlyRecurrence{1, DayOfMonth{1}}},
        {"day not a number", QStringLiteral("1"), QStringLiteral("x"), MonthlyRecurrence{1, DayOfMonth{1}}},
        {"interval not a number", QStringLiteral("2.5"), QStringLiteral("5"),
         MonthlyRecurrence{1, DayOfMonth{5}}},
        {"interval empty", QString(), QStringLiteral("5"), MonthlyRecurrence{1, DayOfMonth{5}}},
        // No lower bound on the interval: it only affects labels.
        {"interval 0 kept", QStringLiteral("0"), QStringLiteral("5"), MonthlyRecurrence{0, DayOfMonth{5}}},
    };
    for (const Case& c : cases) {
        RecurrenceDialogModel model;
        model.load(std::nullopt);
        model.setKind(RecurrenceDialogModel::Kind::Monthly);
        model.setIntervalText(c.interval);
        model.setDayText(c.day);
        EXPECT_EQ(model.build(), c.expected) << c.name;
    }
}

TEST(RecurrenceDialogModel, LoadsAndRebuildsEachKind)
{
    struct Case {
        const char* name;
        Recurrence given;
        // What build() returns when nothing is edited after load(). It differs from the given
        // value only in the last-day case.
        Recurrence setWithoutChanges;
    };
    const Case cases[] = {
        {"daily", DailyRecurrence{4}, DailyRecurrence{4}},
        {"weekly keeps the chosen order", WeeklyRecurrence{2, {Weekday::friday, Weekday::monday}},
         WeeklyRecurrence{2, {Weekday::friday, Weekday::monday}}},
        // The inputs have no "last day": a stored last day comes back as day 1.
        {"monthly last day", MonthlyRecurrence{1, DayOfMonth{DayOfMonth::lastDay}},
         MonthlyRecurrence{1, DayOfMonth{1}}},
        {"monthly ordinal", MonthlyRecurrence{1, OrdinalWeekday{OrdinalWeek::last, Weekday::friday}},
         MonthlyRecurrence{1, OrdinalWeekday{OrdinalWeek::last, Weekday::friday}}},
        {"yearly", YearlyRecurrence{7, DayOfMonth{4}}, YearlyRecurrence{7, DayOfMonth{4}}},
    };
    for (const Case& c : cases) {
        RecurrenceDialogModel model;
        model.load(std::optional<Recurrence>(c.given));
        EXPECT_EQ(model.build(), c.setWithoutChanges) << c.name;
    }

    RecurrenceDialogModel fresh;
    fresh.load(std::nullopt);
    // A model loaded with nothing stands for every single day, which is the starting point for the
    // edits below.
    EXPECT_EQ(fresh.build(), Recurrence(DailyRecurrence{1}));
    // Yearly ignores the interval input.
    fresh.setIntervalText(QStringLiteral("9"));
    fresh.setKind(RecurrenceDialogModel::Kind::Yearly);
    // The month counts from 1 while the ordinal and the weekday are indexes from 0. So 3 stays
    // month 3, ordinal 1 is the second week and weekday 6 is Sunday, and the 9 typed as interval
    // appears nowhere in the result.
    fresh.setMonth(3);
    fresh.setWeekdayMode(true);
    fresh.setOrdinal(1);
    fresh.setWeekday(6);
    EXPECT_EQ(fresh.build(),
              Recurrence(YearlyRecurrence{3, OrdinalWeekday{OrdinalWeek::second, Weekday::sunday}}));
}
