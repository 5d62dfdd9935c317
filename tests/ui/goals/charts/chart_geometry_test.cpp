/*
 * Pins down the numbers behind the goal charts and, at the end, the colours painted from them.
 * Many tests push a table of cases through one function. The layout functions build on the smaller
 * ones: a series and a size give an axis, the axis turns values into y positions, and a judgement
 * marks a bar or dot good, bad or neutral. Several tests therefore check a small function first
 * and then that a whole layout agrees with it. The last test hands layout data to the painter and
 * reads pixels back from an image in memory.
 */
#include "ui/goals/charts/chart_geometry.h"
#include "ui/goals/charts/chart_painter.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace chart;

namespace {

// Lets a test write a series as a braced list in which std::nullopt marks a bucket with no value.
// The position in the list is the bucket index that the layouts report.
QList<std::optional<double>> values(std::initializer_list<std::optional<double>> list)
{
    return QList<std::optional<double>>(list);
}

// Counts days from 10 March 2026, so at(1, 0) is both the midnight that closes day 0 and the one
// that opens day 1. The interval cases lean on that double role.
QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 3, 10).addDays(day), QTime(hour, minute));
}

} // namespace

TEST(YAxisTest, NiceIntervalsAndFittedAxes)
{
    struct Case {
        int ticks;
        double low, high;
        YAxis expected;
    };
    // Traced for {5, 0, 11}: 11 / 5 = 2.2 goes up to 5, the next of 1, 2, 5 and 10, and the top
    // goes up to the next multiple, 15. The bottom rounds the other way, so -3 with a step of 2
    // becomes -4.
    const Case cases[] = {
        {5, 0, 3.3, {0, 4, 1}},     // raw step 0.66: the smallest step is 1
        {5, 0, 11, {0, 15, 5}},     // raw step 2.2
        {1, 0, 3.3, {0, 5, 5}},     // the 44-high strip
        {5, 0, 40, {0, 40, 10}},    // raw step 8
        {5, 4, 4, {3, 5, 1}},       // one value widens by 1 each way
        {5, 0, 100, {0, 100, 20}},  // raw step 20 stays 20
        {5, -3, 7, {-4, 8, 2}},     // below zero rounds down
        {5, 0, 26, {0, 30, 10}},    // raw step 5.2
        {5, 0.5, 1.2, {0, 2, 1}},   // fractions still get whole steps
        {5, 70, 73.5, {70, 74, 1}}, // a narrow band away from zero
        {0, 0, 10, {0, 10, 10}},    // no ticks asked counts as one
    };
    for (const Case& c : cases) {
        const YAxis axis = YAxis::fit(c.ticks, c.low, c.high);
        EXPECT_EQ(axis, c.expected) << c.ticks << " ticks over " << c.low << ".." << c.high << " gave "
                                    << axis.min << ".." << axis.max << " by " << axis.interval;
    }
    EXPECT_EQ(YAxis::niceInterval(5, 3.3), 1.0);
    // 1000 / 5 is already a round 200 and stays, while 2600 / 5 = 520 lies past 500 and goes up to
    // 1000.
    EXPECT_EQ(YAxis::niceInterval(5, 1000), 200.0);
    EXPECT_EQ(YAxis::niceInterval(5, 2600), 1000.0);
    EXPECT_EQ((YAxis{0, 15, 5}.ticks()), (QList<double>{0, 5, 10, 15}));
}

TEST(ChartLabelsTest, EveryKthBucketFromTheFirstCarriesALabel)
{
    struct Case {
        int buckets;
        QList<int> labelled;
    };
    // The lists fit a step of the bucket count divided by 6, rounded up: 35 / 6 = 5.8 gives 6 and
    // 53 / 6 = 8.8 gives 9. The last bucket may go without a label, as bucket 34 of 35 does.
    const Case cases[] = {
        {35, {0, 6, 12, 18, 24, 30}}, {31, {0, 6, 12, 18, 24, 30}},
        {53, {0, 9, 18, 27, 36, 45}}, {7, {0, 2, 4, 6}},
        {6, {0, 1, 2, 3, 4, 5}},      {1, {0}},
    };
    for (const Case& c : cases) {
        QList<int> labelled;
        for (int i = 0; i < c.buckets; ++i) {
            if (showsLabel(i, c.buckets))
                labelled << i;
        }
        EXPECT_EQ(labelled, c.labelled) << c.buckets << " buckets";
    }
    // The results fit one tick per 44 of height. A height of 20 would come to none, hence the
    // lower limit of one.
    EXPECT_EQ(targetTicks(220), 5);
    EXPECT_EQ(targetTicks(44), 1);
    EXPECT_EQ(targetTicks(20), 1);
}

TEST(ChartJudgementTest, BarsAgainstTargetAndDirection)
{
    struct Case {
        double value;
        std::optional<double> target;
        std::optional<GraphDirection> direction;
        Judgement expected;
    };
    const Case cases[] = {
        {5, 5, GraphDirection::up, Judgement::good}, // reaching the target is good
        {4, 5, GraphDirection::up, Judgement::bad},
        {5, 5, GraphDirection::down, Judgement::good}, // at most: the target itself is fine
        {6, 5, GraphDirection::down, Judgement::bad},
        {0, 5, GraphDirection::down, Judgement::good},
        {9, std::nullopt, GraphDirection::up, Judgement::neutral},
        {9, 5, std::nullopt, Judgement::neutral},
    };
    for (const Case& c : cases)
        EXPECT_EQ(judgeAgainstTarget(c.value, c.target, c.direction), c.expected) << c.value;

    // The laid-out bars carry the same judgement; a missing value draws no bar.
    const Series series{{}, values({3, std::nullopt, 1, 2}), {}, 2.0};
    // Against the target of 2 the values 3, 1 and 2 come out good, bad and good. A bar keeps the
    // index of its bucket, so the second bar says 2, not 1; without that, anything looked up by
    // index would slip after a gap.
    const BarsLayout layout = layoutBars(series, GraphDirection::up, 400, 220, true);
    ASSERT_EQ(layout.bars.size(), 3);
    EXPECT_EQ(layout.bars[0].judgement, Judgement::good);
    EXPECT_EQ(layout.bars[1].index, 2);
    EXPECT_EQ(layout.bars[1].judgement, Judgement::bad);
    EXPECT_EQ(layout.bars[2].judgement, Judgement::good);
    ASSERT_TRUE(layout.targetY);
    // The target line and the bars share one y mapping, so a bar that just reaches the target ends
    // on the line.
    EXPECT_DOUBLE_EQ(*layout.targetY, layout.plot.y(2.0));
    EXPECT_DOUBLE_EQ(layout.bars[0].rect.bottom(), layout.plot.y(0.0));
}

TEST(ChartJudgementTest, BarAxisRunsFromZeroAndAllZerosGiveZeroToOne)
{
    // A range of 0..0 is a single value, which YAxis::fit would widen by 1 each way to -1..1. Bars
    // start at zero, so this case needs its own answer, and a series without values gets the same
    // one.
    EXPECT_EQ(barAxis(values({0, 0, 0}), 220), (YAxis{0, 1, 1}));
    EXPECT_EQ(barAxis(values({std::nullopt}), 220), (YAxis{0, 1, 1}));
    // A tenth of headroom goes on the highest bar before fitting: 4 becomes 4.4, 4.4 / 5 = 0.88
    // gives steps of 1, and the top lands on 5. Without it the axis would stop at 4, level with
    // the bar.
    EXPECT_EQ(barAxis(values({4, 1}), 220), (YAxis{0, 5, 1}));     // 4.4 on whole steps
    EXPECT_EQ(barAxis(values({30, 12}), 220), (YAxis{0, 40, 10})); // 33 by tens
    EXPECT_EQ(barAxis(values({3}), 44), (YAxis{0, 5, 5}));         // one tick on the strip

    const BarsLayout zeros =
        layoutBars(Series{{}, values({0, 0}), {}, std::nullopt}, GraphDirection::up, 400, 220, true);
    EXPECT_EQ(zeros.plot.axis, (YAxis{0, 1, 1}));
    for (const Bar& bar : zeros.bars)
        EXPECT_EQ(bar.rect.height(), 0.0);

    EXPECT_EQ(barWidth(0, 35), 12.0);         // unbounded
    EXPECT_EQ(barWidth(1000, 5), 12.0);       // capped
    EXPECT_EQ(barWidth(100, 365), 1.5);       // floored
    // This gives 10 per bucket and 7 after the factor, between the limits of 1.5 and 12, so
    // neither limit hides the formula.
    EXPECT_DOUBLE_EQ(barWidth(386, 35), 7.0); // (386 - 36) / 35 x 0.7
}

TEST(ChartJudgementTest, RingDotsAgainstTheAverageOrMovingTowardsTheTarget)
{
    struct Case {
        double reading, average;
        std::optional<double> target;
        GraphDirection direction;
        Judgement expected;
    };
    // Without a target the average is the yardstick and the direction decides. With one the
    // direction is ignored: 76 is good under "down" because it lies between 70 and 80.
    const Case cases[] = {
        {72, 70, std::nullopt, GraphDirection::up, Judgement::good},
        {70, 70, std::nullopt, GraphDirection::up, Judgement::good},
        {68, 70, std::nullopt, GraphDirection::up, Judgement::bad},
        {68, 70, std::nullopt, GraphDirection::down, Judgement::good},
        {72, 70, std::nullopt, GraphDirection::down, Judgement::bad},
        // With a target: between the average and the target, both included, whatever the direction.
        {68, 70, 65.0, GraphDirection::up, Judgement::good},
        {65, 70, 65.0, GraphDirection::up, Judgement::good},
        {64, 70, 65.0, GraphDirection::down, Judgement::bad}, // past the target
        {71, 70, 65.0, GraphDirection::down, Judgement::bad}, // away from it
        {76, 70, 80.0, GraphDirection::down, Judgement::good},
    };
    for (const Case& c : cases)
        EXPECT_EQ(judgeReading(c.reading, c.average, c.target, c.direction), c.expected)
            << c.reading << " against " << c.average;

    // Only buckets with both a reading and an average get a ring.
    const Series series{
        {}, values({70, std::nullopt, 69, 71}), values({70, 70, std::nullopt, 70}), std::nullopt};
    // Bucket 1 has no reading and bucket 2 no average, which leaves rings for 0 and 3. In bucket 3
    // a reading of 71 over an average of 70 is bad because the direction is down.
    const LineLayout layout = layoutLetsGetThere(series, GraphDirection::down, 400, 220);
    ASSERT_EQ(layout.dots.size(), 2);
    EXPECT_EQ(layout.dots[0].index, 0);
    EXPECT_EQ(layout.dots[1].index, 3);
    EXPECT_EQ(layout.dots[1].judgement, Judgement::bad);
    // Runs follow the averages, so the missing reading in bucket 1 breaks nothing. Buckets 0 and 1
    // form the first run and bucket 3 alone the second.
    EXPECT_EQ(layout.runs.size(), 2); // the missing average breaks the curve
}

TEST(ChartTargetLineTest, FarTargetIsLeftOutAndDoesNotStretchTheAxis)
{
    const auto averages = values({80, 79, 78.5, 78});
    struct Case {
        std::optional<double> target;
        bool shown;
    };
    const Case cases[] = {
        {50, false},  // far below the averages
        {200, false}, // far above
        {72, true},   // within 10 % under the lowest average (70.2)
        {85.8, true}, // within 10 % over the highest average (88)
        {88.5, false}, {std::nullopt, false},
    };
    for (const Case& c : cases) {
        // The lowest reading, 77, plays no part in whether the line shows, which depends on the
        // averages, but it does count towards the axis.
        const Series series{{}, values({80, 78, 79, 77}), averages, c.target};
        EXPECT_EQ(targetLineShown(c.target, averages), c.shown) << c.target.value_or(-1);
        const YAxis axis = letsGetThereAxis(series);
        const LineLayout layout = layoutLetsGetThere(series, GraphDirection::down, 400, 220);
        EXPECT_EQ(layout.targetY.has_value(), c.shown);
        if (c.shown) {
            // A target that is shown has to lie inside the axis, or its line would fall outside
            // the plot: 72 pulls the bottom down from 77.
            EXPECT_LE(axis.min, *c.target);
            EXPECT_GE(axis.max, *c.target);
        } else {
            // Readings and averages together span 77..80 and a height of 220 asks for 5 ticks, so
            // this is the axis of the data alone.
            EXPECT_EQ(axis, YAxis::fit(5, 77, 80)) << "stretched to " << c.target.value_or(-1);
        }
    }
    // No averages at all: nothing to compare with, so no line.
    EXPECT_FALSE(targetLineShown(70, values({std::nullopt, std::nullopt})));
}

TEST(ChartCurveTest, MovingAverageCurveNeverOvershootsItsPoints)
{
    // The points hold a dip, a small wiggle, a steep climb, a level stretch and a steep fall, the
    // shapes where a smooth curve tends to swing past its points.
    const QList<QPointF> points{{0, 100}, {10, 40}, {20, 45}, {30, 44}, {40, 120}, {50, 120}, {60, 10}};
    const LineRun run = monotoneCurve(points);
    // A piece stores two control points and its end. Its start is the end of the piece before, or
    // run.from for the first, which is why the loop carries `from` along.
    ASSERT_EQ(run.pieces.size(), points.size() - 1);
    QPointF from = run.from;
    for (qsizetype k = 0; k < run.pieces.size(); ++k) {
        const CurvePiece& piece = run.pieces[k];
        EXPECT_EQ(piece.to, points[k + 1]);
        const double low = std::min(from.y(), piece.to.y());
        const double high = std::max(from.y(), piece.to.y());
        // Evaluates the cubic Bézier at 21 places, both ends included. Each y has to stay between
        // the two ends of its piece, with 1e-9 allowed for rounding.
        for (int s = 0; s <= 20; ++s) {
            const double t = s / 20.0;
            const double u = 1 - t;
            const double y = u * u * u * from.y() + 3 * u * u * t * piece.control1.y() +
                             3 * u * t * t * piece.control2.y() + t * t * t * piece.to.y();
            EXPECT_GE(y, low - 1e-9) << "piece " << k << " at " << t;
            EXPECT_LE(y, high + 1e-9) << "piece " << k << " at " << t;
        }
        from = piece.to;
    }
    // A flat stretch stays flat (no bulge between equal points).
    EXPECT_DOUBLE_EQ(run.pieces[4].control1.y(), 120);
    // Piece 4 joins two points at 120. The curve climbs into it from 44 and leaves it for 10, so
    // control points taken from the neighbours' slopes would bend the level stretch.
    EXPECT_DOUBLE_EQ(run.pieces[4].control2.y(), 120);
}

TEST(ChartLineTest, IncrementLineBreaksAtMissingValuesAndWidensItsRange)
{
    const Series series{{}, values({10, std::nullopt, 30, 20}), {}, 25.0};
    // The axis checked below comes from 10..30 widened to 8..32: 24 / 5 = 4.8 goes up to a step of
    // 5, and the ends move out to 5 and 35. The target of 25 lies inside and changes nothing.
    const LineLayout layout = layoutIncrementLine(series, GraphDirection::up, 400, 220);
    ASSERT_EQ(layout.runs.size(), 2);
    // The value before the gap has no neighbour to join, so its run has a start and no pieces, yet
    // it still gets a dot.
    EXPECT_TRUE(layout.runs[0].pieces.isEmpty());
    EXPECT_EQ(layout.runs[1].pieces.size(), 1);
    ASSERT_EQ(layout.dots.size(), 3);
    EXPECT_EQ(layout.dots[0].judgement, Judgement::bad);
    EXPECT_EQ(layout.dots[1].judgement, Judgement::good);
    // 10..30 widened by 2 each way, then whole steps of 5.
    EXPECT_EQ(layout.plot.axis, (YAxis{5, 35, 5}));
    EXPECT_EQ(incrementAxis(values({std::nullopt}), std::nullopt), (YAxis{0, 1, 1}));
    // A target counts towards the range even without values. Being a single value, it is widened
    // by 1 each way.
    EXPECT_EQ(incrementAxis(values({}), 40.0), (YAxis{39, 41, 1}));
}

TEST(IntervalGeometryTest, SegmentBoxes)
{
    struct Case {
        const char* name;
        Segment segment;
        double top, height;
        double fill, border;
        Judgement judgement;
    };
    // A day is 260 high, so an hour is 260 / 24 = 10.83: 22:00 lies at 238.33 and the two hours to
    // midnight take 21.67. That end has to count as 24:00, since 00:00 would put it above the
    // start. 23:59 lies at 259.82, so its box, raised to the least height of 2, moves up to 258 to
    // end at 260. The last two members of a segment are the running flag and the verdict, where
    // none means neutral.
    const Case cases[] = {
        {"ends at midnight: fills its day",
         {at(0, 22), at(1, 0), false, true},
         238.33,
         21.67,
         0.18,
         1.0,
         Judgement::good},
        {"starts at midnight", {at(1, 0), at(1, 6), false, false}, 0, 65, 0.18, 1.0, Judgement::bad},
        {"running is lighter",
         {at(0, 12), at(0, 18), true, std::nullopt},
         130,
         65,
         0.08,
         0.6,
         Judgement::neutral},
        {"a minute is 2 high",
         {at(0, 12), at(0, 12, 1), false, std::nullopt},
         130,
         2,
         0.18,
         1.0,
         Judgement::neutral},
        {"an empty span is 2 high",
         {at(0, 6), at(0, 6), false, std::nullopt},
         65,
         2,
         0.18,
         1.0,
         Judgement::neutral},
        {"the last minute stays inside",
         {at(0, 23, 59), at(1, 0), false, std::nullopt},
         258,
         2,
         0.18,
         1.0,
         Judgement::neutral},
        {"a whole day", {at(0, 0), at(1, 0), false, std::nullopt}, 0, 260, 0.18, 1.0, Judgement::neutral},
    };
    for (const Case& c : cases) {
        const SegmentBox box = segmentBox(c.segment);
        EXPECT_NEAR(box.top, c.top, 0.01) << c.name;
        EXPECT_NEAR(box.height, c.height, 0.01) << c.name;
        EXPECT_EQ(box.fillOpacity, c.fill) << c.name;
        EXPECT_EQ(box.borderOpacity, c.border) << c.name;
        EXPECT_EQ(box.judgement, c.judgement) << c.name;
        EXPECT_LE(box.top + box.height, kColumnHeight + 1e-9) << c.name;
    }
    EXPECT_EQ(hourLabel(0), QStringLiteral("00:00"));
    EXPECT_EQ(hourLabel(24), QStringLiteral("24:00"));
    EXPECT_DOUBLE_EQ(hourLabelTop(6), 58);
    // A column takes 32: 64 / 32 = 2 is the first in view, and the right edge at 164 / 32 = 5.1
    // reaches into column 5. The end is exclusive, hence 6, and is capped at the number of
    // columns.
    EXPECT_EQ(visibleColumns(64, 64 + 100, 1000), (std::pair<int, int>{2, 6}));
    EXPECT_EQ(visibleColumns(0, 1000, 3), (std::pair<int, int>{0, 3}));
    // Day labels step over the columns in view: 35 days in a wide view as 35 buckets, three years
    // in the same view as the 31 columns it shows, two days as two.
    EXPECT_EQ(dayLabelStep(35, 35 * 32), 6);
    // Stepping by all the days, 1096 / 6, would set labels 183 columns apart, and most views would
    // show none.
    EXPECT_EQ(dayLabelStep(1096, 1000), 6);
    EXPECT_EQ(dayLabelStep(2, 1000), 1);
}

TEST(ChartTooltipTest, TextsOfBucketsAndValues)
{
    EXPECT_EQ(formatValue(3), QStringLiteral("3"));
    EXPECT_EQ(formatValue(0), QStringLiteral("0"));
    EXPECT_EQ(formatValue(2.46), QStringLiteral("2.5"));
    EXPECT_EQ(formatValue(-1.5), QStringLiteral("-1.5"));

    const Series series{{QStringLiteral("Mar 2"), QStringLiteral("Mar 9")},
                        values({71.26, std::nullopt}),
                        values({70, 70.5}),
                        std::nullopt};
    const TooltipText both = readingTooltip(series, 0);
    EXPECT_EQ(both.header, QStringLiteral("Mar 2"));
    EXPECT_EQ(both.lines, (QStringList{QStringLiteral("Reading 71.3"), QStringLiteral("Average 70")}));
    EXPECT_EQ(readingTooltip(series, 1).lines, QStringList{QStringLiteral("Average 70.5")});
    // This tooltip looks at the value alone, so bucket 1 gets no text although it has an average.
    EXPECT_TRUE(valueTooltip(series, 1).isEmpty());
    EXPECT_EQ(segmentText({at(0, 22, 30), at(1, 0), false, std::nullopt}), QStringLiteral("22:30 – 24:00"));
    // The end of a running span is left out of the text, even though 23:00 is given here.
    EXPECT_EQ(segmentText({at(0, 22, 30), at(0, 23), true, std::nullopt}), QStringLiteral("since 22:30"));
}

// The painter draws what the layout says: a judged bar in its colour, a running span lighter.
TEST(ChartPainterTest, DrawsBarsAndSpansInTheirJudgedColours)
{
    const ChartColors colors = defaultChartColors();
    QImage image(400, 220, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels. The white ground also gives translucent fills a known
    // colour to blend with.
    image.fill(Qt::white);
    const Series series{{}, values({4, 1}), {}, 2.0};
    const BarsLayout layout = layoutBars(series, GraphDirection::up, 400, 220, true);
    {
        // The inner block destroys the painter, which ends painting before the image is read.
        QPainter painter(&image);
        chart_painter::paintBars(painter, layout, series.labels, true, colors, QFont());
    }
    // Probes a quarter of the way down because the middle of the bar of 4 lies at the value 2,
    // right where the target line runs.
    auto inside = [](const QRectF& r) { return QPointF(r.center().x(), r.top() + r.height() / 4); };
    const QPointF good = inside(layout.bars[0].rect);
    const QPointF bad = inside(layout.bars[1].rect);
    EXPECT_EQ(image.pixelColor(good.toPoint()), colors.good);
    EXPECT_EQ(image.pixelColor(bad.toPoint()), colors.bad);

    QImage columns(200, 296, QImage::Format_ARGB32_Premultiplied);
    columns.fill(Qt::white);
    // Both days hold the same half-day span and differ just in the running flag, so a difference
    // in colour comes from that flag.
    IntervalChartData data{
        {QStringLiteral("Mar 10"), QStringLiteral("Mar 11")},
        {{{at(0, 0), at(0, 12), false, std::nullopt}}, {{at(1, 0), at(1, 12), true, std::nullopt}}}};
    {
        QPainter painter(&columns);
        chart_painter::paintDayColumns(painter, data, 0, 2, 0, 1, colors, QFont());
    }
    const QColor finished = columns.pixelColor(QPoint(int(columnX(0) + 14), 60));
    const QColor running = columns.pixelColor(QPoint(int(columnX(1) + 14), 60));
    EXPECT_GT(running.lightness(), finished.lightness());
    EXPECT_EQ(columns.pixelColor(QPoint(int(columnX(0) + 14), 200)),
              columns.pixelColor(QPoint(int(columnX(1) + 14), 200))); // the empty afternoon
}
