/*
 * Presents a value goal's readings as a status block, a summary, a chart, a list and a "last
 * logged" text, and logs new readings. The newest reading is the last in the list, and its change
 * is the difference from the one before it, which the goal's orientation and target then judge
 * good or bad. The status and the summary first narrow the entries down to real numbers, while the
 * logged text and the list use the entries as they come. None generally means there is nothing to
 * show yet, but some methods answer with a text or an empty list once the tracker id is known.
 */
#include "ui/goals/value_goal_model_view.h"

#include "domain/goals/goal_tracking.h"
#include "domain/goals/value_delta.h"
#include "domain/graphs/moving_average.h"
#include "domain/graphs/per_bucket.h"
#include "domain/trackers/tracker_names.h"
#include "foundation/translated_texts.h"
#include "ui/controls/formatting.h"
#include "ui/goals/goal_texts.h"

namespace {

// The numbers of the real-valued entries, in time order.
QList<double> readingsOf(const QList<TrackerEntry>& entries)
{
    QList<double> readings;
    for (const TrackerEntry& entry : entries) {
        // Entries with another type of value are skipped, so the result can be shorter than the
        // entries and its positions need not match theirs.
        if (const auto* reading = std::get_if<DoubleValue>(&entry.value))
            readings << reading->value;
    }
    return readings;
}

} // namespace

bool ValueGoalModelView::isGoodDelta(MeasurementOrientation orientation, std::optional<double> previous,
                                     std::optional<double> target, double delta, double current)
{
    // The :: is essential: this member takes the same arguments, so the plain name would call
    // itself without end.
    return ::isGoodDelta(orientation, previous, target, delta, current);
}

std::optional<QString> ValueGoalModelView::trackerId(const BuildRef& ref) const
{
    return goal_view::watchTrackerId(ref, m_goal, mainTrackerName(m_goal.codeId));
}

std::optional<QList<TrackerEntry>> ValueGoalModelView::entries(const BuildRef& ref) const
{
    const auto id = trackerId(ref);
    if (!id)
        return std::nullopt;
    return goal_view::watchTrackerEntries(ref, *id);
}

std::optional<StatusTargetData> ValueGoalModelView::statusTarget(const BuildRef& ref) const
{
    const auto all = entries(ref);
    if (!all)
        return std::nullopt;
    StatusTargetData data;
    // Set before the check for readings, so a goal that was never tracked still shows its target.
    if (m_goal.target)
        data.targetValue = fmtWithUnit(m_goal.unit, *m_goal.target);
    const QList<double> readings = readingsOf(*all);
    // Also true when there are entries but none holds a real number.
    if (readings.isEmpty()) {
        data.statusValue = QStringLiteral("—");
        data.statusCaption = GoalTexts::tr("Not tracked yet");
        return data;
    }
    const double newest = readings.last();
    data.statusValue = fmtWithUnit(m_goal.unit, newest);
    // Taking the last entry is valid here because a reading was found, so the list cannot be
    // empty.
    data.statusCaption = lastTrackedText(all->last().timestamp, goal_view::now(ref));
    // A change needs two readings; with a single one the note stays unset and its line is left
    // out.
    if (readings.size() >= 2) {
        const double previous = readings[readings.size() - 2];
        // Signed, newest minus previous: 72.5 followed by 71 gives -1.5. The sign carries the
        // direction, which the orientation needs to judge it.
        const double d = newest - previous;
        StatusNote note;
        note.text = valueChangeText(d);
        note.good = isGoodDelta(m_goal.orientation, previous, m_goal.target, d, newest);
        data.note = note;
    }
    return data;
}

std::optional<QString> ValueGoalModelView::lastLoggedText(const BuildRef& ref) const
{
    const auto id = trackerId(ref);
    if (!id)
        return std::nullopt;
    const auto all = goal_view::watchTrackerEntries(ref, *id);
    // Once the tracker id is known, unread entries and an empty tracker give the same text; none
    // is left for an unknown id.
    if (!all || all->isEmpty())
        return GoalTexts::tr("Not logged yet");
    // Calendar days between the two dates, so a day with a clock change still counts as one.
    const qint64 days =
        all->last().timestamp.toLocalTime().date().daysTo(goal_view::now(ref).toLocalTime().date());
    // Dates are compared, not hours: an entry at 23:50 seen at 00:10 is one day old and reads as
    // yesterday. An entry dated after today gives a negative count and is treated as today.
    if (days <= 0)
        return GoalTexts::tr("Logged today");
    if (days == 1)
        return GoalTexts::tr("Last logged yesterday");
    // At least 2 by now. The cast is there because tr() takes its count as an int.
    return GoalTexts::tr("Last logged %n day(s) ago", nullptr, static_cast<int>(days));
}

std::optional<ValueSummary> ValueGoalModelView::valueSummary(const BuildRef& ref) const
{
    const auto all = entries(ref);
    if (!all)
        return std::nullopt;
    const QList<double> readings = readingsOf(*all);
    // Without readings there is no summary at all, whereas statusTarget() still returns a block
    // with a dash.
    if (readings.isEmpty())
        return std::nullopt;
    ValueSummary summary;
    summary.newest = readings.last();
    // With one reading the previous value stays unset, so no change can be derived from it.
    if (readings.size() >= 2)
        summary.previous = readings[readings.size() - 2];
    summary.target = m_goal.target;
    return summary;
}

std::optional<ValueChartData> ValueGoalModelView::chartData(const BuildRef& ref, GraphRange range) const
{
    const auto all = entries(ref);
    if (!all || all->isEmpty())
        return std::nullopt;
    const QList<IntervalBucket> buckets = goal_view::bucketsFor(range, *all, goal_view::now(ref));
    ValueChartData chart;
    // Each bucket contributes its last reading, so several readings in one bucket make a single
    // point.
    chart.dataPoints = PerBucket(*all, buckets).last();
    for (const IntervalBucket& bucket : buckets)
        chart.labels << bucket.label;
    // Averages the bucket points, not the raw readings, so the points must be filled in first.
    chart.movingAverage = MovingAverage::calculate(chart.dataPoints);
    // Used as it stands, without prorating: it is a level to reach, whatever the width of a
    // bucket.
    chart.target = m_goal.target;
    return chart;
}

std::optional<QList<TrackerEntry>> ValueGoalModelView::periodEntries(const BuildRef& ref,
                                                                     GraphRange range) const
{
    const auto id = trackerId(ref);
    if (!id)
        return std::nullopt;
    const auto all = goal_view::watchTrackerEntries(ref, *id);
    // An empty list, not none, once the tracker id is known, even while the entries are still
    // unread.
    if (!all || all->isEmpty())
        return QList<TrackerEntry>{};
    // The window is worked out from the oldest entry and the current time, which is why the empty
    // list has to be handled before this.
    const auto from = goal_view::windowStart(range, all->first().timestamp, goal_view::now(ref));
    if (!from)
        return QList<TrackerEntry>{};
    return goal_view::newestFirstSince(*all, *from);
}

Task<std::optional<QString>> ValueGoalModelView::logReading(QPointer<state::Container> container,
                                                            double value) const
{
    // The goal and the value are copied into the step, which may run after this view is gone.
    return goal_view::logInSpace(std::move(container), m_goal.sourceId,
                                 [goal = m_goal, value](const TrackerRegistry& registry,
                                                        TrackerRepository& trackers, QString spaceId) {
                                     return ::logReading(goal, value, registry, trackers, std::move(spaceId));
                                 });
}
