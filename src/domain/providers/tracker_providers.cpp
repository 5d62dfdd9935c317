/*
 * Answers reads about trackers, their entries and their comments by passing each request to a
 * repository or to the tracker registry. The request structs serve as family keys, so their hashes
 * here must agree with their equality operators. A period read first turns the period into start
 * and end times with the clock, then queries between them.
 */
#include "domain/providers/tracker_providers.h"

#include "data/repositories/comment_repository.h"
#include "data/repositories/tracker_repository.h"
#include "domain/goals/goal_period.h"
#include "domain/providers/repository_providers.h"
#include "domain/trackers/tracker_registry.h"
#include "state/seams.h"

using state::Ref;

size_t qHash(const TrackerEntriesOnPeriodRequest& request, size_t seed)
{
    return qHashMulti(seed, request.trackerId, static_cast<int>(request.period));
}

size_t qHash(const TrackerIdRequest& request, size_t seed)
{
    // An absent itemId and an empty one compare unequal but both give an empty string here;
    // has_value() adds the difference to the hash.
    return qHashMulti(seed, request.itemId.value_or(QString()), request.itemId.has_value(), request.name,
                      request.spaceId);
}

const state::AsyncFamily<Tracker, QString> trackerByIdProvider{
    [](Ref ref, QString trackerId) -> Task<Tracker> {
        const auto repository = ref.watch(trackerRepositoryProvider);
        auto result = co_await repository->getById(trackerId);
        co_return result;
    }};

const state::AsyncFamily<QString, TrackerIdRequest> trackerIdByName{
    [](Ref ref, TrackerIdRequest request) -> Task<QString> {
        const auto registry = ref.watch(trackerRegistryProvider);
        auto result = co_await registry->getId(request.spaceId, request.name, request.itemId);
        co_return result;
    }};

const state::AsyncFamily<QList<TrackerEntry>, QString> trackerAllEntries{
    [](Ref ref, QString trackerId) -> Task<QList<TrackerEntry>> {
        const auto repository = ref.watch(trackerRepositoryProvider);
        // Passing nullopt sets no lower time limit, so the whole history is read.
        StampedEntries result = co_await repository->entriesSince(trackerId, std::nullopt);
        // The explicit move is needed because a member of a local, unlike the local itself, is not
        // moved implicitly on return.
        co_return std::move(result.entries);
    }};

const state::AsyncFamily<TrackerEntriesOnPeriod, TrackerEntriesOnPeriodRequest> trackerItemsForPeriod{
    [](Ref ref, TrackerEntriesOnPeriodRequest request) -> Task<TrackerEntriesOnPeriod> {
        const auto repository = ref.watch(trackerRepositoryProvider);
        const auto clock = ref.watch(state::clockProvider);
        // The clock is read once, before the query, so both ends belong to the same period even if
        // midnight passes while the query runs.
        const PeriodBoundaries bounds = periodBoundaries(*clock, request.period);
        // Awaited into a named value: g++ 12 mishandles temporaries of a co_await inside braces.
        QList<TrackerEntry> entries =
            co_await repository->entriesBetween(request.trackerId, bounds.start, bounds.end);
        co_return TrackerEntriesOnPeriod{std::move(entries)};
    }};

const state::AsyncFamily<QList<Comment>, QString> commentsForSpaceItem{
    [](Ref ref, QString itemId) -> Task<QList<Comment>> {
        const auto repository = ref.watch(commentRepositoryProvider);
        auto result = co_await repository->forSpaceItem(itemId);
        co_return result;
    }};
