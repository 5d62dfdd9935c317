#pragma once

#include "data/models/items/position_goal_item.h"
#include "domain/goals/position_readings.h"
#include "domain/graphs/chart_data.h"
#include "ui/goals/goal_model_view_base.h"
#include "ui/goals/progress_status.h"

// What a position goal's card, detail screen and actions ask, top-level or as a compound goal's
// sub-goal: how far the reading moved (a sub-goal: the reading itself) against the target, its
// chart and readings, and logging a reading into its ".main" tracker.
class PositionGoalModelView : public GoalModelViewBase<PositionGoalItem> {
public:
    using GoalModelViewBase::GoalModelViewBase;

    // A sub-goal belongs to a compound goal.
    [[nodiscard]] bool isSubGoal() const { return m_goal.parentId.has_value(); }

    // Every entry of the ".main" tracker, oldest first.
    [[nodiscard]] std::optional<QList<TrackerEntry>> entries(const BuildRef& ref) const;
    // Top-level: the movement in the current period. Sub-goal: the newest reading, or the starting
    // position before the first.
    [[nodiscard]] std::optional<double> currentValue(const BuildRef& ref) const;
    [[nodiscard]] std::optional<QDateTime> lastTrackedAt(const BuildRef& ref) const;
    // The target caption only for a top-level goal with a target.
    [[nodiscard]] std::optional<StatusTargetData> statusTarget(const BuildRef& ref) const;
    // None without a target.
    [[nodiscard]] std::optional<ProgressStatus> getProgress(const BuildRef& ref) const;
    // Readings and movement per bucket; the prorated target only for a top-level goal.
    [[nodiscard]] std::optional<IncrementChartData> chartData(const BuildRef& ref, GraphRange range) const;
    // Readings with their changes within the chart's window, newest first; empty (not none) once the
    // space and tracker id are known but the entries are unread or there are none.
    [[nodiscard]] std::optional<QList<EntryDelta>> periodEntries(const BuildRef& ref, GraphRange range) const;

    // The current reading read once for the reading dialog; the starting position without a space.
    [[nodiscard]] Task<double> currentReading(QPointer<state::Container> container) const;
    // Logs a reading; nothing without a space. Gives the new entry's id.
    [[nodiscard]] Task<std::optional<QString>> logReading(QPointer<state::Container> container,
                                                          double value) const;
    // Stores the new name, target and starting position (the reminder is not carried over; the
    // sub-goals edited this way have none), then refreshes the goals after the frame.
    [[nodiscard]] Task<void> updateBasics(QPointer<state::Container> container, std::optional<double> target,
                                          const QString& title, double startingPosition) const;

private:
    [[nodiscard]] std::optional<QString> trackerId(const BuildRef& ref) const;
};
