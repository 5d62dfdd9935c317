/*
 * Reads a goal's tracker figures for a build and carries out the writes behind its actions. The
 * watch functions lead from the goal's space to a tracker id and on to its entries, giving none as
 * soon as a step has nothing. The writes check the container, hold the repository in their own
 * coroutine frame and await one step. Tracker writes renew the tracker repository even when the
 * step failed, while goal writes leave their refresh to writeThenRefresh. Containers come as
 * guarded pointers because they can go away during a wait.
 */
#include "ui/goals/goal_model_view_base.h"

#include "data/repositories/space_item_repository.h"
#include "data/repositories/tracker_repository.h"
#include "domain/graphs/graph_buckets.h"
#include "domain/item/item_space.h"
#include "domain/providers/item_providers.h"
#include "domain/providers/repository_providers.h"
#include "domain/providers/tracker_providers.h"
#include "domain/trackers/tracker_registry.h"
#include "state/after_frame.h"
#include "state/seams.h"

#include <algorithm>

namespace goal_view {

namespace {

// Called before a write reads from the container. The guarded pointer is null once the container
// is destroyed, and the exception ends the task before its write starts.
void requireContainer(const QPointer<state::Container>& container)
{
    if (!container || container->isDisposed())
        throw CanceledError(QStringLiteral("The state container was disposed"));
}

} // namespace

QDateTime now(const BuildRef& ref)
{
    // Read, not watched, so the clock does not cause a rebuild.
    return ref.read(state::clockProvider)->now();
}

std::optional<QString> watchTrackerId(const BuildRef& ref, const SpaceItemBase& goal, const QString& name)
{
    // The tracker lookup needs the space's id, so it is not even watched until the space is there.
    const std::optional<Space> space = getSpace(ref, goal);
    if (!space)
        return std::nullopt;
    return ref.watch(trackerIdByName(TrackerIdRequest{goal.id, name, space->id})).value();
}

std::optional<QList<TrackerEntry>> watchTrackerEntries(const BuildRef& ref, const QString& trackerId)
{
    const auto tracker = ref.watch(trackerByIdProvider(trackerId)).value();
    if (!tracker)
        return std::nullopt;
    return tracker->entries;
}

std::optional<QDateTime> watchLastTrackedAt(const BuildRef& ref, const std::optional<QString>& trackerId)
{
    if (!trackerId)
        return std::nullopt;
    const auto entries = watchTrackerEntries(ref, *trackerId);
    if (!entries || entries->isEmpty())
        return std::nullopt;
    // The last entry counts as the newest without a search, which relies on the provider's
    // oldest-first order.
    return entries->last().timestamp;
}

std::optional<TrackerEntriesOnPeriod>
watchPeriodEntries(const BuildRef& ref, const std::optional<QString>& trackerId, GoalPeriod period)
{
    if (!trackerId)
        return std::nullopt;
    return ref.watch(trackerItemsForPeriod({*trackerId, period})).value();
}

std::optional<QList<TrackerEntry>> watchAllEntries(const BuildRef& ref, const QString& trackerId)
{
    return ref.watch(trackerAllEntries(trackerId)).value();
}

QList<IntervalBucket> bucketsFor(GraphRange range, const QList<TrackerEntry>& entries, const QDateTime& now)
{
    // Stays none for an empty list. Otherwise the first entry is taken as the earliest without a
    // search, so a list in another order would give a wrong start.
    std::optional<QDateTime> earliest;
    if (!entries.isEmpty())
        earliest = entries.first().timestamp;
    return GraphBuckets::forRange(range, earliest, now);
}

std::optional<QDateTime> windowStart(GraphRange range, const std::optional<QDateTime>& earliest,
                                     const QDateTime& now)
{
    // Built by the same call as in bucketsFor(), so a list cut at this moment starts where the
    // chart does.
    const QList<IntervalBucket> buckets = GraphBuckets::forRange(range, earliest, now);
    if (buckets.isEmpty())
        return std::nullopt;
    return buckets.first().start;
}

QList<TrackerEntry> newestFirstSince(const QList<TrackerEntry>& entries, const QDateTime& from)
{
    QList<TrackerEntry> kept;
    // An entry stamped exactly `from` is kept.
    std::copy_if(entries.cbegin(), entries.cend(), std::back_inserter(kept),
                 [&](const TrackerEntry& e) { return e.timestamp >= from; });
    // Stable, so entries with equal times keep their given order: times 1, 2a, 2b, 3 from 2 on
    // become 3, 2a, 2b.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const TrackerEntry& a, const TrackerEntry& b) { return a.timestamp > b.timestamp; });
    return kept;
}

Task<std::optional<QString>> logInSpace(QPointer<state::Container> container, QString sourceId, LogStep step)
{
    const std::optional<Space> space = co_await resolveSpace(container, sourceId);
    if (!space)
        co_return std::nullopt;
    // Checked after the wait for the space, because the container may have been disposed
    // meanwhile.
    requireContainer(container);
    // Held in this frame: the registry refers to the repository, and both must outlive the step.
    const auto registry = container->read(trackerRegistryProvider);
    const auto trackers = container->read(trackerRepositoryProvider);
    std::optional<QString> entryId;
    // The exception is kept rather than left to escape, so that the refresh below runs on both
    // paths.
    std::exception_ptr failure;
    try {
        // Named, not a temporary: g++ 12 destroys a temporary twice when its co_await throws.
        Task<QString> logging = step(*registry, *trackers, space->id);
        QString id = co_await logging;
        entryId = std::move(id);
    } catch (...) {
        failure = std::current_exception();
    }
    // Tracker data refreshes at once, also after a failure: the screens show what is stored.
    if (container)
        container->invalidate(trackerRepositoryProvider);
    if (failure) {
        // Reported and then thrown again: the caller still sees the failure and gets no entry id.
        state::reportWriteFailure(container, failure);
        std::rethrow_exception(failure);
    }
    co_return entryId;
}

// Follows the same course as logInSpace() without the space lookup: keep the failure, renew the
// repository, then report and rethrow.
Task<void> changeTrackerData(QPointer<state::Container> container,
                             std::function<QFuture<void>(TrackerRepository&)> step)
{
    requireContainer(container);
    const auto trackers = container->read(trackerRepositoryProvider);
    std::exception_ptr failure;
    try {
        QFuture<void> changing = step(*trackers);
        co_await changing;
    } catch (...) {
        failure = std::current_exception();
    }
    if (container)
        container->invalidate(trackerRepositoryProvider);
    if (failure) {
        state::reportWriteFailure(container, failure);
        std::rethrow_exception(failure);
    }
}

Task<void> storeGoal(QPointer<state::Container> container, SpaceItem goal)
{
    requireContainer(container);
    // `goal` is this coroutine's own copy, so stamping it does not touch the caller's value.
    const QDateTime at = container->read(state::clockProvider)->now();
    // The stamp is a common field, the same for every kind.
    std::visit([&](auto& item) { item.updatedAt = at; }, goal);
    const auto items = container->read(spaceItemRepositoryProvider);
    co_await state::writeThenRefresh(container, items->update(goal), &spaceItemRepositoryProvider);
}

// The id is taken by value, as the coroutine may still need it after the caller's string is gone.
Task<void> removeGoal(QPointer<state::Container> container, QString goalId)
{
    requireContainer(container);
    const auto items = container->read(spaceItemRepositoryProvider);
    co_await state::writeThenRefresh(container, items->remove(goalId), &spaceItemRepositoryProvider);
}

Task<void> storeFlag(QPointer<state::Container> container, QString goalId, SpaceItemFlag flag)
{
    requireContainer(container);
    const auto items = container->read(spaceItemRepositoryProvider);
    // Sends only the id and the flag, so an outdated copy of the goal cannot overwrite its other
    // fields; unlike storeGoal(), nothing here stamps `updatedAt`.
    co_await state::writeThenRefresh(container, items->setFlagged(goalId, flag),
                                     &spaceItemRepositoryProvider);
}

// Takes a reference and makes no check, so the caller must know that the container is alive.
void refreshGoalsAfterFrame(state::Container& container)
{
    state::invalidateAfterFrame(container, spaceItemRepositoryProvider);
}

} // namespace goal_view
