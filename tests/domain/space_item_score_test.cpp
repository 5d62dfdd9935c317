/*
 * Scores items of several kinds against tracker entries and compares the result with hand-worked
 * sums. The fixture stores goals and logs entries under tracker names made from the item's code,
 * and the score is then computed for a given moment. For the goals here the sums start from 2,
 * lose 2 for an entry today, gain 1 for one yesterday and lose 2 when the target is met. Lists and
 * tasks have rules of their own, and a flag adds its weight on top.
 */
#include "domain/item/space_item_score.h"
#include "goal_fixture.h"

#include <cmath>

namespace {

struct SpaceItemScoreTest : GoalFixture {
    double score(const SpaceItem& item, const QDateTime& now = kNow)
    {
        return runTask(spaceItemScore(item, kSpace, trackers, now));
    }
};

// Builds a moment in March 2025. Day 12 is the day of kNow, so 11 is yesterday and 13 is tomorrow;
// a span begun at 14:30 is 30 minutes old at kNow.
QDateTime at(int d, int h, int min = 0)
{
    return QDateTime(QDate(2025, 3, d), QTime(h, min));
}

TaskItem task(TaskStatus status, std::optional<QDateTime> dueBy = std::nullopt,
              std::optional<qint64> priority = std::nullopt)
{
    TaskItem t;
    t.taskStatus = status;
    t.dueBy = dueBy;
    t.priority = priority;
    // A fixed change date long before kNow. Finished tasks are scored from this date, so their
    // test sets its own.
    t.updatedAt = QDateTime(QDate(2025, 3, 1), QTime(9, 0));
    return t;
}

} // namespace

TEST_F(SpaceItemScoreTest, BasicGoalsScoreFreshnessAndLoseTwoOnceTheTargetIsReached)
{
    BasicGoalItem goal;
    goal.target = 1;
    goal.period = GoalPeriod::daily;
    goal = store(goal);
    EXPECT_EQ(score(goal), 2.0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM trackers WHERE name = 'HOME-001.log'")), 1);

    logAt(QStringLiteral("HOME-001.log"), at(12, 0, 0), IntValue{1});
    // The entry at midnight already belongs to today: 2 - 2 for freshness, then -2 because 1
    // reaches the target of 1.
    EXPECT_EQ(score(goal), -2.0);
    // The changed goal is not stored again, since score works from the item it is handed. Pinned
    // adds 10, which turns -2 into 8.
    goal.flagged = SpaceItemFlag::pinned;
    EXPECT_EQ(score(goal), 8.0);

    // The next day: logged yesterday, not today, target not reached today.
    goal.flagged = SpaceItemFlag::none;
    EXPECT_EQ(score(goal, at(13, 8)), 3.0);
    // Two days on, yesterday's window no longer reaches the entry.
    EXPECT_EQ(score(goal, at(14, 8)), 2.0);
    // Logged today and yesterday, without a target: freshness alone.
    goal.target.reset();
    logAt(QStringLiteral("HOME-001.log"), at(13, 7), IntValue{1});
    EXPECT_EQ(score(goal, at(13, 8)), 1.0);
}

TEST_F(SpaceItemScoreTest, PeriodGoalsApplyTheTargetInTheirDirection)
{
    AccumulateGoalItem atMost;
    atMost.target = 5;
    atMost.direction = GoalDirection::atMost;
    atMost.period = GoalPeriod::weekly;
    atMost = store(atMost);
    EXPECT_EQ(score(atMost), 2.0 - 2.0); // nothing logged is at most 5
    // The entry is from yesterday but in the same week. A sum of 6 is over the limit of 5, so the
    // target takes nothing off and 2 + 1 remains.
    logAt(QStringLiteral("HOME-001.main"), at(11, 9), IntValue{6});
    EXPECT_EQ(score(atMost), 3.0);

    // Items get their numbers in the order they are stored, so this second goal logs to HOME-002.
    // The entries must use the matching name.
    PositionGoalItem position;
    position.target = 10;
    position.startingPosition = 100;
    position.period = GoalPeriod::monthly;
    position = store(position);
    // From the start at 100, a reading of 108 is 8 of the 10 wanted; 111 then passes the target.
    // Both readings are from today, so freshness is 0.
    logAt(QStringLiteral("HOME-002.main"), at(12, 9), DoubleValue{108});
    EXPECT_EQ(score(position), 0.0);
    logAt(QStringLiteral("HOME-002.main"), at(12, 10), DoubleValue{111});
    EXPECT_EQ(score(position), -2.0);
    position.target.reset();
    EXPECT_EQ(score(position), 0.0);

    ValueGoalItem value;
    value.target = 1; // a value goal's target plays no part
    value = store(value);
    logAt(QStringLiteral("HOME-003.main"), at(11, 20), DoubleValue{5});
    EXPECT_EQ(score(value), 3.0);

    // A monthly position measures from the last reading before the month, not from the start.
    PositionGoalItem odometer;
    odometer.target = 10;
    odometer.period = GoalPeriod::monthly;
    odometer = store(odometer);
    logAt(QStringLiteral("HOME-004.main"), QDateTime(QDate(2025, 2, 10), QTime(9, 0)), DoubleValue{100});
    logAt(QStringLiteral("HOME-004.main"), QDateTime(QDate(2025, 2, 27), QTime(9, 0)), DoubleValue{200});
    logAt(QStringLiteral("HOME-004.main"), at(12, 9), DoubleValue{205});
    EXPECT_EQ(score(odometer), 0.0); // 5 since February's last reading
    // 210 - 200 is exactly 10, which counts as reached. Measured from the earlier reading of 100,
    // even 205 would have been enough.
    logAt(QStringLiteral("HOME-004.main"), at(12, 10), DoubleValue{210});
    EXPECT_EQ(score(odometer), -2.0);
    odometer.period = GoalPeriod::total; // the newest reading against the start: 210
    EXPECT_EQ(score(odometer), -2.0);
    // With no starting position the total is 210, well over 10 but short of 500.
    odometer.target = 500;
    EXPECT_EQ(score(odometer), 0.0);
}

TEST_F(SpaceItemScoreTest, CompoundGoalsScoreTheirSubGoalsTogether)
{
    CompoundGoalItem books;
    books.target = 50;
    books.period = GoalPeriod::monthly;
    books = store(books);
    EXPECT_EQ(score(books), 2.0); // no sub-goals

    PositionGoalItem first;
    first.parentId = books.id;
    first.period = GoalPeriod::monthly;
    first = store(first);
    // The copy keeps the parent and the period, and storing it makes it a goal of its own,
    // HOME-003. It has to be stored after the parent, whose id it carries.
    PositionGoalItem second = first;
    second = store(second);
    // An entry of one sub-goal makes the parent count as logged yesterday, hence 2 + 1; 20 is
    // still short of 50.
    logAt(QStringLiteral("HOME-002.main"), at(11, 21), DoubleValue{20});
    EXPECT_EQ(score(books), 3.0);
    logAt(QStringLiteral("HOME-003.main"), at(12, 8), DoubleValue{30});
    EXPECT_EQ(score(books), 1.0 - 2.0); // 20 + 30 reaches 50
}

TEST_F(SpaceItemScoreTest, IntervalGoalsScoreARunningSpanAtLeastTen)
{
    IntervalGoalItem sleep;
    sleep.targetHoursPerDay = 1;
    sleep = store(sleep);
    EXPECT_EQ(score(sleep), 2.0);
    EXPECT_EQ(waitFor(trackers.findByName(kSpace, QStringLiteral("HOME-001.span")))->type,
              TrackerType::interval);

    // Running since 30 minutes: logged today, running, below the target.
    logAt(QStringLiteral("HOME-001.span"), at(12, 14, 30), IntervalValue{at(12, 14, 30), std::nullopt},
          TrackerType::interval);
    // An entry today brings freshness to 0 and the running span adds 10. Half an hour is less than
    // the target of one hour, so nothing is taken off.
    EXPECT_EQ(score(sleep), 10.0);
    // After 90 minutes the target is reached.
    EXPECT_EQ(score(sleep, at(12, 16, 0)), 8.0);
    sleep.targetHoursPerDay.reset();
    EXPECT_EQ(score(sleep, at(12, 16, 0)), 10.0);

    // A span from last night into this morning counts whole today; started yesterday it also counts as
    // logged before today.
    IntervalGoalItem night = store(IntervalGoalItem{});
    night.targetHoursPerDay = 8;
    logAt(QStringLiteral("HOME-002.span"), at(11, 23), IntervalValue{at(11, 23), at(12, 7)},
          TrackerType::interval);
    EXPECT_EQ(score(night), 2.0 + 1.0 - 2.0);
    // The span lasts exactly 8 hours, so it meets a target of 8 but not one of 8.5, and the
    // deduction of 2 disappears.
    night.targetHoursPerDay = 8.5;
    EXPECT_EQ(score(night), 3.0);
}

TEST_F(SpaceItemScoreTest, ItemListsScoreRecentChangesOpenEntriesAndRecentTicks)
{
    ItemListItem list;
    list.updatedAt = kNow.addSecs(-30 * 60);
    list.lastCheckedAt = kNow.addSecs(-30 * 60);
    list.entries = {ListEntryRef{QStringLiteral("a"), QStringLiteral("Milk"), false, kNow},
                    ListEntryRef{QStringLiteral("b"), QStringLiteral("Eggs"), true, kNow}};
    // Three parts of 2 each: changed today or yesterday, an entry still open, and a tick within
    // the last hour.
    EXPECT_EQ(score(list), 6.0);
    list.lastCheckedAt = kNow.addSecs(-61 * 60);
    EXPECT_EQ(score(list), 4.0);
    list.lastCheckedAt = kNow.addSecs(-3600);
    EXPECT_EQ(score(list), 6.0);
    // An hour and a fraction of a second is more than an hour.
    list.lastCheckedAt = kNow.addMSecs(-3600 * 1000 - 500);
    EXPECT_EQ(score(list), 4.0);

    list.lastCheckedAt.reset();
    // The change counts by calendar day, not by hours: 00:01 yesterday is more than 24 hours ago
    // and still scores, while 23:59 the day before, two minutes earlier, does not.
    list.updatedAt = at(11, 0, 1); // yesterday
    EXPECT_EQ(score(list), 4.0);
    list.updatedAt = at(10, 23, 59); // two days ago
    EXPECT_EQ(score(list), 2.0);
    list.entries[0].checked = true;
    EXPECT_EQ(score(list), 0.0);
    list.flagged = SpaceItemFlag::dropped;
    EXPECT_EQ(score(list), -10.0);
}

TEST_F(SpaceItemScoreTest, OpenTasksScoreDueDatePriorityAndStatus)
{
    struct Case {
        const char* name;
        TaskItem task;
        double expected;
    };
    // A due date gives 8 - (7 + days left) / 3, so 13 days away gives 8 - 20/3, about 1.33; from
    // 14 days on it gives nothing, and overdue is a flat 2. The priorities shown fit whole
    // ten-thousands minus 1: 39999 gives 3 - 1 = 2. "All parts" is due in 2 days: 8 - 9/3 = 5,
    // plus 3 for the priority and 3 for being in progress, makes 11.
    const Case cases[] = {
        {"todo, nothing else", task(TaskStatus::todo), 1.0},
        {"idea", task(TaskStatus::idea), 0.0},
        {"note", task(TaskStatus::note), 0.0},
        {"in progress", task(TaskStatus::inProgress), 3.0},
        {"due today", task(TaskStatus::idea, at(12, 23, 59)), 8.0 - 7.0 / 3.0},
        {"due tomorrow", task(TaskStatus::idea, at(13, 0, 0)), 8.0 - 8.0 / 3.0},
        {"due in 13 days", task(TaskStatus::idea, at(25, 9)), 8.0 - 20.0 / 3.0},
        {"due in 14 days", task(TaskStatus::idea, at(26, 9)), 0.0},
        {"overdue", task(TaskStatus::idea, at(11, 23, 59)), 2.0},
        {"priority 0", task(TaskStatus::idea, std::nullopt, 0), -1.0},
        {"priority 15000", task(TaskStatus::idea, std::nullopt, 15000), 0.0},
        {"priority 25000", task(TaskStatus::idea, std::nullopt, 25000), 1.0},
        {"priority 39999", task(TaskStatus::idea, std::nullopt, 39999), 2.0},
        {"priority 45000", task(TaskStatus::idea, std::nullopt, 45000), 3.0},
        {"all parts", task(TaskStatus::inProgress, at(14, 9), 45000), 8.0 - 3.0 + 3.0 + 3.0},
    };
    // Thirds have no exact double value, so the sums are compared with a tiny tolerance.
    for (const Case& c : cases)
        EXPECT_NEAR(score(c.task), c.expected, 1e-12) << c.name;
    EXPECT_NEAR(score(task(TaskStatus::idea, at(12, 9))), 5.667, 0.001);
    EXPECT_EQ(score(task(TaskStatus::todo, at(26, 9))), score(task(TaskStatus::todo)));
}

TEST_F(SpaceItemScoreTest, FinishedTasksFallSlowlyFromTheDayTheyWereFinished)
{
    for (const TaskStatus status : {TaskStatus::done, TaskStatus::cancelled}) {
        // The past due date and the high priority would add 2 and 3 to an open task. The expected
        // 0 shows that neither counts once the task is finished.
        TaskItem finished = task(status, at(1, 9), 45000);
        finished.updatedAt = at(12, 8);
        EXPECT_EQ(score(finished), 0.0);
        // The fall is -ln(1 + days) by calendar day: 00:01 the next morning is one day on, though
        // just 16 hours have passed.
        EXPECT_DOUBLE_EQ(score(finished, at(13, 0, 1)), -std::log(2.0));
        EXPECT_DOUBLE_EQ(score(finished, at(14, 12)), -std::log(3.0));
        EXPECT_EQ(score(finished, at(11, 12)), 0.0); // finished "tomorrow" counts as today
        finished.flagged = SpaceItemFlag::star;
        EXPECT_EQ(score(finished), 2.0);
    }
}
