/*
 * Checks what position and compound goals compute from stored readings and sub-goals, and what
 * their writes change. Values are read through settle, which recomputes until the watched
 * providers have loaded. Where a write refreshes the goals only after the frame, awaitRefresh has
 * to come before the next read. A compound goal is stored before its sub-goals, since they carry
 * its id, and the pinned clock decides which day or month a reading or a finish falls in.
 */
#include "domain/trackers/tracker_names.h"
#include "goal_view_fixture.h"
#include "ui/goals/compound_goal_model_view.h"
#include "ui/goals/position_goal_model_view.h"

namespace {

using PositionCompoundGoalViewTest = GoalViewFixture;

// Counts in the table itself, past the providers, so cached goals cannot hide what a delete left
// behind. The condition must be complete SQL, as it is appended unchanged.
std::int64_t rowCount(ProviderFixture& f, const QString& where)
{
    return waitFor(f.get(dbProvider)->run([where](sql::Connection& c) {
        return c.queryInt(QStringLiteral("SELECT COUNT(*) FROM space_items WHERE ") + where);
    }));
}

TEST_F(PositionCompoundGoalViewTest, ADailyPositionGoalMeasuresTheMoveSinceTheLastReadingBeforeToday)
{
    PositionGoalItem goal;
    goal.startingPosition = 40;
    goal.period = GoalPeriod::daily;
    goal.target = 20;
    goal.unit = QStringLiteral("pages");
    goal = store(goal);
    // From a start of 40 the goal stood at 55 last night and at 70 this morning, so today's
    // progress is 70 − 55 = 15, not 70 − 40.
    logAt(mainTrackerName(goal.codeId), at(-1, 21), DoubleValue{55});
    logAt(mainTrackerName(goal.codeId), at(0, 8), DoubleValue{70});
    const PositionGoalModelView view(goal);

    const auto status = settle([&] { return view.statusTarget(ref); });
    ASSERT_TRUE(status);
    EXPECT_EQ(status->statusValue, QStringLiteral("15 pages"));
    EXPECT_EQ(status->statusCaption, QStringLiteral("Last tracked today"));
    EXPECT_EQ(status->targetValue, QStringLiteral("20 pages"));
    EXPECT_EQ(status->targetCaption, QStringLiteral("per day"));

    // Index 34 is today and 33 yesterday. A day without a reading has no sum, which differs from a
    // sum of 0.
    const auto chart = settle([&] { return view.chartData(ref, GraphRange::oneMonth); });
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->sums[33], 15.0); // 55 from the starting position 40
    EXPECT_EQ(chart->sums[34], 15.0);
    EXPECT_EQ(chart->sums[32], std::nullopt);
    EXPECT_EQ(chart->target, 20.0);

    const auto entries = settle([&] { return view.periodEntries(ref, GraphRange::oneMonth); });
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 2);
    EXPECT_EQ(std::get<DoubleValue>(entries->at(0).entry.value).value, 70.0); // newest first
    // The oldest entry has no reading before it, so its delta counts from the starting position:
    // 55 − 40.
    EXPECT_EQ(entries->at(1).delta, 15.0);

    // A step back lowers today's progress.
    ASSERT_TRUE(runTask(view.logReading(container(), 50)));
    // The new reading of 50 is compared with yesterday's 55, not with this morning's 70, and the
    // loss is not cut off at 0. currentReading gives the reading itself.
    EXPECT_EQ(settle([&] { return view.currentValue(ref); }), -5.0);
    EXPECT_DOUBLE_EQ(runTask(view.currentReading(container())), 50.0);
}

TEST_F(PositionCompoundGoalViewTest, ACompoundGoalWithoutSubGoalsHasNoChartAndNoPeriodEntries)
{
    CompoundGoalItem compound;
    compound.period = GoalPeriod::monthly;
    compound.childTarget = 2;
    compound = store(compound);
    const CompoundGoalModelView view(compound);

    // Without sub-goals the entries are absent; with one sub-goal but no readings, further down,
    // they are an empty list. The chart is absent in both cases.
    EXPECT_FALSE(settle([&] { return view.chartData(ref, GraphRange::oneMonth); }));
    EXPECT_FALSE(settle([&] { return view.periodEntries(ref, GraphRange::oneMonth); }));
    EXPECT_EQ(settle([&] { return view.currentValue(ref); }), 0.0);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(settle([&] { return view.getChildProgress(ref); }),
              (ProgressStatus{QStringLiteral("sub-goals"), 0, 2, false}));

    // Adding a sub-goal refreshes the goals after the frame; with no reading yet the period
    // entries are read and empty.
    EXPECT_FALSE(renewedAtOnce(view.addChild(container(), QStringLiteral("Book A"), 321, 40),
                               spaceItemRepositoryProvider));
    // Until the refresh arrives the providers may still hold the goals without the new one, so
    // settling now could accept the old list.
    awaitRefresh();
    const auto children = settle([&] { return view.children(ref); });
    ASSERT_TRUE(children);
    ASSERT_EQ(children->size(), 1);
    EXPECT_EQ(children->first().title, QStringLiteral("Book A"));
    // The sub-goal takes over the compound goal's period; addChild was given none.
    EXPECT_EQ(children->first().period, GoalPeriod::monthly);
    const auto entries = settle([&] { return view.periodEntries(ref, GraphRange::oneMonth); });
    ASSERT_TRUE(entries);
    EXPECT_TRUE(entries->isEmpty());
    EXPECT_FALSE(settle([&] { return view.chartData(ref, GraphRange::oneMonth); }));
}

TEST_F(PositionCompoundGoalViewTest, ACompoundGoalAddsUpItsSubGoalsInTwoProgressRows)
{
    CompoundGoalItem compound;
    compound.period = GoalPeriod::monthly;
    compound.target = 100;
    compound.unit = QStringLiteral("pages");
    compound.childTarget = 2;
    compound = store(compound);

    // The sub-goals share a start of 40. For a done one, the update time decides the month it
    // counts for.
    auto child = [&](const char* title, double target, SpaceItemStatus status, const QDateTime& updated) {
        PositionGoalItem sub;
        sub.parentId = compound.id;
        sub.period = GoalPeriod::monthly;
        sub.target = target;
        sub.startingPosition = 40;
        sub.itemStatus = status;
        sub.updatedAt = updated;
        sub = store(sub);
        // store has put in a title of its own, so this one is set on the returned copy alone.
        sub.title = QString::fromUtf8(title);
        return sub;
    };
    const PositionGoalItem reading = child("Reading", 321, SpaceItemStatus::started, at(-10, 9));
    child("Finished now", 200, SpaceItemStatus::done, at(-3, 9));
    // 27 February is less than two weeks back but in the previous calendar month, so it stays out
    // of March's count.
    child("Finished in February", 150, SpaceItemStatus::done, QDateTime(QDate(2026, 2, 27), QTime(9, 0)));
    // Counted from the start of 40, this brings the compound goal 150 − 40 = 110 pages.
    logAt(mainTrackerName(reading.codeId), at(-1, 20), DoubleValue{150});

    // The sub-goal: its reading against its finishing reading, with no period caption.
    const PositionGoalModelView sub(reading);
    EXPECT_EQ(settle([&] { return sub.getProgress(ref); }), (ProgressStatus{std::nullopt, 150, 321, false}));
    const auto subStatus = settle([&] { return sub.statusTarget(ref); });
    ASSERT_TRUE(subStatus);
    EXPECT_EQ(subStatus->statusValue, QStringLiteral("150"));
    EXPECT_EQ(subStatus->targetValue, QStringLiteral("321"));
    EXPECT_FALSE(subStatus->targetCaption);
    const auto subChart = settle([&] { return sub.chartData(ref, GraphRange::oneMonth); });
    ASSERT_TRUE(subChart);
    // 321 is a reading to arrive at, not an amount per period, so the chart carries no target.
    EXPECT_FALSE(subChart->target);

    const CompoundGoalModelView view(compound);
    // 110 of 100: the total may pass the target without being capped. Of the sub-goals only the
    // one finished on 8 March counts, giving 1 of 2.
    EXPECT_EQ(settle([&] { return view.getProgress(ref); }),
              (ProgressStatus{QStringLiteral("pages"), 110, 100, false}));
    EXPECT_EQ(settle([&] { return view.getChildProgress(ref); }),
              (ProgressStatus{QStringLiteral("sub-goals"), 1, 2, false}));
    const auto status = settle([&] { return view.statusTarget(ref); });
    ASSERT_TRUE(status);
    EXPECT_EQ(status->statusValue, QStringLiteral("110 pages"));
    EXPECT_EQ(status->statusCaption, QStringLiteral("Last tracked yesterday"));
    EXPECT_EQ(status->targetCaption, QStringLiteral("per month"));

    const auto chart = settle([&] { return view.chartData(ref, GraphRange::oneMonth); });
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->counts[33], 1.0);
    EXPECT_EQ(chart->sums[33], 110.0);
    EXPECT_EQ(chart->sums[34], std::nullopt);
    const auto entries = settle([&] { return view.periodEntries(ref, GraphRange::oneMonth); });
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 1);
    EXPECT_EQ(entries->first().child.id, reading.id);
    EXPECT_EQ(entries->first().delta, 110.0);

    // Deleting the compound goal takes every sub-goal with it.
    runTask(view.deleteGoal(container()));
    EXPECT_EQ(rowCount(f, QStringLiteral("item_type LIKE 'goal%'")), 0);
}

TEST_F(PositionCompoundGoalViewTest, APositionGoalWithoutReadingsStandsAtZeroOrAtItsStartingPosition)
{
    PositionGoalItem top;
    top.startingPosition = 40;
    top.target = 10;
    top = store(top);
    PositionGoalItem sub = top;
    sub.parentId = store(CompoundGoalItem{}).id;
    sub = store(sub);
    for (const PositionGoalItem& goal : {top, sub}) {
        const PositionGoalModelView view(goal);
        // A top-level goal measures movement and has none, so 0; a sub-goal shows where it stands,
        // so 40. currentReading below is the position for both.
        EXPECT_EQ(settle([&] { return view.currentValue(ref); }), view.isSubGoal() ? 40.0 : 0.0);
        EXPECT_FALSE(settle([&] { return view.chartData(ref, GraphRange::allTime); }));
        const auto entries = settle([&] { return view.periodEntries(ref, GraphRange::allTime); });
        ASSERT_TRUE(entries);
        EXPECT_TRUE(entries->isEmpty());
        EXPECT_DOUBLE_EQ(runTask(view.currentReading(container())), 40.0);
    }
}

TEST_F(PositionCompoundGoalViewTest, EditingASubGoalFinishedLastMonthCountsItThisMonthAndDropsItsReminder)
{
    CompoundGoalItem compound;
    compound.period = GoalPeriod::monthly;
    compound.childTarget = 1;
    compound = store(compound);
    PositionGoalItem goal;
    goal.parentId = compound.id;
    goal.target = 100;
    goal.reminder = Reminder{};
    goal.itemStatus = SpaceItemStatus::done;
    goal.updatedAt = QDateTime(QDate(2026, 2, 20), QTime(9, 0));
    goal = store(goal);
    const CompoundGoalModelView compoundView(compound);
    EXPECT_EQ(settle([&] { return compoundView.getChildProgress(ref); })->current, 0.0);

    const PositionGoalModelView view(goal);
    (void)settle([&] { return ref.watch(goalItemById(goal.id)).value(); });
    // An empty target clears the stored 100 instead of leaving it. The settle above keeps ref
    // watching this goal, which is how awaitRefresh hears of the edit.
    runTask(view.updateBasics(container(), std::nullopt, QStringLiteral("Second book"), 12));
    awaitRefresh();
    const auto stored = settle([&] { return ref.watch(goalItemById(goal.id)).value(); });
    // The outer optional says that the provider has a value, the inner one that the goal exists.
    ASSERT_TRUE(stored && *stored);
    const auto& edited = std::get<PositionGoalItem>(**stored);
    EXPECT_EQ(edited.title, QStringLiteral("Second book"));
    EXPECT_EQ(edited.target, std::nullopt);
    EXPECT_EQ(edited.startingPosition, 12.0);
    EXPECT_FALSE(edited.reminder.has_value());
    EXPECT_EQ(edited.parentId, goal.parentId);
    EXPECT_EQ(edited.itemStatus, SpaceItemStatus::done);
    // The edit moves the update time from 20 February to 11 March while the status stays done,
    // which is why the sub-goal now counts for this month.
    EXPECT_EQ(edited.updatedAt, now());
    EXPECT_EQ(settle([&] { return compoundView.getChildProgress(ref); })->current, 1.0);
}

} // namespace
