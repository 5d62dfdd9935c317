#pragma once

#include "data/models/items/value_goal_item.h"
#include "domain/graphs/chart_data.h"
#include "ui/goals/goal_model_view_base.h"
#include "ui/goals/progress_status.h"

// A value goal's newest reading, the one before it and its target.
struct ValueSummary {
    double newest = 0.0;
    std::optional<double> previous;
    std::optional<double> target;
    bool operator==(const ValueSummary&) const = default;
};

// What a value goal's card, detail screen and actions ask: the newest reading with its change
// judged by the goal's orientation, its chart and entries, and logging a reading into its ".main"
// tracker. A value goal has no progress bar.
class ValueGoalModelView : public GoalModelViewBase<ValueGoalItem> {
public:
    using GoalModelViewBase::GoalModelViewBase;

    // Whether a change is good: up for increase, down for decrease, strictly closer to the target for
    // target (with a target and a previous reading); otherwise a rise is good.
    [[nodiscard]] static bool isGoodDelta(MeasurementOrientation orientation, std::optional<double> previous,
                                          std::optional<double> target, double delta, double current);

    // The entries of the ".main" tracker, oldest first; none until read.
    [[nodiscard]] std::optional<QList<TrackerEntry>> entries(const BuildRef& ref) const;
    // The newest reading and its change since the one before, with the target.
    [[nodiscard]] std::optional<StatusTargetData> statusTarget(const BuildRef& ref) const;
    // "Logged today", "Last logged yesterday", "Last logged {n} days ago" or "Not logged yet".
    [[nodiscard]] std::optional<QString> lastLoggedText(const BuildRef& ref) const;
    // None without a reading.
    [[nodiscard]] std::optional<ValueSummary> valueSummary(const BuildRef& ref) const;
    // The newest reading per bucket, its moving average and the target; none without entries.
    [[nodiscard]] std::optional<ValueChartData> chartData(const BuildRef& ref, GraphRange range) const;
    // The entries within the chart's window, newest first; empty (not none) once the space and
    // tracker id are known but the tracker is unread or has no entry.
    [[nodiscard]] std::optional<QList<TrackerEntry>> periodEntries(const BuildRef& ref,
                                                                   GraphRange range) const;

    // Logs a reading; nothing without a space. Gives the new entry's id.
    [[nodiscard]] Task<std::optional<QString>> logReading(QPointer<state::Container> container,
                                                          double value) const;

private:
    [[nodiscard]] std::optional<QString> trackerId(const BuildRef& ref) const;
};
