/*
 * Turns a goal's chart data over the chosen range into the series a chart draws, together with a
 * sentence or two that describes it. A build picks the model view for the held item's kind, asks
 * it for its data and hands the result to a helper that packs it into a Built; missing data gives
 * a default Built, which means no chart. The build then moves that result into the members and
 * words the description from them, so the description has to come last. Setting another range
 * announces the range and schedules a new build.
 */
#include "ui/goals/charts/goal_chart_model.h"

#include "domain/graphs/interval_bucket.h"
#include "foundation/overloaded.h"
#include "foundation/text_locale.h"
#include "foundation/translated_texts.h"
#include "ui/goals/accumulate_goal_model_view.h"
#include "ui/goals/basic_goal_model_view.h"
#include "ui/goals/compound_goal_model_view.h"
#include "ui/goals/interval_goal_model_view.h"
#include "ui/goals/position_goal_model_view.h"
#include "ui/goals/value_goal_model_view.h"
#include "ui/items/space_item_list_model.h"

namespace {

// The outcome of one build before it reaches the model's members. Helpers return a default one
// when there is no data, and otherwise fill it by position, so reordering the fields would change
// what their initializers mean.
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
    // The counts get the same labels as the sums, so both series describe the same buckets
    // position by position.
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
    // Without a moving average the series still gets one empty slot per label, so averages stays
    // as long as labels. With 30 labels that is 30 empty slots, in which latest() finds nothing.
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
    // With fewer than two labels, or a blank among the first two, no distance can be measured, and
    // the buckets count as days.
    if (labels.size() < 2 || !labels[0] || !labels[1])
        return false;
    // Labels are parsed with a year added to both the text and the pattern. 2001 has 365 days,
    // which the wrapped distance below relies on.
    const QString year = QStringLiteral(" 2001");
    const QString pattern = bucketLabelPattern() + QStringLiteral(" yyyy");
    const QDate a = textLocale().toDate(*labels[0] + year, pattern);
    const QDate b = textLocale().toDate(*labels[1] + year, pattern);
    const qint64 d = a.daysTo(b);
    // Both labels get the same year, so a week across New Year runs backwards: December 28 to
    // January 4 gives -358, which is 7 - 365. The validity checks keep labels that do not parse
    // from counting as weeks.
    return a.isValid() && b.isValid() && (d == 7 || d == 7 - 365);
}

std::optional<double> highest(const QList<std::optional<double>>& values)
{
    // Starts empty rather than at 0, so negative values work: -4 and -2 give -2. The result is
    // empty when no slot holds a value.
    std::optional<double> top;
    for (const auto& value : values) {
        if (value && (!top || *value > *top))
            top = value;
    }
    return top;
}

std::optional<double> latest(const QList<std::optional<double>>& values)
{
    // Walks back from the end past empty slots, so 3, 5, empty gives 5 rather than nothing.
    for (auto it = values.crbegin(); it != values.crend(); ++it) {
        if (*it)
            return *it;
    }
    return std::nullopt;
}

QString span(int n, bool weekly, const QString& first, const QString& last)
{
    QString text =
        weekly ? ChartTexts::tr("%n week(s)", nullptr, n) : ChartTexts::tr("%n day(s)", nullptr, n);
    // The count text becomes %1 of the longer sentence. If either date is missing, only the count
    // is kept. Passing all three to one arg() call fills them in a single pass, so a percent sign
    // inside a label is not taken for a placeholder.
    if (!first.isEmpty() && !last.isEmpty())
        text = ChartTexts::tr("%1 from %2 to %3", "a number of days or weeks between two dates")
                   .arg(text, first, last);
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
        // Counts days that have at least one span, not the spans: a day with three adds 1.
        for (const auto& day : days.segmentsPerDay)
            withSpans += day.isEmpty() ? 0 : 1;
        // value() gives an empty string for an index outside the list, so with no days, where n -
        // 1 is -1, span() leaves out the dates.
        return ChartTexts::tr("Time spans per day over %1, today on the right; spans on %2 of them.")
            .arg(span(n, false, days.labels.value(0), days.labels.value(n - 1)))
            .arg(withSpans);
    }
    const int n = chart::bucketCount(series);
    // A label can be missing or blank. value() is tested before the label is read by index, and an
    // empty string then makes span() drop the dates.
    const QString first = n > 0 && series.labels.value(0) ? *series.labels[0] : QString();
    const QString last = n > 0 && series.labels.value(n - 1) ? *series.labels[n - 1] : QString();
    QString text;
    switch (kind) {
    case Chart::Bars:
        text = (weekly ? ChartTexts::tr("Bars of entries per week over %1.")
                       : ChartTexts::tr("Bars of entries per day over %1."))
                   .arg(span(n, weekly, first, last));
        break;
    case Chart::Increment:
        text = (weekly ? ChartTexts::tr("Line of the amount per week over %1, with entries per week below.")
                       : ChartTexts::tr("Line of the amount per day over %1, with entries per day below."))
                   .arg(span(n, weekly, first, last));
        break;
    case Chart::LetsGetThere:
        text = ChartTexts::tr("Readings and their moving average over %1.").arg(span(n, weekly, first, last));
        if (const auto average = latest(series.averages))
            text += ChartTexts::tr(" Latest average %1.").arg(chart::formatValue(*average));
        break;
    // Both kinds have returned above; they are listed so that the switch names every chart kind.
    case Chart::None:
    case Chart::DayColumns:
        break;
    }
    // If there is a highest value, at least one slot is filled, so latest() has a result to
    // dereference too.
    if (const auto top = highest(series.values))
        text += ChartTexts::tr(" Highest %1, latest %2.")
                    .arg(chart::formatValue(*top), chart::formatValue(*latest(series.values)));
    // For readings, whether the target is mentioned follows the rule for drawing its line, which
    // also looks at the averages. The other kinds mention a target whenever there is one.
    const bool targetDrawn = kind == Chart::LetsGetThere
                                 ? chart::targetLineShown(series.target, series.averages)
                                 : series.target.has_value();
    if (targetDrawn)
        text += ChartTexts::tr(" Target %1.").arg(chart::formatValue(*series.target));
    return text;
}

void GoalChartModel::setRange(Range range)
{
    if (m_range == range)
        return;
    // Stored before the signal goes out, so a handler that reads the range gets the new one. The
    // chart members keep the old range's data until build() has run.
    m_range = range;
    Q_EMIT rangeChanged();
    scheduleBuild();
}

void GoalChartModel::build(BuildRef& ref)
{
    Built built;
    if (m_item) {
        // Converts by number, so a range added or moved in one enum needs the same change in the
        // other.
        const auto range = static_cast<GraphRange>(m_range);
        // Each item kind has its own lambda. Tasks and item lists have no chart and give the
        // default Built.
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
    // All chart members are replaced on every build, also without an item, so nothing of an
    // earlier chart stays behind.
    m_chart = built.chart;
    m_series = std::move(built.series);
    m_counts = std::move(built.counts);
    m_days = std::move(built.days);
    m_downIsGood = built.downIsGood;
    // Reads the members because the parts of built have been moved from. Day columns leave the
    // series empty, so weeklyLabels() gives false for them.
    m_description = chartDescription(m_chart, m_series, m_days, weeklyLabels(m_series.labels));
}
