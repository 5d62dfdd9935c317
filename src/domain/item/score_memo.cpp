#include "domain/item/score_memo.h"

#include "data/repositories/tracker_repository.h"

namespace {

bool keepable(const SpaceItem& item)
{
    return std::holds_alternative<BasicGoalItem>(item) || std::holds_alternative<AccumulateGoalItem>(item) ||
           std::holds_alternative<PositionGoalItem>(item) || std::holds_alternative<CompoundGoalItem>(item) ||
           std::holds_alternative<ValueGoalItem>(item);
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
    if (it == m_kept.cend() || it->today != today || it->spaceId != spaceId || !(it->item == item))
        return std::nullopt;
    if (it->deps.subGoals && it->structureVersion != reads.structureVersion())
        return std::nullopt;
    for (qsizetype i = 0; i < it->deps.trackers.size(); ++i) {
        if (reads.trackerVersion(it->deps.trackers.at(i)) != it->deps.versions.at(i))
            return std::nullopt;
    }
    return it->score;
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
    const double score = co_await spaceItemScore(item, spaceId, reads, times, &kept.deps);
    kept.score = score;
    const QString id = itemBase(item).id;
    m_kept.insert(id, std::move(kept));
    co_return score;
}
