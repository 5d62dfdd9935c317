/*
 * Turns chart series, day segments and a drawing size into axes, rectangles, curves, colour
 * judgements and tooltip texts. The three layout functions for series share one path: count the
 * buckets, cut out the plot rectangle, fit the axis, then place each value through the resulting
 * Plot. Everything is computed from the arguments, with no state kept between calls. A missing
 * value is an empty optional and leaves a gap, never a zero. Pixel y grows downwards, so larger
 * values get smaller y.
 */
#include "ui/goals/charts/chart_geometry.h"

#include "foundation/translated_texts.h"

#include <QTime>
#include <algorithm>
#include <cmath>

// Splits the raw step into a power of ten and a factor, and rounds the factor up to 1, 2, 5 or 10.
// A span of 230 over 5 ticks gives raw 46, so 10 times 4.6, which becomes 50.
double YAxis::niceInterval(int targetTicks, double span)
{
    const double raw = span / std::max(targetTicks, 1);
    // Written as a negation so that a NaN also ends here with 1 instead of reaching the logarithm.
    if (!(raw > 1.0))
        return 1.0;
    const double mag = std::pow(10.0, std::floor(std::log10(raw)));
    const double r = raw / mag;
    double step = 1.0;
    if (r > 5.0)
        step = 10.0;
    else if (r > 2.0)
        step = 5.0;
    else if (r > 1.0)
        step = 2.0;
    return std::max(1.0, mag * step);
}

YAxis YAxis::fit(int targetTicks, double low, double high)
{
    // Without this a single whole value such as 4 would give an axis from 4 to 4, with no span to
    // map values into. It becomes 3 to 5.
    if (low == high) {
        low -= 1.0;
        high += 1.0;
    }
    const double interval = niceInterval(targetTicks, high - low);
    // Both ends move out to multiples of the interval. For 3 to 47 with 5 ticks the interval is 10
    // and the axis 0 to 50, so six lines show: the tick count is an aim, not a limit.
    return YAxis{std::floor(low / interval) * interval, std::ceil(high / interval) * interval, interval};
}

QList<double> YAxis::ticks() const
{
    QList<double> values;
    // Guards the division below against a zero interval.
    if (!(interval > 0.0))
        return values;
    // Counted in steps so that rounding never adds or drops the top line.
    const auto steps = static_cast<qsizetype>(std::llround((max - min) / interval));
    values.reserve(steps + 1);
    // Each value is computed from min rather than added to the previous one, so rounding errors do
    // not pile up. 0 to 50 by 10 is 5 steps and 6 values, hence the inclusive end.
    for (qsizetype i = 0; i <= steps; ++i)
        values << min + static_cast<double>(i) * interval;
    return values;
}

namespace chart {

namespace {

std::optional<double> at(const QList<std::optional<double>>& list, int index)
{
    // The lists of a series may differ in length, so an index past the end counts as a missing
    // value. layoutLetsGetThere relies on this.
    return index >= 0 && index < list.size() ? list[index] : std::nullopt;
}

std::optional<QString> labelAt(const Series& series, int index)
{
    return index >= 0 && index < series.labels.size() ? series.labels[index] : std::nullopt;
}

// The Hermite tangent of a monotone curve at an inner point (Steffen): zero at a local extreme,
// otherwise at most twice the smaller neighbouring slope, which keeps each piece between its points.
double innerTangent(double hBefore, double hAfter, double dBefore, double dAfter)
{
    // Slopes of opposite sign, or a flat one, mean the point is a peak, a dip or the edge of a
    // level stretch.
    if (dBefore * dAfter <= 0.0)
        return 0.0;
    // The mean of both slopes, each weighted by the width of the other piece. With equal widths,
    // slopes 2 and 3 give 2.5, which is kept; slopes 1 and 4 also give 2.5, but the limit of twice
    // the smaller slope cuts it to 2.
    const double p = (dBefore * hAfter + dAfter * hBefore) / (hBefore + hAfter);
    const double sign = dBefore > 0.0 ? 1.0 : -1.0;
    return sign * std::min({std::abs(dBefore), std::abs(dAfter), 0.5 * std::abs(p)}) * 2.0;
}

std::optional<double> targetPixel(const Plot& plot, std::optional<double> target)
{
    if (!target)
        return std::nullopt;
    return plot.y(*target);
}

} // namespace

int targetTicks(double height)
{
    return std::max(1, static_cast<int>(std::floor(height / 44.0)));
}

int labelStep(int buckets)
{
    // Division rounded up, so at most six labels show: 30 buckets give step 5 and labels at 0, 5
    // up to 25. The result is at least 1, which showsLabel needs for its modulo.
    return buckets > 6 ? (buckets + 5) / 6 : 1;
}

bool showsLabel(int index, int buckets)
{
    return index >= 0 && index % labelStep(buckets) == 0;
}

QString formatValue(double value)
{
    if (value == std::floor(value))
        return QString::number(value, 'f', 0);
    return QString::number(value, 'f', 1);
}

Judgement judgeAgainstTarget(double value, std::optional<double> target,
                             std::optional<GraphDirection> direction)
{
    if (!target || !direction)
        return Judgement::neutral;
    // Hitting the target exactly is good in both directions.
    const bool good = *direction == GraphDirection::up ? value >= *target : value <= *target;
    return good ? Judgement::good : Judgement::bad;
}

Judgement judgeReading(double reading, double average, std::optional<double> target, GraphDirection direction)
{
    bool good = false;
    // With a target the direction is not consulted. For average 80 and target 75 a reading of 77
    // is good, and 74 is bad because it went past the target. Taking min and max lets the target
    // lie on either side.
    if (target)
        good = std::min(average, *target) <= reading && reading <= std::max(average, *target);
    else
        good = direction == GraphDirection::up ? reading >= average : reading <= average;
    return good ? Judgement::good : Judgement::bad;
}

double Plot::y(double value) const
{
    const double span = axis.max - axis.min;
    // An axis without span puts everything on the bottom line instead of dividing by zero.
    if (!(span > 0.0))
        return rect.bottom();
    return rect.bottom() - (value - axis.min) / span * rect.height();
}

int Plot::indexAt(double px) const
{
    // The right edge is outside the plot. A plot of zero width has no inside, so slotWidth() is
    // never a zero divisor below.
    if (buckets <= 0 || px < rect.left() || px >= rect.right())
        return -1;
    return std::clamp(static_cast<int>((px - rect.left()) / slotWidth()), 0, buckets - 1);
}

QRectF plotRect(double width, double height, bool bottomLabels)
{
    // Without bucket labels, room for the lowest axis label still.
    const double bottom = bottomLabels ? kBottomMargin : 6.0;
    // The top padding is given up when the chart is too low for it: with bottom labels it needs a
    // height above 44, without them above 22.
    const double top = height > 2 * kTopPadding + bottom ? kTopPadding : 0.0;
    return QRectF(kLeftMargin, top, std::max(0.0, width - kLeftMargin - kRightPadding),
                  std::max(0.0, height - top - bottom));
}

int bucketCount(const Series& series)
{
    return static_cast<int>(std::max({series.labels.size(), series.values.size(), series.averages.size()}));
}

double barWidth(double width, int buckets)
{
    // Also catches NaN, because the comparison is negated.
    if (!(width > 0.0))
        return 12.0;
    // The bar takes 70 % of its share of the width, within 1.5 to 12. Width 336 over 30 buckets
    // gives 300 / 30 * 0.7 = 7.
    return std::clamp((width - kLeftMargin) / std::max(buckets, 1) * 0.7, 1.5, 12.0);
}

YAxis barAxis(const QList<std::optional<double>>& values, double height)
{
    double top = 0.0;
    for (const auto& value : values) {
        if (value)
            top = std::max(top, *value);
    }
    // A largest value of 50 in a chart 220 high asks for 0 to 55 with 5 ticks; the step becomes 20
    // and the axis ends at 60.
    return YAxis::fit(targetTicks(height), 0.0, top > 0.0 ? top * 1.1 : 1.0);
}

BarsLayout layoutBars(const Series& series, std::optional<GraphDirection> direction, double width,
                      double height, bool bottomLabels)
{
    BarsLayout layout;
    const int n = static_cast<int>(std::max(series.labels.size(), series.values.size()));
    layout.plot = Plot{plotRect(width, height, bottomLabels), n, barAxis(series.values, height)};
    layout.barWidth = barWidth(width, n);
    layout.cornerRadius = std::min(layout.barWidth / 2.0, 3.0);
    layout.bars.reserve(series.values.size());
    const double zero = layout.plot.y(0.0);
    for (int i = 0; i < series.values.size(); ++i) {
        // A skipped bucket keeps its slot empty. The bar stores its bucket index because its
        // position in the list may differ from it.
        if (!series.values[i])
            continue;
        const double value = *series.values[i];
        const double top = layout.plot.y(value);
        const double cx = layout.plot.x(i);
        // The rectangle spans from the zero line to the value; min and abs keep its height from
        // turning negative whichever of the two is higher.
        layout.bars << Bar{
            i, QRectF(cx - layout.barWidth / 2.0, std::min(top, zero), layout.barWidth, std::abs(zero - top)),
            value, judgeAgainstTarget(value, series.target, direction)};
    }
    // barAxis does not look at the target, so a target beyond the axis gives a y outside the plot
    // rectangle.
    layout.targetY = targetPixel(layout.plot, series.target);
    return layout;
}

YAxis incrementAxis(const QList<std::optional<double>>& values, std::optional<double> target)
{
    std::optional<double> low;
    std::optional<double> high;
    auto include = [&](double v) {
        low = low ? std::min(*low, v) : v;
        high = high ? std::max(*high, v) : v;
    };
    for (const auto& value : values) {
        if (value)
            include(*value);
    }
    if (target)
        include(*target);
    // include sets low and high together, so testing one is enough.
    if (!low)
        return YAxis::fit(5, 0.0, 1.0);
    // Values 10 to 30 with target 40 spread over 30, so the margin is 3 and 7 to 43 is fitted,
    // giving 0 to 50. A single value has no spread and is widened by fit.
    const double margin = (*high - *low) * 0.1;
    return YAxis::fit(5, *low - margin, *high + margin);
}

LineLayout layoutIncrementLine(const Series& series, std::optional<GraphDirection> direction, double width,
                               double height, bool bottomLabels)
{
    LineLayout layout;
    const int n = static_cast<int>(std::max(series.labels.size(), series.values.size()));
    layout.plot = Plot{plotRect(width, height, bottomLabels), n, incrementAxis(series.values, series.target)};
    std::optional<LineRun> run;
    for (int i = 0; i < series.values.size(); ++i) {
        if (!series.values[i]) {
            // A gap closes the current run, so the line is not drawn across missing buckets. A
            // point alone between gaps becomes a run without pieces and shows only by its dot.
            if (run)
                layout.runs << *run;
            run.reset();
            continue;
        }
        const QPointF point(layout.plot.x(i), layout.plot.y(*series.values[i]));
        if (!run) {
            run = LineRun{point, {}};
        } else {
            const QPointF from = run->pieces.isEmpty() ? run->from : run->pieces.last().to;
            // Control points placed on the two ends make the cubic a straight line, so both kinds
            // of chart can share LineRun.
            run->pieces << CurvePiece{from, point, point};
        }
        layout.dots << Dot{i, point, judgeAgainstTarget(*series.values[i], series.target, direction)};
    }
    // The last run has no gap after it to close it.
    if (run)
        layout.runs << *run;
    layout.targetY = targetPixel(layout.plot, series.target);
    return layout;
}

bool targetLineShown(std::optional<double> target, const QList<std::optional<double>>& averages)
{
    if (!target)
        return false;
    std::optional<double> low;
    std::optional<double> high;
    for (const auto& average : averages) {
        if (!average)
            continue;
        low = low ? std::min(*low, *average) : *average;
        high = high ? std::max(*high, *average) : *average;
    }
    if (!low)
        return false;
    // Averages from 80 to 90 allow targets from 72 to 99. Below zero the factors can swap the
    // order, as a lone -50 gives -45 and -55, hence the min and max in the comparison.
    const double a = *low * 0.9;
    const double b = *high * 1.1;
    return std::min(a, b) <= *target && *target <= std::max(a, b);
}

YAxis letsGetThereAxis(const Series& series)
{
    std::optional<double> low;
    std::optional<double> high;
    auto include = [&](double v) {
        low = low ? std::min(*low, v) : v;
        high = high ? std::max(*high, v) : v;
    };
    for (const auto& average : series.averages) {
        if (average)
            include(*average);
    }
    for (const auto& value : series.values) {
        if (value)
            include(*value);
    }
    // A hidden target must not stretch the axis. layoutLetsGetThere applies the same test, so a
    // drawn target line lies within the axis.
    if (targetLineShown(series.target, series.averages))
        include(*series.target);
    if (!low)
        return YAxis::fit(5, 0.0, 1.0);
    return YAxis::fit(5, *low, *high);
}

LineRun monotoneCurve(const QList<QPointF>& points)
{
    LineRun run;
    if (points.isEmpty())
        return run;
    run.from = points.first();
    const auto n = points.size();
    if (n == 1)
        return run;
    QList<double> h(n - 1);
    QList<double> d(n - 1);
    for (qsizetype k = 0; k + 1 < n; ++k) {
        h[k] = points[k + 1].x() - points[k].x();
        // Two points at the same x get slope 0 instead of a division by zero.
        d[k] = h[k] != 0.0 ? (points[k + 1].y() - points[k].y()) / h[k] : 0.0;
    }
    QList<double> m(n);
    // An end point has a slope on one side only and takes it as its tangent. The early returns
    // above ensure at least two points, so d is not empty.
    m[0] = d[0];
    m[n - 1] = d[n - 2];
    for (qsizetype k = 1; k + 1 < n; ++k)
        m[k] = innerTangent(h[k - 1], h[k], d[k - 1], d[k]);
    run.pieces.reserve(n - 1);
    for (qsizetype k = 0; k + 1 < n; ++k) {
        // Converts tangents into Bézier control points, which sit a third of the width in from
        // each end. From (0, 0) to (30, 60) with slope 2 they are (10, 20) and (20, 40), a
        // straight line when no other points follow.
        const double third = h[k] / 3.0;
        run.pieces << CurvePiece{QPointF(points[k].x() + third, points[k].y() + m[k] * third),
                                 QPointF(points[k + 1].x() - third, points[k + 1].y() - m[k + 1] * third),
                                 points[k + 1]};
    }
    return run;
}

LineLayout layoutLetsGetThere(const Series& series, GraphDirection direction, double width, double height)
{
    LineLayout layout;
    const int n = bucketCount(series);
    layout.plot = Plot{plotRect(width, height, true), n, letsGetThereAxis(series)};
    QList<QPointF> points;
    // Runs one step past the end on purpose: at() gives none there, which closes the last run.
    // With < in place of <= that run would be lost.
    for (int i = 0; i <= series.averages.size(); ++i) {
        const auto average = at(series.averages, i);
        if (average) {
            points << QPointF(layout.plot.x(i), layout.plot.y(*average));
            continue;
        }
        if (!points.isEmpty())
            layout.runs << monotoneCurve(points);
        points.clear();
    }
    // Both lists are indexed directly below, so the shorter one sets the end.
    const int rings = static_cast<int>(std::min(series.values.size(), series.averages.size()));
    for (int i = 0; i < rings; ++i) {
        if (!series.values[i] || !series.averages[i])
            continue;
        layout.dots << Dot{i, QPointF(layout.plot.x(i), layout.plot.y(*series.values[i])),
                           judgeReading(*series.values[i], *series.averages[i], series.target, direction)};
    }
    if (targetLineShown(series.target, series.averages))
        layout.targetY = layout.plot.y(*series.target);
    return layout;
}

SegmentBox segmentBox(const Segment& segment, double columnHeight)
{
    auto minuteOfDay = [](const QDateTime& t) {
        const QTime time = t.time();
        return time.hour() * 60 + time.minute();
    };
    const double startFraction = minuteOfDay(segment.start) / 1440.0;
    double endFraction = minuteOfDay(segment.end) / 1440.0;
    // Midnight reads as minute 0, which would put the end above the start. For 22:30 to 00:00 the
    // end becomes 1.0, so in a column of 260 the box is 16.25 high with its top at 243.75.
    if (endFraction == 0.0 && segment.end > segment.start)
        endFraction = 1.0;
    // clamp needs its lower limit not above its upper one, so columnHeight must be at least 2.
    const double height = std::clamp((endFraction - startFraction) * columnHeight, 2.0, columnHeight);
    // Height is settled first because it limits the top: a box from 23:59 to midnight grows to 2
    // high and moves up to 258 in a column of 260.
    const double top = std::clamp(startFraction * columnHeight, 0.0, columnHeight - height);
    SegmentBox box;
    box.top = top;
    box.height = height;
    box.running = segment.isOpen;
    box.judgement =
        !segment.meetsTarget ? Judgement::neutral : (*segment.meetsTarget ? Judgement::good : Judgement::bad);
    box.fillOpacity = segment.isOpen ? 0.08 : 0.18;
    box.borderOpacity = segment.isOpen ? 0.6 : 1.0;
    return box;
}

double columnX(int index)
{
    // Each column takes 32 units, its gap on both sides included, so column 0 starts at 2 and
    // column 1 at 34.
    return index * (kColumnWidth + 2 * kColumnGap) + kColumnGap;
}

double columnsWidth(int days)
{
    return std::max(0, days) * (kColumnWidth + 2 * kColumnGap);
}

std::pair<int, int> visibleColumns(double from, double to, int days)
{
    const double pitch = kColumnWidth + 2 * kColumnGap;
    const int first = std::clamp(static_cast<int>(std::floor(from / pitch)), 0, std::max(days, 0));
    // The second number is exclusive: 40 to 100 gives {1, 4}, that is columns 1, 2 and 3. Using
    // first as the lower limit keeps the range from running backwards.
    const int last = std::clamp(static_cast<int>(std::ceil(to / pitch)), first, std::max(days, 0));
    return {first, last};
}

int dayLabelStep(int days, double viewWidth)
{
    const int inView = static_cast<int>(std::floor(viewWidth / (kColumnWidth + 2 * kColumnGap)));
    // A view 320 wide holds 10 columns, so the step is 2 even for 90 days, where labelStep(90)
    // would give 15.
    return labelStep(std::clamp(inView, 1, std::max(days, 1)));
}

double hourLabelTop(int hour)
{
    // Measured on kColumnHeight, so it matches boxes laid out with the default column height. Noon
    // lies at 130 and its label starts at 123.
    return hour / 24.0 * kColumnHeight - 7.0;
}

QString hourLabel(int hour)
{
    return QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0'));
}

TooltipText valueTooltip(const Series& series, int index)
{
    const auto value = at(series.values, index);
    if (!value)
        return {};
    return TooltipText{labelAt(series, index).value_or(QString()), {formatValue(*value)}};
}

TooltipText readingTooltip(const Series& series, int index)
{
    TooltipText text;
    if (const auto reading = at(series.values, index))
        text.lines << ChartTexts::tr("Reading %1").arg(formatValue(*reading));
    if (const auto average = at(series.averages, index))
        text.lines << ChartTexts::tr("Average %1").arg(formatValue(*average));
    // The header is set only when a line exists, so a bucket that has just a label still counts as
    // empty.
    if (!text.lines.isEmpty())
        text.header = labelAt(series, index).value_or(QString());
    return text;
}

QString segmentText(const Segment& segment)
{
    const QString start = segment.start.toString(QStringLiteral("HH:mm"));
    if (segment.isOpen)
        return ChartTexts::tr("since %1", "a span running since a time").arg(start);
    // The same midnight rule as in segmentBox, so the text agrees with a box that reaches the
    // bottom: an end at 00:00 reads 24:00.
    const bool endsAtMidnight = segment.end.time() == QTime(0, 0) && segment.end > segment.start;
    const QString end =
        endsAtMidnight ? QStringLiteral("24:00") : segment.end.toString(QStringLiteral("HH:mm"));
    return start + QStringLiteral(" – ") + end;
}

} // namespace chart
