#pragma once

#include "data/models/items/interval_goal_item.h"
#include "domain/graphs/chart_data.h"
#include "ui/goals/goal_model_view_base.h"
#include "ui/goals/progress_status.h"

// What an interval goal's card, detail screen and actions ask: its spans, whether one runs, today's
// hours against the daily target, its day chart, and starting, stopping, restarting and cancelling
// spans in its ".span" tracker. Its progress is complete once today's hours reach the target,
// whatever the goal's status.
class IntervalGoalModelView : public GoalModelViewBase<IntervalGoalItem> {
public:
    using GoalModelViewBase::GoalModelViewBase;

    // Every entry of the ".span" tracker, oldest first; none until read.
    [[nodiscard]] std::optional<QList<TrackerEntry>> entries(const BuildRef& ref) const;
    // The newest `limit` entries, newest first.
    [[nodiscard]] std::optional<QList<TrackerEntry>> recentSpans(const BuildRef& ref, int limit = 10) const;
    [[nodiscard]] std::optional<TrackerEntry> lastEntry(const BuildRef& ref) const;
    // The newest entry is a span without end.
    [[nodiscard]] bool isRunning(const BuildRef& ref) const;
    // The newest span's end, or its start while it runs.
    [[nodiscard]] std::optional<QDateTime> lastTrackedAt(const BuildRef& ref) const;
    // The hours credited to today: every span counts in full on the day it ends, a running one up to now.
    [[nodiscard]] std::optional<double> todayHours(const BuildRef& ref) const;
    [[nodiscard]] std::optional<StatusTargetData> statusTarget(const BuildRef& ref) const;
    // Today's hours against the daily target; none without one.
    [[nodiscard]] std::optional<ProgressStatus> todayProgress(const BuildRef& ref) const;
    // Each day's span segments; none without entries.
    [[nodiscard]] std::optional<IntervalChartData> chartData(const BuildRef& ref, GraphRange range) const;
    // The spans ending (a running one: now) on one of the chart's days, newest first; empty without entries.
    [[nodiscard]] std::optional<QList<TrackerEntry>> periodSpans(const BuildRef& ref, GraphRange range) const;

    // Starts a span at `time` (no end yet); nothing without a space. Gives the new entry's id.
    [[nodiscard]] Task<std::optional<QString>> startSpan(QPointer<state::Container> container,
                                                         const QDateTime& time) const;
    // Ends the span at `time`, unchecked against its start.
    [[nodiscard]] static Task<void> stopSpan(QPointer<state::Container> container, const QString& entryId,
                                             const QDateTime& time);
    // Moves the span's start and timestamp to `time` (the actions pass the current time).
    [[nodiscard]] static Task<void> restartSpan(QPointer<state::Container> container, const QString& entryId,
                                                const QDateTime& time);
    // Deletes the span.
    [[nodiscard]] static Task<void> cancelSpan(QPointer<state::Container> container, const QString& entryId);

private:
    [[nodiscard]] QList<IntervalBucket> chartDays(GraphRange range, const QList<TrackerEntry>& entries,
                                                  const QDateTime& now) const;
};
