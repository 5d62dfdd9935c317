#pragma once

#include "domain/graphs/chart_data.h"
#include "ui/goals/charts/chart_geometry.h"
#include "ui/goals/charts/chart_painter.h"

#include <QPointF>
#include <QQuickPaintedItem>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

Q_DECLARE_METATYPE(chart::Series)
Q_DECLARE_METATYPE(IntervalChartData)

// The drawing surface of one goal chart. The view binds the theme's colours and tells the hovered
// point; the item gives the tooltip's text and where it points. Layout comes from chart_geometry,
// painting from chart_painter.
class ChartPlotItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor primaryColor READ primaryColor WRITE setPrimaryColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor gridColor READ gridColor WRITE setGridColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor labelColor READ labelColor WRITE setLabelColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor targetColor READ targetColor WRITE setTargetColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceColor READ surfaceColor WRITE setSurfaceColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor columnColor READ columnColor WRITE setColumnColor NOTIFY colorsChanged)
    // The hovered point's x in the item, or -1 when the pointer is elsewhere.
    Q_PROPERTY(double hoverX READ hoverX WRITE setHoverX NOTIFY hoverChanged)
    Q_PROPERTY(int hoveredIndex READ hoveredIndex NOTIFY hoverChanged)
    Q_PROPERTY(QString tooltipHeader READ tooltipHeader NOTIFY hoverChanged)
    Q_PROPERTY(QStringList tooltipLines READ tooltipLines NOTIFY hoverChanged)
    // Where the tooltip points (a bar's top, a dot).
    Q_PROPERTY(QPointF tooltipAnchor READ tooltipAnchor NOTIFY hoverChanged)

public:
    explicit ChartPlotItem(QQuickItem* parent = nullptr);

    [[nodiscard]] QColor primaryColor() const { return m_colors.primary; }
    void setPrimaryColor(const QColor& color) { setColor(m_colors.primary, color); }
    [[nodiscard]] QColor gridColor() const { return m_colors.grid; }
    void setGridColor(const QColor& color) { setColor(m_colors.grid, color); }
    [[nodiscard]] QColor labelColor() const { return m_colors.label; }
    void setLabelColor(const QColor& color) { setColor(m_colors.label, color); }
    [[nodiscard]] QColor targetColor() const { return m_colors.target; }
    void setTargetColor(const QColor& color) { setColor(m_colors.target, color); }
    [[nodiscard]] QColor surfaceColor() const { return m_colors.surface; }
    void setSurfaceColor(const QColor& color) { setColor(m_colors.surface, color); }
    [[nodiscard]] QColor columnColor() const { return m_colors.column; }
    void setColumnColor(const QColor& color) { setColor(m_colors.column, color); }

    [[nodiscard]] double hoverX() const { return m_hoverX; }
    void setHoverX(double x);
    [[nodiscard]] int hoveredIndex() const { return m_hoveredIndex; }
    [[nodiscard]] QString tooltipHeader() const { return m_tooltip.header; }
    [[nodiscard]] QStringList tooltipLines() const { return m_tooltip.lines; }
    [[nodiscard]] QPointF tooltipAnchor() const { return m_anchor; }

    [[nodiscard]] const ChartColors& colors() const { return m_colors; }
    [[nodiscard]] static QFont labelFont();

Q_SIGNALS:
    void colorsChanged();
    void hoverChanged();

protected:
    // The hovered bucket, its tooltip and the anchor for a pointer at `x`; index -1 for none.
    struct Hover {
        int index = -1;
        chart::TooltipText text;
        QPointF anchor;
    };
    [[nodiscard]] virtual Hover hoverAt(double x) const = 0;
    // Call when the drawn data or the size changed.
    void dataChanged();
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void setColor(QColor& member, const QColor& color);
    void refreshHover();

    ChartColors m_colors = defaultChartColors();
    double m_hoverX = -1.0;
    int m_hoveredIndex = -1;
    chart::TooltipText m_tooltip;
    QPointF m_anchor;
};

// A plot of one series per bucket: bars, an increment line or the lets-get-there curve.
class SeriesPlotItem : public ChartPlotItem {
    Q_OBJECT
    QML_ANONYMOUS
    // A chart::Series (labels, values, averages, target).
    Q_PROPERTY(QVariant series READ series WRITE setSeries NOTIFY seriesChanged)
    // Whether lower values are good (direction down) rather than higher ones.
    Q_PROPERTY(bool downIsGood READ downIsGood WRITE setDownIsGood NOTIFY seriesChanged)
    Q_PROPERTY(bool bottomLabels READ bottomLabels WRITE setBottomLabels NOTIFY seriesChanged)

public:
    using ChartPlotItem::ChartPlotItem;

    [[nodiscard]] QVariant series() const { return QVariant::fromValue(m_series); }
    void setSeries(const QVariant& series);
    void setSeries(const chart::Series& series);
    [[nodiscard]] bool downIsGood() const { return m_direction == GraphDirection::down; }
    void setDownIsGood(bool down);
    [[nodiscard]] bool bottomLabels() const { return m_bottomLabels; }
    void setBottomLabels(bool shown);

Q_SIGNALS:
    void seriesChanged();

protected:
    chart::Series m_series;
    GraphDirection m_direction = GraphDirection::up;
    bool m_bottomLabels = true;
};

// Bars from 0, coloured against the target (a basic goal's counts, the count strip).
class BarsPlot : public SeriesPlotItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using SeriesPlotItem::SeriesPlotItem;
    void paint(QPainter* painter) override;

protected:
    [[nodiscard]] Hover hoverAt(double x) const override;
};

// A straight line of the bucket measures with judged dots (accumulate, position, compound goals).
class IncrementLinePlot : public SeriesPlotItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using SeriesPlotItem::SeriesPlotItem;
    void paint(QPainter* painter) override;

protected:
    [[nodiscard]] Hover hoverAt(double x) const override;
};

// The moving average as a smooth curve with the readings as ring dots (value goals).
class LetsGetTherePlot : public SeriesPlotItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using SeriesPlotItem::SeriesPlotItem;
    void paint(QPainter* painter) override;

protected:
    [[nodiscard]] Hover hoverAt(double x) const override;
};

// The visible stretch of an interval goal's day columns: the item is as wide as its viewport and
// paints the columns from `contentX` on, so "All" over years needs no giant texture.
class DayColumnsPlot : public ChartPlotItem {
    Q_OBJECT
    QML_ELEMENT
    // An IntervalChartData.
    Q_PROPERTY(QVariant chart READ chart WRITE setChart NOTIFY chartChanged)
    Q_PROPERTY(double contentX READ contentX WRITE setContentX NOTIFY contentXChanged)
    // The width of every column side by side.
    Q_PROPERTY(double contentWidth READ contentWidth NOTIFY chartChanged)

public:
    using ChartPlotItem::ChartPlotItem;

    [[nodiscard]] QVariant chart() const { return QVariant::fromValue(m_chart); }
    void setChart(const QVariant& chart);
    void setChart(const IntervalChartData& chart);
    [[nodiscard]] double contentX() const { return m_contentX; }
    void setContentX(double x);
    [[nodiscard]] double contentWidth() const;
    // The hour scale beside the columns: "00:00" … "24:00" and where each one's text starts.
    Q_INVOKABLE [[nodiscard]] static QString hourLabel(int hour) { return chart::hourLabel(hour); }
    Q_INVOKABLE [[nodiscard]] static double hourLabelTop(int hour) { return chart::hourLabelTop(hour); }
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void chartChanged();
    void contentXChanged();

protected:
    [[nodiscard]] Hover hoverAt(double x) const override;

private:
    IntervalChartData m_chart;
    double m_contentX = 0.0;
};
