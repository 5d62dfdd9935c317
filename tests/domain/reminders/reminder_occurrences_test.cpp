/*
 * Checks how a reminded item becomes a stream of timed occurrences and how such streams are merged
 * into one plan. The fixture helpers run the asynchronous computation to its end, then either take
 * a bounded number of occurrences or pass the stream to the planner. Goal tests first store a goal
 * and log tracker entries, because a goal's stream depends on what was tracked. Expected times are
 * tied to the fixture's clock, kNow, which stands at 15:00 on the 12th.
 */
#include "domain/goal_fixture.h"
#include "domain/reminders/reminder_occurrences.h"
#include "domain/reminders/reminder_planner.h"
#include "domain/trackers/tracker_names.h"

#include <gtest/gtest.h>

namespace {

// The fixture's day is Wednesday 2025-03-12; its space is called "Home".
QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2025, 3, day), QTime(hour, minute));
}

std::string show(const QDateTime& moment)
{
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
}

DailyReminder dailyAt(int hour, int minute = 0, std::optional<QString> label = std::nullopt)
{
    return DailyReminder{TimeOfDayValue{hour, minute}, std::move(label)};
}

// The title is built from the id, so "t1" is expected back as "Task t1". The defaults give an open
// task without a due date.
TaskItem task(const QString& id, std::optional<Reminder> reminder,
              std::optional<QDateTime> dueBy = std::nullopt, TaskStatus status = TaskStatus::todo)
{
    TaskItem item;
    item.id = id;
    item.title = QStringLiteral("Task ") + id;
    item.reminder = std::move(reminder);
    item.dueBy = dueBy;
    item.taskStatus = status;
    return item;
}

struct ReminderOccurrencesTest : GoalFixture {
    PlanningContext context() { return PlanningContext{trackers, kSpace, QStringLiteral("Home")}; }

    // Finishes the asynchronous part and returns the stream, from which take() or the planner then
    // pulls. Each call computes anew, so entries logged between two calls are seen by the second.
    LazySequence<ReminderOccurrence> sequence(const SpaceItem& item, const QDateTime& now)
    {
        return runTask(reminderOccurrences(item, now, context()));
    }

    // At most `count` occurrences, to keep endless streams finite.
    QList<ReminderOccurrence> occurrences(const SpaceItem& item, const QDateTime& now, qsizetype count = 5)
    {
        return sequence(item, now).take(count);
    }

    // Every source gets the same score, so these plans do not depend on ranking.
    QList<ReminderOccurrence> plan(const QList<SpaceItem>& planned, const QDateTime& now)
    {
        QList<ReminderSource> sources;
        for (const SpaceItem& item : planned)
            sources.append(ReminderSource{item, 0.0, sequence(item, now)});
        return planReminders(now, sources);
    }

    // The first occurrence's time, or nothing.
    std::optional<QDateTime> first(const SpaceItem& item, const QDateTime& now)
    {
        const QList<ReminderOccurrence> next = occurrences(item, now, 1);
        return next.isEmpty() ? std::nullopt : std::optional(next.first().time);
    }
};

} // namespace

// The window is open at its start and closed at its end. Planned on the 12th at 08:00, an 08:00
// reminder runs from the 13th to the 19th, which is exactly seven days on. Planned at 07:59 it
// starts today and ends on the 18th, because the 19th at 08:00 is one minute too late.
TEST_F(ReminderOccurrencesTest, DailyRemindersArePlannedStrictlyAfterNowForSevenDays)
{
    struct Case {
        int hour;
        QDateTime now;
        QDateTime first;
        QDateTime last;
    };
    const Case cases[] = {
        {8, at(12, 7, 59), at(12, 8), at(18, 8)},
        {8, at(12, 8), at(13, 8), at(19, 8)}, // exactly now is not after now
        {9, at(12, 8), at(12, 9), at(18, 9)},
        {9, at(12, 10), at(13, 9), at(19, 9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.now) + " reminder at " + std::to_string(c.hour));
        const QList<ReminderOccurrence> planned = plan({task(QStringLiteral("t1"), dailyAt(c.hour))}, c.now);
        ASSERT_EQ(planned.size(), 7);
        EXPECT_EQ(planned.first().time, c.first);
        EXPECT_EQ(planned.last().time, c.last);
        for (const ReminderOccurrence& o : planned) {
            EXPECT_EQ(o.itemId, QStringLiteral("t1"));
            EXPECT_EQ(o.title, QStringLiteral("Task t1"));
            EXPECT_EQ(o.body, QStringLiteral("Home"));
        }
    }
}

TEST_F(ReminderOccurrencesTest, ItemsThatCannotBeRemindedGiveNothing)
{
    BasicGoalItem doneGoal;
    doneGoal.reminder = dailyAt(9);
    doneGoal.itemStatus = SpaceItemStatus::done;
    ItemListItem archivedList;
    archivedList.reminder = dailyAt(9);
    archivedList.itemStatus = SpaceItemStatus::archived;
    // Differs from the archived list in status alone, so the pair shows that the status decides.
    ItemListItem openList = archivedList;
    openList.itemStatus = SpaceItemStatus::started;

    struct Case {
        const char* name;
        SpaceItem item;
        bool reminded;
    };
    const Case cases[] = {
        {"no reminder", task(QStringLiteral("a"), std::nullopt), false},
        {"weekly without weekdays", task(QStringLiteral("b"), WeeklyReminder{TimeOfDayValue{9, 0}, {}, {}}),
         false},
        {"due-relative without due date",
         task(QStringLiteral("c"), DueRelativeReminder{TimeOfDayValue{9, 0}, {}, 1}), false},
        {"done task", task(QStringLiteral("d"), dailyAt(9), at(14, 9), TaskStatus::done), false},
        {"cancelled task", task(QStringLiteral("e"), dailyAt(9), at(14, 9), TaskStatus::cancelled), false},
        {"done goal", store(doneGoal), false},
        {"archived list", archivedList, false},
        {"task in progress", task(QStringLiteral("f"), dailyAt(9), at(14, 9), TaskStatus::inProgress), true},
        {"started list", openList, true},
        {"weekly on Friday",
         task(QStringLiteral("g"), WeeklyReminder{TimeOfDayValue{9, 0}, {}, {Weekday::friday}}), true},
    };
    // The rows expecting reminders are counterparts of the silent ones, such as a started list
    // against an archived one. They keep the test from passing if nothing were ever produced.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(occurrences(c.item, kNow).isEmpty(), !c.reminded);
        // An item with nothing to remind of takes no part in the plan.
        EXPECT_EQ(plan({c.item}, kNow).isEmpty(), !c.reminded);
    }
}

// Days are counted by calendar date, not in spans of 24 hours. An item due on the 7th at 18:00 is
// 5 days overdue on the 12th at 09:00, though only 4 days and 15 hours have gone by.
TEST_F(ReminderOccurrencesTest, BodiesNameTheDueDayOfEachOccurrence)
{
    // Due-relative on an item due five days ago: the remaining days up to the seventh after the due date.
    const TaskItem overdue =
        task(QStringLiteral("o"), DueRelativeReminder{TimeOfDayValue{9, 0}, {}, 0}, at(7, 18));
    // Ten are asked for and three come back, so the stream ends by itself after the 14th.
    const QList<ReminderOccurrence> late = occurrences(overdue, at(12, 8), 10);
    EXPECT_TRUE(late == (QList<ReminderOccurrence>{
                            {at(12, 9), QStringLiteral("o"), QStringLiteral("Task o"),
                             QStringLiteral("Overdue by 5 days · Home")},
                            {at(13, 9), QStringLiteral("o"), QStringLiteral("Task o"),
                             QStringLiteral("Overdue by 6 days · Home")},
                            {at(14, 9), QStringLiteral("o"), QStringLiteral("Task o"),
                             QStringLiteral("Overdue by 7 days · Home")},
                        }));

    // A daily reminder at 10:00 on an item due tomorrow evening; the phrase follows each occurrence's own
    // day, and the label becomes the title.
    const TaskItem dueSoon =
        task(QStringLiteral("s"), dailyAt(10, 0, QStringLiteral("Pay rent")), at(13, 18));
    // The occurrences fall at 10:00 on the 12th to the 15th, so a daily reminder is not cut off at
    // the due date.
    QStringList bodies;
    for (const ReminderOccurrence& o : occurrences(dueSoon, at(12, 8), 4)) {
        EXPECT_EQ(o.title, QStringLiteral("Pay rent"));
        bodies << o.body;
    }
    EXPECT_EQ(bodies, (QStringList{QStringLiteral("Due tomorrow · Home"), QStringLiteral("Due today · Home"),
                                   QStringLiteral("Overdue by 1 day · Home"),
                                   QStringLiteral("Overdue by 2 days · Home")}));
}

// Both hours give 366 occurrences over different spans. At 15:00 the 09:00 reminder has passed for
// today, so it runs from 2025-03-13 to 2026-03-13. The 16:00 one starts today and ends a day
// earlier, as its next would fall an hour past the horizon.
TEST_F(ReminderOccurrencesTest, EndlessRemindersStopBeforeAYearAndADay)
{
    struct Case {
        int hour;
        QDateTime last;
    };
    // Planned at 15:00: the horizon is 2026-03-13 15:00.
    const Case cases[] = {
        {9, QDateTime(QDate(2026, 3, 13), QTime(9, 0))},
        {16, QDateTime(QDate(2026, 3, 12), QTime(16, 0))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour);
        // The limit of 1000 lies well above 366, so the size shows where the stream ended, not
        // where take() cut it off.
        const QList<ReminderOccurrence> all =
            occurrences(task(QStringLiteral("t"), dailyAt(c.hour)), kNow, 1000);
        ASSERT_EQ(all.size(), 366);
        EXPECT_EQ(all.last().time, c.last);
    }
}

TEST_F(ReminderOccurrencesTest, GoalsAreNotRemindedWithinThreeHoursOfTheirLatestEntry)
{
    // Now 15:00, reminder at 15:30: tracked at 14:00 the goal skips today; tracked at 11:00 it does not.
    struct Case {
        const char* name;
        std::function<SpaceItem()> make; // stores a goal whose code is HOME-00n
        // The tracker that counts differs by kind: the log tracker for basic goals, the main one
        // for the other three. Its name is built from the goal's code, so it is asked for only
        // after the goal is stored.
        QString (*trackerName)(const QString&);
        TrackerValue value;
    };
    const Case cases[] = {
        {"basic",
         [this] {
             BasicGoalItem g;
             g.reminder = dailyAt(15, 30);
             return SpaceItem(store(g));
         },
         logTrackerName, IntValue{1}},
        {"accumulate",
         [this] {
             AccumulateGoalItem g;
             g.reminder = dailyAt(15, 30);
             return SpaceItem(store(g));
         },
         mainTrackerName, IntValue{5}},
        {"position",
         [this] {
             PositionGoalItem g;
             g.reminder = dailyAt(15, 30);
             return SpaceItem(store(g));
         },
         mainTrackerName, DoubleValue{12}},
        {"value",
         [this] {
             ValueGoalItem g;
             g.reminder = dailyAt(15, 30);
             return SpaceItem(store(g));
         },
         mainTrackerName, DoubleValue{80.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SpaceItem goal = c.make();
        const QString tracker = c.trackerName(itemBase(goal).codeId);
        // The steps build on each other: nothing logged, then 11:00, then 14:00 on the same
        // tracker. In the last one the newer entry decides although the older is still there. Each
        // row stores a goal with its own code, so entries of earlier rows do not reach it.
        EXPECT_EQ(first(goal, kNow), at(12, 15, 30)) << "untracked";
        logAt(tracker, at(12, 11), c.value);
        EXPECT_EQ(first(goal, kNow), at(12, 15, 30)) << "tracked four hours ago";
        logAt(tracker, at(12, 14), c.value);
        EXPECT_EQ(first(goal, kNow), at(13, 15, 30)) << "tracked an hour ago";
    }
}

TEST_F(ReminderOccurrencesTest, CompoundGoalsAreTrackedThroughTheirSubGoals)
{
    // The storing order matters, since codes are numbered as goals are stored and HOME-003 is
    // named literally below.
    CompoundGoalItem compound;
    compound.reminder = dailyAt(15, 30);
    compound = store(compound); // HOME-001
    for (int i = 0; i < 2; ++i) {
        PositionGoalItem sub;
        sub.parentId = compound.id;
        store(sub); // HOME-002, HOME-003
    }
    // The compound goal's own tracker is not what counts.
    logAt(mainTrackerName(compound.codeId), at(12, 14), DoubleValue{1});
    EXPECT_EQ(first(compound, kNow), at(12, 15, 30));
    // One tracked sub-goal is enough: HOME-002 has no entry, yet the reminder moves to the 13th.
    logAt(QStringLiteral("HOME-003.main"), at(12, 14), DoubleValue{3});
    EXPECT_EQ(first(compound, kNow), at(13, 15, 30));
}

TEST_F(ReminderOccurrencesTest, AGoalWhoseFirstTenRemindersFallInItsQuietTimeIsNotReminded)
{
    // An entry stamped ahead of time keeps the reminders in its quiet time: five days ahead leaves the
    // sixth day, a fortnight ahead rejects the first ten and ends the sequence.
    struct Case {
        int daysAhead;
        std::optional<QDateTime> first;
    };
    // Five days ahead puts the entry on the 17th at 15:00. The reminders of the 12th to the 17th
    // are rejected, the last being only half an hour after the entry, and the 18th remains. A
    // fortnight ahead puts it on the 26th, beyond the tenth candidate on the 21st.
    const Case cases[] = {{5, at(18, 15, 30)}, {14, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.daysAhead);
        BasicGoalItem goal;
        goal.reminder = dailyAt(15, 30);
        goal = store(goal);
        logAt(logTrackerName(goal.codeId), kNow.addDays(c.daysAhead), IntValue{1});
        EXPECT_EQ(first(goal, kNow), c.first);
    }
}

// The stop time is the span's start plus the target hours, offered while the span is open and that
// time is still ahead. A span from 09:00 with 1.5 hours stops at 10:30, and starts must be
// strictly later: 11:00 follows the same day, 10:30 only the next. With 0.25 hours the stop was at
// 09:15, before now, so the usual starts apply.
TEST_F(ReminderOccurrencesTest, RunningIntervalsGetAStopReminderAndStartRemindersAfterIt)
{
    const QDateTime now = at(12, 9, 30);
    struct Case {
        const char* name;
        std::optional<double> targetHours;
        QDateTime spanStart;
        // Unset means the span is still running. Where it ended at 09:20, today's 10:00 start is
        // kept, so the three-hour quiet time of other goals does not hold here.
        std::optional<QDateTime> spanEnd;
        int reminderHour;
        int reminderMinute;
        QList<QDateTime> expected; // the first three occurrence times
        bool stopFirst;
    };
    const Case cases[] = {
        {"start before the stop is skipped",
         1.5,
         at(12, 9),
         std::nullopt,
         10,
         0,
         {at(12, 10, 30), at(13, 10), at(14, 10)},
         true},
        {"start at the stop gives way to it",
         1.5,
         at(12, 9),
         std::nullopt,
         10,
         30,
         {at(12, 10, 30), at(13, 10, 30), at(14, 10, 30)},
         true},
        {"start after the stop follows it",
         1.5,
         at(12, 9),
         std::nullopt,
         11,
         0,
         {at(12, 10, 30), at(12, 11), at(13, 11)},
         true},
        {"no target: no stop, no start today",
         std::nullopt,
         at(12, 9),
         std::nullopt,
         11,
         0,
         {at(13, 11), at(14, 11), at(15, 11)},
         false},
        {"stop already passed",
         0.25,
         at(12, 9),
         std::nullopt,
         10,
         0,
         {at(12, 10), at(13, 10), at(14, 10)},
         false},
        {"span ended", 1.5, at(12, 9), at(12, 9, 20), 10, 0, {at(12, 10), at(13, 10), at(14, 10)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IntervalGoalItem goal;
        goal.title = QStringLiteral("Fast");
        goal.targetHoursPerDay = c.targetHours;
        goal.reminder = dailyAt(c.reminderHour, c.reminderMinute, QStringLiteral("Start fasting"));
        goal = store(goal);
        logAt(spanTrackerName(goal.codeId), c.spanStart, IntervalValue{c.spanStart, c.spanEnd},
              TrackerType::interval);

        const QList<ReminderOccurrence> next = occurrences(goal, now, 3);
        QList<QDateTime> times;
        for (const ReminderOccurrence& o : next)
            times << o.time;
        EXPECT_EQ(times, c.expected);
        for (qsizetype i = 0; i < next.size(); ++i) {
            const bool isStop = c.stopFirst && i == 0;
            EXPECT_EQ(next[i].itemId, goal.id);
            // The stop names the goal itself; the starts carry the reminder's label.
            EXPECT_EQ(next[i].title, isStop ? QStringLiteral("Stop: Fast") : QStringLiteral("Start fasting"));
            EXPECT_EQ(next[i].body, QStringLiteral("Home"));
        }
    }
}

// Fifty reminders for the same minute compete for forty places, so the scores decide. With the
// score equal to the index, items 10 to 49 get in and 0 to 9 are left out. First occurrences
// already fill the plan, so no item appears twice.
TEST_F(ReminderOccurrencesTest, FiftyItemsWithDailyRemindersPlanTheNextOccurrenceOfTheFortyFirst)
{
    QList<ReminderSource> sources;
    for (int i = 0; i < 50; ++i) {
        const TaskItem item = task(QStringLiteral("t%1").arg(i), dailyAt(9));
        // Ascending scores: the planner takes the highest first.
        sources.append(ReminderSource{item, double(i), sequence(item, kNow)});
    }
    const QList<ReminderOccurrence> planned = planReminders(kNow, sources);
    ASSERT_EQ(planned.size(), 40);
    QSet<QString> ids;
    for (const ReminderOccurrence& o : planned) {
        EXPECT_EQ(o.time, at(13, 9));
        ids.insert(o.itemId);
    }
    QSet<QString> expected;
    for (int i = 10; i < 50; ++i)
        expected.insert(QStringLiteral("t%1").arg(i));
    EXPECT_EQ(ids, expected);
}

// The error must surface rather than turn into an empty stream, which would look like a goal with
// nothing to remind of. No occurrence is pulled here, so the throw comes from the computation
// itself.
TEST_F(ReminderOccurrencesTest, AFailingTrackerReadFailsTheComputation)
{
    BasicGoalItem goal;
    goal.reminder = dailyAt(9);
    goal = store(goal);
    // The registry cannot create a tracker in a space that does not exist.
    PlanningContext elsewhere = context();
    elsewhere.spaceId = QStringLiteral("no-such-space");
    EXPECT_ANY_THROW(runTask(reminderOccurrences(goal, kNow, elsewhere)));
}
