#pragma once

#include "domain/graphs/chart_data.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>

// The geometry and colour judgement of the goal charts, computed without a window so that the
// drawing items only paint what these functions give.

// Which way of a value is good.
enum class GraphDirection { up, down };

// How a value reads against its target: primary colour, green or red.
enum class Judgement { neutral, good, bad };

// A value axis: its lowest and highest value and the step between grid lines.
struct YAxis {
    double min = 0.0;
    double max = 1.0;
    double interval = 1.0;

    // A whole step from 1, 2, 5, 10, 20, 50 … close to `span` / `targetTicks`; never below 1.
    [[nodiscard]] static double niceInterval(int targetTicks, double span);
    // The axis over low..high widened outwards to whole steps (a single value widens by 1 each way).
    [[nodiscard]] static YAxis fit(int targetTicks, double low, double high);
    // The values of the grid lines, min to max.
    [[nodiscard]] QList<double> ticks() const;
    bool operator==(const YAxis&) const = default;
};

namespace chart {

inline constexpr double kLeftMargin = 36.0;   // the axis labels' margin
inline constexpr double kBottomMargin = 28.0; // the bucket labels' margin
inline constexpr double kTopPadding = 8.0;    // room for the top axis label
inline constexpr double kRightPadding = 8.0;

// The grid lines a chart of `height` aims for: one per 44 units, at least one.
[[nodiscard]] int targetTicks(double height);
// Every k-th bucket carries a label, starting with the first, so that about six show.
[[nodiscard]] int labelStep(int buckets);
[[nodiscard]] bool showsLabel(int index, int buckets);

// A number in a tooltip: whole numbers without decimals, others with one.
[[nodiscard]] QString formatValue(double value);

// A bar or an increment dot against its target; without target or direction it is not judged.
[[nodiscard]] Judgement judgeAgainstTarget(double value, std::optional<double> target,
                                           std::optional<GraphDirection> direction);
// A reading against its moving average: without target, good is at least the average (up) or at
// most it (down); with a target, good is anywhere between the average and the target.
[[nodiscard]] Judgement judgeReading(double reading, double average, std::optional<double> target,
                                     GraphDirection direction);

// The plot rectangle of a chart and the mapping of bucket indices and values into it. Buckets are
// equal slots across the width; a bucket's x is its slot's centre, so bars, dots and labels of one
// bucket line up also across the stacked charts of one goal.
struct Plot {
    QRectF rect;
    int buckets = 0;
    YAxis axis;

    [[nodiscard]] double slotWidth() const { return buckets > 0 ? rect.width() / buckets : rect.width(); }
    [[nodiscard]] double x(int index) const { return rect.left() + (index + 0.5) * slotWidth(); }
    [[nodiscard]] double y(double value) const;
    // The bucket under `x`; -1 outside the plot.
    [[nodiscard]] int indexAt(double x) const;
};

// The plot rectangle of a chart of `size`, with room for the axis labels and, when shown, the
// bucket labels.
[[nodiscard]] QRectF plotRect(double width, double height, bool bottomLabels);

// A series of one optional value per bucket with its labels and target.
struct Series {
    QList<std::optional<QString>> labels;
    QList<std::optional<double>> values;
    QList<std::optional<double>> averages; // the lets-get-there chart's moving average
    std::optional<double> target;
    bool operator==(const Series&) const = default;
};

// The number of buckets a series spans: the longest of its lists.
[[nodiscard]] int bucketCount(const Series& series);

struct Bar {
    int index = 0;
    QRectF rect;
    double value = 0.0;
    Judgement judgement = Judgement::neutral;
};

struct BarsLayout {
    Plot plot;
    double barWidth = 0.0;
    double cornerRadius = 0.0;
    QList<Bar> bars;
    std::optional<double> targetY;
};

// The width of one bar for a chart `width` wide over `buckets` buckets; 12 when unbounded (0).
[[nodiscard]] double barWidth(double width, int buckets);
// The axis of a bar chart: from 0 to 10 % above the largest value (0..1 for all zeros).
[[nodiscard]] YAxis barAxis(const QList<std::optional<double>>& values, double height);
[[nodiscard]] BarsLayout layoutBars(const Series& series, std::optional<GraphDirection> direction,
                                    double width, double height, bool bottomLabels);

struct Dot {
    int index = 0;
    QPointF centre;
    Judgement judgement = Judgement::neutral;
};

// One cubic piece of a curve: from the previous point through two control points to `to`.
struct CurvePiece {
    QPointF control1;
    QPointF control2;
    QPointF to;
};
// A connected run of a line: its first point and the pieces after it.
struct LineRun {
    QPointF from;
    QList<CurvePiece> pieces;
};

struct LineLayout {
    Plot plot;
    QList<LineRun> runs; // straight pieces (control points on the line) or the smooth curve
    QList<Dot> dots;
    std::optional<double> targetY;
};

// The y range of an increment line: values and target, widened by 10 % of their spread each way.
[[nodiscard]] YAxis incrementAxis(const QList<std::optional<double>>& values, std::optional<double> target);
[[nodiscard]] LineLayout layoutIncrementLine(const Series& series, std::optional<GraphDirection> direction,
                                             double width, double height, bool bottomLabels = true);

// Whether the lets-get-there chart draws its target: only within 10 % around the averages.
[[nodiscard]] bool targetLineShown(std::optional<double> target,
                                   const QList<std::optional<double>>& averages);
// The y range of the lets-get-there chart: averages, readings and a shown target, no margin.
[[nodiscard]] YAxis letsGetThereAxis(const Series& series);
// The moving average as a smooth curve through its points that never overshoots them (a monotone
// cubic), broken where an average is missing; ring dots on readings that have an average.
[[nodiscard]] LineLayout layoutLetsGetThere(const Series& series, GraphDirection direction, double width,
                                            double height);
// Monotone cubic pieces through `points` (x increasing): between two points the curve stays
// within their y values.
[[nodiscard]] LineRun monotoneCurve(const QList<QPointF>& points);

// The interval chart: day columns with one box per span segment.
inline constexpr double kColumnHeight = 260.0;
inline constexpr double kColumnWidth = 28.0;
inline constexpr double kColumnGap = 2.0; // on each side of a column
inline constexpr double kIntervalBlockHeight = 296.0;
inline constexpr double kHourScaleWidth = 36.0;

struct SegmentBox {
    double top = 0.0;
    double height = 0.0;
    bool running = false;
    Judgement judgement = Judgement::neutral;
    double fillOpacity = 0.18;
    double borderOpacity = 1.0;
    bool operator==(const SegmentBox&) const = default;
};

// The box of one segment within a column `columnHeight` high, to the minute; an end at midnight
// after the start fills the day to the bottom. At least 2 high and kept inside the column.
[[nodiscard]] SegmentBox segmentBox(const Segment& segment, double columnHeight = kColumnHeight);
// The left edge of day column `index`.
[[nodiscard]] double columnX(int index);
// The width of `days` columns side by side.
[[nodiscard]] double columnsWidth(int days);
// The columns that meet the horizontal stretch `from`..`to`.
[[nodiscard]] std::pair<int, int> visibleColumns(double from, double to, int days);
// The day-label step of `days` columns in a viewport `viewWidth` wide: as for the other charts'
// buckets, but over the columns in view, so that a long range keeps about six labels in sight.
[[nodiscard]] int dayLabelStep(int days, double viewWidth);
// The hour-scale positions: the top of each of 00:00, 06:00 … 24:00.
[[nodiscard]] double hourLabelTop(int hour);
[[nodiscard]] QString hourLabel(int hour);

// The lines of a tooltip for bucket `index`: header first when there is one.
struct TooltipText {
    QString header;
    QStringList lines;
    [[nodiscard]] bool isEmpty() const { return header.isEmpty() && lines.isEmpty(); }
};
[[nodiscard]] TooltipText valueTooltip(const Series& series, int index);
[[nodiscard]] TooltipText readingTooltip(const Series& series, int index);
// A segment's times as a tooltip line: "22:30 – 24:00", or "since 22:30" while it runs.
[[nodiscard]] QString segmentText(const Segment& segment);

} // namespace chart
