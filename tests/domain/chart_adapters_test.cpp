/*
 * Pins the arithmetic that turns tracker entries into chart values. Small helpers build entries
 * and spans at fixed dates in 2025, and calculations that depend on the current time take it as an
 * argument, so no result follows the clock. Day or week buckets are built first and handed to the
 * per-bucket, target and span calculations; the moving average works on a plain list. An empty
 * optional stands for a missing value, which is kept apart from zero.
 */
#include "domain/graphs/graph_buckets.h"
#include "domain/graphs/interval_day_stats.h"
#include "domain/graphs/moving_average.h"
#include "domain/graphs/per_bucket.h"
#include "domain/graphs/prorated_target.h"

#include <gtest/gtest.h>

namespace {

using Opt = std::optional<double>;
constexpr auto none = std::nullopt;

QDateTime on(int y, int m, int d, int h = 12, int min = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s));
}

TrackerEntry entry(const QDateTime& t, TrackerValue v)
{
    static int n = 0;
    return TrackerEntry{QStringLiteral("e%1").arg(++n), t, std::move(v)};
}

// The entry's own timestamp is the span's start; an end of nullopt makes a running span.
TrackerEntry span(const QDateTime& start, std::optional<QDateTime> end)
{
    return entry(start, IntervalValue{start, end});
}

} // namespace

TEST(PerBucketTest, SumCountAndLastPerDay)
{
    const auto days = DaysInInterval::between(on(2025, 3, 10), on(2025, 3, 12));
    const PerBucket perBucket(
        {entry(on(2025, 3, 12, 9), IntValue{2}), entry(on(2025, 3, 10, 8), DoubleValue{1.5}),
         entry(on(2025, 3, 10, 9), IntValue{4}), entry(on(2025, 3, 10, 10), BoolValue{}),
         entry(on(2025, 3, 12, 0, 0), span(on(2025, 3, 11, 22), on(2025, 3, 12)).value),
         entry(on(2025, 3, 9, 23, 59, 59), IntValue{100}), entry(on(2025, 3, 13), IntValue{100})},
        days);
    // 10 March sums 1.5 + 4 = 5.5 and counts 3, since the yes/no entry counts without adding. 12
    // March counts the span by its entry's timestamp at midnight, although the span began on the
    // 11th. The two values of 100 lie outside the three days and must not appear.
    EXPECT_EQ(perBucket.sum(), (QList<double>{5.5, 0.0, 2.0}));
    EXPECT_EQ(perBucket.count(), (QList<double>{3.0, 0.0, 2.0}));
    // The latest numeric entry: a later yes/no or span entry is passed over.
    EXPECT_EQ(perBucket.last(), (QList<Opt>{4.0, none, 2.0}));
}

TEST(PerBucketTest, DeltaMeasuresAReadingAcrossEachBucketFromTheBaseline)
{
    const QDateTime today = on(2025, 3, 12, 18);
    const auto days = DaysInInterval::between(today.addDays(-5), today);
    const QList<TrackerEntry> readings{entry(today.addDays(-3), DoubleValue{100}),
                                       entry(today, DoubleValue{130})};
    // With a baseline of 90 the third day shows 100 - 90 = 10 and the last 130 - 100 = 30. Days
    // without a reading show 0, and the next delta is taken from the last reading before them.
    EXPECT_EQ(PerBucket(readings, days).delta(90), (QList<double>{0, 0, 10, 0, 0, 30}));

    // Readings that fall: negative deltas; a later non-numeric entry does not count as a reading.
    const QList<TrackerEntry> falling{entry(today.addDays(-4), DoubleValue{80}),
                                      entry(today.addDays(-2), DoubleValue{78.5}),
                                      entry(today.addDays(-1), BoolValue{}), entry(today, DoubleValue{79})};
    EXPECT_EQ(PerBucket(falling, days).delta(80), (QList<double>{0, 0, 0, -1.5, 0, 0.5}));
    EXPECT_EQ(PerBucket({}, days).delta(5), (QList<double>(6, 0.0)));
}

TEST(MovingAverageTest, AveragesTheValuesPresentInATrailingWindowOfSeven)
{
    // A gap takes no part in the average, neither as a zero nor in the divisor: the last value is
    // (1 + 3) / 2 = 2.
    EXPECT_EQ(MovingAverage::calculate({1.0, none, 3.0}), (QList<Opt>{1.0, 1.0, 2.0}));
    EXPECT_EQ(MovingAverage::calculate({none, none}), (QList<Opt>{none, none}));
    EXPECT_EQ(MovingAverage::calculate({}), QList<Opt>{});
    // Index 7 no longer sees index 0; index 8 sees nothing but gaps and itself.
    const QList<Opt> values{70.0, none, none, none, none, none, none, 7.0, none, none};
    // Each window covers an index and the six before it. Index 6 still includes the 70 at index 0;
    // from index 7 on only the 7 is left.
    EXPECT_EQ(MovingAverage::calculate(values),
              (QList<Opt>{70.0, 70.0, 70.0, 70.0, 70.0, 70.0, 70.0, 7.0, 7.0, 7.0}));
    EXPECT_EQ(MovingAverage::calculate({none, none, none, none, none, none, none, none, 2.0, 4.0}).mid(6),
              (QList<Opt>{none, none, 2.0, 3.0}));
}

TEST(ProratedTargetTest, ScalesTheTargetToABucketOrSharesWhatIsMissing)
{
    const QDateTime now = on(2025, 3, 22, 10); // 9 days left in March after today
    const auto days = DaysInInterval::between(now, now);
    const auto weeks = WeeksInInterval::between(now, now);
    struct Case {
        const char* name;
        QList<IntervalBucket> buckets;
        Opt current;
        GoalPeriod period;
        Opt target;
        Opt expected;
    };
    // Daily and weekly targets are scaled by length alone: 5 * 7 = 35 and 14 / 7 = 2. A monthly
    // target shares out what is missing: 100 - 40 = 60 over 10 days, today and the 9 left, gives 6
    // a day and 42 a week. A target already passed gives 0, not a negative share.
    const Case cases[] = {
        {"daily per day", days, none, GoalPeriod::daily, 5.0, 5.0},
        {"daily per week", weeks, none, GoalPeriod::daily, 5.0, 35.0},
        {"weekly per day", days, 3.0, GoalPeriod::weekly, 14.0, 2.0},
        {"weekly per week", weeks, none, GoalPeriod::weekly, 14.0, 14.0},
        {"monthly per day", days, 40.0, GoalPeriod::monthly, 100.0, 6.0},
        {"monthly per week", weeks, 40.0, GoalPeriod::monthly, 100.0, 42.0},
        {"monthly reached", days, 120.0, GoalPeriod::monthly, 100.0, 0.0},
        {"monthly unknown current", days, none, GoalPeriod::monthly, 100.0, none},
        {"total", days, 40.0, GoalPeriod::total, 100.0, none},
        {"no target", days, 40.0, GoalPeriod::daily, none, none},
        {"no buckets", {}, 40.0, GoalPeriod::daily, 5.0, none},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProratedTarget::forBuckets(c.buckets, c.current, c.period, c.target, now), c.expected)
            << c.name;

    // On the period's last day everything missing is due at once, also for a week bucket.
    const QDateTime newYearsEve = on(2025, 12, 31, 8);
    // 30 is missing and one day remains, so the week bucket gets 30 and not 7 * 30.
    EXPECT_EQ(ProratedTarget::forBuckets(WeeksInInterval::between(newYearsEve, newYearsEve), 50.0,
                                         GoalPeriod::yearly, 80.0, newYearsEve),
              30.0);
    // The days left run from now, not from the bucket: 22 to 31 December is 10 days, so 30 / 10 =
    // 3.
    EXPECT_EQ(ProratedTarget::forBuckets(DaysInInterval::between(newYearsEve, newYearsEve), 50.0,
                                         GoalPeriod::yearly, 80.0, on(2025, 12, 22, 8)),
              3.0);
}

TEST(IntervalDayStatsTest, ASpanCountsInWholeMinutesOnTheDayItEnds)
{
    const QDateTime now = on(2025, 3, 12, 9, 0);
    const auto days = DaysInInterval::between(on(2025, 3, 10), now);
    struct Case {
        const char* name;
        TrackerEntry span;
        QList<double> hours;
    };
    // A span belongs whole to the day of its end: 22:30 to 0:15 puts 1.75 hours on the 11th and
    // none on the 10th. A running span is measured up to now, so 7:30 to 9:00 gives 1.5. A stop
    // before the start is kept as a negative amount.
    const Case cases[] = {
        {"over midnight", span(on(2025, 3, 10, 22, 30), on(2025, 3, 11, 0, 15)), {0, 1.75, 0}},
        {"59 min 59 s", span(on(2025, 3, 10, 8, 0), on(2025, 3, 10, 8, 59, 59)), {59.0 / 60.0, 0, 0}},
        {"ends at midnight", span(on(2025, 3, 10, 23, 0), on(2025, 3, 11, 0, 0)), {0, 1, 0}},
        {"running", span(on(2025, 3, 12, 7, 30), std::nullopt), {0, 0, 1.5}},
        {"stop before start", span(on(2025, 3, 11, 10, 0), on(2025, 3, 11, 8, 30)), {0, -1.5, 0}},
        // -89.5 minutes truncate toward zero.
        {"stop before start, seconds",
         span(on(2025, 3, 11, 10, 0), on(2025, 3, 11, 8, 30, 30)),
         {0, -89.0 / 60.0, 0}},
        {"ends before the window", span(on(2025, 3, 9, 8, 0), on(2025, 3, 9, 9, 0)), {0, 0, 0}},
        {"ends after now", span(on(2025, 3, 12, 8, 0), on(2025, 3, 13, 1, 0)), {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const auto hours = IntervalDayStats({c.span}, days, now).totalHoursPerDay();
        ASSERT_EQ(hours.size(), 3) << c.name;
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(hours[i], c.hours[i], 1e-12) << c.name << " day " << i;
    }
    EXPECT_NEAR(IntervalDayStats({cases[1].span}, days, now).totalHoursPerDay()[0], 0.983, 0.0005);

    // Other kinds of entry are ignored; totals add up per day.
    const auto mixed =
        IntervalDayStats({cases[0].span, entry(on(2025, 3, 11), IntValue{5}), cases[2].span}, days, now);
    EXPECT_EQ(mixed.totalHoursPerDay(), (QList<double>{0, 2.75, 0}));
}

TEST(IntervalDayStatsTest, SegmentsClipSpansToDaysAndTakeTheirColourFromTheEndDay)
{
    const QDateTime now = on(2025, 3, 12, 9, 0);
    const auto days = DaysInInterval::between(on(2025, 3, 10), now);
    const TrackerEntry night = span(on(2025, 3, 10, 23, 0), on(2025, 3, 11, 7, 0));
    const TrackerEntry nap = span(on(2025, 3, 11, 13, 0), on(2025, 3, 11, 13, 30));
    const TrackerEntry running = span(on(2025, 3, 11, 23, 30), std::nullopt);
    const IntervalDayStats stats({night, nap, running}, days, now);

    // The night gives 8 hours and the nap 0.5 to the 11th; the running span, 23:30 to 9:00, gives
    // 9.5 to the 12th.
    EXPECT_EQ(stats.totalHoursPerDay(), (QList<double>{0, 8.5, 9.5}));
    const auto withTarget = stats.segmentsPerDay(9.0);
    ASSERT_EQ(withTarget.size(), 3);
    // The verdict compares the end day's total with the target of 9. The night's piece on the 10th
    // is false because the 11th has 8.5, and the running span's piece on the 11th is true because
    // the 12th has 9.5.
    EXPECT_EQ(withTarget[0], (QList<Segment>{{on(2025, 3, 10, 23, 0), on(2025, 3, 11, 0, 0), false, false}}));
    EXPECT_EQ(withTarget[1], (QList<Segment>{{on(2025, 3, 11, 0, 0), on(2025, 3, 11, 7, 0), false, false},
                                             {on(2025, 3, 11, 13, 0), on(2025, 3, 11, 13, 30), false, false},
                                             {on(2025, 3, 11, 23, 30), on(2025, 3, 12, 0, 0), true, true}}));
    EXPECT_EQ(withTarget[2], (QList<Segment>{{on(2025, 3, 12, 0, 0), now, true, true}}));

    const auto noTarget = stats.segmentsPerDay(std::nullopt);
    for (const auto& day : noTarget) {
        for (const Segment& s : day)
            EXPECT_FALSE(s.meetsTarget.has_value());
    }
    EXPECT_EQ(noTarget[1].size(), 3);

    // A span that ends outside the days still draws where it overlaps, without a verdict.
    const TrackerEntry tomorrow = span(on(2025, 3, 12, 8, 0), on(2025, 3, 13, 1, 0));
    // The piece runs on to midnight although now is 9:00, as the span has a recorded end. Its end
    // day, the 13th, is not among the days, so there is no total to judge.
    const auto beyond = IntervalDayStats({tomorrow}, days, now).segmentsPerDay(1.0);
    EXPECT_EQ(beyond[2],
              (QList<Segment>{{on(2025, 3, 12, 8, 0), on(2025, 3, 13, 0, 0), false, std::nullopt}}));
}
