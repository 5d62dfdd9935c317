/*
 * Checks how a time range is cut into graph buckets: days for one month, weeks for the longer
 * ranges, and either of them for the whole history. A bucket runs from one local midnight up to,
 * but not including, the start of the next, so its length is fixed in calendar days while its
 * hours vary when the clocks change. The tests that measure seconds need a local zone with the
 * changes of 30 March and 26 October 2025.
 */
#include "domain/graphs/graph_buckets.h"

#include <gtest/gtest.h>

namespace {

// The default is noon, well away from the midnights at which buckets begin and end.
QDateTime on(int y, int m, int d, int h = 12, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

// Buckets must follow one another without gaps, each starting at a local midnight.
void expectContiguous(const QList<IntervalBucket>& buckets, qint64 days)
{
    for (qsizetype i = 0; i < buckets.size(); ++i) {
        EXPECT_EQ(buckets[i].start.time(), QTime(0, 0)) << i;
        // The length must come out in calendar days: a day of 23 hours is 1 and a week of 169
        // hours is 7.
        EXPECT_EQ(buckets[i].days(), days) << i;
        if (i > 0)
            EXPECT_EQ(buckets[i - 1].end, buckets[i].start) << i;
    }
}

} // namespace

TEST(GraphBucketsTest, OneMonthIsAlways35DaysEndingToday)
{
    // Ordinary, month-crossing and daylight-saving (both directions) todays.
    for (const QDateTime& now :
         {on(2025, 3, 12), on(2025, 4, 2, 0, 5), on(2025, 10, 27, 23, 59), on(2024, 3, 1)}) {
        const auto buckets = GraphBuckets::forRange(GraphRange::oneMonth, std::nullopt, now);
        ASSERT_EQ(buckets.size(), 35) << now.toString().toStdString();
        EXPECT_EQ(buckets.last().start.date(), now.date());
        // Today is one of the 35 buckets, so the first lies 34 days back: from 2 April 2025 that
        // is 27 February.
        EXPECT_EQ(buckets.first().start.date(), now.date().addDays(-34));
        EXPECT_TRUE(buckets.last().contains(now));
        expectContiguous(buckets, 1);
    }
    const auto march = GraphBuckets::forRange(GraphRange::oneMonth, std::nullopt, on(2025, 4, 2));
    EXPECT_EQ(march.last().label, QStringLiteral("Apr 2"));
    EXPECT_EQ(march.first().label, QStringLiteral("Feb 27"));
    // The spring-forward day is 23 hours long and still one bucket.
    const auto shortDay = std::find_if(march.begin(), march.end(), [](const IntervalBucket& b) {
        return b.start.date() == QDate(2025, 3, 30);
    });
    ASSERT_NE(shortDay, march.end());
    EXPECT_EQ(shortDay->start.secsTo(shortDay->end), 23 * 3600);
}

TEST(GraphBucketsTest, SixMonthsAndAYearAreWeeksEndingWithThisWeek)
{
    // These are the first and last minute of one week. Both must end with the bucket that starts
    // on Monday 10 March.
    const QDateTime monday = on(2025, 3, 10, 0, 0), sunday = on(2025, 3, 16, 23, 59);
    for (const auto& [range, weeks] :
         {std::pair{GraphRange::sixMonths, 31}, std::pair{GraphRange::oneYear, 53}}) {
        const auto fromMonday = GraphBuckets::forRange(range, std::nullopt, monday);
        ASSERT_EQ(fromMonday.size(), weeks);
        EXPECT_EQ(fromMonday.last().start, monday);
        EXPECT_EQ(fromMonday.last().label, QStringLiteral("Mar 10"));
        const auto fromSunday = GraphBuckets::forRange(range, std::nullopt, sunday);
        ASSERT_EQ(fromSunday.size(), weeks);
        EXPECT_EQ(fromSunday.last().start.date(), sunday.date().addDays(-6));
        EXPECT_EQ(fromSunday.first().start.date().dayOfWeek(), Qt::Monday);
        expectContiguous(fromSunday, 7);
    }
    // 210 days are 30 weeks, which together with the current week make the 31 buckets above.
    EXPECT_EQ(GraphBuckets::startOf(GraphRange::sixMonths, sunday, std::nullopt).date(),
              QDate(2025, 3, 10).addDays(-210));
}

TEST(GraphBucketsTest, AllTimeUsesDaysUpTo39DaysOfHistoryAndWeeksBeyond)
{
    const QDateTime now = on(2025, 3, 12, 8, 0); // a Wednesday
    // 1 February and 12 March are 39 days apart, and counting both ends gives 40 day buckets.
    const auto days39 = GraphBuckets::forRange(GraphRange::allTime, on(2025, 2, 1, 23, 0), now);
    EXPECT_EQ(days39.size(), 40);
    EXPECT_EQ(days39.first().days(), 1);

    const QDateTime fortyAgo = on(2025, 1, 31, 23, 0); // a Friday
    // 31 January is 40 dates back although just 39 days and 9 hours have passed, so the limit goes
    // by dates and not by elapsed time. The first and last Monday are 42 days apart, hence 6 + 1
    // buckets.
    const auto weeks = GraphBuckets::forRange(GraphRange::allTime, fortyAgo, now);
    ASSERT_FALSE(weeks.isEmpty());
    EXPECT_EQ(weeks.first().start.date(), QDate(2025, 1, 27));
    EXPECT_EQ(weeks.last().start.date(), QDate(2025, 3, 10));
    EXPECT_EQ(weeks.size(), 7);
    // The range starts at midnight of the earliest day, a Friday, and not at the Monday where the
    // first week bucket begins.
    EXPECT_EQ(GraphBuckets::startOf(GraphRange::allTime, now, fortyAgo), QDate(2025, 1, 31).startOfDay());

    for (const std::optional<QDateTime>& earliest :
         {std::optional(on(2025, 3, 12, 7, 0)), std::optional<QDateTime>()}) {
        // History that began today and no history at all both give the single bucket of today.
        const auto one = GraphBuckets::forRange(GraphRange::allTime, earliest, now);
        ASSERT_EQ(one.size(), 1);
        EXPECT_EQ(one[0].label, QStringLiteral("Mar 12"));
    }
}

TEST(GraphBucketsTest, IntervalsIncludeBothEndsAndAreEmptyWhenReversed)
{
    // Dates decide, not hours: the 50 hours between these moments touch four days.
    const auto days = DaysInInterval::between(on(2024, 12, 30, 23, 0), on(2025, 1, 2, 1, 0));
    ASSERT_EQ(days.size(), 4);
    EXPECT_EQ(days[0].label, QStringLiteral("Dec 30"));
    EXPECT_EQ(days[3].label, QStringLiteral("Jan 2"));
    EXPECT_TRUE(DaysInInterval::between(on(2025, 1, 2), on(2025, 1, 1, 23, 59)).isEmpty());

    const auto weeks = WeeksInInterval::between(on(2025, 3, 16), on(2025, 3, 17)); // Sunday to Monday
    ASSERT_EQ(weeks.size(), 2);
    EXPECT_EQ(weeks[0].label, QStringLiteral("Mar 10"));
    EXPECT_EQ(weeks[1].label, QStringLiteral("Mar 17"));
    EXPECT_TRUE(WeeksInInterval::between(on(2025, 3, 17), on(2025, 3, 16)).isEmpty());
    EXPECT_EQ(WeeksInInterval::between(on(2025, 3, 11), on(2025, 3, 16)).size(), 1);

    // The week with the autumn clock change is 7 days and 169 hours; its end is the next Monday's midnight.
    const IntervalBucket autumn = WeeksInInterval::between(on(2025, 10, 27), on(2025, 10, 27)).first();
    EXPECT_EQ(autumn.days(), 7);
    // 26 October is the Sunday with 25 hours and closes this week; the bucket checked above begins
    // a day later.
    const IntervalBucket change = WeeksInInterval::between(on(2025, 10, 26), on(2025, 10, 26)).first();
    EXPECT_EQ(change.start.secsTo(change.end), 7 * 24 * 3600 + 3600);
    EXPECT_TRUE(change.contains(on(2025, 10, 26, 23, 59)));
    // The end is outside the bucket, unlike the inclusive ends of PeriodBoundaries, so neighbours
    // share no moment.
    EXPECT_FALSE(change.contains(change.end));
    EXPECT_TRUE(change.contains(change.start));
}

TEST(GraphBucketsTest, BlankWhereEmptyKeepsValuesOnlyWhereSomethingWasCounted)
{
    // Values and counts are matched by position. The first 0.0 has a count of 0 and goes blank,
    // while the other was counted 3 times and stays a real zero.
    const auto out = GraphBuckets::blankWhereEmpty({0.0, 2.5, 0.0, -1.0}, {0.0, 1.0, 3.0, 1.0});
    EXPECT_EQ(out, (QList<std::optional<double>>{std::nullopt, 2.5, 0.0, -1.0}));
}
