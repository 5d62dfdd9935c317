#pragma once

#include "data/models/items/space_item.h"
#include "data/models/tracker.h"
#include "domain/graphs/graph_range.h"
#include "domain/graphs/interval_bucket.h"
#include "domain/providers/tracker_providers.h"
#include "foundation/overloaded.h"
#include "foundation/task.h"
#include "state/build_ref.h"
#include "ui/controls/formatting.h"
#include "ui/goals/progress_status.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <variant>

class TrackerRegistry;
class TrackerRepository;

// What the six goal model views share. A model view wraps one goal value, holds nothing else and is
// made afresh on every build. Figures are watched through the data providers with the build's ref,
// so the view model rebuilds when they change; none means "not read yet" or "there is none".
// Writes take the container, go through a repository and then refresh: tracker data at once, item
// data after the current frame. No write catches a failure: a failing step stores nothing further
// and refreshes nothing.
namespace goal_view {

// The current time of the container's clock.
[[nodiscard]] QDateTime now(const BuildRef& ref);

// The id of the goal's tracker `name` in the goal's space, created on first use; none until both the
// space and the id have been read.
[[nodiscard]] std::optional<QString> watchTrackerId(const BuildRef& ref, const SpaceItemBase& goal,
                                                    const QString& name);

// A tracker's entries read through the tracker provider (oldest first); none until read.
[[nodiscard]] std::optional<QList<TrackerEntry>> watchTrackerEntries(const BuildRef& ref,
                                                                     const QString& trackerId);
// The time of a tracker's newest entry, read through the tracker provider; none without a tracker,
// before the read or without entries.
[[nodiscard]] std::optional<QDateTime> watchLastTrackedAt(const BuildRef& ref,
                                                          const std::optional<QString>& trackerId);
// A tracker's entries in the current `period`; none without a tracker or before the read.
[[nodiscard]] std::optional<TrackerEntriesOnPeriod>
watchPeriodEntries(const BuildRef& ref, const std::optional<QString>& trackerId, GoalPeriod period);
// The same through the all-entries provider.
[[nodiscard]] std::optional<QList<TrackerEntry>> watchAllEntries(const BuildRef& ref,
                                                                 const QString& trackerId);

// The chart buckets of a range for entries kept oldest first (the first one fixes "all time").
[[nodiscard]] QList<IntervalBucket> bucketsFor(GraphRange range, const QList<TrackerEntry>& entries,
                                               const QDateTime& now);
// The first moment of those buckets; none when there are none.
[[nodiscard]] std::optional<QDateTime> windowStart(GraphRange range, const std::optional<QDateTime>& earliest,
                                                   const QDateTime& now);

// The entries not stamped before `from`, newest first.
[[nodiscard]] QList<TrackerEntry> newestFirstSince(const QList<TrackerEntry>& entries, const QDateTime& from);

using LogStep = std::function<Task<QString>(const TrackerRegistry&, TrackerRepository&, QString spaceId)>;

// The logging pattern: reads the goal's space once; without one nothing happens and none is given.
// Otherwise runs `step` in the space and renews the tracker repository at once. Gives the new
// entry's id.
Task<std::optional<QString>> logInSpace(QPointer<state::Container> container, QString sourceId, LogStep step);

// Runs `step` on the tracker repository (span changes by entry id, which need no space) and renews
// it at once.
Task<void> changeTrackerData(QPointer<state::Container> container,
                             std::function<QFuture<void>(TrackerRepository&)> step);

// Stores the goal whole with `updatedAt` now, then refreshes the goals after the frame.
Task<void> storeGoal(QPointer<state::Container> container, SpaceItem goal);
// Deletes the goal's row (its trackers, entries and sub-goals go with it), then the deferred refresh.
Task<void> removeGoal(QPointer<state::Container> container, QString goalId);
// Stores the flag alone, then the deferred refresh.
Task<void> storeFlag(QPointer<state::Container> container, QString goalId, SpaceItemFlag flag);
// Refreshes every goal list and lookup after the current frame.
void refreshGoalsAfterFrame(state::Container& container);

} // namespace goal_view

// The part every goal model view has in common: the goal, its description and completion, and the
// item actions "Mark done", delete and flag.
template <typename Goal> class GoalModelViewBase {
public:
    explicit GoalModelViewBase(Goal goal) : m_goal(std::move(goal)) {}

    [[nodiscard]] const Goal& goal() const { return m_goal; }
    [[nodiscard]] bool hasDescription() const { return m_goal.description && !m_goal.description->isEmpty(); }
    [[nodiscard]] bool isComplete() const { return m_goal.itemStatus == SpaceItemStatus::done; }

    // Stores the goal as done (reaching a target never does this).
    [[nodiscard]] Task<void> markDone(QPointer<state::Container> container) const
    {
        Goal done = m_goal;
        done.itemStatus = SpaceItemStatus::done;
        return goal_view::storeGoal(std::move(container), SpaceItem{std::move(done)});
    }
    [[nodiscard]] Task<void> deleteGoal(QPointer<state::Container> container) const
    {
        return goal_view::removeGoal(std::move(container), m_goal.id);
    }
    // The change callback of the card's flag control.
    [[nodiscard]] Task<void> setFlagged(QPointer<state::Container> container, SpaceItemFlag flag) const
    {
        return goal_view::storeFlag(std::move(container), m_goal.id, flag);
    }

protected:
    // A measured goal's progress: `value()` against the target, asked for only when there is a target;
    // none without a target or a value.
    template <typename ValueFn>
    [[nodiscard]] std::optional<ProgressStatus> progressAgainstTarget(ValueFn value) const
    {
        if (!m_goal.target)
            return std::nullopt;
        const std::optional<double> current = value();
        if (!current)
            return std::nullopt;
        return ProgressStatus{m_goal.unit, *current, *m_goal.target, isComplete()};
    }

    // A measured goal's status block: the value and the target in the goal's unit, when it was last
    // tracked, and the period's caption under the target when `withPeriodCaption`.
    [[nodiscard]] StatusTargetData measuredStatusTarget(double value,
                                                        const std::optional<QDateTime>& lastTracked,
                                                        const QDateTime& now,
                                                        bool withPeriodCaption = true) const
    {
        StatusTargetData data;
        data.statusValue = fmtWithUnit(m_goal.unit, value);
        data.statusCaption = lastTrackedText(lastTracked, now);
        if (m_goal.target) {
            data.targetValue = fmtWithUnit(m_goal.unit, *m_goal.target);
            if (withPeriodCaption)
                data.targetCaption = targetCaption(m_goal.direction, m_goal.period);
        }
        return data;
    }

    Goal m_goal;
};

// Marks a goal done; a task or a list is left as it is.
[[nodiscard]] inline Task<void> markGoalDone(QPointer<state::Container> container, SpaceItem item)
{
    return std::visit(Overloaded{
                          [](const TaskItem&) -> Task<void> { co_return; },
                          [](const ItemListItem&) -> Task<void> { co_return; },
                          [&container](const auto& goal) {
                              return GoalModelViewBase<std::decay_t<decltype(goal)>>(goal).markDone(container);
                          },
                      },
                      item);
}
