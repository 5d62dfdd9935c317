#include "domain/item/space_item_score.h"

#include "data/repositories/space_item_repository.h"
#include "data/repositories/tracker_repository.h"
#include "domain/goals/compound_goal_operations.h"
#include "domain/goals/goal_tracking.h"
#include "domain/goals/span_hours.h"
#include "domain/item/task_priority.h"
#include "domain/trackers/tracker_names.h"
#include "domain/trackers/tracker_registry.h"

#include <cmath>

namespace {

// What every kind's score may need, passed by value into each coroutine.
struct ScoreContext {
    SpaceItemRepository* items;
    TrackerRepository* trackers;
    const TrackerRegistry* registry;
    QString spaceId;
    QDateTime now;

    [[nodiscard]] QDate today() const { return now.toLocalTime().date(); }
    [[nodiscard]] QDateTime startOfToday() const { return today().startOfDay(); }
    // "Since yesterday" reaches back exactly 24 hours before the start of today.
    [[nodiscard]] QDateTime sinceYesterday() const { return startOfToday().addMSecs(-24LL * 3600 * 1000); }
};

struct Freshness {
    bool loggedToday = false;
    bool loggedBeforeToday = false; // within the 24 hours before today

    [[nodiscard]] double score() const { return (loggedToday ? 0.0 : 2.0) + (loggedBeforeToday ? 1.0 : 0.0); }
};

Freshness freshnessOf(const QList<TrackerEntry>& sinceYesterday, const QDateTime& startOfToday)
{
    Freshness f;
    for (const TrackerEntry& e : sinceYesterday) {
        if (e.timestamp >= startOfToday)
            f.loggedToday = true;
        else
            f.loggedBeforeToday = true;
    }
    return f;
}

// -2 once the measure reaches the target in the goal's direction; nothing without a target or measure.
double targetRule(std::optional<double> measure, std::optional<double> target, GoalDirection direction)
{
    if (!measure || !target)
        return 0.0;
    const bool reached = direction == GoalDirection::atLeast ? *measure >= *target : *measure <= *target;
    return reached ? -2.0 : 0.0;
}

Task<QList<TrackerEntry>> entriesSinceYesterday(ScoreContext ctx, QString name, QString itemId,
                                                TrackerType type = TrackerType::counter)
{
    const QString trackerId = co_await ctx.registry->getId(ctx.spaceId, name, itemId, type);
    co_return co_await ctx.trackers->entriesForTracker(trackerId, ctx.sinceYesterday());
}

Task<double> baseScore(BasicGoalItem goal, ScoreContext ctx)
{
    const auto recent = co_await entriesSinceYesterday(ctx, logTrackerName(goal.codeId), goal.id);
    const auto count = co_await countInPeriod(goal, *ctx.registry, *ctx.trackers, ctx.spaceId, ctx.now);
    co_return freshnessOf(recent, ctx.startOfToday()).score() +
        targetRule(count, goal.target, goal.direction);
}

Task<double> baseScore(AccumulateGoalItem goal, ScoreContext ctx)
{
    const auto recent = co_await entriesSinceYesterday(ctx, mainTrackerName(goal.codeId), goal.id);
    const auto sum = co_await sumInPeriod(goal, *ctx.registry, *ctx.trackers, ctx.spaceId, ctx.now);
    co_return freshnessOf(recent, ctx.startOfToday()).score() + targetRule(sum, goal.target, goal.direction);
}

Task<double> baseScore(PositionGoalItem goal, ScoreContext ctx)
{
    const auto recent = co_await entriesSinceYesterday(ctx, mainTrackerName(goal.codeId), goal.id);
    double score = freshnessOf(recent, ctx.startOfToday()).score();
    if (goal.target) {
        const double progress =
            co_await periodProgress(goal, *ctx.registry, *ctx.trackers, ctx.spaceId, ctx.now);
        score += targetRule(progress, goal.target, goal.direction);
    }
    co_return score;
}

Task<double> baseScore(ValueGoalItem goal, ScoreContext ctx)
{
    const auto recent = co_await entriesSinceYesterday(ctx, mainTrackerName(goal.codeId), goal.id);
    co_return freshnessOf(recent, ctx.startOfToday()).score();
}

Task<double> baseScore(CompoundGoalItem goal, ScoreContext ctx)
{
    const QList<PositionGoalItem> subGoals = co_await children(goal, *ctx.items);
    Freshness any;
    double progress = 0.0;
    for (const PositionGoalItem& child : subGoals) {
        const auto recent = co_await entriesSinceYesterday(ctx, mainTrackerName(child.codeId), child.id);
        const Freshness f = freshnessOf(recent, ctx.startOfToday());
        any.loggedToday = any.loggedToday || f.loggedToday;
        any.loggedBeforeToday = any.loggedBeforeToday || f.loggedBeforeToday;
        if (goal.target)
            progress += co_await periodProgress(child, *ctx.registry, *ctx.trackers, ctx.spaceId, ctx.now);
    }
    double score = any.score();
    if (goal.target)
        score += targetRule(progress, goal.target, goal.direction);
    co_return score;
}

Task<double> baseScore(IntervalGoalItem goal, ScoreContext ctx)
{
    const auto recent =
        co_await entriesSinceYesterday(ctx, spanTrackerName(goal.codeId), goal.id, TrackerType::interval);
    double score = freshnessOf(recent, ctx.startOfToday()).score();
    if (isRunningSpan(recent))
        score += 10.0;
    if (goal.targetHoursPerDay && hoursOnDay(recent, ctx.today(), ctx.now) >= *goal.targetHoursPerDay)
        score -= 2.0;
    co_return score;
}

Task<double> baseScore(ItemListItem list, ScoreContext ctx)
{
    const qint64 sinceChange = list.updatedAt.toLocalTime().date().daysTo(ctx.today());
    double score = (sinceChange == 0 || sinceChange == 1) ? 2.0 : 0.0;
    if (list.uncheckedCount() > 0)
        score += 2.0;
    if (list.lastCheckedAt && list.lastCheckedAt->secsTo(ctx.now) <= 3600)
        score += 2.0;
    co_return score;
}

double priorityPart(std::optional<qint64> stored)
{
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

Task<double> baseScore(TaskItem task, ScoreContext ctx)
{
    if (task.taskStatus == TaskStatus::done || task.taskStatus == TaskStatus::cancelled) {
        const qint64 days = task.updatedAt.toLocalTime().date().daysTo(ctx.today());
        co_return -std::log(static_cast<double>(std::max<qint64>(0, days)) + 1.0);
    }
    double due = 0.0;
    if (task.dueBy) {
        const qint64 days = ctx.today().daysTo(task.dueBy->toLocalTime().date());
        if (days < 0)
            due = 2.0;
        else if (days <= 13)
            due = 8.0 - static_cast<double>(days + 7) / 3.0;
    }
    co_return due + priorityPart(task.priority) + statusPart(task.taskStatus);
}

} // namespace

Task<double> spaceItemScore(SpaceItem item, SpaceItemRepository& items, QString spaceId,
                            TrackerRepository& trackers, const TrackerRegistry& registry, QDateTime now)
{
    const ScoreContext ctx{&items, &trackers, &registry, spaceId, now};
    // Each branch hands its kind to a coroutine that keeps its own copies of the arguments.
    const double base = co_await std::visit([&ctx](const auto& kind) { return baseScore(kind, ctx); }, item);
    co_return base + spaceItemFlagBonus(itemBase(item).flagged);
}
