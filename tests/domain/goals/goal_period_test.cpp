/*
 * Pins down the calendar rules for goal periods: their names and captions, the first and last
 * millisecond of the period around a moment, and the looser check whether a moment belongs to the
 * period of a reference. Moments are written as text, which at() parses as local time and show()
 * turns back into text, so a failing row prints readable times. The expected weeks around clock
 * changes hold only in a zone that changes its clocks as Berlin does.
 */
#include "domain/goals/goal_period.h"
#include "foundation/errors.h"

#include <gtest/gtest.h>

// These tests run in Europe/Berlin time: clocks go forward on Sunday 2025-03-30 at 02:00 and back on Sunday
// 2025-10-26 at 03:00.

namespace {

const QString kFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");

// The text must follow kFormat down to the milliseconds; otherwise the moment is invalid.
QDateTime at(const char* text)
{
    const QDateTime moment = QDateTime::fromString(QString::fromLatin1(text), kFormat);
    // ASSERT_TRUE needs a function returning void, so a bad text is reported here and the invalid
    // moment is still returned.
    EXPECT_TRUE(moment.isValid()) << text;
    return moment;
}

// An absent bound is written as none, the word expectBoundaries puts in place of a null start or
// end.
std::string show(const std::optional<QDateTime>& moment)
{
    return moment ? moment->toString(kFormat).toStdString() : std::string("none");
}

// The rows stand in the order allGoalPeriods must return, so the table doubles as the expected
// list. A new period needs its row in the same place.
TEST(GoalPeriodTest, NamesCaptionsAndLabels)
{
    struct Case {
        GoalPeriod period;
        const char* name;
        const char* caption;
    };
    const std::vector<Case> cases{
        {GoalPeriod::total, "total", "in total"},   {GoalPeriod::daily, "daily", "per day"},
        {GoalPeriod::weekly, "weekly", "per week"}, {GoalPeriod::monthly, "monthly", "per month"},
        {GoalPeriod::yearly, "yearly", "per year"},
    };
    QList<GoalPeriod> declared;
    for (const auto& c : cases) {
        EXPECT_EQ(toName(c.period).toStdString(), c.name);
        EXPECT_EQ(goalPeriodFromName(QString::fromLatin1(c.name)), c.period);
        EXPECT_EQ(captionWord(c.period).toStdString(), c.caption);
        // For atLeast the target caption is the bare period caption; atMost, checked below, puts
        // its own words in front.
        EXPECT_EQ(targetCaptionWords(c.period, GoalDirection::atLeast).toStdString(), c.caption);
        declared.append(c.period);
    }
    EXPECT_EQ(allGoalPeriods(), declared);
    EXPECT_EQ(targetCaptionWords(GoalPeriod::weekly, GoalDirection::atMost).toStdString(),
              "at most · per week");

    EXPECT_EQ(toName(GoalDirection::atLeast).toStdString(), "atLeast");
    EXPECT_EQ(toName(GoalDirection::atMost).toStdString(), "atMost");
    EXPECT_EQ(goalDirectionFromName(QStringLiteral("atMost")), GoalDirection::atMost);
    EXPECT_EQ(formLabel(GoalDirection::atLeast).toStdString(), "At least");
    EXPECT_EQ(formLabel(GoalDirection::atMost).toStdString(), "At most");

    // Names must match exactly: a capital letter, a shortened word and an empty text each throw
    // instead of falling back to a default.
    for (const QString bad : {"Weekly", "week", ""})
        EXPECT_THROW((void)goalPeriodFromName(bad), FormatError) << bad.toStdString();
    for (const QString bad : {"AtLeast", "at_most", ""})
        EXPECT_THROW((void)goalDirectionFromName(bad), FormatError) << bad.toStdString();
}

// One row holds a moment, a period, and the expected first and last moment of that period. A null
// start or end stands for a missing bound.
struct BoundaryCase {
    const char* at;
    GoalPeriod period;
    const char* start;
    const char* end;
};

void expectBoundaries(const std::vector<BoundaryCase>& cases)
{
    for (const auto& c : cases) {
        // Names the row in a failure, since all rows share the checks below.
        SCOPED_TRACE(std::string(c.at) + " " + toName(c.period).toStdString());
        const QDateTime moment = at(c.at);
        const PeriodBoundaries b = periodBoundaries(moment, c.period);
        EXPECT_EQ(show(b.start), c.start ? c.start : "none");
        EXPECT_EQ(show(b.end), c.end ? c.end : "none");
        // A period must contain the moment it was computed from, also when it has no bounds.
        EXPECT_TRUE(b.contains(moment));
    }
}

// Weeks run from Monday to Sunday and may cross a year: 1 January 2025 is a Wednesday, so its week
// begins on 30 December 2024. The February row lies in a leap year and ends on the 29th.
TEST(GoalPeriodTest, BoundariesOfThePeriodContainingAMoment)
{
    expectBoundaries({
        // A Wednesday afternoon.
        {"2025-03-12 15:00:00.000", GoalPeriod::total, nullptr, nullptr},
        {"2025-03-12 15:00:00.000", GoalPeriod::daily, "2025-03-12 00:00:00.000", "2025-03-12 23:59:59.999"},
        {"2025-03-12 15:00:00.000", GoalPeriod::weekly, "2025-03-10 00:00:00.000", "2025-03-16 23:59:59.999"},
        {"2025-03-12 15:00:00.000", GoalPeriod::monthly, "2025-03-01 00:00:00.000",
         "2025-03-31 23:59:59.999"},
        {"2025-03-12 15:00:00.000", GoalPeriod::yearly, "2025-01-01 00:00:00.000", "2025-12-31 23:59:59.999"},
        // The edges of a week.
        {"2025-03-10 00:00:00.000", GoalPeriod::weekly, "2025-03-10 00:00:00.000", "2025-03-16 23:59:59.999"},
        {"2025-03-16 23:59:00.000", GoalPeriod::weekly, "2025-03-10 00:00:00.000", "2025-03-16 23:59:59.999"},
        {"2025-03-16 23:59:59.999", GoalPeriod::daily, "2025-03-16 00:00:00.000", "2025-03-16 23:59:59.999"},
        // A week across the turn of the year.
        {"2025-01-01 08:00:00.000", GoalPeriod::weekly, "2024-12-30 00:00:00.000", "2025-01-05 23:59:59.999"},
        // December rolls over into January of the next year.
        {"2024-12-15 10:00:00.000", GoalPeriod::monthly, "2024-12-01 00:00:00.000",
         "2024-12-31 23:59:59.999"},
        {"2024-12-31 23:59:59.999", GoalPeriod::monthly, "2024-12-01 00:00:00.000",
         "2024-12-31 23:59:59.999"},
        {"2024-12-31 23:59:59.999", GoalPeriod::yearly, "2024-01-01 00:00:00.000", "2024-12-31 23:59:59.999"},
        {"2024-02-10 10:00:00.000", GoalPeriod::monthly, "2024-02-01 00:00:00.000",
         "2024-02-29 23:59:59.999"},
        // Days and months follow the calendar even when the clocks change.
        {"2025-03-30 12:00:00.000", GoalPeriod::daily, "2025-03-30 00:00:00.000", "2025-03-30 23:59:59.999"},
        {"2025-10-26 12:00:00.000", GoalPeriod::monthly, "2025-10-01 00:00:00.000",
         "2025-10-31 23:59:59.999"},
    });
}

TEST(GoalPeriodTest, WeeksAcrossClockChangesHaveExactLengths)
{
    // Checks the offset on both sides of the spring change, UTC+2 on Sunday and UTC+1 on Saturday.
    // In another zone the rows below could fail for reasons unrelated to the code, so the test
    // stops here.
    ASSERT_EQ(at("2025-03-30 12:00:00.000").offsetFromUtc(), 7200) << "needs TZ=Europe/Berlin";
    ASSERT_EQ(at("2025-03-29 12:00:00.000").offsetFromUtc(), 3600) << "needs TZ=Europe/Berlin";
    // The spring week starts on 24 March at 00:00, UTC+1. After 168 hours the clock reads 01:00 on
    // 31 March, UTC+2, and one millisecond less is the end. In autumn the same sum from 20 October
    // arrives at 23:00 on Sunday the 26th. The last row goes back 144 hours from 23:30, UTC+1, to
    // 00:30 on 21 October, UTC+2, and then to that day's midnight.
    expectBoundaries({
        // Weeks are exactly 7 × 24 hours long: when the clocks go forward the week ends an hour after Sunday
        // 23:59:59.999 ...
        {"2025-03-26 12:00:00.000", GoalPeriod::weekly, "2025-03-24 00:00:00.000", "2025-03-31 00:59:59.999"},
        {"2025-03-30 12:00:00.000", GoalPeriod::weekly, "2025-03-24 00:00:00.000", "2025-03-31 00:59:59.999"},
        // ... and when they go back it ends an hour before.
        {"2025-10-22 12:00:00.000", GoalPeriod::weekly, "2025-10-20 00:00:00.000", "2025-10-26 22:59:59.999"},
        // Going back six times 24 hours from late that Sunday lands on Tuesday, 00:30, so that week starts
        // then.
        {"2025-10-26 23:30:00.000", GoalPeriod::weekly, "2025-10-21 00:00:00.000", "2025-10-27 22:59:59.999"},
    });
}

TEST(GoalPeriodTest, EndsAreInclusiveToTheMillisecond)
{
    for (const GoalPeriod period :
         {GoalPeriod::daily, GoalPeriod::weekly, GoalPeriod::monthly, GoalPeriod::yearly}) {
        // Neither moment lies in a week with a clock change. The week of 24 March 2025 would fail
        // the last check: it ends on Monday the 31st at 00:59:59.999, and the next millisecond,
        // 01:00, belongs to a week that starts at 00:00.
        for (const char* moment : {"2025-03-12 15:00:00.000", "2024-12-31 12:00:00.000"}) {
            SCOPED_TRACE(std::string(moment) + " " + toName(period).toStdString());
            const PeriodBoundaries b = periodBoundaries(at(moment), period);
            // Bounds are optional, so both must be present before they are dereferenced.
            ASSERT_TRUE(b.start && b.end);
            EXPECT_TRUE(b.contains(*b.start));
            EXPECT_TRUE(b.contains(*b.end));
            EXPECT_FALSE(b.contains(b.start->addMSecs(-1)));
            // For the day of 12 March this is 13 March 00:00; for the year 2024 it is 1 January
            // 2025 00:00.
            const QDateTime after = b.end->addMSecs(1);
            EXPECT_FALSE(b.contains(after));
            // The next millisecond opens the following period.
            EXPECT_EQ(show(periodBoundaries(after, period).start), show(after));
        }
    }
    // A total has no bounds to compare with, so it contains even an invalid QDateTime.
    EXPECT_TRUE(periodBoundaries(at("2025-03-12 15:00:00.000"), GoalPeriod::total).contains(QDateTime()));
}

// The reference goes before the moment, and since both are QDateTime, swapped arguments would
// still compile. Tuesday 18 March lies in the following week and still holds, whereas
// periodBoundaries ends the reference's week on the 16th. The moment exactly one year earlier is
// outside both the day and the month, so the year counts as well.
TEST(GoalPeriodTest, IsInPeriodComparesWithTheReference)
{
    struct Case {
        GoalPeriod period;
        const char* moment;
        bool holds;
    };
    // Reference: Wednesday 2025-03-12 15:00.
    const std::vector<Case> cases{
        {GoalPeriod::total, "1999-01-01 00:00:00.000", true},
        {GoalPeriod::daily, "2025-03-12 00:00:00.000", true},
        {GoalPeriod::daily, "2025-03-11 23:59:59.999", false},
        {GoalPeriod::daily, "2024-03-12 15:00:00.000", false},
        {GoalPeriod::weekly, "2025-03-10 00:00:00.000", true},
        {GoalPeriod::weekly, "2025-03-09 23:59:59.999", false},
        {GoalPeriod::weekly, "2025-03-18 09:00:00.000", true}, // no upper bound
        {GoalPeriod::monthly, "2025-03-01 00:00:00.000", true},
        {GoalPeriod::monthly, "2024-03-12 15:00:00.000", false},
        {GoalPeriod::monthly, "2025-02-28 23:59:59.999", false},
        {GoalPeriod::yearly, "2025-01-01 00:00:00.000", true},
        {GoalPeriod::yearly, "2024-12-31 23:59:59.999", false},
    };
    const QDateTime reference = at("2025-03-12 15:00:00.000");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.moment) + " " + toName(c.period).toStdString());
        EXPECT_EQ(isInPeriod(c.period, reference, at(c.moment)), c.holds);
    }
}

} // namespace
