/*
 * Works out how far a position goal's reading has moved, and builds its status, progress, chart
 * and list of readings from that. Whether the goal has a parent splits the logic: a top-level goal
 * is measured by its movement in the current period, a sub-goal by the reading itself.
 * currentValue() makes that choice, and the status, the progress and the chart's prorated target
 * all take their figure from it. The watching methods give none while the tracker id is unknown;
 * the tasks work from copies of the goal, so they do not depend on the view staying alive.
 */
#include "ui/goals/position_goal_model_view.h"

#include "domain/goals/goal_period.h"
#include "domain/goals/goal_tracking.h"
#include "domain/graphs/graph_buckets.h"
#include "domain/graphs/per_bucket.h"
#include "domain/graphs/prorated_target.h"
#include "domain/item/item_space.h"
#include "domain/providers/repository_providers.h"
#include "domain/trackers/tracker_names.h"
#include "domain/trackers/tracker_registry.h"
#include "ui/controls/formatting.h"

#include <algorithm>

namespace {

// Parameters by value: the view that started it may be gone after the first step.
Task<double> readingOf(QPointer<state::Container> container, PositionGoalItem goal)
{
    const std::optional<Space> space = co_await resolveSpace(container, goal.sourceId);
    // The container can be destroyed during the wait, so the pointer is tested again before it is
    // used. Either failure falls back to the starting position, so the caller gets a number in
    // both cases.
    if (!space || !container)
        co_return goal.startingPosition;
    // Both are fetched before the next wait, so the container is not touched after it.
    const auto registry = container->read(trackerRegistryProvider);
    const auto trackers = container->read(trackerRepositoryProvider);
    const double reading = co_await ::currentReading(goal, *registry, *trackers, space->id);
    co_return reading;
}

} // namespace

std::optional<QString> PositionGoalModelView::trackerId(const BuildRef& ref) const
{
    // Kept apart from entries() because periodEntries() must tell an unknown tracker from unread
    // entries.
    return goal_view::watchTrackerId(ref, m_goal, mainTrackerName(m_goal.codeId));
}

std::optional<QList<TrackerEntry>> PositionGoalModelView::entries(const BuildRef& ref) const
{
    const auto id = trackerId(ref);
    if (!id)
        return std::nullopt;
    return goal_view::watchAllEntries(ref, *id);
}

std::optional<double> PositionGoalModelView::currentValue(const BuildRef& ref) const
{
    const auto all = entries(ref);
    if (!all)
        return std::nullopt;
    // With a starting position of 80 and readings 78 and 75 this gives 75; with a read but empty
    // list it gives 80, not none.
    if (isSubGoal())
        return newestReading(*all).value_or(m_goal.startingPosition);
    // Only the period's start is passed on; its end plays no part in the movement.
    const PeriodBoundaries bounds = periodBoundaries(goal_view::now(ref), m_goal.period);
    return periodDeltaFromEntries(*all, m_goal.period, bounds.start, m_goal.startingPosition);
}

std::optional<QDateTime> PositionGoalModelView::lastTrackedAt(const BuildRef& ref) const
{
    const auto all = entries(ref);
    if (!all || all->isEmpty())
        return std::nullopt;
    return all->last().timestamp;
}

std::optional<StatusTargetData> PositionGoalModelView::statusTarget(const BuildRef& ref) const
{
    const auto value = currentValue(ref);
    if (!value)
        return std::nullopt;
    // The last argument asks for the target's caption. A sub-goal goes without, since its figure
    // is a reading and not an amount per period.
    return measuredStatusTarget(*value, lastTrackedAt(ref), goal_view::now(ref), !isSubGoal());
}

std::optional<ProgressStatus> PositionGoalModelView::getProgress(const BuildRef& ref) const
{
    // Handed over as a function, so the value need not be worked out before the target is looked
    // at.
    return progressAgainstTarget([&] { return currentValue(ref); });
}

std::optional<IncrementChartData> PositionGoalModelView::chartData(const BuildRef& ref,
                                                                   GraphRange range) const
{
    const auto all = entries(ref);
    if (!all || all->isEmpty())
        return std::nullopt;
    const QDateTime now = goal_view::now(ref);
    const QList<IntervalBucket> buckets = goal_view::bucketsFor(range, *all, now);
    const PerBucket perBucket(*all, buckets);
    IncrementChartData chart;
    chart.counts = perBucket.count();
    // The counts must be filled first, as they decide which sums are blanked. That keeps a bucket
    // without readings apart from one whose readings did not move.
    chart.sums = GraphBuckets::blankWhereEmpty(perBucket.delta(m_goal.startingPosition), chart.counts);
    for (const IntervalBucket& bucket : buckets)
        chart.labels << bucket.label;
    // Prorating shares out a period's movement, which a sub-goal's plain reading does not have.
    if (!isSubGoal())
        chart.target =
            ProratedTarget::forBuckets(buckets, currentValue(ref), m_goal.period, m_goal.target, now);
    return chart;
}

std::optional<QList<EntryDelta>> PositionGoalModelView::periodEntries(const BuildRef& ref,
                                                                      GraphRange range) const
{
    const auto id = trackerId(ref);
    if (!id)
        return std::nullopt;
    const auto all = goal_view::watchAllEntries(ref, *id);
    // Unread entries count as empty from here on, unlike in chartData(), which gives none.
    if (!all || all->isEmpty())
        return QList<EntryDelta>{};
    const auto from = goal_view::windowStart(range, all->first().timestamp, goal_view::now(ref));
    if (!from)
        return QList<EntryDelta>{};
    QList<EntryDelta> kept;
    // The changes are worked out over the whole history before the window is applied. With a start
    // of 10, a 12 before the window and a 15 inside it, the 15 shows a change of 3, not 5.
    const QList<EntryDelta> deltas = entryDeltas(*all, m_goal.startingPosition);
    for (auto it = deltas.crbegin(); it != deltas.crend(); ++it) {
        // A reading exactly at the window's start is kept.
        if (it->entry.timestamp >= *from)
            kept << *it;
    }
    return kept;
}

Task<double> PositionGoalModelView::currentReading(QPointer<state::Container> container) const
{
    return readingOf(std::move(container), m_goal);
}

Task<std::optional<QString>> PositionGoalModelView::logReading(QPointer<state::Container> container,
                                                               double value) const
{
    // The step owns copies of the goal and the value, as it may run after this view is gone.
    return goal_view::logInSpace(std::move(container), m_goal.sourceId,
                                 [goal = m_goal, value](const TrackerRegistry& registry,
                                                        TrackerRepository& trackers, QString spaceId) {
                                     return ::logReading(goal, value, registry, trackers, std::move(spaceId));
                                 });
}

Task<void> PositionGoalModelView::updateBasics(QPointer<state::Container> container,
                                               std::optional<double> target, const QString& title,
                                               double startingPosition) const
{
    // The edit starts from a copy, so the fields not named below are stored unchanged and this
    // view keeps showing the old goal. A target of none removes the stored one.
    PositionGoalItem edited = m_goal;
    edited.title = title;
    edited.target = target;
    edited.startingPosition = startingPosition;
    edited.reminder.reset();
    return goal_view::storeGoal(std::move(container), SpaceItem{std::move(edited)});
}
