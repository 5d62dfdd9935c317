/*
 * Exercises how goals turn into tracker entries and how those entries turn back into progress
 * figures. The fixture tests store goals, log through the domain functions at the fake clock's
 * time, and then read the figures back or look up the tracker by the goal's code plus a suffix
 * such as .log, .main or .span. Codes are handed out in the order of the store and addChild calls,
 * so reordering those calls breaks the tracker names. The last two tests work on plain values and
 * need no database.
 */
#include "domain/goals/compound_goal_operations.h"
#include "domain/goals/goal_tracking.h"
#include "domain/goals/value_delta.h"
#include "goal_fixture.h"

namespace {

using GoalTrackingTest = GoalFixture;

// Builds a local time to the minute, for placing entries on a chosen side of a period's edge.
QDateTime at(int y, int m, int d, int h, int min)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

} // namespace

// The two entries lie one minute apart on either side of the midnight between Sunday and Monday.
// Weeks starting on Monday count 1 in each, whereas a window of the last seven days would count 2
// from Monday morning.
TEST_F(GoalTrackingTest, BasicGoalsLogOccurrencesAndCountThemPerWeek)
{
    BasicGoalItem goal;
    goal.target = 3;
    goal.period = GoalPeriod::weekly;
    goal = store(goal);

    clock.set(at(2025, 3, 16, 23, 59)); // Sunday
    const QString first = runTask(logOccurrence(goal, registry, trackers, kSpace));
    clock.set(at(2025, 3, 17, 0, 0)); // Monday
    runTask(logOccurrence(goal, registry, trackers, kSpace));

    const auto tracker = waitFor(trackers.findByName(kSpace, QStringLiteral("HOME-001.log")));
    ASSERT_TRUE(tracker.has_value());
    EXPECT_EQ(tracker->type, TrackerType::counter);
    ASSERT_EQ(tracker->entries.size(), 2);
    // The returned id is the entry's, the timestamp is the clock's time at the call, and one
    // occurrence is stored as the integer 1.
    EXPECT_EQ(tracker->entries[0], (TrackerEntry{first, at(2025, 3, 16, 23, 59), IntValue{1}}));

    EXPECT_EQ(runTask(countInPeriod(goal, registry, trackers, kSpace, at(2025, 3, 16, 23, 59))), 1.0);
    EXPECT_EQ(runTask(countInPeriod(goal, registry, trackers, kSpace, at(2025, 3, 17, 9, 0))), 1.0);
    goal.period = GoalPeriod::total;
    // Both entries are later than kNow, the reference passed here, and still count, because a
    // total has no bounds.
    EXPECT_EQ(runTask(countInPeriod(goal, registry, trackers, kSpace, kNow)), 2.0);
    // Without a target the answer is nullopt, which is different from a count of 0.
    goal.target.reset();
    EXPECT_EQ(runTask(countInPeriod(goal, registry, trackers, kSpace, kNow)), std::nullopt);
}

TEST_F(GoalTrackingTest, AccumulateGoalsSumAmountsInThePeriodAndInTotal)
{
    AccumulateGoalItem goal;
    goal.target = 50;
    goal.period = GoalPeriod::daily;
    goal = store(goal);

    clock.set(kNow.addDays(-1));
    runTask(logAmount(goal, 5, registry, trackers, kSpace));
    clock.set(kNow);
    runTask(logAmount(goal, 7, registry, trackers, kSpace));
    // The name must match the tracker logAmount wrote to, so that this entry joins the others: 5
    // yesterday, 7 + 0.5 today.
    logAt(QStringLiteral("HOME-001.main"), kNow,
          DoubleValue{0.5}); // a stored real entry counts like an integer

    EXPECT_EQ(runTask(sumInPeriod(goal, registry, trackers, kSpace, kNow)), 7.5);
    // The total takes no account of the period: the goal is still daily here, yet yesterday's 5 is
    // added to 7.5.
    EXPECT_EQ(runTask(currentTotal(goal, registry, trackers, kSpace)), 12.5);
    goal.period = GoalPeriod::total;
    EXPECT_EQ(runTask(sumInPeriod(goal, registry, trackers, kSpace, kNow)), 12.5);
    goal.target.reset();
    EXPECT_EQ(runTask(sumInPeriod(goal, registry, trackers, kSpace, kNow)), std::nullopt);
}

TEST_F(GoalTrackingTest, PositionGoalsReadTheirProgressFromTheLastReadingBeforeThePeriod)
{
    PositionGoalItem goal;
    goal.startingPosition = 40;
    goal.period = GoalPeriod::daily;
    goal = store(goal);
    // With nothing logged the starting position stands in for the reading, so the progress is 40 -
    // 40 = 0.
    EXPECT_EQ(runTask(currentReading(goal, registry, trackers, kSpace)), 40.0);
    EXPECT_EQ(runTask(periodProgress(goal, registry, trackers, kSpace, kNow)), 0.0);

    clock.set(kNow.addDays(-1));
    runTask(logReading(goal, 55, registry, trackers, kSpace));
    clock.set(kNow);
    runTask(logReading(goal, 70, registry, trackers, kSpace));
    EXPECT_EQ(runTask(currentReading(goal, registry, trackers, kSpace)), 70.0);
    // Yesterday's 55 is the baseline, giving 70 - 55. The equal result one day earlier comes from
    // another pair, 55 - 40, since no reading precedes yesterday's.
    EXPECT_EQ(runTask(periodProgress(goal, registry, trackers, kSpace, kNow)), 15.0);
    // Seen from yesterday, today's reading lies beyond the period and is not read.
    EXPECT_EQ(runTask(periodProgress(goal, registry, trackers, kSpace, kNow.addDays(-1))), 15.0);
    // Tomorrow has no reading of its own, so today's 70 is both the baseline and the current
    // reading.
    EXPECT_EQ(runTask(periodProgress(goal, registry, trackers, kSpace, kNow.addDays(1))), 0.0);
    // A total has no earlier reading to start from and uses the starting position: 70 - 40.
    goal.period = GoalPeriod::total;
    EXPECT_EQ(runTask(periodProgress(goal, registry, trackers, kSpace, kNow)), 30.0);
}

TEST_F(GoalTrackingTest, ValueReadingsAndSpansGoIntoTheirOwnTrackers)
{
    ValueGoalItem value = store(ValueGoalItem{});
    IntervalGoalItem interval = store(IntervalGoalItem{});
    runTask(logReading(value, 78.5, registry, trackers, kSpace));
    const QDateTime start = kNow.addSecs(-1800);
    const QString spanId = runTask(startSpan(interval, start, registry, trackers, kSpace));

    const auto readings = waitFor(trackers.findByName(kSpace, QStringLiteral("HOME-001.main")));
    // Stops the test before entries[0] is read from a missing or empty tracker.
    ASSERT_TRUE(readings && readings->entries.size() == 1);
    EXPECT_EQ(readings->entries[0].value, (TrackerValue{DoubleValue{78.5}}));
    EXPECT_EQ(readings->entries[0].timestamp, kNow);

    const auto spans = waitFor(trackers.findByName(kSpace, QStringLiteral("HOME-002.span")));
    ASSERT_TRUE(spans.has_value());
    EXPECT_EQ(spans->type, TrackerType::interval);
    // The span is filed under its start, half an hour before the clock's time, and has no end yet.
    EXPECT_EQ(spans->entries, (QList<TrackerEntry>{{spanId, start, IntervalValue{start, std::nullopt}}}));
}

TEST_F(GoalTrackingTest, CompoundGoalsAddSubGoalsAndSumTheirProgress)
{
    CompoundGoalItem books;
    books.period = GoalPeriod::monthly;
    books.direction = GoalDirection::atMost;
    books = store(books);
    CompoundGoalItem other = store(CompoundGoalItem{});

    // The sub-goal takes its source, direction and period from books, while target, title and
    // starting position come from the arguments. It is the third item stored, hence HOME-003
    // below.
    const QString first =
        runTask(addChild(books, items, kSpace, 321.0, QStringLiteral("Book one"), 40, kNow));
    clock.set(kNow.addSecs(60));
    const QString second =
        runTask(addChild(books, items, kSpace, std::nullopt, QStringLiteral("Book two"), 0, kNow));
    // Neither this child of another goal nor the parentless goal after it may turn up among the
    // children of books, which would then number more than two.
    runTask(addChild(other, items, kSpace, 10.0, QStringLiteral("Elsewhere"), 0, kNow));
    store(PositionGoalItem{}); // same source, no parent

    auto subGoals = runTask(children(books, items));
    ASSERT_EQ(subGoals.size(), 2);
    // This refers into subGoals, so it must not be used once that list is read anew further down.
    const PositionGoalItem& one = subGoals[0];
    EXPECT_EQ(one.id, first);
    EXPECT_EQ(one.codeId, QStringLiteral("HOME-003"));
    EXPECT_EQ(one.title, QStringLiteral("Book one"));
    EXPECT_EQ(one.parentId, books.id);
    EXPECT_EQ(one.sourceId, books.sourceId);
    EXPECT_EQ(one.target, 321.0);
    EXPECT_EQ(one.startingPosition, 40.0);
    EXPECT_EQ(one.direction, GoalDirection::atMost);
    EXPECT_EQ(one.period, GoalPeriod::monthly);
    EXPECT_EQ(one.itemStatus, SpaceItemStatus::newItem);
    EXPECT_EQ(one.flagged, SpaceItemFlag::none);
    EXPECT_EQ(one.createdAt, kNow);
    EXPECT_EQ(one.updatedAt, kNow);
    EXPECT_FALSE(one.unit || one.reminder || one.description);
    EXPECT_EQ(subGoals[1].id, second);
    EXPECT_EQ(subGoals[1].target, std::nullopt);

    // Progress: 150 - 40 this month on the first; the second moved from 10 (last month) to 25.
    logAt(QStringLiteral("HOME-003.main"), kNow.addDays(-2), DoubleValue{150});
    // Last month's reading is the second sub-goal's baseline. Measured from its starting position
    // of 0, its share would be 25 and the sum 135.
    logAt(QStringLiteral("HOME-004.main"), at(2025, 2, 20, 12, 0), DoubleValue{10});
    logAt(QStringLiteral("HOME-004.main"), kNow, DoubleValue{25});
    EXPECT_EQ(runTask(currentProgress(books, items, registry, trackers, kSpace, kNow)), 110.0 + 15.0);

    // A sub-goal row that cannot be read is left out instead of failing the others.
    waitFor(t.db->run([second](sql::Connection& c) {
        // No period has this name, and goalPeriodFromName throws for unknown names instead of
        // choosing a default.
        c.prepare(
             QStringLiteral("UPDATE space_items SET details = '{\"period\": \"fortnightly\"}' WHERE id = ?"))
            .bindAll(second)
            .run();
    }));
    subGoals = runTask(children(books, items));
    ASSERT_EQ(subGoals.size(), 1);
    EXPECT_EQ(subGoals[0].id, first);
}

// A done sub-goal counts in the period its updatedAt falls in. The four children give 1 for March,
// 2 for 2025 and 3 in total, and the one that is not done is left out throughout.
TEST(CompletedChildCountTest, CountsSubGoalsMarkedDoneInTheCurrentPeriod)
{
    const QDateTime now(QDate(2025, 3, 12), QTime(15, 0));
    auto child = [](SpaceItemStatus status, const QDateTime& updatedAt) {
        PositionGoalItem c;
        c.itemStatus = status;
        c.updatedAt = updatedAt;
        return c;
    };
    const QList<PositionGoalItem> subGoals{
        child(SpaceItemStatus::done, QDateTime(QDate(2025, 3, 1), QTime(0, 0))),     // this month
        child(SpaceItemStatus::done, QDateTime(QDate(2025, 2, 28), QTime(23, 59))),  // last month
        child(SpaceItemStatus::newItem, QDateTime(QDate(2025, 3, 10), QTime(9, 0))), // not done
        child(SpaceItemStatus::done, QDateTime(QDate(2024, 3, 12), QTime(9, 0))),    // a year ago
    };
    EXPECT_EQ(completedChildCount(subGoals, GoalPeriod::monthly, now), 1.0);
    EXPECT_EQ(completedChildCount(subGoals, GoalPeriod::yearly, now), 2.0);
    EXPECT_EQ(completedChildCount(subGoals, GoalPeriod::total, now), 3.0);
    // The child from 12 March 2024 shares day and month with now, so this check fails if the year
    // is left out of the comparison.
    EXPECT_EQ(completedChildCount(subGoals, GoalPeriod::daily, now), 0.0);
    // Editing the one finished last month moves its completion into this month.
    QList<PositionGoalItem> edited = subGoals;
    edited[1].updatedAt = now;
    EXPECT_EQ(completedChildCount(edited, GoalPeriod::monthly, now), 2.0);
}

// A decrease goal wants a change below zero, an increase goal one above zero, and a target goal
// wants the distance to its target to shrink. A change of 0 is good for none of them.
TEST(ValueDeltaTest, ChangesAreJudgedByTheGoalsOrientation)
{
    using O = MeasurementOrientation;
    struct Case {
        O orientation;
        std::optional<double> previous, target;
        double current;
        bool good;
    };
    const Case cases[] = {
        {O::decrease, 80, std::nullopt, 78.5, true},
        {O::increase, 80, std::nullopt, 78.5, false},
        {O::target, 80, 75, 78.5, true},         // 3.5 from the target instead of 5
        {O::target, 80, 85, 78.5, false},        // further away
        {O::target, 70, 75, 80, false},          // overshot: 5 is not closer than 5
        {O::target, 80, std::nullopt, 82, true}, // without a target, as increase
        {O::target, std::nullopt, 75, 82, true}, // without a previous reading, as increase
        {O::increase, 80, std::nullopt, 80, false},
        {O::decrease, 80, std::nullopt, 80, false},
        {O::target, 80, 75, 80, false},
    };
    for (const Case& c : cases) {
        // A missing previous reading counts as 0 here, so the row with 82 and no previous reading
        // has a delta of 82, which is positive and therefore good.
        const double delta = c.current - c.previous.value_or(0.0);
        EXPECT_EQ(isGoodDelta(c.orientation, c.previous, c.target, delta, c.current), c.good)
            << toName(c.orientation).toStdString() << " " << c.current;
    }
}
