/*
 * Exercises the service that re-plans reminders: its half-second debounce, the single follow-up
 * pass, its behaviour on failure and its wiring from stored items to the desktop notifier. The
 * first three tests replace planning with a scripted pass and drive time through a fake clock and
 * timers, so debounced work waits until the test advances them and a held pass until it is
 * released. The last test takes the service and scheduler from the application's own providers.
 */
#include "domain/reminders/delivery_fixture.h"
#include "domain/reminders/in_app_reminder_timer.h"
#include "domain/reminders/local_notification_scheduler.h"
#include "domain/reminders/reminder_service.h"

#include <QPromise>
#include <gtest/gtest.h>

namespace {

// Re-plan passes that the test can hold open and fail; each records the moment it started.
struct Passes {
    QList<QDateTime> starts;
    std::vector<std::shared_ptr<QPromise<QList<ReminderOccurrence>>>> held;
    // While set, a new pass waits on a future that only release() completes, which keeps the
    // service running for as long as the test needs.
    bool hold = false;
    std::optional<QString> failWith;
    QList<ReminderOccurrence> plan;

    // The start is noted before the failure check, so failed passes are counted too. A held pass
    // delivers what `plan` contains when it is released, not when it started.
    Task<QList<ReminderOccurrence>> run(QDateTime now)
    {
        starts << now;
        if (failWith)
            throw AppError(*failWith);
        if (!hold)
            co_return plan;
        auto promise = std::make_shared<QPromise<QList<ReminderOccurrence>>>();
        held.push_back(promise);
        promise->start();
        co_return co_await promise->future();
    }
    void release(size_t index)
    {
        held.at(index)->addResult(plan);
        held.at(index)->finish();
    }
};

// Members are built in the order declared, and each uses only those above it. The service comes
// last and is destroyed first, so the passes its lambda calls outlive it. That lambda captures
// `this`, so the fixture must stay where it was created.
struct ServiceFixture {
    std::shared_ptr<FakeClock> clock =
        std::make_shared<FakeClock>(QDateTime(QDate(2026, 3, 11), QTime(9, 0)));
    std::shared_ptr<FakeTimers> timers = std::make_shared<FakeTimers>(clock);
    std::shared_ptr<RecordingDesktopNotifier> notifier = std::make_shared<RecordingDesktopNotifier>();
    std::shared_ptr<LocalNotificationScheduler> scheduler =
        std::make_shared<LocalNotificationScheduler>(notifier, clock, timers);
    Passes passes;
    ReminderService service{scheduler, nullptr, [this](QDateTime now) { return passes.run(std::move(now)); },
                            clock, *timers};
};

} // namespace

// Requests fall at 0, 20 and so on up to 180 ms, and each restarts the wait. After the loop the
// clock stands at 200 ms, 20 past the last request, so advancing by 479 reaches 499 after it. One
// more millisecond starts the pass, 680 ms after the first request.
TEST(ReminderServiceTest, ABurstOfChangesGivesOneReplanHalfASecondAfterTheLast)
{
    ServiceFixture f;
    runTask(f.service.start());
    runTask(f.service.start()); // a second start does nothing
    ASSERT_EQ(f.passes.starts.size(), 1);

    // Ten changes within 200 ms.
    const QDateTime first = f.clock->now();
    for (int i = 0; i < 10; ++i) {
        f.service.scheduleReconcile();
        f.timers->advance(20);
    }
    const QDateTime last = first.addMSecs(180);
    f.timers->advance(499 - 20);
    EXPECT_EQ(f.passes.starts.size(), 1) << "too early";
    f.timers->advance(1);
    ASSERT_TRUE(spinUntil([&] { return !f.service.running(); }, 5000));
    ASSERT_EQ(f.passes.starts.size(), 2);
    EXPECT_EQ(f.passes.starts[1], last.addMSecs(500));
    f.timers->advance(60 * 1000);
    EXPECT_EQ(f.passes.starts.size(), 2);
}

TEST(ReminderServiceTest, RequestsDuringAReplanGiveExactlyOneMorePass)
{
    ServiceFixture f;
    f.passes.hold = true;
    // The task is kept and not awaited yet, since the pass cannot finish before release().
    Task<void> first = f.service.reconcile();
    ASSERT_TRUE(f.service.running());
    // Requests of every kind while the pass runs: direct ones and a debounced change.
    for (int i = 0; i < 3; ++i)
        runTask(f.service.reconcile());
    f.service.scheduleReconcile();
    f.timers->advance(500);
    // Four requests collapse into one flag, and none starts a pass beside the held one. The direct
    // calls returned without waiting for it.
    EXPECT_TRUE(f.service.rerunRequested());
    EXPECT_EQ(f.passes.starts.size(), 1);

    f.passes.release(0);
    ASSERT_TRUE(spinUntil([&] { return f.passes.held.size() == 2; }, 5000));
    // The flag is cleared by the time the second pass is held. Left set, it would ask for a third,
    // which the final count of two rules out.
    EXPECT_FALSE(f.service.rerunRequested());
    f.passes.release(1);
    runTask(std::move(first));
    EXPECT_EQ(f.passes.starts.size(), 2);
    EXPECT_FALSE(f.service.running());
}

TEST(ReminderServiceTest, AFailedReplanKeepsThePreviousPlanAndTheNextOneRunsAgain)
{
    ServiceFixture f;
    const ReminderOccurrence kept{QDateTime(QDate(2026, 3, 11), QTime(10, 0)), QStringLiteral("item"),
                                  QStringLiteral("Water the plants"), QStringLiteral("Home")};
    f.passes.plan = {kept};
    runTask(f.service.reconcile());
    f.passes.failWith = QStringLiteral("a stored reminder cannot be read");
    // The error reaches the caller, yet the service must leave its running state, or later
    // requests would only be noted and no pass would start.
    EXPECT_THROW(runTask(f.service.reconcile()), AppError);
    EXPECT_FALSE(f.service.running());
    EXPECT_EQ(f.scheduler->timer().pending(), QList<ReminderOccurrence>{kept});

    // An hour on from 09:00 is exactly 10:00, so the occurrence kept through the failure comes due
    // and is shown.
    f.timers->advance(60 * 60 * 1000);
    ASSERT_EQ(f.notifier->shown.size(), 1);
    f.passes.failWith.reset();
    runTask(f.service.reconcile());
    EXPECT_EQ(f.passes.starts.size(), 3);
}

// The service of the running app: every kind of reminded item of every space is planned, stored
// changes re-plan half a second later, and what is due reaches the desktop notifier.
TEST(ReminderServiceTest, TheAppsServicePlansEveryRemindedItemAndReplansAfterStoredChanges)
{
    DeliveryFixture f; // 10:00 on a Wednesday
    const Space home = f.addSpace(QStringLiteral("Home"), QStringLiteral("HOME"));
    const Space work = f.addSpace(QStringLiteral("Work"), QStringLiteral("WORK"));
    const QString root = f.addTask(home, QStringLiteral("Repot <the> plants & herbs"), f.dailyAt(10, 30));
    const QString sub = f.addTask(home, QStringLiteral("Buy soil"), f.dailyAt(10, 30), root);
    f.addTask(home, QStringLiteral("No reminder"), std::nullopt);
    const QString list = f.addList(home, QStringLiteral("Groceries"), f.dailyAt(10, 30));
    const QString goal = f.addBasicGoal(work, QStringLiteral("Stretch"), f.dailyAt(10, 30));

    const auto scheduler =
        std::static_pointer_cast<LocalNotificationScheduler>(f.get(notificationSchedulerProvider));
    const auto service = f.get(reminderServiceProvider);
    runTask(scheduler->init());
    runTask(service->start());
    // Four items, each with today's 10:30 and six more days.
    ASSERT_EQ(scheduler->timer().pending().size(), 28);

    // Moves from 10:00 to 10:31, past the reminders and past the debounce of any change the first
    // plan stored.
    f.timers->advance(31 * 60 * 1000);
    // The first plan made the goal's tracker, a stored change that asked for one more plan.
    ASSERT_TRUE(spinUntil([&] { return !service->running(); }, 5000));
    QHash<QString, DesktopNotification> shown;
    for (const DesktopNotification& n : std::as_const(f.notifier->shown))
        shown.insert(n.payload, n);
    ASSERT_EQ(shown.size(), 4);
    // The hash is keyed by item id and would hide an item shown twice; the size of the list
    // catches that.
    ASSERT_EQ(f.notifier->shown.size(), 4);
    const NotificationAction markDone{LocalNotificationScheduler::markDoneKey, QStringLiteral("Mark done")};
    const NotificationAction log{LocalNotificationScheduler::logKey, QStringLiteral("Log")};
    // The title reaches the notifier with its markup characters unescaped. The actions depend on
    // the kind of item: tasks and sub-tasks offer "Mark done", a goal offers "Log", a list none.
    EXPECT_EQ(shown.value(root),
              (DesktopNotification{
                  QStringLiteral("Repot <the> plants & herbs"), QStringLiteral("Home"), root, {markDone}}));
    EXPECT_EQ(shown.value(sub).actions, QList<NotificationAction>{markDone});
    EXPECT_EQ(shown.value(list).actions, QList<NotificationAction>{});
    EXPECT_EQ(shown.value(goal),
              (DesktopNotification{QStringLiteral("Stretch"), QStringLiteral("Work"), goal, {log}}));

    // A new reminded task: planned half a second after the write, not before.
    const QString added = f.addTask(work, QStringLiteral("Call back"), f.dailyAt(11, 0));
    const auto plansAdded = [&] {
        const QList<ReminderOccurrence>& pending = scheduler->timer().pending();
        return std::any_of(pending.begin(), pending.end(),
                           [&](const ReminderOccurrence& o) { return o.itemId == added; });
    };
    f.timers->advance(499);
    deliverPostedEvents();
    EXPECT_FALSE(service->running());
    EXPECT_FALSE(plansAdded());
    // The 500th millisecond ends the wait and starts the pass, which finishes asynchronously and
    // so is spun to its end before the plan is looked at.
    f.timers->advance(1);
    EXPECT_TRUE(service->running());
    ASSERT_TRUE(spinUntil([&] { return !service->running(); }, 5000));
    EXPECT_TRUE(plansAdded());
    // Nothing shown is shown again.
    EXPECT_EQ(f.notifier->shown.size(), 4);
}
