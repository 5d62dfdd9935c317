/*
 * Fixes the short texts shown for numbers, units, targets and the last tracked day. The cases are
 * mostly tables of input and expected text, chosen at the borders: halves, tiny values, missing
 * units, midnight and a clock change.
 */
#include "ui/controls/formatting.h"

#include <gtest/gtest.h>

TEST(FormattingTest, NumbersAreWholeOrCarryOneRoundedDecimal)
{
    // Halves round away from zero: 2.25 gives 2.3 and -2.25 gives -2.3. Whether a decimal is shown
    // depends on the number before rounding, so 2.96 gives "3.0" and not "3". A negative number
    // that rounds to zero loses its sign.
    const std::pair<double, const char*> cases[] = {
        {5, "5"},
        {5.0, "5"},
        {-2.0, "-2"},
        {0, "0"},
        {0.5, "0.5"},
        {0.05, "0.1"},
        {12.34, "12.3"},
        {2.25, "2.3"},
        {0.04, "0.0"},
        {-0.04, "0.0"},
        {-2.25, "-2.3"},
        {2.96, "3.0"},
        {1e12, "1000000000000"},
        {45000.5, "45000.5"},
        {0.983333, "1.0"},
        {-1.5, "-1.5"},
    };
    for (const auto& [n, text] : cases)
        EXPECT_EQ(fmtNum(n), QString::fromLatin1(text)) << n;
}

TEST(FormattingTest, UnitsFollowTheNumberAfterABlankWhenPresent)
{
    EXPECT_EQ(fmtWithUnit(QStringLiteral("km"), 12), QStringLiteral("12 km"));
    EXPECT_EQ(fmtWithUnit(QStringLiteral("km"), 12.5), QStringLiteral("12.5 km"));
    EXPECT_EQ(fmtWithUnit(QString(), 12), QStringLiteral("12"));
    // No unit and an empty unit give the same result: the bare number with no trailing blank.
    EXPECT_EQ(fmtWithUnit(std::nullopt, 0.25), QStringLiteral("0.3"));
}

TEST(FormattingTest, TargetCaptionsNameThePeriodAndMarkAtMost)
{
    EXPECT_EQ(targetCaption(GoalDirection::atMost, GoalPeriod::weekly), QStringLiteral("at most · per week"));
    EXPECT_EQ(targetCaption(GoalDirection::atLeast, GoalPeriod::total), QStringLiteral("in total"));
    EXPECT_EQ(targetCaption(GoalDirection::atLeast, GoalPeriod::daily), QStringLiteral("per day"));
    EXPECT_EQ(targetCaption(GoalDirection::atMost, GoalPeriod::monthly),
              QStringLiteral("at most · per month"));
    EXPECT_EQ(targetCaption(GoalDirection::atLeast, GoalPeriod::yearly), QStringLiteral("per year"));
}

TEST(FormattingTest, LastTrackedCountsCalendarDays)
{
    const QDateTime now(QDate(2025, 3, 31), QTime(0, 1)); // the day after the clocks went forward
    struct Case {
        std::optional<QDateTime> time;
        const char* text;
    };
    // Dates are compared, not hours. From 23:59 on the 30th to now is two minutes, yet it counts
    // as yesterday; from 23:59 on the 28th is about 47 hours, yet it counts as three days. A time
    // after now is shown as today.
    const Case cases[] = {
        {std::nullopt, "Not tracked yet"},
        {QDateTime(QDate(2025, 3, 31), QTime(0, 0)), "Last tracked today"},
        {QDateTime(QDate(2025, 4, 2), QTime(12, 0)), "Last tracked today"}, // in the future
        {QDateTime(QDate(2025, 3, 30), QTime(23, 59)), "Last tracked yesterday"},
        {QDateTime(QDate(2025, 3, 30), QTime(0, 0)), "Last tracked yesterday"},
        {QDateTime(QDate(2025, 3, 28), QTime(23, 59)), "Last tracked 3 days ago"},
        {QDateTime(QDate(2024, 3, 31), QTime(12, 0)), "Last tracked 365 days ago"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lastTrackedText(c.time, now), QString::fromUtf8(c.text)) << c.text;
}
