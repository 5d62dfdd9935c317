#pragma once

#include "data/models/items/compound_goal_item.h"
#include "data/models/items/position_goal_item.h"
#include "foundation/task.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class SpaceItemRepository;
class TrackerRegistry;
class TrackerRepository;

// A compound goal's sub-goals: the position goals of its source whose parent it is, in storage order.
// A row that does not read as a position goal is left out.
Task<QList<PositionGoalItem>> children(CompoundGoalItem goal, SpaceItemRepository& items);

// How many sub-goals were marked done in the period of `period` that holds `now`; a sub-goal's last
// change counts as its completion time.
[[nodiscard]] double completedChildCount(const QList<PositionGoalItem>& children, GoalPeriod period,
                                         const QDateTime& now);

// The sum of every sub-goal's progress in its own current period.
Task<double> currentProgress(CompoundGoalItem goal, SpaceItemRepository& items,
                             const TrackerRegistry& registry, TrackerRepository& trackers, QString spaceId,
                             QDateTime now);

// Adds a position sub-goal named `name` with a new code of the space. It takes the compound goal's
// source, direction and period; it has no unit, reminder or description. Gives the new sub-goal's id.
Task<QString> addChild(CompoundGoalItem goal, SpaceItemRepository& items, QString spaceId,
                       std::optional<double> target, QString name, double startingPosition, QDateTime now);
