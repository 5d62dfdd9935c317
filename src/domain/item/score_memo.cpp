/*
 * Gives a goal's earlier score again while what it was computed from is unchanged. `score` passes
 * kinds that are not kept straight to the scorer, answers from `find` when the entry still holds,
 * and otherwise computes and stores. `kept` makes the same check but never computes. An outdated
 * entry is not removed; the next computed score replaces it.
 */
#include "domain/item/score_memo.h"

#include "data/repositories/tracker_repository.h"
#include "foundation/overloaded.h"

namespace {

// Whether the kind's score may be kept: goals whose score follows only their trackers, sub-goals and the
// day. Tasks and lists are cheap to score; a time span's score grows while it runs.
bool keepable(const SpaceItem& item)
{
    // There is no catch-all branch, so a new kind of item has to be classed here before this
    // compiles.
    return std::visit(Overloaded{
                          [](const TaskItem&) { return false; },
                          [](const ItemListItem&) { return false; },
                          [](const BasicGoalItem&) { return true; },
                          [](const AccumulateGoalItem&) { return true; },
                          [](const PositionGoalItem&) { return true; },
                          [](const CompoundGoalItem&) { return true; },
                          [](const ValueGoalItem&) { return true; },
                          [](const IntervalGoalItem&) { return false; },
                      },
                      item);
}

Task<double> given(double score)
{
    co_return score;
}

} // namespace

std::optional<double> ScoreMemo::find(const SpaceItem& item, const QString& spaceId, const QDate& today,
                                      const TrackerRepository& reads) const
{
    const auto it = m_kept.constFind(itemBase(item).id);
    // The whole item is compared, not just its id, so an edited goal is scored anew.
    if (it == m_kept.cend() || it->today != today || it->spaceId != spaceId || !(it->item == item))
        return std::nullopt;
    // Only scores that read sub-goals depend on the structure version; for other goals a change of
    // it is ignored.
    if (it->deps.subGoals && it->structureVersion != reads.structureVersion())
        return std::nullopt;
    // `trackers` and `versions` run in parallel: the version at `i` was noted for the tracker at
    // `i`.
    for (qsizetype i = 0; i < it->deps.trackers.size(); ++i) {
        if (reads.trackerVersion(it->deps.trackers.at(i)) != it->deps.versions.at(i))
            return std::nullopt;
    }
    return it->score;
}

std::optional<double> ScoreMemo::kept(const SpaceItem& item, const QString& spaceId, const ScoreTimes& times,
                                      const TrackerRepository& reads) const
{
    if (!keepable(item))
        return std::nullopt;
    return find(item, spaceId, times.today, reads);
}

Task<double> ScoreMemo::score(SpaceItem item, QString spaceId, TrackerRepository& reads,
                              const ScoreTimes& times)
{
    if (!keepable(item))
        return spaceItemScore(std::move(item), std::move(spaceId), reads, times);
    if (const std::optional<double> kept = find(item, spaceId, times.today, reads))
        return given(*kept);
    return computeAndKeep(std::move(item), std::move(spaceId), reads, times);
}

Task<double> ScoreMemo::computeAndKeep(SpaceItem item, QString spaceId, TrackerRepository& reads,
                                       const ScoreTimes& times)
{
    // The versions are taken before anything is read, so a change while reading makes the kept score stale.
    Kept kept{item, spaceId, times.today, {}, reads.structureVersion(), 0.0};
    // `kept` lives in this coroutine's frame, so the pointer to its `deps` stays valid while the
    // score waits. If scoring throws, nothing is inserted.
    const double score = co_await spaceItemScore(item, spaceId, reads, times, &kept.deps);
    kept.score = score;
    const QString id = itemBase(item).id;
    m_kept.insert(id, std::move(kept));
    co_return score;
}
