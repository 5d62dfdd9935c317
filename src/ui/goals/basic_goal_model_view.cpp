/*
 * Computes what is shown for a goal that counts occurrences, where each entry counts as one
 * whatever its value. countInPeriod feeds the status text, the progress and the chart's target,
 * while the chart's points and the day list are counted from the tracker's whole entry list, cut
 * down to the asked range. Logging runs as a task on the container with a copy of the goal.
 */
#include "ui/goals/basic_goal_model_view.h"

#include "domain/goals/goal_tracking.h"
#include "domain/graphs/per_bucket.h"
#include "domain/graphs/prorated_target.h"
#include "domain/providers/tracker_providers.h"
#include "domain/trackers/tracker_names.h"
#include "foundation/translated_texts.h"
#include "ui/controls/formatting.h"

#include <QMap>
#include <cmath>

namespace {

// "1 time", "3 times", or the number and the unit.
QString countText(double n, const std::optional<QString>& unit)
{
    // An empty unit is treated like a missing one, so the text never ends in a bare space.
    if (unit && !unit->isEmpty())
        return fmtNum(n) + QLatin1Char(' ') + *unit;
    // The plural form takes an int, so only whole numbers below 1e9, which surely fit, are cast:
    // 3.0 goes this way, 2.5 takes the text below.
    if (n == std::trunc(n) && std::abs(n) < 1e9)
        return GoalTexts::tr("%n time(s)", nullptr, static_cast<int>(n));
    return GoalTexts::tr("%1 times", "a count with a fraction").arg(fmtNum(n));
}

} // namespace

std::optional<QString> BasicGoalModelView::trackerId(const BuildRef& ref) const
{
    return goal_view::watchTrackerId(ref, m_goal, logTrackerName(m_goal.codeId));
}

std::optional<int> BasicGoalModelView::countInPeriod(const BuildRef& ref) const
{
    const auto period = goal_view::watchPeriodEntries(ref, trackerId(ref), m_goal.period);
    if (!period)
        return std::nullopt;
    return period->count();
}

std::optional<QDateTime> BasicGoalModelView::lastTrackedAt(const BuildRef& ref) const
{
    return goal_view::watchLastTrackedAt(ref, trackerId(ref));
}

std::optional<StatusTargetData> BasicGoalModelView::statusTarget(const BuildRef& ref) const
{
    const auto count = countInPeriod(ref);
    if (!count)
        return std::nullopt;
    StatusTargetData data;
    data.statusValue = countText(*count, m_goal.unit);
    data.statusCaption = lastTrackedText(lastTrackedAt(ref), goal_view::now(ref));
    // Without a target both target fields keep their defaults, and the count and its caption are
    // still given.
    if (m_goal.target) {
        data.targetValue = countText(*m_goal.target, m_goal.unit);
        data.targetCaption = targetCaption(m_goal.direction, m_goal.period);
    }
    return data;
}

std::optional<ProgressStatus> BasicGoalModelView::getProgress(const BuildRef& ref) const
{
    // Tested before counting, so a goal without a target does not watch its entries here.
    if (!m_goal.target)
        return std::nullopt;
    const auto count = countInPeriod(ref);
    if (!count)
        return std::nullopt;
    return ProgressStatus{m_goal.unit, static_cast<double>(*count), *m_goal.target, isComplete()};
}

std::optional<ValueChartData> BasicGoalModelView::chartData(const BuildRef& ref, GraphRange range) const
{
    const auto id = trackerId(ref);
    if (!id)
        return std::nullopt;
    const auto entries = goal_view::watchTrackerEntries(ref, *id);
    if (!entries || entries->isEmpty())
        return std::nullopt;
    const QDateTime now = goal_view::now(ref);
    const QList<IntervalBucket> buckets = goal_view::bucketsFor(range, *entries, now);
    const QList<double> counts = PerBucket(*entries, buckets).count();
    ValueChartData chart;
    // Walks both lists by one index, which relies on PerBucket giving one count per bucket in the
    // same order.
    for (qsizetype i = 0; i < buckets.size(); ++i) {
        chart.dataPoints << counts[i];
        chart.labels << buckets[i].label;
    }
    // A missing period count does not drop the chart; forBuckets then gets an empty current value.
    std::optional<double> current;
    if (const auto count = countInPeriod(ref))
        current = *count;
    chart.target = ProratedTarget::forBuckets(buckets, current, m_goal.period, m_goal.target, now);
    return chart;
}

std::optional<QList<DayCount>> BasicGoalModelView::periodDayCounts(const BuildRef& ref,
                                                                   GraphRange range) const
{
    const auto id = trackerId(ref);
    if (!id)
        return std::nullopt;
    const auto entries = goal_view::watchTrackerEntries(ref, *id);
    if (!entries || entries->isEmpty())
        return QList<DayCount>{};
    const auto from = goal_view::windowStart(range, entries->first().timestamp, goal_view::now(ref));
    if (!from)
        return QList<DayCount>{};
    // The key is the local date, so an entry at 23:30 UTC on the 4th counts for the 5th in a zone
    // two hours ahead. The window test compares moments instead, so the oldest day may be counted
    // only in part.
    QMap<QDate, int> perDay;
    for (const TrackerEntry& entry : *entries) {
        if (entry.timestamp >= *from)
            ++perDay[entry.timestamp.toLocalTime().date()];
    }
    QList<DayCount> days;
    // QMap keeps its keys ascending, so walking backwards gives the newest date first. constEnd()
    // lies past the last item, hence the step back before each read. Two entries on the 3rd and
    // one on the 5th give the 5th with 1, then the 3rd with 2; the 4th does not appear.
    for (auto it = perDay.constEnd(); it != perDay.constBegin();) {
        --it;
        days << DayCount{it.value(), QDateTime(it.key(), QTime(0, 0))};
    }
    return days;
}

Task<std::optional<QString>> BasicGoalModelView::logOccurrence(QPointer<state::Container> container) const
{
    return goal_view::logInSpace(
        std::move(container), m_goal.sourceId,
        [goal = m_goal](const TrackerRegistry& registry, TrackerRepository& trackers, QString spaceId) {
            // The :: picks the free function; the member of the same name would hide it.
            return ::logOccurrence(goal, registry, trackers, std::move(spaceId));
        });
}
