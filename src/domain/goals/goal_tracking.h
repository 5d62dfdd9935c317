#pragma once

#include "data/models/items/accumulate_goal_item.h"
#include "data/models/items/basic_goal_item.h"
#include "data/models/items/interval_goal_item.h"
#include "data/models/items/position_goal_item.h"
#include "data/models/items/value_goal_item.h"
#include "data/models/tracker.h"
#include "foundation/task.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>

class TrackerRegistry;
class TrackerRepository;

// What goals log into their trackers and the figures they read back. Each operation finds the goal's
// tracker in the space `spaceId` through the registry (creating it on first use) and runs on the UI
// thread between database steps. The registry and repository must outlive the returned task; `now`
// fixes the current period.

// Basic goals: one entry of 1 per occurrence into the ".log" tracker. Gives the new entry's id.
Task<QString> logOccurrence(BasicGoalItem goal, const TrackerRegistry& registry, TrackerRepository& trackers,
                            QString spaceId);
// The number of entries in the current period; none without a target.
Task<std::optional<double>> countInPeriod(BasicGoalItem goal, const TrackerRegistry& registry,
                                          TrackerRepository& trackers, QString spaceId, QDateTime now);

// Accumulate goals: one entry of the amount into the ".main" tracker.
Task<QString> logAmount(AccumulateGoalItem goal, std::int64_t amount, const TrackerRegistry& registry,
                        TrackerRepository& trackers, QString spaceId);
// The sum of the entries in the current period; none without a target.
Task<std::optional<double>> sumInPeriod(AccumulateGoalItem goal, const TrackerRegistry& registry,
                                        TrackerRepository& trackers, QString spaceId, QDateTime now);
// The sum of all entries, whatever the period or target.
Task<double> currentTotal(AccumulateGoalItem goal, const TrackerRegistry& registry,
                          TrackerRepository& trackers, QString spaceId);

// Position goals (also a compound goal's sub-goals): a reading into the ".main" tracker.
Task<QString> logReading(PositionGoalItem goal, double value, const TrackerRegistry& registry,
                         TrackerRepository& trackers, QString spaceId);
// The newest reading, or the starting position before the first.
Task<double> currentReading(PositionGoalItem goal, const TrackerRegistry& registry,
                            TrackerRepository& trackers, QString spaceId);
// How far the reading moved in the current period (over the whole life for total goals).
Task<double> periodProgress(PositionGoalItem goal, const TrackerRegistry& registry,
                            TrackerRepository& trackers, QString spaceId, QDateTime now);

// Value goals: a reading into the ".main" tracker.
Task<QString> logReading(ValueGoalItem goal, double value, const TrackerRegistry& registry,
                         TrackerRepository& trackers, QString spaceId);

// Interval goals: starts a span at `time` (no end yet) in the ".span" tracker, created as an interval
// tracker.
Task<QString> startSpan(IntervalGoalItem goal, QDateTime time, const TrackerRegistry& registry,
                        TrackerRepository& trackers, QString spaceId);
