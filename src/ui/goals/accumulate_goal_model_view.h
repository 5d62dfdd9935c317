#pragma once

#include "data/models/items/accumulate_goal_item.h"
#include "domain/graphs/chart_data.h"
#include "ui/goals/goal_model_view_base.h"
#include "ui/goals/progress_status.h"

#include <cstdint>

// What an accumulate goal's card, detail screen and actions ask: the sum of the current period
// against the target, its chart and entries, and logging an amount into its ".main" tracker.
class AccumulateGoalModelView : public GoalModelViewBase<AccumulateGoalItem> {
public:
    using GoalModelViewBase::GoalModelViewBase;

    // The sum of the current period's entries, with or without a target.
    [[nodiscard]] std::optional<double> currentValue(const BuildRef& ref) const;
    [[nodiscard]] std::optional<QDateTime> lastTrackedAt(const BuildRef& ref) const;
    [[nodiscard]] std::optional<StatusTargetData> statusTarget(const BuildRef& ref) const;
    // None without a target.
    [[nodiscard]] std::optional<ProgressStatus> getProgress(const BuildRef& ref) const;
    // Entries and sums per bucket against the prorated target; none without entries.
    [[nodiscard]] std::optional<IncrementChartData> chartData(const BuildRef& ref, GraphRange range) const;
    // The entries within the chart's window, newest first; empty (not none) once the space and
    // tracker id are known but the tracker is unread or has no entry.
    [[nodiscard]] std::optional<QList<TrackerEntry>> periodEntries(const BuildRef& ref,
                                                                   GraphRange range) const;

    // Logs a whole amount; nothing without a space. Gives the new entry's id.
    [[nodiscard]] Task<std::optional<QString>> logAmount(QPointer<state::Container> container,
                                                         std::int64_t amount) const;
    // The sum of every entry ever logged, read once for the amount dialog; 0 without a space.
    [[nodiscard]] Task<double> currentTotal(QPointer<state::Container> container) const;

private:
    [[nodiscard]] std::optional<QString> trackerId(const BuildRef& ref) const;
};
