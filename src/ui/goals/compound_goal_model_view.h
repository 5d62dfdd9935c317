#pragma once

#include "data/models/items/compound_goal_item.h"
#include "data/models/items/position_goal_item.h"
#include "data/models/space.h"
#include "domain/graphs/chart_data.h"
#include "ui/goals/goal_model_view_base.h"
#include "ui/goals/progress_status.h"

// One reading of a compound goal's sub-goal with its change.
struct ChildEntryDelta {
    PositionGoalItem child;
    double delta = 0.0;
    TrackerEntry entry;
    bool operator==(const ChildEntryDelta&) const = default;
};

// What a compound goal's card, detail screen and actions ask. It has no tracker of its own: its
// figures add up its sub-goals' readings, each sub-goal read through its own providers, so while
// some are still loading the figures use those already read.
class CompoundGoalModelView : public GoalModelViewBase<CompoundGoalItem> {
public:
    using GoalModelViewBase::GoalModelViewBase;

    // The sub-goals; none until read.
    [[nodiscard]] std::optional<QList<PositionGoalItem>> children(const BuildRef& ref) const;
    // The movement of every sub-goal in its own current period, added up; none until the space and
    // the sub-goals have been read.
    [[nodiscard]] std::optional<double> currentValue(const BuildRef& ref) const;
    // The newest entry of any sub-goal.
    [[nodiscard]] std::optional<QDateTime> lastTrackedAt(const BuildRef& ref) const;
    [[nodiscard]] std::optional<StatusTargetData> statusTarget(const BuildRef& ref) const;
    // The shared target's progress; none without a target.
    [[nodiscard]] std::optional<ProgressStatus> getProgress(const BuildRef& ref) const;
    // Sub-goals finished in the current period against the child target, counted in the child unit
    // ("sub-goals" when none); none without a child target.
    [[nodiscard]] std::optional<ProgressStatus> getChildProgress(const BuildRef& ref) const;
    // Per bucket: the number of sub-goals logged and their summed movement; none without sub-goals
    // or without any reading.
    [[nodiscard]] std::optional<IncrementChartData> chartData(const BuildRef& ref, GraphRange range) const;
    // Every sub-goal's readings with their changes within the chart's window, newest first; none
    // without sub-goals, empty when none has a reading.
    [[nodiscard]] std::optional<QList<ChildEntryDelta>> periodEntries(const BuildRef& ref,
                                                                      GraphRange range) const;

    // Adds a sub-goal with a new code of the space; nothing without a space. Gives its id.
    [[nodiscard]] Task<std::optional<QString>> addChild(QPointer<state::Container> container,
                                                        const QString& name, std::optional<double> target,
                                                        double startingPosition) const;

private:
    struct ChildEntries {
        PositionGoalItem child;
        QList<TrackerEntry> entries;
    };
    // The sub-goals whose tracker id and entries have been read, with their entries.
    [[nodiscard]] QList<ChildEntries> childEntries(const BuildRef& ref, const Space& space,
                                                   const QList<PositionGoalItem>& children) const;
    [[nodiscard]] std::optional<QList<ChildEntries>> readChildren(const BuildRef& ref) const;
};
