/*
 * Checks what value goals and interval goals show for the entries logged to them, and how
 * starting, stopping, moving and removing a span changes that. Readings go in through logAt or
 * logReading and spans through the model view's own actions; settle then reads the result once the
 * providers have loaded. An absent summary, chart or progress means there is nothing to show,
 * while the entry lists are present and empty. Times are relative to the pinned clock except in
 * the calendar-day test, which sets it for each case.
 */
#include "domain/trackers/tracker_entry_deletion.h"
#include "domain/trackers/tracker_names.h"
#include "goal_view_fixture.h"
#include "ui/controls/formatting.h"
#include "ui/goals/interval_goal_model_view.h"
#include "ui/goals/value_goal_model_view.h"

namespace {

using ValueIntervalGoalViewTest = GoalViewFixture;

TEST_F(ValueIntervalGoalViewTest, AValueGoalsChangeIsJudgedByItsOrientation)
{
    struct Case {
        MeasurementOrientation orientation;
        std::optional<double> target;
        double previous;
        double newest;
        const char* text;
        bool good;
    };
    // In the first rows the change is 78.5 − 80 = −1.5, good for decrease and not for increase.
    // With a target of 75 the same fall is good because it moves closer: 5 away becomes 3.5. An
    // unchanged value shows +0 with an up arrow and is not good under any of the three
    // orientations.
    const QList<Case> cases{
        {MeasurementOrientation::decrease, std::nullopt, 80, 78.5, "↓ −1.5 since last", true},
        {MeasurementOrientation::increase, std::nullopt, 80, 78.5, "↓ −1.5 since last", false},
        {MeasurementOrientation::target, 75, 80, 78.5, "↓ −1.5 since last", true},
        {MeasurementOrientation::target, std::nullopt, 80, 78.5, "↓ −1.5 since last", false}, // as increase
        {MeasurementOrientation::increase, std::nullopt, 80, 80, "↑ +0 since last", false},
        {MeasurementOrientation::decrease, std::nullopt, 80, 80, "↑ +0 since last", false},
        {MeasurementOrientation::target, 75, 80, 80, "↑ +0 since last", false},
    };
    // A new goal per case has a tracker of its own, so readings of earlier cases cannot become the
    // previous value.
    for (const Case& c : cases) {
        ValueGoalItem goal;
        goal.orientation = c.orientation;
        goal.target = c.target;
        goal.unit = QStringLiteral("kg");
        goal = store(goal);
        logAt(mainTrackerName(goal.codeId), at(-2, 7), DoubleValue{c.previous});
        logAt(mainTrackerName(goal.codeId), at(-1, 7), DoubleValue{c.newest});
        const ValueGoalModelView view(goal);

        const auto status = settle([&] { return view.statusTarget(ref); });
        ASSERT_TRUE(status);
        // Formatted by the same helper, so this checks which reading is shown, not how a number is
        // written.
        EXPECT_EQ(status->statusValue, fmtWithUnit(QStringLiteral("kg"), c.newest));
        EXPECT_EQ(status->statusCaption, QStringLiteral("Last tracked yesterday"));
        EXPECT_EQ(status->targetValue, c.target ? std::optional(QStringLiteral("75 kg")) : std::nullopt);
        EXPECT_FALSE(status->targetCaption);
        ASSERT_TRUE(status->note);
        EXPECT_EQ(status->note->text, QString::fromUtf8(c.text)) << int(c.orientation);
        EXPECT_EQ(status->note->good, c.good) << int(c.orientation) << " " << c.newest;
        // The summary holds the newest reading, then the previous one, then the target.
        EXPECT_EQ(settle([&] { return view.valueSummary(ref); }),
                  (ValueSummary{c.newest, c.previous, c.target}));
    }
}

TEST_F(ValueIntervalGoalViewTest, AValueGoalWithoutReadingsShowsADashAndNothingElse)
{
    const ValueGoalItem goal = store(ValueGoalItem{});
    const ValueGoalModelView view(goal);
    const auto status = settle([&] { return view.statusTarget(ref); });
    ASSERT_TRUE(status);
    EXPECT_EQ(status->statusValue, QStringLiteral("—"));
    EXPECT_EQ(status->statusCaption, QStringLiteral("Not tracked yet"));
    EXPECT_FALSE(status->note);
    EXPECT_FALSE(status->targetValue);
    EXPECT_FALSE(settle([&] { return view.valueSummary(ref); }));
    EXPECT_FALSE(settle([&] { return view.chartData(ref, GraphRange::oneMonth); }));
    EXPECT_EQ(settle([&] { return view.lastLoggedText(ref); }), QStringLiteral("Not logged yet"));
    const auto entries = settle([&] { return view.periodEntries(ref, GraphRange::oneMonth); });
    ASSERT_TRUE(entries);
    EXPECT_TRUE(entries->isEmpty());

    // One reading: a summary without previous, no change text, and a chart of the last reading.
    ASSERT_TRUE(runTask(view.logReading(container(), 81.2)));
    const auto one = settle([&] { return view.statusTarget(ref); });
    ASSERT_TRUE(one);
    EXPECT_EQ(one->statusValue, QStringLiteral("81.2"));
    EXPECT_FALSE(one->note);
    EXPECT_EQ(settle([&] { return view.valueSummary(ref); }),
              (ValueSummary{81.2, std::nullopt, std::nullopt}));
    const auto chart = settle([&] { return view.chartData(ref, GraphRange::oneMonth); });
    ASSERT_TRUE(chart);
    // The last point is today. The first day stays without a value, as the reading is not carried
    // back, and the average over a single reading is that reading.
    EXPECT_EQ(chart->dataPoints.last(), 81.2);
    EXPECT_EQ(chart->dataPoints.first(), std::nullopt);
    ASSERT_TRUE(chart->movingAverage);
    EXPECT_EQ(chart->movingAverage->last(), 81.2);
}

TEST_F(ValueIntervalGoalViewTest, LastLoggedTextCountsCalendarDaysAlsoAcrossAClockChange)
{
    // Times are chosen so that hours and dates disagree: 22:00 to 00:01 is two hours but
    // yesterday, and 8 March 12:00 to 11 March 09:00 is 69 hours, short of three full days, but 3
    // days by date.
    struct Case {
        QDateTime logged;
        QDateTime read;
        const char* text;
    };
    // Clocks in Berlin went forward on Sunday 2026-03-29: from its midnight to the next is 23 hours.
    const QList<Case> cases{
        {QDateTime(QDate(2026, 3, 11), QTime(6, 0)), QDateTime(QDate(2026, 3, 11), QTime(23, 0)),
         "Logged today"},
        {QDateTime(QDate(2026, 3, 10), QTime(22, 0)), QDateTime(QDate(2026, 3, 11), QTime(0, 1)),
         "Last logged yesterday"},
        {QDateTime(QDate(2026, 3, 29), QTime(20, 0)), QDateTime(QDate(2026, 3, 30), QTime(10, 0)),
         "Last logged yesterday"},
        {QDateTime(QDate(2026, 3, 8), QTime(12, 0)), QDateTime(QDate(2026, 3, 11), QTime(9, 0)),
         "Last logged 3 days ago"},
    };
    // Counting whole 24-hour steps between the midnights would give 0 for the 23-hour day and call
    // it today.
    for (const Case& c : cases) {
        const ValueGoalItem goal = store(ValueGoalItem{});
        logAt(mainTrackerName(goal.codeId), c.logged, DoubleValue{1});
        // Has to follow logAt, which puts the clock back to what it was before logging.
        f.clock->set(c.read);
        EXPECT_EQ(settle([&] { return ValueGoalModelView(goal).lastLoggedText(ref); }),
                  QString::fromUtf8(c.text))
            << c.read.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(ValueIntervalGoalViewTest, ASpanRunningForNinetyMinutesMeetsAOneHourTargetWhileTheGoalStaysOpen)
{
    IntervalGoalItem goal;
    goal.targetHoursPerDay = 1;
    goal = store(goal);
    const IntervalGoalModelView view(goal);
    EXPECT_FALSE(settle([&] { return view.chartData(ref, GraphRange::oneMonth); }));
    const auto none = settle([&] { return view.periodSpans(ref, GraphRange::oneMonth); });
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->isEmpty());

    // 08:30 by the pinned clock, so the whole span lies in today. While it runs it counts up to
    // now, 10:00, which makes the 1.5 hours below.
    const QDateTime start = now().addSecs(-90 * 60);
    const auto entryId = runTask(view.startSpan(container(), start));
    ASSERT_TRUE(entryId);
    EXPECT_TRUE(settle([&] { return view.isRunning(ref); }));
    EXPECT_EQ(settle([&] { return view.todayHours(ref); }), 1.5);
    const auto status = settle([&] { return view.statusTarget(ref); });
    ASSERT_TRUE(status);
    EXPECT_EQ(status->statusValue, QStringLiteral("1.5 h"));
    EXPECT_EQ(status->statusCaption, QStringLiteral("Running now"));
    EXPECT_EQ(status->targetValue, QStringLiteral("1 h"));
    EXPECT_EQ(status->targetCaption, QStringLiteral("per day"));
    EXPECT_EQ(settle([&] { return view.todayProgress(ref); }),
              (ProgressStatus{QStringLiteral("h"), 1.5, 1, true}));
    EXPECT_FALSE(view.isComplete());
    // While the span runs, its start is the last tracked moment; after the stop below, its end is.
    EXPECT_EQ(settle([&] { return view.lastTrackedAt(ref); }), start);

    const auto chart = settle([&] { return view.chartData(ref, GraphRange::oneMonth); });
    ASSERT_TRUE(chart);
    // The month range covers 35 days ending today, and the running span lies wholly in the last
    // one.
    ASSERT_EQ(chart->segmentsPerDay.size(), 35);
    ASSERT_EQ(chart->segmentsPerDay.last().size(), 1);
    EXPECT_TRUE(chart->segmentsPerDay.last().first().isOpen);
    EXPECT_EQ(chart->segmentsPerDay.last().first().meetsTarget, true);

    // Stopping ends the span at the chosen time; the goal is idle and last tracked at the end.
    const QDateTime end = now().addSecs(-30 * 60);
    // The stop renews the tracker provider before its task ends, so the reads below need no
    // awaitRefresh. 08:30 to 09:30 leaves 1.0 hour.
    EXPECT_TRUE(renewedAtOnce(IntervalGoalModelView::stopSpan(container(), *entryId, end),
                              trackerRepositoryProvider));
    EXPECT_FALSE(settle([&] { return view.isRunning(ref); }));
    EXPECT_EQ(settle([&] { return view.lastTrackedAt(ref); }), end);
    EXPECT_EQ(settle([&] { return view.todayHours(ref); }), 1.0);
    const auto spans = settle([&] { return view.periodSpans(ref, GraphRange::oneMonth); });
    ASSERT_TRUE(spans);
    // Stopping completed the running entry and added none.
    EXPECT_EQ(spans->size(), 1);
}

TEST_F(ValueIntervalGoalViewTest, RestartingMovesARunningSpanAndDeletingItLeavesTheGoalIdle)
{
    const IntervalGoalItem goal = store(IntervalGoalItem{});
    const IntervalGoalModelView view(goal);
    const auto first = runTask(view.startSpan(container(), at(-1, 22)));
    runTask(IntervalGoalModelView::stopSpan(container(), *first, at(0, 6)));
    const auto running = runTask(view.startSpan(container(), at(0, 9)));
    ASSERT_TRUE(running);

    // The same entry moves from 09:00 to 10:00. Its timestamp and the start inside its value have
    // to move together, since the order of entries goes by one and the hours by the other.
    runTask(IntervalGoalModelView::restartSpan(container(), *running, now()));
    const auto last = settle([&] { return view.lastEntry(ref); });
    ASSERT_TRUE(last);
    EXPECT_EQ(last->timestamp, now());
    EXPECT_EQ(asInterval(last->value)->start, now());
    // Two spans are stored; the limit of 1 cuts the list.
    EXPECT_EQ(settle([&] { return view.recentSpans(ref, 1); })->size(), 1);
    // Without a target there is no progress bar; the night's 8 hours count for today.
    EXPECT_FALSE(settle([&] { return view.todayProgress(ref); }));
    // Counted whole on the day it ended, not split at midnight into 2 and 6; the running span
    // starts at now and adds 0.
    EXPECT_EQ(settle([&] { return view.todayHours(ref); }), 8.0);

    // Deleting the running span from the period list ends its existence.
    EXPECT_TRUE(renewedAtOnce(deleteTrackerEntry(container(), *running), trackerRepositoryProvider));
    EXPECT_FALSE(settle([&] { return view.isRunning(ref); }));
    const auto status = settle([&] { return view.statusTarget(ref); });
    ASSERT_TRUE(status);
    // The night span is the newest entry again, and its end at 06:00 makes it today although it
    // began yesterday.
    EXPECT_EQ(status->statusCaption, QStringLiteral("Last tracked today"));
    EXPECT_FALSE(status->targetValue);

    // A span started before the newest finished one is not the newest entry: the goal stays idle.
    const auto earlier = runTask(view.startSpan(container(), at(-2, 8)));
    ASSERT_TRUE(earlier);
    // isRunning goes by the newest entry. This open span began two days ago at 08:00, before the
    // night span's 22:00, so it is listed among the recent ones yet does not count as running.
    EXPECT_FALSE(settle([&] { return view.isRunning(ref); }));
    EXPECT_EQ(settle([&] { return view.recentSpans(ref); })->size(), 2);

    // cancelSpan removes a finished span as well as an open one, and an empty list is left, not an
    // absent one.
    runTask(IntervalGoalModelView::cancelSpan(container(), *first));
    runTask(IntervalGoalModelView::cancelSpan(container(), *earlier));
    EXPECT_TRUE(settle([&] { return view.recentSpans(ref); })->isEmpty());
}

} // namespace
