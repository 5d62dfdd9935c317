/*
 * Checks goal arithmetic on tracker entries around one fixed moment, 15:00 on 12 March 2025.
 * Position readings are the double values alone, each measured against the reading before it, or
 * against a starting value of 40 when there is none. Span hours are added up by the day a span
 * ends, with a running span measured up to now.
 */
#include "domain/goals/goal_period.h"
#include "domain/goals/position_readings.h"
#include "domain/goals/span_hours.h"

#include <gtest/gtest.h>

namespace {

const QDateTime kNow(QDate(2025, 3, 12), QTime(15, 0));

TrackerEntry reading(const QString& id, const QDateTime& at, double value)
{
    return TrackerEntry{id, at, DoubleValue{value}};
}

} // namespace

TEST(PositionReadingsTest, PeriodProgressMovesFromTheLastReadingBeforeThePeriod)
{
    // One hour and one full day before now, so the two fall on either side of dayStart.
    const QDateTime today = kNow.addSecs(-3600), yesterday = kNow.addDays(-1);
    const auto dayStart = periodBoundaries(kNow, GoalPeriod::daily).start;
    struct Case {
        const char* name;
        QList<TrackerEntry> entries;
        GoalPeriod period;
        double expected;
    };
    const Case cases[] = {
        {"total", {reading("a", yesterday, 55), reading("b", today, 70)}, GoalPeriod::total, 30},
        {"daily, one reading each day",
         {reading("a", yesterday, 55), reading("b", today, 70)},
         GoalPeriod::daily,
         15},
        {"daily, both yesterday",
         {reading("a", yesterday, 55), reading("b", yesterday.addSecs(60), 70)},
         GoalPeriod::daily,
         0},
        {"daily, both today",
         {reading("a", today, 55), reading("b", today.addSecs(60), 70)},
         GoalPeriod::daily,
         30},
        {"daily, a step back", {reading("a", yesterday, 70), reading("b", today, 65)}, GoalPeriod::daily, -5},
        {"no readings", {}, GoalPeriod::daily, 0},
        {"only integer entries", {TrackerEntry{"i", today, IntValue{99}}}, GoalPeriod::total, 0},
        {"integer entries ignored",
         {reading("a", yesterday, 55), TrackerEntry{"i", today.addSecs(60), IntValue{99}},
          reading("b", today, 60)},
         GoalPeriod::daily,
         5},
    };
    for (const Case& c : cases) {
        const auto start = c.period == GoalPeriod::total ? std::nullopt : dayStart;
        // 40 is the starting value. With 55 yesterday and 70 today the day's change is 70 - 55 =
        // 15; with both readings today nothing precedes the day, so it is 70 - 40 = 30.
        EXPECT_DOUBLE_EQ(periodDeltaFromEntries(c.entries, c.period, start, 40), c.expected) << c.name;
    }
    // A missing period start measures the whole life, whatever the period.
    EXPECT_DOUBLE_EQ(periodDeltaFromEntries(cases[1].entries, GoalPeriod::daily, std::nullopt, 40), 30);
    // A reading exactly at the period's start belongs to the period.
    EXPECT_DOUBLE_EQ(periodDeltaFromEntries({reading("a", *dayStart, 50)}, GoalPeriod::daily, dayStart, 40),
                     10);
}

TEST(PositionReadingsTest, EachReadingCarriesItsChangeInTimeOrder)
{
    const QList<TrackerEntry> entries{
        reading("b", kNow.addSecs(-60), 70), reading("a", kNow.addSecs(-120), 55),
        TrackerEntry{"x", kNow.addSecs(-90), BoolValue{}}, reading("c", kNow, 60)};
    // The input is out of time order. Sorted, the doubles are 55, 70 and 60, so from 40 the
    // changes are 15, 15 and -10; the yes/no entry yields no delta.
    const auto deltas = entryDeltas(entries, 40);
    ASSERT_EQ(deltas.size(), 3);
    EXPECT_EQ(deltas[0], (EntryDelta{15, entries[1]}));
    EXPECT_EQ(deltas[1], (EntryDelta{15, entries[0]}));
    EXPECT_EQ(deltas[2], (EntryDelta{-10, entries[3]}));
    EXPECT_TRUE(entryDeltas({}, 40).isEmpty());
    EXPECT_EQ(newestReading(entries), 60);
    EXPECT_EQ(newestReading({TrackerEntry{"i", kNow, IntValue{3}}}), std::nullopt);
}

TEST(SpanHoursTest, TodayCountsSpansEndingTodayAndARunningSpanUpToNow)
{
    const QDateTime midnight = kNow.date().startOfDay();
    const QList<TrackerEntry> entries{
        TrackerEntry{"night", midnight.addSecs(-90 * 60),
                     IntervalValue{midnight.addSecs(-90 * 60), midnight.addSecs(15 * 60)}},
        TrackerEntry{"old", midnight.addDays(-1),
                     IntervalValue{midnight.addDays(-1), midnight.addDays(-1).addSecs(3600)}},
        TrackerEntry{"now", kNow.addSecs(-90 * 60), IntervalValue{kNow.addSecs(-90 * 60), std::nullopt}},
    };
    // The night span runs from 22:30 to 0:15 and counts in full today, 1.75 hours; the running one
    // began at 13:30 and gives 1.5 by 15:00. Yesterday gets none of the night span, just the
    // one-hour span.
    EXPECT_DOUBLE_EQ(todayHours(entries, kNow), 1.75 + 1.5);
    EXPECT_DOUBLE_EQ(hoursOnDay(entries, kNow.date().addDays(-1), kNow), 1.0);
    EXPECT_TRUE(isRunningSpan(entries));

    // A span started before the newest finished one is not the newest entry, so nothing runs.
    const QList<TrackerEntry> startedEarlier{entries[2], entries[0]};
    // List position decides here: the running span has the later timestamp but stands first, with
    // the finished one last. Entries must therefore be passed with the newest last.
    EXPECT_FALSE(isRunningSpan(startedEarlier));
    EXPECT_FALSE(isRunningSpan({}));
    EXPECT_FALSE(isRunningSpan({TrackerEntry{"i", kNow, IntValue{1}}}));
}
