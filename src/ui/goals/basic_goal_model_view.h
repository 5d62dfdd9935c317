#pragma once

#include "data/models/items/basic_goal_item.h"
#include "domain/graphs/chart_data.h"
#include "ui/goals/goal_model_view_base.h"
#include "ui/goals/progress_status.h"

// The number of a basic goal's entries on one local calendar date (the date at 00:00).
struct DayCount {
    int count = 0;
    QDateTime day;
    bool operator==(const DayCount&) const = default;
};

// What a basic goal's card, detail screen and actions ask: its count in the current period against
// the target, its chart and its days, and logging one occurrence into its ".log" tracker.
class BasicGoalModelView : public GoalModelViewBase<BasicGoalItem> {
public:
    using GoalModelViewBase::GoalModelViewBase;

    // The entries of the current period, with or without a target.
    [[nodiscard]] std::optional<int> countInPeriod(const BuildRef& ref) const;
    // The newest entry's timestamp.
    [[nodiscard]] std::optional<QDateTime> lastTrackedAt(const BuildRef& ref) const;
    [[nodiscard]] std::optional<StatusTargetData> statusTarget(const BuildRef& ref) const;
    // None without a target.
    [[nodiscard]] std::optional<ProgressStatus> getProgress(const BuildRef& ref) const;
    // Entries per bucket against the prorated target; none without entries.
    [[nodiscard]] std::optional<ValueChartData> chartData(const BuildRef& ref, GraphRange range) const;
    // Entries per date within the chart's window, newest date first; empty (not none) once the
    // space and tracker id are known but the tracker is unread or has no entry.
    [[nodiscard]] std::optional<QList<DayCount>> periodDayCounts(const BuildRef& ref, GraphRange range) const;

    // Logs one occurrence; nothing without a space. Gives the new entry's id.
    [[nodiscard]] Task<std::optional<QString>> logOccurrence(QPointer<state::Container> container) const;

private:
    [[nodiscard]] std::optional<QString> trackerId(const BuildRef& ref) const;
};
