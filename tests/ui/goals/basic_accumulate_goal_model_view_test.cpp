/*
 * Runs the views of basic and accumulate goals against stored goals and logged entries, under a
 * fixed clock. A test stores a goal, logs entries under the tracker name made from its codeId,
 * builds a view and lets settle wait for the view's answers. Basic goals count occurrences and
 * accumulate goals sum amounts, but both limit the status to the current period while the chart
 * and lists reach back further. The last tests cover writing through the view and a goal whose
 * source does not exist.
 */
#include "domain/trackers/tracker_names.h"
#include "goal_view_fixture.h"
#include "ui/goals/accumulate_goal_model_view.h"
#include "ui/goals/basic_goal_model_view.h"

namespace {

using BasicAccumulateGoalViewTest = GoalViewFixture;

// Fixed clock: Wednesday 2026-03-11 10:00, so this week began on Monday the 9th.
TEST_F(BasicAccumulateGoalViewTest, AWeeklyBasicGoalCountsThisWeeksOccurrencesAgainstItsTarget)
{
    BasicGoalItem goal;
    goal.target = 3;
    goal.period = GoalPeriod::weekly;
    // The stored goal is taken back because its codeId names the tracker that the entries go to.
    goal = store(goal);
    // The first argument of at() is a day relative to today and the second the hour: -3 from
    // Wednesday the 11th is Sunday the 8th, one day before this week began.
    logAt(logTrackerName(goal.codeId), at(-3, 20), IntValue{1}); // Sunday: last week
    logAt(logTrackerName(goal.codeId), at(-2, 8), IntValue{1});  // Monday
    const BasicGoalModelView view(goal);

    const auto status = settle([&] { return view.statusTarget(ref); });
    ASSERT_TRUE(status);
    // Sunday's entry lies outside the week, so one of the two counts. The goal has no unit, so
    // "time" or "times" takes its place.
    EXPECT_EQ(status->statusValue, QStringLiteral("1 time"));
    EXPECT_EQ(status->statusCaption, QStringLiteral("Last tracked 2 days ago"));
    EXPECT_EQ(status->targetValue, QStringLiteral("3 times"));
    EXPECT_EQ(status->targetCaption, QStringLiteral("per week"));
    EXPECT_FALSE(status->note);
    // No unit, 1 of 3 reached, not done.
    EXPECT_EQ(settle([&] { return view.getProgress(ref); }), (ProgressStatus{std::nullopt, 1, 3, false}));

    const auto chart = settle([&] { return view.chartData(ref, GraphRange::oneMonth); });
    ASSERT_TRUE(chart);
    ASSERT_EQ(chart->dataPoints.size(), 35); // the last bucket is today, the 34th index
    // The index is 34 minus the days back, so Sunday is 34 - 3 = 31. The chart includes this entry
    // although the weekly count leaves it out.
    EXPECT_EQ(chart->dataPoints[31], 1.0);   // Sunday
    EXPECT_EQ(chart->dataPoints[32], 1.0);   // Monday
    EXPECT_EQ(chart->dataPoints[34], 0.0);
    EXPECT_EQ(chart->labels.last(), QStringLiteral("Mar 11"));
    EXPECT_FALSE(chart->movingAverage);
    ASSERT_TRUE(chart->target);
    // The buckets are days, so the weekly target is spread over seven of them: 3 / 7, about 0.43 a
    // day.
    EXPECT_DOUBLE_EQ(*chart->target, 3.0 / 7.0);

    const auto days = settle([&] { return view.periodDayCounts(ref, GraphRange::oneMonth); });
    ASSERT_TRUE(days);
    // Newest day first, each stamped with its midnight; days without entries are left out.
    EXPECT_EQ(*days, (QList<DayCount>{{1, QDateTime(at(-2, 0))}, {1, QDateTime(at(-3, 0))}}));
}

TEST_F(BasicAccumulateGoalViewTest, ABasicGoalWithoutTargetOrEntriesCountsButDrawsNothing)
{
    BasicGoalItem goal;
    goal.unit = QStringLiteral("glasses");
    goal = store(goal);
    const BasicGoalModelView view(goal);

    const auto status = settle([&] { return view.statusTarget(ref); });
    ASSERT_TRUE(status);
    EXPECT_EQ(status->statusValue, QStringLiteral("0 glasses"));
    EXPECT_EQ(status->statusCaption, QStringLiteral("Not tracked yet"));
    EXPECT_FALSE(status->targetValue);
    EXPECT_FALSE(status->targetCaption);
    // Without a target there is nothing to measure against, so there is no progress at all rather
    // than a progress of 0.
    EXPECT_FALSE(settle([&] { return view.getProgress(ref); }));
    EXPECT_FALSE(settle([&] { return view.chartData(ref, GraphRange::allTime); }));
    // Read but empty: an empty list, not none.
    const auto days = settle([&] { return view.periodDayCounts(ref, GraphRange::oneMonth); });
    ASSERT_TRUE(days);
    EXPECT_TRUE(days->isEmpty());
}

TEST_F(BasicAccumulateGoalViewTest, TargetTextsSayTimeOnlyForExactlyOne)
{
    struct Case {
        double target;
        const char* text;
    };
    // 1.5 lies between the singular and the plural case: a test for "more than one" and one for
    // "not exactly one" agree on it, but rounding down first would not.
    for (const Case& c : {Case{1, "1 time"}, Case{1.5, "1.5 times"}, Case{2, "2 times"}}) {
        BasicGoalItem goal;
        goal.target = c.target;
        goal = store(goal);
        const BasicGoalModelView view(goal);
        const auto status = settle([&] { return view.statusTarget(ref); });
        ASSERT_TRUE(status);
        EXPECT_EQ(status->targetValue, QString::fromUtf8(c.text)) << c.target;
        // Zero takes the plural too.
        EXPECT_EQ(status->statusValue, QStringLiteral("0 times"));
    }
}

TEST_F(BasicAccumulateGoalViewTest, LoggingRenewsTrackerDataAtOnceAndTheCountFollows)
{
    BasicGoalItem goal;
    goal.target = 1;
    goal.period = GoalPeriod::daily;
    goal = store(goal);
    const BasicGoalModelView view(goal);
    EXPECT_EQ(settle([&] { return view.countInPeriod(ref); }), 0);

    // The new entry must renew the tracker data without waiting for a frame, unlike markDone
    // further down.
    EXPECT_TRUE(renewedAtOnce(view.logOccurrence(container()), trackerRepositoryProvider));
    EXPECT_TRUE(changed);
    EXPECT_EQ(settle([&] { return view.countInPeriod(ref); }), 1);
    // The clock stands still, so the logged time can be compared exactly.
    EXPECT_EQ(settle([&] { return view.lastTrackedAt(ref); }), now());
}

TEST_F(BasicAccumulateGoalViewTest, AWeeklyAccumulateGoalSumsItsAmountsUntilMarkedDone)
{
    AccumulateGoalItem goal;
    goal.unit = QStringLiteral("km");
    goal.target = 50;
    goal.period = GoalPeriod::weekly;
    goal = store(goal);
    // Amounts go to the goal's main tracker, while the basic goals above use the log tracker.
    const QString tracker = mainTrackerName(goal.codeId);
    logAt(tracker, at(-5, 7), IntValue{7}); // Friday: last week
    logAt(tracker, at(-2, 9), IntValue{10});
    logAt(tracker, at(-1, 18), DoubleValue{2.5}); // a real-number entry sums like an integer one
    const AccumulateGoalModelView view(goal);

    const auto status = settle([&] { return view.statusTarget(ref); });
    ASSERT_TRUE(status);
    // 10 + 2.5 from this week; Friday's 7 belongs to the week before.
    EXPECT_EQ(status->statusValue, QStringLiteral("12.5 km"));
    EXPECT_EQ(status->targetValue, QStringLiteral("50 km"));
    EXPECT_EQ(status->targetCaption, QStringLiteral("per week"));
    EXPECT_EQ(status->statusCaption, QStringLiteral("Last tracked yesterday"));
    EXPECT_EQ(settle([&] { return view.getProgress(ref); }),
              (ProgressStatus{QStringLiteral("km"), 12.5, 50, false}));
    // currentTotal ignores the period: 7 + 10 + 2.5 = 19.5, against 12.5 in the status.
    EXPECT_DOUBLE_EQ(runTask(view.currentTotal(container())), 19.5);

    const auto chart = settle([&] { return view.chartData(ref, GraphRange::oneMonth); });
    ASSERT_TRUE(chart);
    ASSERT_EQ(chart->sums.size(), 35);
    // Friday is five days back, so 34 - 5 = 29.
    EXPECT_EQ(chart->sums[29], 7.0);
    EXPECT_EQ(chart->sums[32], 10.0);
    EXPECT_EQ(chart->sums[33], 2.5);
    EXPECT_EQ(chart->sums[34], std::nullopt); // nothing today: blank, not 0
    // The count for the same empty day is 0, so sums and counts mark a day without entries
    // differently.
    EXPECT_EQ(chart->counts[34], 0.0);
    ASSERT_TRUE(chart->target);
    // A weekly 50 km spread over the days, about 7.14 km for each bucket.
    EXPECT_DOUBLE_EQ(*chart->target, 50.0 / 7.0);

    const auto entries = settle([&] { return view.periodEntries(ref, GraphRange::oneMonth); });
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 3);
    EXPECT_EQ(entries->first().timestamp, at(-1, 18)); // newest first
    EXPECT_EQ(entries->last().timestamp, at(-5, 7));

    // Reaching the target stores nothing; "Mark done" does, and the goal refreshes after the frame.
    (void)settle([&] { return ref.watch(goalItemById(goal.id)).value(); });
    EXPECT_FALSE(renewedAtOnce(view.markDone(container()), spaceItemRepositoryProvider));
    // The goal has to be read after this refresh; before it, the watched value could still be the
    // one without the done status.
    awaitRefresh();
    const auto stored = settle([&] { return ref.watch(goalItemById(goal.id)).value(); });
    // Both levels must hold before the double dereference below: an answer arrived, and it
    // contains a goal.
    ASSERT_TRUE(stored && *stored);
    const auto& done = std::get<AccumulateGoalItem>(**stored);
    EXPECT_EQ(done.itemStatus, SpaceItemStatus::done);
    EXPECT_EQ(done.updatedAt, now());
    // A view over the goal as stored now: the amounts are the same as before, and the last value
    // alone has turned to true.
    EXPECT_EQ(settle([&] { return AccumulateGoalModelView(done).getProgress(ref); }),
              (ProgressStatus{QStringLiteral("km"), 12.5, 50, true}));
}

TEST_F(BasicAccumulateGoalViewTest, AGoalWhoseSpaceIsUnknownShowsAndLogsNothing)
{
    AccumulateGoalItem goal = store(AccumulateGoalItem{});
    // Changed after storing, so the goal is otherwise an ordinary one and just its source leads
    // nowhere.
    goal.sourceId = QStringLiteral("no-such-source");
    const AccumulateGoalModelView view(goal);
    EXPECT_FALSE(settle([&] { return view.statusTarget(ref); }));
    EXPECT_FALSE(settle([&] { return view.periodEntries(ref, GraphRange::oneMonth); }));
    // The amount is not logged, and the empty result tells the caller so instead of an exception.
    EXPECT_EQ(runTask(view.logAmount(container(), 5)), std::nullopt);
    // The total has no empty form here, so an unknown space gives 0.
    EXPECT_DOUBLE_EQ(runTask(view.currentTotal(container())), 0.0);
}

} // namespace
