/*
 * Checks the tracker value helpers on values built in place: counting and summing entries of mixed
 * kinds, the duration of a span, and the conversion of enum values to names and back.
 */
#include "data/models/tracker.h"
#include "foundation/errors.h"

#include <gtest/gtest.h>

namespace {

QDateTime at(int h, int m)
{
    return QDateTime(QDate(2025, 3, 12), QTime(h, m));
}

} // namespace

TEST(TrackerValuesTest, CountTakesEveryEntryAndSumOnlyNumbers)
{
    const QList<TrackerEntry> entries{
        {QStringLiteral("a"), at(9, 0), IntValue{2}},
        {QStringLiteral("b"), at(10, 0), DoubleValue{1.5}},
        {QStringLiteral("c"), at(11, 0), IntervalValue{at(11, 0), at(12, 0)}},
        {QStringLiteral("d"), at(12, 0), BoolValue{}},
    };
    // The first three entries are an int, a double and a one-hour span. All three count, but the
    // sum is 2 + 1.5 = 3.5, so the span's length adds nothing.
    EXPECT_EQ(countEntries(entries.first(3)), 3.0);
    EXPECT_DOUBLE_EQ(sumEntries(entries.first(3)), 3.5);
    EXPECT_EQ(countEntries(entries), 4.0);
    // The yes/no entry raises the count to 4 and leaves the sum alone.
    EXPECT_DOUBLE_EQ(sumEntries(entries), 3.5);
    EXPECT_EQ(sumEntries({}), 0.0);
}

TEST(TrackerValuesTest, ASpanHasADurationOnlyOnceItEnds)
{
    const IntervalValue running{at(9, 0), std::nullopt};
    EXPECT_FALSE(running.duration().has_value());
    EXPECT_TRUE(running.isRunning());
    const IntervalValue done{at(9, 0), at(10, 30)};
    EXPECT_EQ(done.duration(), std::chrono::minutes(90));
    EXPECT_FALSE(done.isRunning());
}

TEST(TrackerValuesTest, EnumNamesRoundTripExactlyAndUnknownNamesFail)
{
    for (auto t : {TrackerType::habit, TrackerType::counter, TrackerType::duration, TrackerType::rating,
                   TrackerType::taskCount, TrackerType::measurement, TrackerType::interval})
        EXPECT_EQ(parseTrackerType(trackerTypeName(t)), t);
    for (auto r : {RatingSymbol::star, RatingSymbol::heart, RatingSymbol::dot, RatingSymbol::number})
        EXPECT_EQ(parseRatingSymbol(ratingSymbolName(r)), r);
    EXPECT_EQ(trackerTypeName(TrackerType::taskCount), QStringLiteral("taskCount"));
    // Neither parser forgives a capital, an empty name, a plural or an underscore; each must throw
    // instead of falling back to a default value.
    for (const char* bad : {"Counter", "", "stars", "task_count"}) {
        EXPECT_THROW((void)parseTrackerType(QString::fromLatin1(bad)), FormatError) << bad;
        EXPECT_THROW((void)parseRatingSymbol(QString::fromLatin1(bad)), FormatError) << bad;
    }
}
