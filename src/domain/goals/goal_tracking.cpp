/*
 * Writes goal entries to trackers and reduces stored entries to the figures of a goal. Both
 * directions take the same path: the registry turns the space, a name built from goal.codeId and
 * the goal's id into a tracker id, then the repository stores one entry or returns entries for a
 * helper to reduce. Logging and reading for one goal kind must use the same name function, or the
 * figures would miss what was logged. No state is kept here between calls.
 */
#include "domain/goals/goal_tracking.h"

#include "data/repositories/tracker_repository.h"
#include "domain/goals/goal_period.h"
#include "domain/goals/position_readings.h"
#include "domain/trackers/tracker_names.h"
#include "domain/trackers/tracker_registry.h"

namespace {

// Shared by all the logging functions. The strings and the value are taken by value because a
// coroutine keeps its own copies across suspension, while a reference to a temporary argument
// could dangle if the task were awaited later.
Task<QString> logInto(const TrackerRegistry& registry, TrackerRepository& trackers, QString spaceId,
                      QString name, QString itemId, TrackerValue value,
                      TrackerType type = TrackerType::counter)
{
    const QString trackerId = co_await registry.getId(spaceId, name, itemId, type);
    co_return co_await trackers.logEntry(trackerId, value);
}

// The entries of the period of `period` that holds `now`, both ends inclusive; all entries for total.
Task<QList<TrackerEntry>> entriesInPeriod(const TrackerRegistry& registry, TrackerRepository& trackers,
                                          QString spaceId, QString name, QString itemId, GoalPeriod period,
                                          QDateTime now)
{
    const QString trackerId = co_await registry.getId(spaceId, name, itemId);
    // `now` comes from the caller and is not read again after the wait above, so a registry lookup
    // that runs past midnight cannot shift the period.
    const PeriodBoundaries bounds = periodBoundaries(now, period);
    co_return co_await trackers.entriesForTracker(trackerId, bounds.start, bounds.end);
}

} // namespace

Task<QString> logOccurrence(BasicGoalItem goal, const TrackerRegistry& registry, TrackerRepository& trackers,
                            QString spaceId)
{
    // The value is fixed at 1 because the figure comes from the number of entries: three
    // occurrences are three entries, not one entry of 3.
    co_return co_await logInto(registry, trackers, spaceId, logTrackerName(goal.codeId), goal.id,
                               IntValue{1});
}

Task<std::optional<double>> countInPeriod(BasicGoalItem goal, const TrackerRegistry& registry,
                                          TrackerRepository& trackers, QString spaceId, QDateTime now)
{
    // Tested before the registry is asked, so reading a goal without a target needs no database
    // step and does not create its tracker.
    if (!goal.target)
        co_return std::nullopt;
    const auto entries = co_await entriesInPeriod(registry, trackers, spaceId, logTrackerName(goal.codeId),
                                                  goal.id, goal.period, now);
    co_return countEntries(entries);
}

Task<QString> logAmount(AccumulateGoalItem goal, std::int64_t amount, const TrackerRegistry& registry,
                        TrackerRepository& trackers, QString spaceId)
{
    co_return co_await logInto(registry, trackers, spaceId, mainTrackerName(goal.codeId), goal.id,
                               IntValue{amount});
}

Task<std::optional<double>> sumInPeriod(AccumulateGoalItem goal, const TrackerRegistry& registry,
                                        TrackerRepository& trackers, QString spaceId, QDateTime now)
{
    if (!goal.target)
        co_return std::nullopt;
    // Reads the main tracker because that is where logAmount writes; the log tracker belongs to
    // basic goals.
    const auto entries = co_await entriesInPeriod(registry, trackers, spaceId, mainTrackerName(goal.codeId),
                                                  goal.id, goal.period, now);
    co_return sumEntries(entries);
}

Task<double> currentTotal(AccumulateGoalItem goal, const TrackerRegistry& registry,
                          TrackerRepository& trackers, QString spaceId)
{
    const QString trackerId = co_await registry.getId(spaceId, mainTrackerName(goal.codeId), goal.id);
    // Passing no bounds is what makes this a lifetime figure: 5 logged last month and 3 today give
    // 8, where sumInPeriod for a monthly goal gives 3.
    co_return sumEntries(co_await trackers.entriesForTracker(trackerId));
}

Task<QString> logReading(PositionGoalItem goal, double value, const TrackerRegistry& registry,
                         TrackerRepository& trackers, QString spaceId)
{
    // The DoubleValue kind matters: currentReading and periodProgress pick out DoubleValue
    // entries, so a reading stored as IntValue would be ignored by both.
    co_return co_await logInto(registry, trackers, spaceId, mainTrackerName(goal.codeId), goal.id,
                               DoubleValue{value});
}

Task<double> currentReading(PositionGoalItem goal, const TrackerRegistry& registry,
                            TrackerRepository& trackers, QString spaceId)
{
    const QString trackerId = co_await registry.getId(spaceId, mainTrackerName(goal.codeId), goal.id);
    const auto entries = co_await trackers.entriesForTracker(trackerId);
    // The fallback applies only when there is no reading at all; a logged reading of 0 is returned
    // as 0, not replaced by the starting position.
    co_return newestReading(entries).value_or(goal.startingPosition);
}

Task<double> periodProgress(PositionGoalItem goal, const TrackerRegistry& registry,
                            TrackerRepository& trackers, QString spaceId, QDateTime now)
{
    const QString trackerId = co_await registry.getId(spaceId, mainTrackerName(goal.codeId), goal.id);
    const PeriodBoundaries bounds = periodBoundaries(now, goal.period);
    // Readings before the period are needed too: the last of them is the baseline.
    const auto entries = co_await trackers.entriesForTracker(trackerId, std::nullopt, bounds.end);
    // With a starting position of 10, a reading of 12 last week and 15 this week, a weekly goal
    // gives 15 - 12 = 3 and a total goal 15 - 10 = 5.
    co_return periodDeltaFromEntries(entries, goal.period, bounds.start, goal.startingPosition);
}

Task<QString> logReading(ValueGoalItem goal, double value, const TrackerRegistry& registry,
                         TrackerRepository& trackers, QString spaceId)
{
    co_return co_await logInto(registry, trackers, spaceId, mainTrackerName(goal.codeId), goal.id,
                               DoubleValue{value});
}

Task<QString> startSpan(IntervalGoalItem goal, QDateTime time, const TrackerRegistry& registry,
                        TrackerRepository& trackers, QString spaceId)
{
    // The empty end marks the span as running. The interval type has to be passed explicitly,
    // since logInto would otherwise ask the registry for a counter.
    co_return co_await logInto(registry, trackers, spaceId, spanTrackerName(goal.codeId), goal.id,
                               IntervalValue{time, std::nullopt}, TrackerType::interval);
}
