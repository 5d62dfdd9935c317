/*
 * Computes the number that ranks an item. `spaceItemScore` packs the repository, the moments of
 * the pass and the optional dependency record into a context, picks the `baseScore` overload for
 * the item's kind and adds the flag's bonus. Goal overloads look up their tracker, note its
 * version, read recent entries and, when there is a target, the figures of the current period.
 * Tasks and lists are scored by plain functions without any read, which `immediateScore` shares,
 * so both ways give the same number.
 */
#include "domain/item/space_item_score.h"

#include "data/models/items/task_priority.h"
#include "data/repositories/tracker_repository.h"
#include "domain/goals/compound_goal_operations.h"
#include "domain/goals/goal_period.h"
#include "domain/goals/goal_tracking.h"
#include "domain/goals/position_readings.h"
#include "domain/goals/span_hours.h"
#include "domain/trackers/tracker_names.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace {

// What every kind's score may need, passed by value into each coroutine.
struct ScoreContext {
    // The pointers own nothing: the repository, the times and the record must outlive each
    // coroutine that holds a copy of this context.
    TrackerRepository* reads;
    QString spaceId;
    const ScoreTimes* times;
    // Null when the caller does not want to know what was read.
    ScoreDeps* deps;

    // Notes that the score reads this tracker, as it is now.
    void uses(const QString& trackerId) const
    {
        // Both lists grow together, so equal indexes belong together. Callers do this once the id
        // is known and before they ask for the entries, so an entry logged during the read leaves
        // an older version behind and the kept score is found stale.
        if (deps) {
            deps->trackers << trackerId;
            deps->versions << reads->trackerVersion(trackerId);
        }
    }

    [[nodiscard]] const QDateTime& now() const { return times->now; }
    [[nodiscard]] QDate today() const { return times->today; }
    [[nodiscard]] const QDateTime& startOfToday() const { return times->startOfToday; }
    [[nodiscard]] const QDateTime& sinceYesterday() const { return times->sinceYesterday; }
};

struct Freshness {
    bool loggedToday = false;
    bool loggedBeforeToday = false; // within the 24 hours before today

    // The four results are 3 for logged only before today, 2 for not logged at all, 1 for both and
    // 0 for today only. A goal kept up yesterday but still open today thus ranks highest.
    [[nodiscard]] double score() const { return (loggedToday ? 0.0 : 2.0) + (loggedBeforeToday ? 1.0 : 0.0); }
};

// The freshness of the entries since yesterday among `entries`.
Freshness freshnessSince(const StampedEntries& entries, const ScoreTimes& times)
{
    Freshness f;
    // A stamp exactly at the start of today counts as today, and one exactly at the start of the
    // 24 hours before it still counts as before. Older stamps change nothing.
    for (const std::int64_t at : entries.stamps) {
        if (at >= times.startOfTodayMs)
            f.loggedToday = true;
        else if (at >= times.sinceYesterdayMs)
            f.loggedBeforeToday = true;
    }
    return f;
}

// -2 once the measure reaches the target in the goal's direction; nothing without a target or measure.
double targetRule(std::optional<double> measure, std::optional<double> target, GoalDirection direction)
{
    if (!measure || !target)
        return 0.0;
    // Equality counts as reached both ways. With a target of 5, a measure of 5 gives -2 in either
    // direction, while a measure of 0 gives -2 only when the goal is to stay at or below the
    // target.
    const bool reached = direction == GoalDirection::atLeast ? *measure >= *target : *measure <= *target;
    return reached ? -2.0 : 0.0;
}

Task<StampedEntries> entriesSinceYesterday(ScoreContext ctx, QString name, QString itemId,
                                           TrackerType type = TrackerType::counter)
{
    // Describes the same span as the read below, so the entries can come along with the id lookup.
    const TrackerPrefetch along{true, ctx.times->sinceYesterdayMs, false, std::nullopt};
    const QString trackerId = co_await ctx.reads->trackerId(ctx.spaceId, name, itemId, type, along);
    ctx.uses(trackerId);
    StampedEntries read = co_await ctx.reads->entriesSinceMs(trackerId, ctx.times->sinceYesterdayMs);
    co_return read;
}

// A tracked goal's freshness and, for its target rule, the totals of its current period (both ends
// inclusive). Both reads go out together; the entries of the period are not read themselves.
struct TrackedFigures {
    Freshness freshness;
    EntryTotals period; // only read when asked for
};

Task<TrackedFigures> trackedFigures(ScoreContext ctx, QString name, QString itemId, bool withPeriod,
                                    GoalPeriod period)
{
    const qint64 sinceMs = ctx.times->sinceYesterdayMs;
    const TrackerPrefetch along{true, sinceMs, false, std::nullopt};
    const QString trackerId =
        co_await ctx.reads->trackerId(ctx.spaceId, name, itemId, TrackerType::counter, along);
    ctx.uses(trackerId);
    // Started here but awaited only further down, after the totals have been requested too;
    // awaiting at once would split the reads into two rounds.
    BatchedRead<StampedEntries> recentRead = ctx.reads->entriesSinceMs(trackerId, sinceMs);
    // Stays empty for a goal without a target, and `period` then keeps its default value.
    std::optional<BatchedRead<EntryTotals>> totalsRead;
    if (withPeriod) {
        const ScoreTimes::Period& current = ctx.times->period(period);
        totalsRead.emplace(ctx.reads->totalsMs(trackerId, current.startMs, current.endMs));
    }
    const StampedEntries recent = co_await std::move(recentRead);
    TrackedFigures out;
    out.freshness = freshnessSince(recent, *ctx.times);
    if (totalsRead)
        out.period = co_await std::move(*totalsRead);
    co_return out;
}

Task<double> baseScore(const BasicGoalItem& goal, ScoreContext ctx)
{
    const TrackedFigures tracked = co_await trackedFigures(ctx, logTrackerName(goal.codeId), goal.id,
                                                           goal.target.has_value(), goal.period);
    // The measure is the number of entries in the period, whatever their values. Without a target
    // it stays empty, as the totals were not read. Example: at least 3, with 3 entries this period
    // and the last 24 hours covered only by one from today, gives 0 - 2 = -2.
    std::optional<double> count;
    if (goal.target)
        count = static_cast<double>(tracked.period.count);
    co_return tracked.freshness.score() + targetRule(count, goal.target, goal.direction);
}

Task<double> baseScore(const AccumulateGoalItem& goal, ScoreContext ctx)
{
    const TrackedFigures tracked = co_await trackedFigures(ctx, mainTrackerName(goal.codeId), goal.id,
                                                           goal.target.has_value(), goal.period);
    // Here the values are added up: entries of 2, 3 and 5 make 10, where a basic goal would count
    // 3.
    std::optional<double> sum;
    if (goal.target)
        sum = tracked.period.sum;
    co_return tracked.freshness.score() + targetRule(sum, goal.target, goal.direction);
}

// A position goal's (or sub-goal's) freshness, and with `withProgress` its progress in its current period.
// The progress needs the period's last reading and the last reading before the period (the baseline), or
// for a total goal only the newest reading; no other history is read.
struct PositionFigures {
    Freshness freshness;
    double progress = 0.0;
};

Task<PositionFigures> positionFigures(const PositionGoalItem& goal, ScoreContext ctx, bool withProgress)
{
    const qint64 sinceMs = ctx.times->sinceYesterdayMs;
    const ScoreTimes::Period& current = ctx.times->period(goal.period);
    const PeriodBoundaries& bounds = current.bounds;
    // The reads below, made along with the id when it has to be looked up.
    TrackerPrefetch along{true, sinceMs, false, std::nullopt};
    // Without a start there is no baseline to fetch, so the lookup brings only the newest reading
    // up to the period's end, or the newest of all when the end is open.
    if (withProgress && (goal.period == GoalPeriod::total || !bounds.start)) {
        along.reading = true;
        if (current.endMs)
            along.readingBefore = *current.endMs + 1;
    } else if (withProgress) {
        // With a start, the lookup brings the baseline; the period's last reading is requested
        // separately below.
        along.reading = true;
        along.readingBefore = current.startMs;
    }
    const QString trackerId = co_await ctx.reads->trackerId(ctx.spaceId, mainTrackerName(goal.codeId),
                                                            goal.id, TrackerType::counter, along);
    ctx.uses(trackerId);
    // Without progress the recent entries are enough, so no reading is requested.
    if (!withProgress) {
        const StampedEntries recent = co_await ctx.reads->entriesSinceMs(trackerId, sinceMs);
        co_return PositionFigures{freshnessSince(recent, *ctx.times), 0.0};
    }
    // The progress runs from the baseline (the last reading before the period; none for a total goal) to the
    // period's last reading; the readings between them do not change it, so only those two are read. All
    // reads go out at once.
    const bool hasStart = goal.period != GoalPeriod::total && bounds.start;
    BatchedRead<StampedEntries> recentRead = ctx.reads->entriesSinceMs(trackerId, sinceMs);
    std::optional<BatchedRead<std::optional<TrackerEntry>>> baselineRead;
    if (hasStart)
        baselineRead.emplace(ctx.reads->newestReadingBeforeMs(trackerId, current.startMs));
    std::optional<qint64> afterEnd;
    // The end belongs to the period but the read takes an exclusive bound, hence one millisecond
    // more: an end of 999 asks for readings before 1000, which includes one at 999.
    if (current.endMs)
        afterEnd = *current.endMs + 1;
    BatchedRead<std::optional<TrackerEntry>> lastRead = ctx.reads->newestReadingBeforeMs(trackerId, afterEnd);
    const StampedEntries recent = co_await std::move(recentRead);
    QList<TrackerEntry> readings;
    // The baseline goes in first, so the readings stay in order of time.
    if (baselineRead) {
        if (const std::optional<TrackerEntry> baseline = co_await std::move(*baselineRead))
            readings << *baseline;
    }
    const std::optional<TrackerEntry> last = co_await std::move(lastRead);
    // When the period has no reading of its own, the newest one found is the baseline again, and
    // this test keeps it from being added twice. With a start of 1000 and a single reading at 900,
    // both reads return it and only the baseline is kept. `startMs` is set whenever `hasStart` is
    // true.
    if (last && (!hasStart || last->timestamp.toMSecsSinceEpoch() >= *current.startMs))
        readings << *last;
    co_return PositionFigures{
        freshnessSince(recent, *ctx.times),
        periodDeltaFromEntries(readings, goal.period, bounds.start, goal.startingPosition)};
}

Task<double> baseScore(const PositionGoalItem& goal, ScoreContext ctx)
{
    const PositionFigures figures = co_await positionFigures(goal, ctx, goal.target.has_value());
    double score = figures.freshness.score();
    if (goal.target)
        score += targetRule(figures.progress, goal.target, goal.direction);
    co_return score;
}

Task<double> baseScore(const ValueGoalItem& goal, ScoreContext ctx)
{
    // A value goal is scored by freshness alone; no target rule applies.
    const StampedEntries recent = co_await entriesSinceYesterday(ctx, mainTrackerName(goal.codeId), goal.id);
    co_return freshnessSince(recent, *ctx.times).score();
}

Task<double> baseScore(const CompoundGoalItem& goal, ScoreContext ctx)
{
    // Makes the score depend on the structure version as well, so that a kept score is dropped
    // when that changes. The sub-goals' trackers are noted by `positionFigures`.
    if (ctx.deps)
        ctx.deps->subGoals = true;
    const QList<PositionGoalItem> subGoals = co_await ctx.reads->subGoals(goal.sourceId, goal.id);
    // Every sub-goal's reads go out in the same round; the figures are then added up in sub-goal order.
    // Each task refers to its sub-goal, so all of them are waited for before a failure leaves this frame.
    std::vector<Task<PositionFigures>> running;
    running.reserve(static_cast<size_t>(subGoals.size()));
    // The compound goal's target decides whether progress is read; the sub-goals' own targets play
    // no part.
    for (const PositionGoalItem& child : subGoals)
        running.push_back(positionFigures(child, ctx, goal.target.has_value()));
    Freshness any;
    double progress = 0.0;
    std::exception_ptr failure;
    // With no sub-goals the loop is skipped, which leaves a freshness of 2 and a progress of 0.
    for (Task<PositionFigures>& task : running) {
        try {
            const PositionFigures figures = co_await std::move(task);
            // One sub-goal logged today is enough for the whole goal to count as logged today.
            any.loggedToday = any.loggedToday || figures.freshness.loggedToday;
            any.loggedBeforeToday = any.loggedBeforeToday || figures.freshness.loggedBeforeToday;
            // Progress adds up across sub-goals: 3 and 4 reach a target of at least 7.
            progress += figures.progress;
        } catch (...) {
            // Only the first failure is kept; it is thrown after the loop, when the remaining
            // tasks have finished.
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
    double score = any.score();
    if (goal.target)
        score += targetRule(progress, goal.target, goal.direction);
    co_return score;
}

Task<double> baseScore(const IntervalGoalItem& goal, ScoreContext ctx)
{
    const StampedEntries recent =
        co_await entriesSinceYesterday(ctx, spanTrackerName(goal.codeId), goal.id, TrackerType::interval);
    double score = freshnessSince(recent, *ctx.times).score();
    // Outweighs the freshness and target parts together, so a running span stays on top of the
    // other goals before flags are added. Logged today only, running and with its target met, it
    // scores 0 + 10 - 2 = 8.
    if (isRunningSpan(recent.entries))
        score += 10.0;
    // The target is in hours per day, so only today's hours count, and more than the target is as
    // good as meeting it.
    if (goal.targetHoursPerDay &&
        hoursOnDay(recent.entries, ctx.today(), ctx.now()) >= *goal.targetHoursPerDay)
        score -= 2.0;
    co_return score;
}

double listBaseScore(const ItemListItem& list, const ScoreTimes& times)
{
    // Calendar days in local time, not spans of 24 hours: a change at 23:59 yesterday gives 1 and
    // still earns the points.
    const qint64 sinceChange = list.updatedAt.toLocalTime().date().daysTo(times.today);
    double score = (sinceChange == 0 || sinceChange == 1) ? 2.0 : 0.0;
    if (list.uncheckedCount() > 0)
        score += 2.0;
    // Exactly one hour still counts. All three parts together give at most 6.
    if (list.lastCheckedAt && list.lastCheckedAt->msecsTo(times.now) <= 3600 * 1000)
        score += 2.0;
    return score;
}

Task<double> baseScore(const ItemListItem& list, ScoreContext ctx)
{
    // Wrapped in a coroutine because the visit in `spaceItemScore` needs the same return type from
    // each kind.
    co_return listBaseScore(list, *ctx.times);
}

double priorityPart(std::optional<qint64> stored)
{
    // No stored priority ranks the same as a low one.
    if (!stored)
        return 0.0;
    switch (decodeTaskPriority(*stored)) {
    case TaskPriority::veryLow:
        return -1.0;
    case TaskPriority::low:
        return 0.0;
    case TaskPriority::medium:
        return 1.0;
    case TaskPriority::high:
        return 2.0;
    case TaskPriority::veryHigh:
        return 3.0;
    }
    return 0.0;
}

double statusPart(TaskStatus status)
{
    switch (status) {
    case TaskStatus::inProgress:
        return 3.0;
    case TaskStatus::todo:
        return 1.0;
    case TaskStatus::idea:
    case TaskStatus::note:
    case TaskStatus::done:
    case TaskStatus::cancelled:
        return 0.0;
    }
    return 0.0;
}

double taskBaseScore(const TaskItem& task, const ScoreTimes& times)
{
    // Finished tasks ignore due date, priority and status. The day count is held at 0 or more, so
    // the logarithm's argument is at least 1: changed today gives 0, seven days ago gives -ln 8,
    // about -2.08.
    if (task.taskStatus == TaskStatus::done || task.taskStatus == TaskStatus::cancelled) {
        const qint64 days = task.updatedAt.toLocalTime().date().daysTo(times.today);
        return -std::log(static_cast<double>(std::max<qint64>(0, days)) + 1.0);
    }
    double due = 0.0;
    // The due part falls by a third each day: due today gives 8 - 7/3, about 5.67, and due in 13
    // days gives 8 - 20/3, about 1.33. From 14 days on it is 0. An overdue task gets a flat 2,
    // however late it is.
    if (task.dueBy) {
        const qint64 days = times.today.daysTo(task.dueBy->toLocalTime().date());
        if (days < 0)
            due = 2.0;
        else if (days <= 13)
            due = 8.0 - static_cast<double>(days + 7) / 3.0;
    }
    return due + priorityPart(task.priority) + statusPart(task.taskStatus);
}

Task<double> baseScore(const TaskItem& task, ScoreContext ctx)
{
    co_return taskBaseScore(task, *ctx.times);
}

} // namespace

ScoreTimes::ScoreTimes(QDateTime at) : now(std::move(at))
{
    // The order matters: each moment is derived from the one set before it.
    today = now.toLocalTime().date();
    startOfToday = today.startOfDay();
    startOfTodayMs = startOfToday.toMSecsSinceEpoch();
    sinceYesterday = startOfToday.addMSecs(-24LL * 3600 * 1000);
    sinceYesterdayMs = sinceYesterday.toMSecsSinceEpoch();
    for (const GoalPeriod p : allGoalPeriods()) {
        // The enumerator's value is the index, so it must stay below the 5 slots of `m_periods`;
        // `period()` looks up the same way.
        Period& period = m_periods[static_cast<size_t>(p)];
        period.bounds = periodBoundaries(now, p);
        // An open side leaves its milliseconds empty, so `startMs` is set exactly when
        // `bounds.start` is, which `positionFigures` relies on.
        if (period.bounds.start)
            period.startMs = period.bounds.start->toMSecsSinceEpoch();
        if (period.bounds.end)
            period.endMs = period.bounds.end->toMSecsSinceEpoch();
    }
}

double immediateScore(const TaskItem& task, const ScoreTimes& times)
{
    return taskBaseScore(task, times) + spaceItemFlagBonus(task.flagged);
}

double immediateScore(const ItemListItem& list, const ScoreTimes& times)
{
    return listBaseScore(list, times) + spaceItemFlagBonus(list.flagged);
}

std::optional<double> immediateScore(const SpaceItem& item, const ScoreTimes& times)
{
    if (const auto* task = std::get_if<TaskItem>(&item))
        return immediateScore(*task, times);
    if (const auto* list = std::get_if<ItemListItem>(&item))
        return immediateScore(*list, times);
    // Goals end here, and the caller has to use the asynchronous score.
    return std::nullopt;
}

Task<double> spaceItemScore(SpaceItem item, QString spaceId, TrackerRepository& reads,
                            const ScoreTimes& times, ScoreDeps* deps)
{
    const ScoreContext ctx{&reads, spaceId, &times, deps};
    // Each branch hands its kind to a coroutine that refers to it in `item`, which outlives it here.
    const double base = co_await std::visit([&ctx](const auto& kind) { return baseScore(kind, ctx); }, item);
    co_return base + spaceItemFlagBonus(itemBase(item).flagged);
}

Task<double> spaceItemScore(SpaceItem item, QString spaceId, TrackerRepository& reads, QDateTime now)
{
    // The inner score keeps a pointer to `times`, so it has to be awaited here, while this frame
    // is alive; returning its task directly would leave that pointer dangling.
    const ScoreTimes times(std::move(now));
    const double score = co_await spaceItemScore(std::move(item), std::move(spaceId), reads, times);
    co_return score;
}
