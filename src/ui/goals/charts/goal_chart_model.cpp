#include "ui/goals/charts/goal_chart_model.h"

#include "foundation/overloaded.h"
#include "ui/goals/accumulate_goal_model_view.h"
#include "ui/goals/basic_goal_model_view.h"
#include "ui/goals/compound_goal_model_view.h"
#include "ui/goals/interval_goal_model_view.h"
#include "ui/goals/position_goal_model_view.h"
#include "ui/goals/value_goal_model_view.h"
#include "ui/items/space_item_list_model.h"

namespace {

struct Built {
    GoalChartModel::Chart chart = GoalChartModel::Chart::None;
    chart::Series series;
    chart::Series counts;
    IntervalChartData days;
    bool downIsGood = false;
};

bool isDown(GoalDirection direction)
{
    return direction == GoalDirection::atMost;
}

Built fromBars(const std::optional<ValueChartData>& data, GoalDirection direction)
{
    if (!data)
        return {};
    return Built{GoalChartModel::Chart::Bars,
                 chart::Series{data->labels, data->dataPoints, {}, data->target},
                 {},
                 {},
                 isDown(direction)};
}

Built fromIncrement(const std::optional<IncrementChartData>& data, GoalDirection direction)
{
    if (!data)
        return {};
    Built built{GoalChartModel::Chart::Increment,
                chart::Series{data->labels, data->sums, {}, data->target},
                {},
                {},
                isDown(direction)};
    built.counts.labels = data->labels;
    for (const double count : data->counts)
        built.counts.values << count;
    return built;
}

Built fromValue(const std::optional<ValueChartData>& data, MeasurementOrientation orientation)
{
    if (!data)
        return {};
    chart::Series series{data->labels, data->dataPoints, {}, data->target};
    series.averages = data->movingAverage.value_or(
        QList<std::optional<double>>(data->labels.size(), std::optional<double>()));
    return Built{
        GoalChartModel::Chart::LetsGetThere, series, {}, {}, orientation == MeasurementOrientation::decrease};
}

Built fromDays(const std::optional<IntervalChartData>& data)
{
    if (!data)
        return {};
    return Built{GoalChartModel::Chart::DayColumns, {}, {}, *data, false};
}

// Whether the buckets are weeks: their first two labels lie seven days apart.
bool weeklyLabels(const QList<std::optional<QString>>& labels)
{
    if (labels.size() < 2 || !labels[0] || !labels[1])
        return false;
    const QString year = QStringLiteral(" 2001");
    const QDate a = QDate::fromString(*labels[0] + year, QStringLiteral("MMM d yyyy"));
    const QDate b = QDate::fromString(*labels[1] + year, QStringLiteral("MMM d yyyy"));
    const qint64 d = a.daysTo(b);
    return a.isValid() && b.isValid() && (d == 7 || d == 7 - 365);
}

std::optional<double> highest(const QList<std::optional<double>>& values)
{
    std::optional<double> top;
    for (const auto& value : values) {
        if (value && (!top || *value > *top))
            top = value;
    }
    return top;
}

std::optional<double> latest(const QList<std::optional<double>>& values)
{
    for (auto it = values.crbegin(); it != values.crend(); ++it) {
        if (*it)
            return *it;
    }
    return std::nullopt;
}

QString span(int n, bool weekly, const QString& first, const QString& last)
{
    const QString unit = weekly ? (n == 1 ? QStringLiteral("week") : QStringLiteral("weeks"))
                                : (n == 1 ? QStringLiteral("day") : QStringLiteral("days"));
    QString text = QStringLiteral("%1 %2").arg(n).arg(unit);
    if (!first.isEmpty() && !last.isEmpty())
        text += QStringLiteral(" from %1 to %2").arg(first, last);
    return text;
}

} // namespace

QString chartDescription(GoalChartModel::Chart kind, const chart::Series& series,
                         const IntervalChartData& days, bool weekly)
{
    using Chart = GoalChartModel::Chart;
    if (kind == Chart::None)
        return {};
    if (kind == Chart::DayColumns) {
        const int n = static_cast<int>(days.segmentsPerDay.size());
        int withSpans = 0;
        for (const auto& day : days.segmentsPerDay)
            withSpans += day.isEmpty() ? 0 : 1;
        return QStringLiteral("Time spans per day over %1, today on the right; spans on %2 of them.")
            .arg(span(n, false, days.labels.value(0), days.labels.value(n - 1)))
            .arg(withSpans);
    }
    const int n = chart::bucketCount(series);
    const QString first = n > 0 && series.labels.value(0) ? *series.labels[0] : QString();
    const QString last = n > 0 && series.labels.value(n - 1) ? *series.labels[n - 1] : QString();
    const QString per = weekly ? QStringLiteral("week") : QStringLiteral("day");
    QString text;
    switch (kind) {
    case Chart::Bars:
        text = QStringLiteral("Bars of entries per %1 over %2.").arg(per, span(n, weekly, first, last));
        break;
    case Chart::Increment:
        text = QStringLiteral("Line of the amount per %1 over %2, with entries per %1 below.")
                   .arg(per, span(n, weekly, first, last));
        break;
    case Chart::LetsGetThere:
        text = QStringLiteral("Readings and their moving average over %1.").arg(span(n, weekly, first, last));
        if (const auto average = latest(series.averages))
            text += QStringLiteral(" Latest average %1.").arg(chart::formatValue(*average));
        break;
    case Chart::None:
    case Chart::DayColumns:
        break;
    }
    if (const auto top = highest(series.values))
        text += QStringLiteral(" Highest %1, latest %2.")
                    .arg(chart::formatValue(*top), chart::formatValue(*latest(series.values)));
    const bool targetDrawn = kind == Chart::LetsGetThere
                                 ? chart::targetLineShown(series.target, series.averages)
                                 : series.target.has_value();
    if (targetDrawn)
        text += QStringLiteral(" Target %1.").arg(chart::formatValue(*series.target));
    return text;
}

void GoalChartModel::setRange(Range range)
{
    if (m_range == range)
        return;
    m_range = range;
    Q_EMIT rangeChanged();
    scheduleBuild();
}

void GoalChartModel::build(BuildRef& ref)
{
    Built built;
    if (m_item) {
        const auto range = static_cast<GraphRange>(m_range);
        built = std::visit(
            Overloaded{
                [](const TaskItem&) { return Built{}; },
                [](const ItemListItem&) { return Built{}; },
                [&](const BasicGoalItem& goal) {
                    return fromBars(BasicGoalModelView(goal).chartData(ref, range), goal.direction);
                },
                [&](const AccumulateGoalItem& goal) {
                    return fromIncrement(AccumulateGoalModelView(goal).chartData(ref, range), goal.direction);
                },
                [&](const PositionGoalItem& goal) {
                    return fromIncrement(PositionGoalModelView(goal).chartData(ref, range), goal.direction);
                },
                [&](const CompoundGoalItem& goal) {
                    return fromIncrement(CompoundGoalModelView(goal).chartData(ref, range), goal.direction);
                },
                [&](const ValueGoalItem& goal) {
                    return fromValue(ValueGoalModelView(goal).chartData(ref, range), goal.orientation);
                },
                [&](const IntervalGoalItem& goal) {
                    return fromDays(IntervalGoalModelView(goal).chartData(ref, range));
                },
            },
            *m_item);
    }
    m_chart = built.chart;
    m_series = std::move(built.series);
    m_counts = std::move(built.counts);
    m_days = std::move(built.days);
    m_downIsGood = built.downIsGood;
    m_description = chartDescription(m_chart, m_series, m_days, weeklyLabels(m_series.labels));
}
