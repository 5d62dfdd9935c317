/*
 * Reads a compound goal's sub-goals, measures them and adds new ones. children() supplies the list
 * that currentProgress() sums, while completedChildCount() works on a list its caller has already
 * loaded. The coroutines copy the goal, strings and times into their frames, but hold the
 * repositories and registry by reference, so those must outlive the task.
 */
#include "domain/goals/compound_goal_operations.h"

#include "data/repositories/space_item_repository.h"
#include "domain/goals/goal_period.h"
#include "domain/goals/goal_tracking.h"

#include <QDebug>

Task<QList<PositionGoalItem>> children(CompoundGoalItem goal, SpaceItemRepository& items)
{
    const QList<SpaceItemRow> rows =
        co_await items.getChildRows(goal.sourceId, goal.id, QString(PositionGoalItem::itemType));
    co_return SpaceItemRepository::positionGoalsFromRows(rows);
}

double completedChildCount(const QList<PositionGoalItem>& children, GoalPeriod period, const QDateTime& now)
{
    double count = 0;
    for (const PositionGoalItem& child : children) {
        // With a monthly period and `now` on 10 May, a done child last changed on 3 May counts and
        // one from 28 April does not.
        if (child.itemStatus == SpaceItemStatus::done && isInPeriod(period, now, child.updatedAt))
            count += 1;
    }
    return count;
}

Task<double> currentProgress(CompoundGoalItem goal, SpaceItemRepository& items,
                             const TrackerRegistry& registry, TrackerRepository& trackers, QString spaceId,
                             QDateTime now)
{
    const QList<PositionGoalItem> subGoals = co_await children(goal, items);
    double sum = 0.0;
    // Children are awaited one after another with the same `now`; without children the sum stays
    // 0.
    for (const PositionGoalItem& child : subGoals)
        sum += co_await periodProgress(child, registry, trackers, spaceId, now);
    co_return sum;
}

Task<QString> addChild(CompoundGoalItem goal, SpaceItemRepository& items, QString spaceId,
                       std::optional<double> target, QString name, double startingPosition, QDateTime now)
{
    const AllocatedSpaceItemId allocated = co_await items.allocate(spaceId);
    PositionGoalItem child;
    child.id = allocated.id;
    child.codeId = allocated.codeId;
    // children() looks rows up by this source and parent pair, so both must come from the goal.
    child.sourceId = goal.sourceId;
    child.parentId = goal.id;
    child.title = name;
    child.createdAt = now;
    child.updatedAt = now;
    child.itemStatus = SpaceItemStatus::newItem;
    child.flagged = SpaceItemFlag::none;
    child.target = target;
    child.direction = goal.direction;
    child.period = goal.period;
    child.startingPosition = startingPosition;
    co_await items.insert(SpaceItem{child});
    co_return child.id;
}
