#pragma once

#include "ui/goals/charts/chart_geometry.h"

#include <QColor>
#include <QFont>

class QPainter;

// The colours a chart draws with; the items take the theme's roles from QML.
struct ChartColors {
    QColor primary;
    QColor good;
    QColor bad;
    QColor grid;
    QColor label;
    QColor target;
    QColor surface;
    QColor curve;
    QColor column;

    [[nodiscard]] QColor judged(Judgement judgement) const;
};

// The light theme's roles with Material green and red 600 for good and bad and Material blue for
// the average curve; the chart items start from these until QML binds the theme's roles.
[[nodiscard]] ChartColors defaultChartColors();

// Draws laid-out charts with a painter; nothing here decides a position or a colour's meaning.
namespace chart_painter {

// The grid lines and the axis labels (values rounded to whole numbers) of a plot.
void paintAxis(QPainter& painter, const chart::Plot& plot, const ChartColors& colors, const QFont& font);
// The bucket labels under the plot, on every k-th bucket.
void paintBottomLabels(QPainter& painter, const chart::Plot& plot,
                       const QList<std::optional<QString>>& labels, const ChartColors& colors,
                       const QFont& font);
// The dashed target line across the plot.
void paintTarget(QPainter& painter, const chart::Plot& plot, std::optional<double> targetY,
                 const ChartColors& colors);

void paintBars(QPainter& painter, const chart::BarsLayout& layout,
               const QList<std::optional<QString>>& labels, bool bottomLabels, const ChartColors& colors,
               const QFont& font);
void paintIncrementLine(QPainter& painter, const chart::LineLayout& layout,
                        const QList<std::optional<QString>>& labels, bool bottomLabels,
                        const ChartColors& colors, const QFont& font);
void paintLetsGetThere(QPainter& painter, const chart::LineLayout& layout,
                       const QList<std::optional<QString>>& labels, const ChartColors& colors,
                       const QFont& font);
// The day columns `first`..`last` (exclusive) with their segments and labels, shifted left by `offset`;
// a label under every `labelStep`-th day counted from the oldest.
void paintDayColumns(QPainter& painter, const IntervalChartData& data, int first, int last, double offset,
                     int labelStep, const ChartColors& colors, const QFont& font);

} // namespace chart_painter
