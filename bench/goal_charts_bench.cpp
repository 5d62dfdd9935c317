// Drawing the goal charts: the layout of a chart and its painting into an image of a wide window's
// chart size, for a year of daily buckets and for "All" over three years of daily entries (weekly
// buckets, computed from the entries each time). A frame at 60 Hz has 16.7 ms.

#include "domain/graphs/graph_buckets.h"
#include "domain/graphs/interval_day_stats.h"
#include "domain/graphs/moving_average.h"
#include "domain/graphs/per_bucket.h"
#include "ui/goals/charts/chart_geometry.h"
#include "ui/goals/charts/chart_items.h"
#include "ui/goals/charts/chart_painter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr int kWidth = 1248; // the chart's width in a 1280-wide window
// The fixed end of all the data, so every run charts the same days. It is the date yearOfDays ends
// on: 2025-03-12 plus 364 days is 2026-03-11.
const QDateTime kNow(QDate(2026, 3, 11), QTime(21, 0));

// Makes one entry per day, ending on kNow's date. The loop counts d down, so the list runs oldest
// first, and callers rely on this when they take entries.first() as the start of the range. For
// 1095 days, d starts at 1094, which is 2023-03-13.
QList<TrackerEntry> dailyEntries(int days, bool spans)
{
    QList<TrackerEntry> entries;
    entries.reserve(days);
    for (int d = days - 1; d >= 0; --d) {
        const QDate date = kNow.date().addDays(-d);
        TrackerEntry entry;
        entry.id = QString::number(d);
        if (spans) {
            // The span begins on the evening before its date, so each one crosses midnight. The
            // remainders keep the minutes valid: starts run from 22:30 to 22:58, ends from 06:15
            // to 06:45. For d = 0 that is 22:30 to 06:45, or 8 h 15 min.
            const QDateTime start(date.addDays(-1), QTime(22, 30 + d % 29));
            entry.timestamp = start;
            entry.value = IntervalValue{start, QDateTime(date, QTime(6, 45 - d % 31))};
        } else {
            // Hours stay between 8 and 19, so today's reading (d = 0, at 08:00) lies before kNow.
            entry.timestamp = QDateTime(date, QTime(8 + d % 12, 0));
            // A sawtooth of 17 days on a slow drift. The oldest of 1095 readings (d = 1094,
            // remainder 6) is 70 + 1.8 - 2.188 = 69.612, and today's is 70.0.
            entry.value = DoubleValue{70.0 + (d % 17) * 0.3 - d * 0.002};
        }
        entries << entry;
    }
    return entries;
}

// Builds a year of day buckets directly, without entries, so the benchmarks using it time no
// bucketing. Labels and values are filled in step: index i is the same day in both.
chart::Series yearOfDays()
{
    chart::Series series;
    for (int i = 0; i < 365; ++i) {
        series.labels << QDate(2025, 3, 12).addDays(i).toString(QStringLiteral("MMM d"));
        // Every ninth day has no value, the first one included, which leaves 41 gaps among the 365
        // days for the layouts to deal with. The others step from 70.0 to 74.8, so the target of
        // 72.0 lies inside their range.
        series.values << (i % 9 == 0 ? std::nullopt : std::optional<double>(70.0 + (i % 13) * 0.4));
    }
    series.averages = MovingAverage::calculate(series.values);
    series.target = 72.0;
    return series;
}

// "All" from three years of readings: weekly buckets, last reading and moving average per bucket.
chart::Series allTimeReadings(const QList<TrackerEntry>& entries)
{
    // Needs a non-empty list with the oldest entry first, since first() sets where the range
    // begins.
    const QList<IntervalBucket> buckets =
        GraphBuckets::forRange(GraphRange::allTime, entries.first().timestamp, kNow);
    chart::Series series;
    series.values = PerBucket(entries, buckets).last();
    series.averages = MovingAverage::calculate(series.values);
    // One label per bucket, in bucket order, so that labels match the values by index.
    for (const IntervalBucket& bucket : buckets)
        series.labels << bucket.label;
    series.target = 69.0;
    return series;
}

QImage chartImage(int height)
{
    // The premultiplied format is one that QPainter's raster engine draws to quickly. A new QImage
    // has undefined pixels, hence the fill that follows.
    QImage image(kWidth, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void BM_Layout_LetsGetThere_365(benchmark::State& state)
{
    const chart::Series series = yearOfDays();
    // Uses the same series, direction and size as BM_Paint_LetsGetThere_365, so subtracting this
    // time from that one leaves roughly the cost of clearing and painting.
    for (auto _ : state)
        benchmark::DoNotOptimize(chart::layoutLetsGetThere(series, GraphDirection::down, kWidth, 220));
}

void BM_Paint_Bars_365(benchmark::State& state)
{
    const chart::Series series = yearOfDays();
    QImage image = chartImage(220);
    const ChartColors colors = defaultChartColors();
    const QFont font = ChartPlotItem::labelFont();
    for (auto _ : state) {
        // Clearing is part of the timed frame. Without it, each iteration would blend over the
        // previous picture.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        const chart::BarsLayout layout = chart::layoutBars(series, GraphDirection::up, kWidth, 220, true);
        chart_painter::paintBars(painter, layout, series.labels, true, colors, font);
    }
}

// Times both parts of this chart as one frame: the line image, 220 high, and a strip of bars, 44
// high, below the same labels.
void BM_Paint_IncrementChart_365(benchmark::State& state)
{
    const chart::Series series = yearOfDays();
    // The strip shares the line's labels but has neither averages nor a target. Its values are
    // then filled with the repeating counts 0, 1, 2, 3, one for each of the 365 labels.
    chart::Series counts{series.labels, {}, {}, std::nullopt};
    for (int i = 0; i < 365; ++i)
        counts.values << double(i % 4);
    QImage line = chartImage(220);
    QImage strip = chartImage(44);
    const ChartColors colors = defaultChartColors();
    const QFont font = ChartPlotItem::labelFont();
    for (auto _ : state) {
        line.fill(Qt::transparent);
        strip.fill(Qt::transparent);
        {
            // This scope ends the first painter before the strip's painter begins, and lets both
            // parts use the same local names.
            QPainter painter(&line);
            const chart::LineLayout layout =
                chart::layoutIncrementLine(series, GraphDirection::up, kWidth, 220);
            chart_painter::paintIncrementLine(painter, layout, series.labels, true, colors, font);
        }
        QPainter painter(&strip);
        const chart::BarsLayout layout = chart::layoutBars(counts, GraphDirection::up, kWidth, 44, false);
        chart_painter::paintBars(painter, layout, counts.labels, false, colors, font);
    }
}

void BM_Paint_LetsGetThere_365(benchmark::State& state)
{
    const chart::Series series = yearOfDays();
    QImage image = chartImage(220);
    const ChartColors colors = defaultChartColors();
    const QFont font = ChartPlotItem::labelFont();
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        const chart::LineLayout layout = chart::layoutLetsGetThere(series, GraphDirection::down, kWidth, 220);
        chart_painter::paintLetsGetThere(painter, layout, series.labels, colors, font);
    }
}

// From three years of daily readings to the painted "All" chart.
void BM_DataLayoutPaint_LetsGetThere_AllThreeYears(benchmark::State& state)
{
    const QList<TrackerEntry> entries = dailyEntries(3 * 365, false);
    QImage image = chartImage(220);
    const ChartColors colors = defaultChartColors();
    const QFont font = ChartPlotItem::labelFont();
    for (auto _ : state) {
        // Bucketing, last readings and averages are recomputed in every iteration; only the
        // entries are prepared outside the timing.
        const chart::Series series = allTimeReadings(entries);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        const chart::LineLayout layout = chart::layoutLetsGetThere(series, GraphDirection::down, kWidth, 220);
        chart_painter::paintLetsGetThere(painter, layout, series.labels, colors, font);
    }
}

// From three years of nightly spans to the painted visible stretch of the "All" day columns.
void BM_DataLayoutPaint_IntervalColumns_AllThreeYears(benchmark::State& state)
{
    const QList<TrackerEntry> entries = dailyEntries(3 * 365, true);
    QImage image = chartImage(296);
    const ChartColors colors = defaultChartColors();
    const QFont font = ChartPlotItem::labelFont();
    for (auto _ : state) {
        // The first entry's timestamp is the evening before its date, so the range is opened from
        // that evening rather than from the morning the span ends.
        const QList<IntervalBucket> days = DaysInInterval::between(
            GraphBuckets::startOf(GraphRange::allTime, kNow, entries.first().timestamp), kNow);
        IntervalChartData data;
        for (const IntervalBucket& day : days)
            data.labels << day.label;
        data.segmentsPerDay = IntervalDayStats(entries, days, kNow).segmentsPerDay(8.0);
        // Scrolls to the newest days, at the right end. The visible stretch is 1248 - 36 = 1212
        // wide: columns 5000 wide in total would give an offset of 3788. The lower bound of 0
        // covers columns that fit without scrolling.
        const double contentX = std::max(0.0, chart::columnsWidth(int(days.size())) - (kWidth - 36));
        // Only the columns inside the visible stretch are painted, although the segments above
        // were computed for all days.
        const auto [first, last] = chart::visibleColumns(contentX, contentX + kWidth - 36, int(days.size()));
        image.fill(Qt::transparent);
        QPainter painter(&image);
        chart_painter::paintDayColumns(painter, data, first, last, contentX,
                                       chart::dayLabelStep(int(days.size()), kWidth - 36), colors, font);
        // Set inside the loop because days exists only there; each iteration writes the same
        // number.
        state.counters["days"] = double(days.size());
    }
}

// Painting only: the visible columns of the same chart.
void BM_Paint_IntervalColumns_Visible(benchmark::State& state)
{
    // Everything up to contentX is prepared once, so the difference from the benchmark above is
    // mainly the cost of making the days, labels and segments.
    const QList<TrackerEntry> entries = dailyEntries(3 * 365, true);
    const QList<IntervalBucket> days = DaysInInterval::between(
        GraphBuckets::startOf(GraphRange::allTime, kNow, entries.first().timestamp), kNow);
    IntervalChartData data;
    for (const IntervalBucket& day : days)
        data.labels << day.label;
    data.segmentsPerDay = IntervalDayStats(entries, days, kNow).segmentsPerDay(8.0);
    QImage image = chartImage(296);
    const ChartColors colors = defaultChartColors();
    const QFont font = ChartPlotItem::labelFont();
    const double contentX = std::max(0.0, chart::columnsWidth(int(days.size())) - (kWidth - 36));
    for (auto _ : state) {
        // Finding the visible columns and the label step stays in the timed loop, as both belong
        // to drawing a scrolled frame.
        const auto [first, last] = chart::visibleColumns(contentX, contentX + kWidth - 36, int(days.size()));
        image.fill(Qt::transparent);
        QPainter painter(&image);
        chart_painter::paintDayColumns(painter, data, first, last, contentX,
                                       chart::dayLabelStep(int(days.size()), kWidth - 36), colors, font);
    }
}

} // namespace

// In this unit a whole 60 Hz frame is about 16,700.
BENCHMARK(BM_Layout_LetsGetThere_365)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Paint_Bars_365)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Paint_IncrementChart_365)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Paint_LetsGetThere_365)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DataLayoutPaint_LetsGetThere_AllThreeYears)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DataLayoutPaint_IntervalColumns_AllThreeYears)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Paint_IntervalColumns_Visible)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // Must come before the application object, whose constructor loads the platform plugin.
    // Painting text needs a QGuiApplication even though no window is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
