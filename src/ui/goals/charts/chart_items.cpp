/*
 * Turns property writes into tooltip state and repaints for the goal charts. Data setters ignore
 * an equal value, store a new one, signal, and then call dataChanged(), which recomputes the hover
 * and schedules a paint; colour setters only repaint, and the pointer position only recomputes the
 * hover. The series plots keep no layout: paint() and hoverAt() each compute it from the members
 * and the item's size. Both must pass the same arguments, or the tooltip would point beside what
 * is drawn.
 */
#include "ui/goals/charts/chart_items.h"

#include <QPainter>

ChartPlotItem::ChartPlotItem(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

// Sized in pixels rather than points, so the text does not change with the screen's logical DPI
// while the painter's text offsets stay fixed.
QFont ChartPlotItem::labelFont()
{
    QFont font;
    font.setPixelSize(12);
    return font;
}

// `member` refers to one field of m_colors, which lets the six colour setters share this body. The
// hover is left alone because neither the tooltip nor its anchor depends on a colour.
void ChartPlotItem::setColor(QColor& member, const QColor& color)
{
    if (member == color)
        return;
    member = color;
    Q_EMIT colorsChanged();
    update();
}

// Schedules no repaint, because the paint methods do not read the hover state.
void ChartPlotItem::setHoverX(double x)
{
    if (m_hoverX == x)
        return;
    m_hoverX = x;
    refreshHover();
}

// Compares the whole result, not just the index: pointer moves that give the same result emit
// nothing, while new data under a resting pointer still updates the text or anchor. A negative
// hoverX yields a default Hover, whose index of -1 and empty text clear the tooltip.
void ChartPlotItem::refreshHover()
{
    const Hover hover = m_hoverX >= 0.0 ? hoverAt(m_hoverX) : Hover{};
    if (hover.index == m_hoveredIndex && hover.text.header == m_tooltip.header &&
        hover.text.lines == m_tooltip.lines && hover.anchor == m_anchor)
        return;
    m_hoveredIndex = hover.index;
    m_tooltip = hover.text;
    m_anchor = hover.anchor;
    Q_EMIT hoverChanged();
}

void ChartPlotItem::dataChanged()
{
    refreshHover();
    update();
}

void ChartPlotItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // The layouts depend on width and height but not on position, so a pure move needs no new
    // hover or paint.
    if (newGeometry.size() != oldGeometry.size())
        dataChanged();
}

// A variant that cannot be converted to chart::Series yields a default-constructed one, which then
// replaces the current series.
void SeriesPlotItem::setSeries(const QVariant& series)
{
    setSeries(series.value<chart::Series>());
}

void SeriesPlotItem::setSeries(const chart::Series& series)
{
    if (m_series == series)
        return;
    m_series = series;
    Q_EMIT seriesChanged();
    dataChanged();
}

void SeriesPlotItem::setDownIsGood(bool down)
{
    const GraphDirection direction = down ? GraphDirection::down : GraphDirection::up;
    if (m_direction == direction)
        return;
    m_direction = direction;
    Q_EMIT seriesChanged();
    dataChanged();
}

// The flag is an input of the bar and increment line layouts, so it can move hover anchors as well
// and needs dataChanged() rather than just update().
void SeriesPlotItem::setBottomLabels(bool shown)
{
    if (m_bottomLabels == shown)
        return;
    m_bottomLabels = shown;
    Q_EMIT seriesChanged();
    dataChanged();
}

void BarsPlot::paint(QPainter* painter)
{
    const chart::BarsLayout layout =
        chart::layoutBars(m_series, m_direction, width(), height(), m_bottomLabels);
    chart_painter::paintBars(*painter, layout, m_series.labels, m_bottomLabels, colors(), labelFont());
}

ChartPlotItem::Hover BarsPlot::hoverAt(double x) const
{
    const chart::BarsLayout layout =
        chart::layoutBars(m_series, m_direction, width(), height(), m_bottomLabels);
    const int index = layout.plot.indexAt(x);
    // Bars are matched by the bucket index they carry, not by their place in the list. A bucket
    // without a bar falls through to the empty Hover.
    for (const chart::Bar& bar : layout.bars) {
        if (bar.index == index)
            return Hover{index, chart::valueTooltip(m_series, index),
                         QPointF(layout.plot.x(index), bar.rect.top())};
    }
    return {};
}

void IncrementLinePlot::paint(QPainter* painter)
{
    const chart::LineLayout layout =
        chart::layoutIncrementLine(m_series, m_direction, width(), height(), m_bottomLabels);
    chart_painter::paintIncrementLine(*painter, layout, m_series.labels, m_bottomLabels, colors(),
                                      labelFont());
}

ChartPlotItem::Hover IncrementLinePlot::hoverAt(double x) const
{
    const chart::LineLayout layout =
        chart::layoutIncrementLine(m_series, m_direction, width(), height(), m_bottomLabels);
    const int index = layout.plot.indexAt(x);
    // As with the bars, a bucket without a dot gives no tooltip.
    for (const chart::Dot& dot : layout.dots) {
        if (dot.index == index)
            return Hover{index, chart::valueTooltip(m_series, index), dot.centre};
    }
    return {};
}

void LetsGetTherePlot::paint(QPainter* painter)
{
    // m_bottomLabels has no effect here: neither the layout nor the painter takes it, and the
    // labels are always drawn.
    const chart::LineLayout layout = chart::layoutLetsGetThere(m_series, m_direction, width(), height());
    chart_painter::paintLetsGetThere(*painter, layout, m_series.labels, colors(), labelFont());
}

ChartPlotItem::Hover LetsGetTherePlot::hoverAt(double x) const
{
    const chart::LineLayout layout = chart::layoutLetsGetThere(m_series, m_direction, width(), height());
    const int index = layout.plot.indexAt(x);
    const chart::TooltipText text = chart::readingTooltip(m_series, index);
    if (text.isEmpty())
        return {};
    // Values and averages are checked separately because either list may end before this bucket.
    // The reading wins: with a reading of 80 and an average of 78 the anchor is at y(80).
    // Dereferencing the average relies on a non-empty tooltip meaning that at least one of the two
    // exists.
    const auto reading = index < m_series.values.size() ? m_series.values[index] : std::nullopt;
    const auto average = index < m_series.averages.size() ? m_series.averages[index] : std::nullopt;
    const double value = reading ? *reading : *average;
    return Hover{index, text, QPointF(layout.plot.x(index), layout.plot.y(value))};
}

void DayColumnsPlot::setChart(const QVariant& chart)
{
    setChart(chart.value<IntervalChartData>());
}

void DayColumnsPlot::setChart(const IntervalChartData& chart)
{
    if (m_chart == chart)
        return;
    m_chart = chart;
    Q_EMIT chartChanged();
    dataChanged();
}

// Scrolling moves other columns under a resting pointer, so the hover is recomputed along with the
// repaint.
void DayColumnsPlot::setContentX(double x)
{
    if (m_contentX == x)
        return;
    m_contentX = x;
    Q_EMIT contentXChanged();
    dataChanged();
}

double DayColumnsPlot::contentWidth() const
{
    return chart::columnsWidth(static_cast<int>(m_chart.segmentsPerDay.size()));
}

void DayColumnsPlot::paint(QPainter* painter)
{
    // The visible range is asked for in content coordinates, while the label step below uses the
    // count of all days. Scrolling therefore does not change which days carry a label.
    const auto [first, last] = chart::visibleColumns(m_contentX, m_contentX + width(),
                                                     static_cast<int>(m_chart.segmentsPerDay.size()));
    const int days = static_cast<int>(m_chart.segmentsPerDay.size());
    chart_painter::paintDayColumns(*painter, m_chart, first, last, m_contentX,
                                   chart::dayLabelStep(days, width()), colors(), labelFont());
}

ChartPlotItem::Hover DayColumnsPlot::hoverAt(double x) const
{
    const int days = static_cast<int>(m_chart.segmentsPerDay.size());
    const double pitch = chart::kColumnWidth + 2 * chart::kColumnGap;
    // Adding m_contentX turns the item's x into a content position. With a pitch of 30, x = 10 and
    // contentX = 95 give 105 / 30, so day 3. The gaps are part of the pitch, so a pointer between
    // two columns still selects a day.
    const int day = static_cast<int>((x + m_contentX) / pitch);
    if (day < 0 || day >= days || m_chart.segmentsPerDay[day].isEmpty())
        return {};
    chart::TooltipText text;
    text.header = day < m_chart.labels.size() ? m_chart.labels[day] : QString();
    for (const Segment& segment : m_chart.segmentsPerDay[day])
        text.lines << chart::segmentText(segment);
    // first() needs a non-empty list, which the check above ensures. The tooltip points at the
    // first stored segment, with the scroll offset taken off again to return to item coordinates.
    const chart::SegmentBox first = chart::segmentBox(m_chart.segmentsPerDay[day].first());
    return Hover{day, text, QPointF(chart::columnX(day) - m_contentX + chart::kColumnWidth / 2.0, first.top)};
}
