/*
 * Draws computed chart layouts with a QPainter, from back to front: grid and axis or column
 * backgrounds first, then the data, with dots above lines and labels last. The chart functions
 * share the axis, target and label helpers. Pen, brush and font are not restored afterwards, so
 * each step sets what it needs before drawing; a new step must do the same. Dots are copied from
 * small cached images, and lines are drawn in short pieces to keep long series fast.
 */
#include "ui/goals/charts/chart_painter.h"

#include "ui/controls/app_theme.h"
#include "ui/controls/material_palette.h"

#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

// Neutral leaves the switch and gets the primary colour, as would a value outside the enum.
// Without a default label, compilers can warn when a new Judgement is not handled.
QColor ChartColors::judged(Judgement judgement) const
{
    switch (judgement) {
    case Judgement::good:
        return good;
    case Judgement::bad:
        return bad;
    case Judgement::neutral:
        break;
    }
    return primary;
}

// Good, bad and curve have no property on the chart items, so they keep these palette values when
// QML binds the other colours.
ChartColors defaultChartColors()
{
    const ThemeColors& theme = themeColors(ColorScheme::Light);
    ChartColors colors;
    colors.primary = theme.primary;
    colors.good = material_palette::green600();
    colors.bad = material_palette::red600();
    colors.grid = theme.outlineVariant;
    colors.label = theme.onSurfaceVariant;
    colors.target = theme.onSurface;
    colors.surface = theme.surface;
    colors.curve = material_palette::blue();
    colors.column = theme.surfaceContainerHighest;
    return colors;
}

namespace chart_painter {

namespace {

// Multiplies the existing alpha instead of replacing it, so a colour that is already translucent
// gets fainter still: 0.5 with a factor of 0.4 becomes 0.2.
QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(static_cast<float>(color.alphaF() * alpha));
    return color;
}

// Dots are drawn once per colour into a small image and then copied to each place: hundreds of
// antialiased discs cost several milliseconds, copies of one a fraction of that.
class DotSprites {
public:
    // Without an `inner` colour the dot is a solid disc. The pixel ratio is read once from the
    // painter's device, so sprites have the resolution of the target; without a device it is 1.
    // The painter is kept by reference and must outlive this object.
    DotSprites(QPainter& painter, double outer, std::optional<QColor> inner, double innerRadius)
        : m_painter(painter), m_outer(outer), m_inner(inner), m_innerRadius(innerRadius),
          m_scale(painter.device() ? painter.device()->devicePixelRatioF() : 1.0)
    {
    }
    void draw(const QPointF& centre, const QColor& color)
    {
        const QRgb key = color.rgba();
        auto it = m_sprites.find(key);
        if (it == m_sprites.end())
            it = m_sprites.insert(key, make(color));
        // The dot's centre lies m_outer + 1 from the image's top left corner, so taking that off
        // puts it exactly on `centre`. For a radius of 4 the image starts 5 to the left and 5
        // above.
        m_painter.drawImage(QPointF(centre.x() - m_outer - 1.0, centre.y() - m_outer - 1.0), *it);
    }

private:
    QImage make(const QColor& color) const
    {
        // One unit of margin on each side leaves room for the antialiased edge. The pixel size is
        // rounded up so that fractional ratios cut nothing off: radius 4 gives a size of 10, which
        // at a ratio of 1.25 is 12.5 and becomes 13 pixels.
        const double size = 2.0 * m_outer + 2.0;
        QImage image(QSize(int(std::ceil(size * m_scale)), int(std::ceil(size * m_scale))),
                     QImage::Format_ARGB32_Premultiplied);
        // Set before the painter is opened, so that the drawing below works in logical units and
        // not in image pixels.
        image.setDevicePixelRatio(m_scale);
        // A new QImage has uninitialised pixels, so it must be cleared before a dot is drawn on
        // it.
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        const QPointF centre(size / 2.0, size / 2.0);
        p.setBrush(color);
        p.drawEllipse(centre, m_outer, m_outer);
        if (m_inner) {
            p.setBrush(*m_inner);
            p.drawEllipse(centre, m_innerRadius, m_innerRadius);
        }
        return image;
    }

    QPainter& m_painter;
    double m_outer;
    std::optional<QColor> m_inner;
    double m_innerRadius;
    double m_scale;
    // Keyed by the outer colour alone, which is enough because radii and inner colour are fixed
    // for the object. Dots of another shape need their own DotSprites.
    QHash<QRgb, QImage> m_sprites;
};

} // namespace

void paintAxis(QPainter& painter, const chart::Plot& plot, const ChartColors& colors, const QFont& font)
{
    const QList<double> ticks = plot.axis.ticks();
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const double textHeight = metrics.height();
    QPen gridPen(withAlpha(colors.grid, 0.7), 1.0);
    for (const double value : ticks) {
        // A line one unit wide is sharp when its centre lies in the middle of a pixel row. At a
        // ratio of 1, y = 40.3 becomes 40.5 and fills row 40; on a whole number it would blur over
        // two rows.
        const double y = std::round(plot.y(value)) + 0.5;
        painter.setPen(gridPen);
        painter.drawLine(QPointF(plot.rect.left(), y), QPointF(plot.rect.right(), y));
        painter.setPen(colors.label);
        // The box ends 6 before the left margin and the text is right-aligned, so numbers of
        // different lengths line up beside the grid.
        const QRectF box(0, y - textHeight / 2.0, chart::kLeftMargin - 6.0, textHeight);
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, QString::number(std::llround(value)));
    }
}

void paintBottomLabels(QPainter& painter, const chart::Plot& plot,
                       const QList<std::optional<QString>>& labels, const ChartColors& colors,
                       const QFont& font)
{
    painter.setFont(font);
    painter.setPen(colors.label);
    const QFontMetricsF metrics(font);
    const int n = plot.buckets;
    // Counts from bucket 0, so a step of 3 tries buckets 0, 3 and 6. A chosen bucket without a
    // label stays blank; its neighbour does not step in. The second bound ignores labels beyond
    // the plot's buckets.
    for (int i = 0; i < labels.size() && i < n; i += chart::labelStep(n)) {
        if (!labels[i])
            continue;
        // Centred under the bucket, moved inwards where it would leave the chart.
        const double textWidth = metrics.horizontalAdvance(*labels[i]);
        double left = plot.x(i) - textWidth / 2.0;
        // The right limit comes first and the left one last, so text wider than the chart starts
        // at 0 and runs over on the right. A label 30 wide at x = 5 would start at -10 and is
        // moved to 0.
        left = std::min(left, plot.rect.right() + chart::kRightPadding - textWidth);
        left = std::max(left, 0.0);
        // drawText() with a point takes the baseline, so the ascent is added to put the top of the
        // text 6 below the plot.
        painter.drawText(QPointF(left, plot.rect.bottom() + 6.0 + metrics.ascent()), *labels[i]);
    }
}

void paintTarget(QPainter& painter, const chart::Plot& plot, std::optional<double> targetY,
                 const ChartColors& colors)
{
    if (!targetY)
        return;
    QPen pen(colors.target, 1.5);
    // Qt measures dashes in pen widths, hence the division: 6 / 1.5 is 4 widths. The result is a
    // dash of 6 and a gap of 4; a new pen width must be changed here too.
    pen.setDashPattern({6.0 / 1.5, 4.0 / 1.5});
    // The default square cap would lengthen each dash by half the pen width at both ends and
    // shrink the gap from 4 to 2.5.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(plot.rect.left(), *targetY), QPointF(plot.rect.right(), *targetY));
}

void paintBars(QPainter& painter, const chart::BarsLayout& layout,
               const QList<std::optional<QString>>& labels, bool bottomLabels, const ChartColors& colors,
               const QFont& font)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    paintAxis(painter, layout.plot, colors, font);
    painter.setPen(Qt::NoPen);
    const double radius = layout.cornerRadius;
    for (const chart::Bar& bar : layout.bars) {
        // Only the drawing is skipped. The bar stays in the layout, so hovering its bucket still
        // finds it.
        if (bar.rect.height() <= 0.0)
            continue;
        painter.setBrush(colors.judged(bar.judgement));
        // Rounded at the top only: a rounded box whose lower corners hide under a plain one.
        const QRectF& r = bar.rect;
        // Limits the radius to half the height for low bars: with a radius of 4 and a height of 6
        // the corner is 3, and the plain box covers the lower 3.
        const double corner = std::min(radius, r.height() / 2.0);
        painter.drawRoundedRect(r, corner, corner);
        if (r.height() > corner)
            painter.drawRect(QRectF(r.left(), r.top() + corner, r.width(), r.height() - corner));
    }
    // Drawn after the bars, so that the line stays visible across those that reach above the
    // target.
    paintTarget(painter, layout.plot, layout.targetY, colors);
    if (bottomLabels)
        paintBottomLabels(painter, layout.plot, labels, colors, font);
}

void paintIncrementLine(QPainter& painter, const chart::LineLayout& layout,
                        const QList<std::optional<QString>>& labels, bool bottomLabels,
                        const ChartColors& colors, const QFont& font)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    paintAxis(painter, layout.plot, colors, font);
    // Straight pieces as separate lines: one long stroked path of hundreds of sharp turns is several
    // times slower to fill.
    QList<QLineF> lines;
    // Within a run each piece starts where the last one ended. Nothing joins one run to the next,
    // so a break between runs stays a gap. The control points are ignored here.
    for (const chart::LineRun& run : layout.runs) {
        QPointF from = run.from;
        for (const chart::CurvePiece& piece : run.pieces) {
            lines << QLineF(from, piece.to);
            from = piece.to;
        }
    }
    painter.setBrush(Qt::NoBrush);
    // The round cap closes the corners: the pieces are separate lines, so the join style does not
    // apply between them.
    painter.setPen(QPen(colors.primary, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLines(lines);
    paintTarget(painter, layout.plot, layout.targetY, colors);
    DotSprites dots(painter, 4.0, std::nullopt, 0.0);
    for (const chart::Dot& dot : layout.dots)
        dots.draw(dot.centre, colors.judged(dot.judgement));
    if (bottomLabels)
        paintBottomLabels(painter, layout.plot, labels, colors, font);
}

void paintLetsGetThere(QPainter& painter, const chart::LineLayout& layout,
                       const QList<std::optional<QString>>& labels, const ChartColors& colors,
                       const QFont& font)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    paintAxis(painter, layout.plot, colors, font);
    // Unlike in the other charts, the target goes down before the data, so the curve and the rings
    // lie over it.
    paintTarget(painter, layout.plot, layout.targetY, colors);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colors.curve, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Piece by piece, as for the straight line: short strokes fill much faster than one long one.
    for (const chart::LineRun& run : layout.runs) {
        QPointF from = run.from;
        for (const chart::CurvePiece& piece : run.pieces) {
            QPainterPath path(from);
            path.cubicTo(piece.control1, piece.control2, piece.to);
            painter.drawPath(path);
            from = piece.to;
        }
    }
    // The inner disc in the surface colour covers the curve behind it, which makes each dot look
    // like a ring 2.5 wide around a hole of radius 2.5.
    DotSprites rings(painter, 5.0, colors.surface, 2.5);
    for (const chart::Dot& dot : layout.dots)
        rings.draw(dot.centre, colors.judged(dot.judgement));
    paintBottomLabels(painter, layout.plot, labels, colors, font);
}

void paintDayColumns(QPainter& painter, const IntervalChartData& data, int first, int last, double offset,
                     int labelStep, const ChartColors& colors, const QFont& font)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const int days = static_cast<int>(data.segmentsPerDay.size());
    const QColor background = withAlpha(colors.column, 0.4);
    // Device width counts physical pixels, while the columns are placed in logical units: 800 at a
    // ratio of 2 gives a view of 400. Without a device the full width of all columns is the limit.
    const double viewWidth = painter.device()
                                 ? painter.device()->width() / painter.device()->devicePixelRatioF()
                                 : chart::columnsWidth(days);
    // The range is clamped to the stored days, so a caller's range that reaches too far cannot
    // index outside the list. An empty range draws nothing.
    for (int day = std::max(first, 0); day < std::min(last, days); ++day) {
        const double x = chart::columnX(day) - offset;
        // Needed on every round, because the label of an earlier day leaves a text pen that would
        // outline this background.
        painter.setPen(Qt::NoPen);
        painter.setBrush(background);
        painter.drawRoundedRect(QRectF(x, 0, chart::kColumnWidth, chart::kColumnHeight), 3.0, 3.0);
        for (const Segment& segment : data.segmentsPerDay[day]) {
            const chart::SegmentBox box = chart::segmentBox(segment);
            const QColor color = colors.judged(box.judgement);
            // The border lies inside the box so that neighbouring boxes keep their edges. It is filled
            // as a ring rather than stroked: filling two outlines costs a fraction of a stroke.
            const QRectF outer(x, box.top, chart::kColumnWidth, std::max(2.0, box.height));
            // Leaves a border of 1.5 on each side. A box 20 high has an interior of 17; one at the
            // minimum of 2 gets -1, so the interior is skipped and the outline below fills the
            // whole box.
            const QRectF inner = outer.adjusted(1.5, 1.5, -1.5, -1.5);
            painter.setPen(Qt::NoPen);
            if (inner.height() > 0) {
                painter.setBrush(withAlpha(color, box.fillOpacity));
                painter.drawRoundedRect(inner, 1.5, 1.5);
            }
            QPainterPath ring;
            // With the odd-even rule the area inside both outlines counts as outside, so only the
            // border is filled. The translucent interior is not painted over a second time.
            ring.setFillRule(Qt::OddEvenFill);
            ring.addRoundedRect(outer, 3.0, 3.0);
            if (inner.height() > 0)
                ring.addRoundedRect(inner, 1.5, 1.5);
            painter.setBrush(withAlpha(color, box.borderOpacity));
            painter.drawPath(ring);
        }
        // The step counts from day 0 and not from the first visible day, so labels stay with their
        // days while scrolling: a step of 7 marks days 0, 7 and 14. The lower bound of 1 prevents
        // a modulo by zero.
        if (day < data.labels.size() && day % std::max(labelStep, 1) == 0) {
            // Centred under the column, moved inwards at the edges of the view.
            painter.setPen(colors.label);
            const double textWidth = metrics.horizontalAdvance(data.labels[day]);
            double left = x + chart::kColumnWidth / 2.0 - textWidth / 2.0;
            // In a view 400 wide, a label 40 wide that would start at 380 is moved to 360. The
            // limit of 0 is applied last, so text wider than the view keeps its beginning visible.
            left = std::max(0.0, std::min(left, viewWidth - textWidth));
            painter.drawText(QPointF(left, chart::kColumnHeight + 4.0 + metrics.ascent()), data.labels[day]);
        }
    }
}

} // namespace chart_painter
