/*
 * Works out a compound goal's value, progress, chart and reading history from its sub-goals, and
 * adds new sub-goals. The sums, chart and history start from readChildren, which needs the space,
 * then the sub-goals, then each sub-goal's tracker id and entries. Nothing is stored between
 * calls: each one watches its sources through the given ref and computes again. The code takes
 * entries to be ordered oldest first, using the first as the oldest and the last as the newest.
 * Adding a sub-goal runs as a separate coroutine that does not depend on the view.
 */
#include "ui/goals/compound_goal_model_view.h"

#include "data/repositories/space_item_repository.h"
#include "domain/goals/compound_goal_operations.h"
#include "domain/goals/goal_period.h"
#include "domain/goals/position_readings.h"
#include "domain/graphs/graph_buckets.h"
#include "domain/graphs/per_bucket.h"
#include "domain/graphs/prorated_target.h"
#include "domain/item/item_space.h"
#include "domain/providers/item_providers.h"
#include "domain/providers/tracker_providers.h"
#include "domain/trackers/tracker_names.h"
#include "foundation/translated_texts.h"
#include "state/seams.h"
#include "state/write_failure_sink.h"
#include "ui/controls/formatting.h"

#include <algorithm>

namespace {

// Parameters by value: the view that started it may be gone after the first step.
Task<std::optional<QString>> addChildTo(QPointer<state::Container> container, CompoundGoalItem goal,
                                        QString name, std::optional<double> target, double startingPosition)
{
    const std::optional<Space> space = co_await resolveSpace(container, goal.sourceId);
    // The container can be destroyed while the coroutine waits, which turns the QPointer null. It
    // is therefore tested after each wait before it is used.
    if (!space || !container)
        co_return std::nullopt;
    const auto items = container->read(spaceItemRepositoryProvider);
    const QDateTime now = container->read(state::clockProvider)->now();
    std::optional<QString> id;
    // A failure is held here until the refresh below has been asked for, so that happens whether
    // or not adding worked. It is then reported and thrown again, so the awaiting caller learns of
    // it as well.
    std::exception_ptr failure;
    try {
        Task<QString> adding = ::addChild(goal, *items, space->id, target, name, startingPosition, now);
        QString added = co_await adding;
        id = std::move(added);
    } catch (...) {
        failure = std::current_exception();
    }
    if (container)
        goal_view::refreshGoalsAfterFrame(*container);
    if (failure) {
        state::reportWriteFailure(container, failure);
        std::rethrow_exception(failure);
    }
    co_return id;
}

// The earliest first entry of the sub-goals that have entries.
std::optional<QDateTime> earliestEntry(const QList<QDateTime>& oldest)
{
    // min_element gives the end iterator for an empty list, and that must not be dereferenced.
    if (oldest.isEmpty())
        return std::nullopt;
    return *std::min_element(oldest.cbegin(), oldest.cend());
}

} // namespace

std::optional<QList<PositionGoalItem>> CompoundGoalModelView::children(const BuildRef& ref) const
{
    return ref.watch(childrenOfCompoundGoal(m_goal)).value();
}

QList<CompoundGoalModelView::ChildEntries>
CompoundGoalModelView::childEntries(const BuildRef& ref, const Space& space,
                                    const QList<PositionGoalItem>& subGoals) const
{
    QList<ChildEntries> out;
    for (const PositionGoalItem& child : subGoals) {
        // The entries are found in two steps: the main tracker's name, made from the sub-goal's
        // code, leads to an id, and the id leads to the entries.
        const auto id =
            ref.watch(trackerIdByName(TrackerIdRequest{child.id, mainTrackerName(child.codeId), space.id}))
                .value();
        // A sub-goal without an id or entries yet is left out instead of holding up the rest: with
        // one of three still loading, the figures cover two. One whose entries are read but empty
        // stays in the list, so callers must check before using first() or last().
        if (!id)
            continue;
        const auto entries = goal_view::watchAllEntries(ref, *id);
        if (!entries)
            continue;
        out << ChildEntries{child, *entries};
    }
    return out;
}

std::optional<QList<CompoundGoalModelView::ChildEntries>>
CompoundGoalModelView::readChildren(const BuildRef& ref) const
{
    // None and an empty list mean different things to callers. None says the space or the
    // sub-goals are not available; an empty list says they are, but no sub-goal could be read, and
    // currentValue() then gives 0.
    const std::optional<Space> space = getSpace(ref, m_goal);
    if (!space)
        return std::nullopt;
    const auto subGoals = children(ref);
    if (!subGoals)
        return std::nullopt;
    return childEntries(ref, *space, *subGoals);
}

std::optional<double> CompoundGoalModelView::currentValue(const BuildRef& ref) const
{
    const auto read = readChildren(ref);
    if (!read)
        return std::nullopt;
    // Taken once before the loop, so all sub-goals are measured at the same moment even if a
    // period ends meanwhile.
    const QDateTime now = goal_view::now(ref);
    double sum = 0.0;
    for (const ChildEntries& c : *read) {
        // The bounds come from the sub-goal's period, not the compound goal's. A weekly and a
        // monthly sub-goal thus add this week's movement to this month's.
        const PeriodBoundaries bounds = periodBoundaries(now, c.child.period);
        sum += periodDeltaFromEntries(c.entries, c.child.period, bounds.start, c.child.startingPosition);
    }
    return sum;
}

std::optional<QDateTime> CompoundGoalModelView::lastTrackedAt(const BuildRef& ref) const
{
    const auto read = readChildren(ref);
    if (!read)
        return std::nullopt;
    std::optional<QDateTime> latest;
    for (const ChildEntries& c : *read) {
        // Looking at the last entry alone is enough only while entries are ordered oldest first.
        if (!c.entries.isEmpty() && (!latest || c.entries.last().timestamp > *latest))
            latest = c.entries.last().timestamp;
    }
    return latest;
}

std::optional<StatusTargetData> CompoundGoalModelView::statusTarget(const BuildRef& ref) const
{
    const auto value = currentValue(ref);
    if (!value)
        return std::nullopt;
    // The time can be none although there is a value: sub-goals that were read but have no entries
    // still give a sum.
    return measuredStatusTarget(*value, lastTrackedAt(ref), goal_view::now(ref));
}

std::optional<ProgressStatus> CompoundGoalModelView::getProgress(const BuildRef& ref) const
{
    // The value is passed as a function, so progressAgainstTarget decides whether and when the
    // sub-goals are read.
    return progressAgainstTarget([&] { return currentValue(ref); });
}

std::optional<ProgressStatus> CompoundGoalModelView::getChildProgress(const BuildRef& ref) const
{
    // Checked first, so a goal without a child target does not watch its sub-goals here.
    if (!m_goal.childTarget)
        return std::nullopt;
    const auto subGoals = children(ref);
    if (!subGoals)
        return std::nullopt;
    const QString unit = m_goal.childUnit ? *m_goal.childUnit : GoalTexts::tr("sub-goals");
    // Counts from the sub-goals themselves, not their entries, and by the compound goal's period,
    // unlike currentValue(), which uses each sub-goal's own.
    return ProgressStatus{unit, completedChildCount(*subGoals, m_goal.period, goal_view::now(ref)),
                          *m_goal.childTarget, isComplete()};
}

std::optional<IncrementChartData> CompoundGoalModelView::chartData(const BuildRef& ref,
                                                                   GraphRange range) const
{
    const auto read = readChildren(ref);
    if (!read || read->isEmpty())
        return std::nullopt;
    QList<ChildEntries> logged;
    QList<QDateTime> oldest;
    for (const ChildEntries& c : *read) {
        // Sub-goals without entries are dropped here, which is what makes first() valid and gives
        // the range its oldest entry.
        if (!c.entries.isEmpty()) {
            logged << c;
            oldest << c.entries.first().timestamp;
        }
    }
    if (logged.isEmpty())
        return std::nullopt;
    const QDateTime now = goal_view::now(ref);
    // One set of buckets, reaching back by the oldest entry of all sub-goals, serves every
    // sub-goal, so their results can be added index by index.
    const QList<IntervalBucket> buckets = GraphBuckets::forRange(range, earliestEntry(oldest), now);
    QList<double> sums(buckets.size(), 0.0);
    QList<double> counts(buckets.size(), 0.0);
    for (const ChildEntries& c : logged) {
        const PerBucket perBucket(c.entries, buckets);
        const QList<double> deltas = perBucket.delta(c.child.startingPosition);
        const QList<double> entryCounts = perBucket.count();
        for (qsizetype i = 0; i < buckets.size(); ++i) {
            sums[i] += deltas[i];
            // Adds 1 per sub-goal, however many entries it has. If one moved 10 in three entries
            // and another 5 in one, the bucket gets a sum of 15 and a count of 2.
            if (entryCounts[i] > 0)
                counts[i] += 1;
        }
    }
    IncrementChartData chart;
    chart.counts = counts;
    // Needs the finished counts, since a sum of 0 is ambiguous: nobody logged anything, or
    // movements such as +5 and -5 cancelled out.
    chart.sums = GraphBuckets::blankWhereEmpty(sums, counts);
    for (const IntervalBucket& bucket : buckets)
        chart.labels << bucket.label;
    chart.target = ProratedTarget::forBuckets(buckets, currentValue(ref), m_goal.period, m_goal.target, now);
    return chart;
}

std::optional<QList<ChildEntryDelta>> CompoundGoalModelView::periodEntries(const BuildRef& ref,
                                                                           GraphRange range) const
{
    const auto read = readChildren(ref);
    if (!read || read->isEmpty())
        return std::nullopt;
    QList<ChildEntryDelta> records;
    QList<QDateTime> oldest;
    for (const ChildEntries& c : *read) {
        if (c.entries.isEmpty())
            continue;
        oldest << c.entries.first().timestamp;
        // Changes are worked out over the whole history and filtered by date afterwards. Cutting
        // the entries first would part a reading from the one before it: a 25 inside the window
        // needs the earlier 10 to show a change of 15.
        for (const EntryDelta& d : entryDeltas(c.entries, c.child.startingPosition))
            records << ChildEntryDelta{c.child, d.delta, d.entry};
    }
    if (records.isEmpty())
        return QList<ChildEntryDelta>{};
    const auto from = goal_view::windowStart(range, earliestEntry(oldest), goal_view::now(ref));
    QList<ChildEntryDelta> kept;
    // Without a window start the result is an empty list, not none, because the sub-goals have
    // been read.
    if (!from)
        return kept;
    std::copy_if(records.cbegin(), records.cend(), std::back_inserter(kept),
                 [&](const ChildEntryDelta& r) { return r.entry.timestamp >= *from; });
    // The sort is stable, so readings with the same timestamp keep the order in which they were
    // collected, sub-goal by sub-goal.
    std::stable_sort(kept.begin(), kept.end(), [](const ChildEntryDelta& a, const ChildEntryDelta& b) {
        return a.entry.timestamp > b.entry.timestamp;
    });
    return kept;
}

Task<std::optional<QString>> CompoundGoalModelView::addChild(QPointer<state::Container> container,
                                                             const QString& name,
                                                             std::optional<double> target,
                                                             double startingPosition) const
{
    // This is a plain function, so the goal and the name are copied during the call and the
    // returned task does not refer to the view.
    return addChildTo(std::move(container), m_goal, name, target, startingPosition);
}
