/*
 * Computes what is shown for a goal that adds up amounts, and logs new ones. The reading methods
 * take a BuildRef, resolve the tracker id and pass it to the goal_view watch helpers; a none from
 * them travels up to the caller. The two tasks take the container instead, and what they start
 * works on a copy of the goal, so it does not depend on the view staying alive.
 */
#include "ui/goals/accumulate_goal_model_view.h"

#include "domain/goals/goal_tracking.h"
#include "domain/graphs/graph_buckets.h"
#include "domain/graphs/per_bucket.h"
#include "domain/graphs/prorated_target.h"
#include "domain/item/item_space.h"
#include "domain/providers/repository_providers.h"
#include "domain/providers/tracker_providers.h"
#include "domain/trackers/tracker_names.h"
#include "domain/trackers/tracker_registry.h"
#include "ui/controls/formatting.h"

namespace {

// Parameters by value: the view that started it may be gone after the first step.
Task<double> totalOf(QPointer<state::Container> container, AccumulateGoalItem goal)
{
    const std::optional<Space> space = co_await resolveSpace(container, goal.sourceId);
    // The container is tested after the await because it can be destroyed while the space is being
    // resolved; the QPointer is then null and must not be read from.
    if (!space || !container)
        co_return 0.0;
    const auto registry = container->read(trackerRegistryProvider);
    const auto trackers = container->read(trackerRepositoryProvider);
    const double total = co_await ::currentTotal(goal, *registry, *trackers, space->id);
    co_return total;
}

} // namespace

std::optional<QString> AccumulateGoalModelView::trackerId(const BuildRef& ref) const
{
    return goal_view::watchTrackerId(ref, m_goal, mainTrackerName(m_goal.codeId));
}

std::optional<double> AccumulateGoalModelView::currentValue(const BuildRef& ref) const
{
    const auto period = goal_view::watchPeriodEntries(ref, trackerId(ref), m_goal.period);
    // None means there is nothing to add up yet, which callers must keep apart from a sum of 0.
    if (!period)
        return std::nullopt;
    return period->sum();
}

std::optional<QDateTime> AccumulateGoalModelView::lastTrackedAt(const BuildRef& ref) const
{
    return goal_view::watchLastTrackedAt(ref, trackerId(ref));
}

std::optional<StatusTargetData> AccumulateGoalModelView::statusTarget(const BuildRef& ref) const
{
    const auto sum = currentValue(ref);
    // Only a missing sum ends this with none; a missing last timestamp is passed on as an empty
    // optional.
    if (!sum)
        return std::nullopt;
    return measuredStatusTarget(*sum, lastTrackedAt(ref), goal_view::now(ref));
}

std::optional<ProgressStatus> AccumulateGoalModelView::getProgress(const BuildRef& ref) const
{
    // The sum goes in as a callable, which leaves it to progressAgainstTarget whether currentValue
    // is read at all.
    return progressAgainstTarget([&] { return currentValue(ref); });
}

std::optional<IncrementChartData> AccumulateGoalModelView::chartData(const BuildRef& ref,
                                                                     GraphRange range) const
{
    const auto id = trackerId(ref);
    if (!id)
        return std::nullopt;
    const auto entries = goal_view::watchTrackerEntries(ref, *id);
    if (!entries || entries->isEmpty())
        return std::nullopt;
    // Read once, so that the buckets and the prorated target are worked out for the same moment.
    const QDateTime now = goal_view::now(ref);
    const QList<IntervalBucket> buckets = goal_view::bucketsFor(range, *entries, now);
    const PerBucket perBucket(*entries, buckets);
    IncrementChartData chart;
    chart.counts = perBucket.count();
    // Reads chart.counts, which therefore has to be filled first.
    chart.sums = GraphBuckets::blankWhereEmpty(perBucket.sum(), chart.counts);
    for (const IntervalBucket& bucket : buckets)
        chart.labels << bucket.label;
    chart.target = ProratedTarget::forBuckets(buckets, currentValue(ref), m_goal.period, m_goal.target, now);
    return chart;
}

std::optional<QList<TrackerEntry>> AccumulateGoalModelView::periodEntries(const BuildRef& ref,
                                                                          GraphRange range) const
{
    const auto id = trackerId(ref);
    if (!id)
        return std::nullopt;
    const auto entries = goal_view::watchTrackerEntries(ref, *id);
    // Unlike chartData, this answers with an empty list here; none is left for the missing tracker
    // id alone. The check also has to come before first() below.
    if (!entries || entries->isEmpty())
        return QList<TrackerEntry>{};
    const auto from = goal_view::windowStart(range, entries->first().timestamp, goal_view::now(ref));
    if (!from)
        return QList<TrackerEntry>{};
    return goal_view::newestFirstSince(*entries, *from);
}

Task<std::optional<QString>> AccumulateGoalModelView::logAmount(QPointer<state::Container> container,
                                                                std::int64_t amount) const
{
    // The lambda captures the goal by value because it may run after this view is gone. The
    // leading :: is needed inside it: a plain logAmount would find this member, which hides the
    // free function.
    return goal_view::logInSpace(std::move(container), m_goal.sourceId,
                                 [goal = m_goal, amount](const TrackerRegistry& registry,
                                                         TrackerRepository& trackers, QString spaceId) {
                                     return ::logAmount(goal, amount, registry, trackers, std::move(spaceId));
                                 });
}

Task<double> AccumulateGoalModelView::currentTotal(QPointer<state::Container> container) const
{
    // Not a coroutine itself: as one it would keep only the this pointer across its awaits,
    // whereas totalOf holds its own copy of the goal.
    return totalOf(std::move(container), m_goal);
}
