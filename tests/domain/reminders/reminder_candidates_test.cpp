/*
 * Tests candidates(), which turns a reminder, a start moment and an optional due date into a lazy
 * sequence of firing times. A table covers daily, weekly and due-relative reminders with exact
 * dates. A second test pulls long runs to check order and time of day, and checks that bad input
 * throws. The dates are local times, so the results depend on the time zone.
 */
#include "domain/reminders/reminder_candidates.h"
#include "foundation/errors.h"

#include <gtest/gtest.h>
#include <limits>

// These tests run in Europe/Berlin time: clocks go forward on Sunday 2025-03-30 at 02:00.

namespace {

// Used by both at() and shown(), so the table's texts and the results can be compared as strings,
// to the minute.
const QString kFormat = QStringLiteral("yyyy-MM-dd HH:mm");

QDateTime at(const char* text)
{
    const QDateTime moment = QDateTime::fromString(QString::fromLatin1(text), kFormat);
    EXPECT_TRUE(moment.isValid()) << text;
    return moment;
}

// Comparing text makes a failing row print readable dates, and comparing whole lists also catches
// a sequence that ends too early.
std::vector<std::string> shown(const QList<QDateTime>& moments)
{
    std::vector<std::string> texts;
    for (const QDateTime& moment : moments)
        texts.push_back(moment.toString(kFormat).toStdString());
    return texts;
}

struct Case {
    const char* name;
    Reminder reminder;
    const char* from;
    const char* dueBy;                 // nullptr: no due date
    std::vector<std::string> expected; // everything the sequence yields when it ends, else its first values
    // An empty list in expected together with true here means that the reminder does not fire at
    // all.
    bool ends;
};

// The start moment itself is excluded: from 07:59 the 08:00 of the same day comes first, but from
// exactly 08:00 the first is the next day's.
TEST(ReminderCandidatesTest, FiringTimesStrictlyAfterTheStart)
{
    const DailyReminder daily0800{{8, 0}, std::nullopt};
    // A due-relative reminder fires daily from its lead through seven days after the due date. A
    // lead of 2 with a due date of March 20 gives March 18 to 27, ten values. With a due date of
    // March 7 the tail ends on March 14, so a start at noon on March 12 leaves two. The largest
    // int as lead checks that counting back from the due date does not overflow.
    const std::vector<Case> cases{
        {"daily, a minute early",
         daily0800,
         "2025-03-12 07:59",
         nullptr,
         {"2025-03-12 08:00", "2025-03-13 08:00", "2025-03-14 08:00"},
         false},
        {"daily, exactly at the time",
         daily0800,
         "2025-03-12 08:00",
         nullptr,
         {"2025-03-13 08:00", "2025-03-14 08:00"},
         false},
        {"daily over the turn of the year",
         daily0800,
         "2024-12-30 09:00",
         nullptr,
         {"2024-12-31 08:00", "2025-01-01 08:00", "2025-01-02 08:00"},
         false},
        {"daily, due date ignored",
         daily0800,
         "2025-03-12 09:00",
         "2025-03-12 00:00",
         {"2025-03-13 08:00"},
         false},
        {"weekly, in calendar order whatever the set's order",
         WeeklyReminder{{18, 30}, std::nullopt, {Weekday::friday, Weekday::monday}},
         "2025-03-12 12:00",
         nullptr,
         {"2025-03-14 18:30", "2025-03-17 18:30", "2025-03-21 18:30", "2025-03-24 18:30"},
         false},
        {"weekly, exactly at the time",
         WeeklyReminder{{18, 30}, std::nullopt, {Weekday::friday}},
         "2025-03-14 18:30",
         nullptr,
         {"2025-03-21 18:30", "2025-03-28 18:30"},
         false},
        {"weekly, later the same day",
         WeeklyReminder{{18, 30}, std::nullopt, {Weekday::wednesday}},
         "2025-03-12 18:29",
         nullptr,
         {"2025-03-12 18:30", "2025-03-19 18:30"},
         false},
        {"weekly without days",
         WeeklyReminder{{18, 30}, std::nullopt, {}},
         "2025-03-12 12:00",
         nullptr,
         {},
         true},
        {"due-relative from two days before through seven days after",
         DueRelativeReminder{{9, 0}, std::nullopt, 2},
         "2025-03-01 12:00",
         "2025-03-20 00:00",
         {"2025-03-18 09:00", "2025-03-19 09:00", "2025-03-20 09:00", "2025-03-21 09:00", "2025-03-22 09:00",
          "2025-03-23 09:00", "2025-03-24 09:00", "2025-03-25 09:00", "2025-03-26 09:00", "2025-03-27 09:00"},
         true},
        {"due-relative, due five days ago",
         DueRelativeReminder{{9, 0}, std::nullopt, 0},
         "2025-03-12 12:00",
         "2025-03-07 00:00",
         {"2025-03-13 09:00", "2025-03-14 09:00"},
         true},
        {"due-relative, past its tail",
         DueRelativeReminder{{9, 0}, std::nullopt, 3},
         "2025-03-15 09:00",
         "2025-03-07 00:00",
         {},
         true},
        {"due-relative uses the due date's calendar date",
         DueRelativeReminder{{7, 0}, std::nullopt, 0},
         "2025-03-19 23:00",
         "2025-03-20 18:45",
         {"2025-03-20 07:00", "2025-03-21 07:00", "2025-03-22 07:00", "2025-03-23 07:00", "2025-03-24 07:00",
          "2025-03-25 07:00", "2025-03-26 07:00", "2025-03-27 07:00"},
         true},
        {"due-relative with an enormous lead",
         DueRelativeReminder{{9, 0}, std::nullopt, std::numeric_limits<int>::max()},
         "2025-03-25 10:00",
         "2025-03-20 00:00",
         {"2025-03-26 09:00", "2025-03-27 09:00"},
         true},
        {"due-relative without a due date",
         DueRelativeReminder{{9, 0}, std::nullopt, 2},
         "2025-03-12 12:00",
         nullptr,
         {},
         true},
        {"a time the clocks skip is taken an hour later",
         DailyReminder{{2, 30}, std::nullopt},
         "2025-03-29 03:00",
         nullptr,
         {"2025-03-30 03:30", "2025-03-31 02:30"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A null dueBy means no due date. Daily and weekly reminders do without one; a
        // due-relative reminder then yields nothing.
        const std::optional<QDateTime> due = c.dueBy ? std::optional(at(c.dueBy)) : std::nullopt;
        // Each day is worked out from the reminder's own time, not from the previous value: after
        // the shifted 03:30 on March 30 comes 02:30 again on March 31.
        auto sequence = candidates(c.reminder, at(c.from), due);
        const auto expectedCount = static_cast<qsizetype>(c.expected.size());
        // Taking exactly the expected number leaves the sequence right behind them, so the next()
        // below asks for the first value too many.
        EXPECT_EQ(shown(sequence.take(expectedCount)), c.expected);
        if (c.ends)
            EXPECT_FALSE(sequence.next().has_value()) << "the sequence should end here";
    }
}

TEST(ReminderCandidatesTest, DailyAndWeeklyStreamsAreEndlessAndAscending)
{
    const QDateTime from = at("2025-03-12 12:00");
    for (const Reminder& reminder :
         {Reminder(DailyReminder{{8, 0}, std::nullopt}),
          Reminder(WeeklyReminder{{21, 15}, QStringLiteral("Review"), {Weekday::sunday}})}) {
        auto sequence = candidates(reminder, from, std::nullopt);
        // A thousand values cover more than two years of daily and nineteen years of weekly
        // reminders, so they cross many clock changes.
        const QList<QDateTime> taken = sequence.take(1000);
        ASSERT_EQ(taken.size(), 1000);
        // Starting with from makes the first comparison check that the start moment is excluded.
        QDateTime previous = from;
        for (const QDateTime& moment : taken) {
            ASSERT_TRUE(moment.isValid());
            ASSERT_GT(moment, previous);
            // Holds on all days because 08:00 and 21:15 lie outside the hour the clocks skip;
            // 02:30 would be shifted on such a day.
            EXPECT_EQ(moment.time(), reminderTime(reminder).toQTime())
                << moment.toString(kFormat).toStdString();
            previous = moment;
        }
        EXPECT_TRUE(sequence.next().has_value());
    }
    // Nothing is pulled from the sequence here, so the error has to come from the call to
    // candidates() itself and not from a later next().
    EXPECT_THROW((void)candidates(DailyReminder{{8, 0}, std::nullopt}, QDateTime(), std::nullopt),
                 StateError);
    // One past the last hour, one past the last minute, and a negative hour. The weekday is valid,
    // so only the time can be the cause.
    for (const TimeOfDayValue impossible :
         {TimeOfDayValue{24, 0}, TimeOfDayValue{8, 60}, TimeOfDayValue{-1, 0}})
        EXPECT_THROW(
            (void)candidates(WeeklyReminder{impossible, std::nullopt, {Weekday::monday}}, from, std::nullopt),
            StateError);
}

} // namespace
