/*
 * Runs the reminder host on a delivery fixture and plays the part of the desktop's notification
 * service through its notifier. A test stores items, starts the host and clicks a notification or
 * one of its buttons. The host then either asks to open an item, which the fixture records, or
 * changes stored data, which the test reads back. The host works asynchronously, so each click
 * waits for its settled signal before anything is checked.
 */
#include "domain/reminders/delivery_fixture.h"
#include "domain/reminders/local_notification_scheduler.h"
#include "domain/reminders/notification_scheduler.h"
#include "domain/reminders/reminder_service.h"
#include "support/message_log.h"
#include "ui/items/space_item_list_model.h"
#include "ui/reminders/reminder_host_model.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

// A host started on the fixture's container, with what it asked to open and how often it settled.
struct HostFixture : DeliveryFixture {
    // Destroyed before the DeliveryFixture base whose container it is given, since a derived
    // class's members go first.
    ReminderHostModel host;
    QList<std::pair<SpaceItem, QString>> opened;
    // A counter and not a flag, so that a wait can tell a new step from those that finished
    // earlier.
    int settled = 0;

    void startHost()
    {
        // Both signals are connected before the container is set, because setting it starts the
        // host and that first settled signal must be counted.
        QObject::connect(&host, &ReminderHostModel::openRequested,
                         [this](const QVariant& item, const QString& screen) {
                             // Copies the item out of the handle, so the record stays valid after
                             // the signal's argument is gone. The handle must hold an item.
                             opened.append({*item.value<SpaceItemHandle>().item, screen});
                         });
        QObject::connect(&host, &ReminderHostModel::settled, [this] { ++settled; });
        const int before = settled;
        host.setContainer(&c());
        // An ASSERT in a helper returns from that helper alone. After a timeout the test is marked
        // failed but goes on with its next statement.
        waitSettled(before);
    }
    // Waits for the step that started when `settled` was `before`.
    void waitSettled(int before) { ASSERT_TRUE(spinUntil([&] { return settled > before; }, 5000)); }
    // The default key is a click on the notification itself; tests pass another key for a button.
    // Every click has to end in a settled signal, also one that opens nothing, or the wait fails.
    void click(const QString& itemId, const QString& key = DesktopNotifier::clickKey)
    {
        // Read before the click: if the step settled during the click itself, a count taken
        // afterwards would wait for a signal that never comes.
        const int before = settled;
        notifier->click(itemId, key);
        waitSettled(before);
    }
    [[nodiscard]] TaskStatus statusOf(const QString& taskId)
    {
        // The task must exist, as the loaded result is dereferenced unchecked.
        return waitFor(get(taskRepositoryProvider)->getById(taskId))->taskStatus;
    }
};

} // namespace

TEST(ReminderHostModelTest, ARefusingNotificationServiceTurnsRemindersOffForTheRun)
{
    HostFixture f;
    // Has to be set before the host starts, as the start is what runs the notifier's init.
    f.notifier->initError =
        QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown: no notification service");
    // Created before the start so that it catches the warning logged there.
    MessageLog log;
    f.startHost();
    EXPECT_FALSE(f.host.active());
    EXPECT_EQ(
        log.count(QStringLiteral(
            "Reminders unavailable: org.freedesktop.DBus.Error.ServiceUnknown: no notification service")),
        1);
    // The failure is remembered: a later init fails alike without asking the service again.
    EXPECT_THROW(runTask(f.get(notificationSchedulerProvider)->init()), AppError);
    EXPECT_EQ(f.notifier->initCalls, 1);
    // Becoming active again plans nothing.
    const auto service = f.get(reminderServiceProvider);
    // Emits the signal by hand, which reaches its listeners without changing the application's
    // real state.
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    deliverPostedEvents();
    EXPECT_FALSE(service->running());
    // Still the one warning from the start: neither the second init nor the activation adds
    // another.
    EXPECT_EQ(log.warnings().size(), 1);
}

TEST(ReminderHostModelTest, AClickOpensTheItemAsItsDetailScreenLoadsIt)
{
    HostFixture f;
    const Space home = f.addSpace(QStringLiteral("Home"), QStringLiteral("HOME"));
    const QString root = f.addTask(home, QStringLiteral("Move house"), std::nullopt);
    const QString sub = f.addTask(home, QStringLiteral("Pack the kitchen"), f.dailyAt(18, 0), root);
    const QString subSub = f.addTask(home, QStringLiteral("Buy boxes"), std::nullopt, sub);
    const QString list = f.addList(home, QStringLiteral("Groceries"), f.dailyAt(18, 0));
    const QString goal = f.addBasicGoal(home, QStringLiteral("Stretch"), f.dailyAt(18, 0));
    const QString deleted = f.addTask(home, QStringLiteral("Gone"), f.dailyAt(18, 0));
    // Removed before the host starts, so its id was once valid. Together with the id that was
    // never stored, this covers both ways a notification can point at nothing.
    waitFor(f.get(taskRepositoryProvider)->remove(deleted));
    f.startHost();
    ASSERT_TRUE(f.host.active());

    struct Case {
        QString itemId;
        QString screen; // empty: nothing opens
    };
    const Case cases[] = {
        {sub, QStringLiteral("TaskScreen")},       {list, QStringLiteral("ItemListScreen")},
        {goal, QStringLiteral("BasicGoalScreen")}, {deleted, {}},
        {QStringLiteral("never-stored"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemId.toStdString());
        // The fixture collects over all clicks, so each case starts from an empty record.
        f.opened.clear();
        f.click(c.itemId);
        if (c.screen.isEmpty()) {
            EXPECT_TRUE(f.opened.isEmpty());
            continue;
        }
        ASSERT_EQ(f.opened.size(), 1);
        EXPECT_EQ(f.opened[0].second, c.screen);
        EXPECT_EQ(itemBase(f.opened[0].first).id, c.itemId);
    }
    // A subtask comes with its own subtasks.
    f.opened.clear();
    f.click(sub);
    // get_if yields null for any other kind of item, and the assertion below stops the test before
    // that is dereferenced.
    const auto* task = std::get_if<TaskItem>(&f.opened.at(0).first);
    ASSERT_TRUE(task);
    ASSERT_EQ(task->subtasks.size(), 1);
    EXPECT_EQ(task->subtasks[0].id, subSub);
}

TEST(ReminderHostModelTest, TheNotificationsButtonsMarkTasksDoneAndLogBasicGoals)
{
    HostFixture f;
    const Space home = f.addSpace(QStringLiteral("Home"), QStringLiteral("HOME"));
    const QString plain = f.addTask(home, QStringLiteral("Water the plants"), f.dailyAt(18, 0));
    const QString parent = f.addTask(home, QStringLiteral("Tidy up"), f.dailyAt(18, 0));
    const QString child = f.addTask(home, QStringLiteral("Tidy the desk"), std::nullopt, parent);
    const QString goal = f.addBasicGoal(home, QStringLiteral("Stretch"), f.dailyAt(18, 0));
    f.startHost();
    const QString done = LocalNotificationScheduler::markDoneKey;

    f.click(plain, done);
    EXPECT_EQ(f.statusOf(plain), TaskStatus::done);
    EXPECT_TRUE(f.opened.isEmpty());

    // Open subtasks need the user's answer: the task opens instead and stays as it was.
    f.click(parent, done);
    EXPECT_EQ(f.statusOf(parent), TaskStatus::todo);
    EXPECT_EQ(f.statusOf(child), TaskStatus::todo);
    ASSERT_EQ(f.opened.size(), 1);
    EXPECT_EQ(itemBase(f.opened[0].first).id, parent);

    // Counting before and after makes the check independent of rows that already exist.
    const qint64 entriesBefore = f.count(QStringLiteral("SELECT COUNT(*) FROM tracker_entries"));
    f.click(goal, LocalNotificationScheduler::logKey);
    EXPECT_EQ(f.count(QStringLiteral("SELECT COUNT(*) FROM tracker_entries")), entriesBefore + 1);
    // A button that does not belong to the item's kind does nothing.
    f.click(goal, done);
    EXPECT_EQ(f.count(QStringLiteral("SELECT COUNT(*) FROM tracker_entries")), entriesBefore + 1);
    // The single entry is the parent task from before; neither click on the goal's buttons opened
    // anything.
    EXPECT_EQ(f.opened.size(), 1);
}
