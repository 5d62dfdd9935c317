/*
 * Runs the desktop notifier against a real dbus-daemon that belongs to the test alone, so the
 * user's own session bus plays no part. One test puts a fake notification service on that bus,
 * lets the scheduler send two due reminders, checks the recorded calls and sends clicks back as
 * signals. The other leaves the service name unowned and follows the failure up to the host model.
 * The bus must be up before a client connects, and the fake service must be registered before the
 * scheduler is started.
 */
#include "data/notifications/dbus_desktop_notifier.h"
#include "domain/reminders/delivery_fixture.h"
#include "domain/reminders/in_app_reminder_timer.h"
#include "domain/reminders/local_notification_scheduler.h"
#include "support/async.h"
#include "support/message_log.h"
#include "ui/reminders/reminder_host_model.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVirtualObject>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every wait on the bus is bounded, so a broken bus fails the test instead of hanging it.
constexpr int kWaitMs = 5000;

// A private session bus: a dbus-daemon of our own with no services to start on demand, so a name
// nobody owns is simply missing.
class PrivateBus {
public:
    PrivateBus()
    {
        const QString config = m_dir.path() + QStringLiteral("/bus.conf");
        QFile file(config);
        // An early return here or below leaves the address empty, which SetUp turns into a test
        // failure.
        if (!file.open(QIODevice::WriteOnly))
            return;
        // The placeholder becomes the temporary directory, so the daemon creates its socket there
        // and the socket goes away with the directory.
        file.write(
            QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
                .arg(m_dir.path())
                .toUtf8());
        // Closing flushes the buffered text; the daemon started next would otherwise read an
        // incomplete configuration.
        file.close();
        // Without forking, the daemon stays the direct child of this QProcess, so the destructor
        // can kill it. The printed address is the only way to learn which socket it chose.
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                        QStringLiteral("--print-address")});
        if (!m_daemon.waitForStarted(kWaitMs))
            return;
        QElapsedTimer waited;
        waited.start();
        // Output may arrive in pieces, so this waits in steps of up to 100 ms until a whole line
        // is there or the time is up.
        while (!m_daemon.canReadLine() && waited.elapsed() < kWaitMs)
            m_daemon.waitForReadyRead(100);
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        // Connection names are global to the process and start again at 0 with the next
        // PrivateBus. One left open would be handed back by connectToBus under the same name,
        // still tied to this dead bus.
        for (const QString& name : std::as_const(m_connections))
            QDBusConnection::disconnectFromBus(name);
        m_daemon.kill();
        m_daemon.waitForFinished(kWaitMs);
    }

    [[nodiscard]] const QString& address() const { return m_address; }
    // A new connection to the bus, as a separate client.
    QDBusConnection connect()
    {
        // The list only grows while the bus lives, so each call gets a fresh name. In the
        // scheduler test the first case uses 0 for the server and 1 for the notifier, the second
        // case 2 and 3.
        const QString name = QStringLiteral("orvanti-test-%1").arg(m_connections.size());
        m_connections << name;
        return QDBusConnection::connectToBus(m_address, name);
    }

private:
    // Declared before the process, so it is destroyed after it: the directory outlives the daemon
    // that has its socket there.
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
};

// The fields stand in the argument order of the Notify method, because handleMessage fills them by
// position.
struct NotifyCall {
    QString appName;
    uint replacesId = 0;
    QString icon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int timeout = 0;
};

// A small notification service: it answers with the capabilities it is given and records each Notify.
class FakeNotificationServer : public QDBusVirtualObject {
public:
    FakeNotificationServer(QDBusConnection bus, QStringList capabilities)
        : m_bus(std::move(bus)), m_capabilities(std::move(capabilities))
    {
    }
    // Gives the name back while the connection itself stays open until the bus goes. Without this
    // the next case could not claim the same service name.
    ~FakeNotificationServer() override
    {
        m_bus.unregisterService(DBusDesktopNotifier::serviceName);
        m_bus.unregisterObject(DBusDesktopNotifier::objectPath);
    }
    bool registerOnBus()
    {
        // The object comes first, so that a client that sees the service name can already reach
        // the object behind it.
        return m_bus.registerVirtualObject(DBusDesktopNotifier::objectPath, this) &&
               m_bus.registerService(DBusDesktopNotifier::serviceName);
    }
    void invoke(uint id, const QString& key)
    {
        // Sent as a broadcast signal, the way a real service reports a click: the id it gave out
        // in its Notify reply, then the key of the action.
        QDBusMessage signal =
            QDBusMessage::createSignal(DBusDesktopNotifier::objectPath, DBusDesktopNotifier::interfaceName,
                                       QStringLiteral("ActionInvoked"));
        signal << id << key;
        m_bus.send(signal);
    }

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        // False tells Qt that the message was not handled here, so other interfaces get Qt's own
        // answer.
        if (message.interface() != DBusDesktopNotifier::interfaceName)
            return false;
        const QList<QVariant> args = message.arguments();
        QDBusMessage reply;
        if (message.member() == QStringLiteral("GetCapabilities")) {
            // Wrapped in one QVariant, the list travels as a single array argument, whereas the
            // QVariantList further down becomes four separate arguments.
            reply = message.createReply(QVariant(m_capabilities));
        } else if (message.member() == QStringLiteral("Notify") && args.size() == 8) {
            // The hints arrive as a still packed QDBusArgument, which qdbus_cast unpacks into a
            // map; the other arguments are basic types or string lists that QVariant converts
            // itself.
            calls.append({args[0].toString(), args[1].toUInt(), args[2].toString(), args[3].toString(),
                          args[4].toString(), args[5].toStringList(), qdbus_cast<QVariantMap>(args[6]),
                          args[7].toInt()});
            // The call is already appended, so the first reply is 1 + 40 = 41 and the second 42.
            // The cast keeps the id an unsigned 32-bit value, the type the method returns.
            reply = message.createReply(QVariant::fromValue(static_cast<uint>(calls.size()) + 40));
        } else if (message.member() == QStringLiteral("CloseNotification")) {
            reply = message.createReply();
        } else if (message.member() == QStringLiteral("GetServerInformation")) {
            reply = message.createReply(QVariantList{QStringLiteral("fake"), QStringLiteral("Tests"),
                                                     QStringLiteral("1"), QStringLiteral("1.2")});
        } else {
            // A Notify with other than eight arguments ends up here too, so a malformed call gets
            // an error and is not recorded.
            reply = message.createErrorReply(QDBusError::UnknownMethod, message.member());
        }
        connection.send(reply);
        return true;
    }

    QList<NotifyCall> calls;

private:
    QDBusConnection m_bus;
    QStringList m_capabilities;
};

class DBusDesktopNotifierTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A machine without the daemon skips these tests; a daemon that is present but fails to
        // start fails them.
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            GTEST_SKIP() << "dbus-daemon is not installed (Debian package dbus-daemon)";
        bus = std::make_unique<PrivateBus>();
        ASSERT_FALSE(bus->address().isEmpty()) << "the private bus did not start";
    }

    std::unique_ptr<PrivateBus> bus;
};

// Title and body both hold characters that matter in markup, so the cases can show that the body
// is escaped only for a service that reads markup and the summary not at all.
ReminderOccurrence occurrenceAt(const QDateTime& time, const QString& itemId, ReminderQuickAction action)
{
    return ReminderOccurrence{time, itemId, QStringLiteral("Call <Bob> & Alice"),
                              QStringLiteral("Due today · R&D"), action};
}

} // namespace

TEST_F(DBusDesktopNotifierTest, TheSchedulerSendsEachDueReminderAsANewNotificationAndClicksComeBackAsTaps)
{
    struct Case {
        QStringList capabilities;
        QString summary;
        QString body;
        QStringList actions;
    };
    // Actions are a flat list of pairs, key then label. Without the actions capability the
    // markDone pair is dropped, but the default pair stays, since it carries the click on the
    // notification itself.
    const Case cases[] = {
        {{QStringLiteral("actions"), QStringLiteral("body"), QStringLiteral("body-markup")},
         QStringLiteral("Call <Bob> & Alice"),
         QStringLiteral("Due today · R&amp;D"),
         {QStringLiteral("default"), QStringLiteral("Open"), QStringLiteral("markDone"),
          QStringLiteral("Mark done")}},
        // Plain text as typed where the service reads no markup; no buttons where it shows none.
        {{QStringLiteral("body")},
         QStringLiteral("Call <Bob> & Alice"),
         QStringLiteral("Due today · R&D"),
         {QStringLiteral("default"), QStringLiteral("Open")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capabilities.join(u' ').toStdString());
        FakeNotificationServer server(bus->connect(), c.capabilities);
        ASSERT_TRUE(server.registerOnBus());

        auto clock = std::make_shared<FakeClock>(QDateTime(QDate(2026, 3, 11), QTime(10, 0)));
        auto timers = std::make_shared<FakeTimers>(clock);
        auto notifier = std::make_shared<DBusDesktopNotifier>(bus->connect());
        LocalNotificationScheduler scheduler(notifier, clock, timers);
        QStringList taps;
        QObject::connect(&scheduler, &NotificationScheduler::taps, [&](const QString& id) { taps << id; });

        runTask(scheduler.init(), kWaitMs);
        // Both reminders are due at the pinned time, so they go out without the clock being moved.
        runTask(scheduler.replaceAll(
                    {occurrenceAt(clock->now(), QStringLiteral("task-1"), ReminderQuickAction::markDone),
                     occurrenceAt(clock->now(), QStringLiteral("task-2"), ReminderQuickAction::markDone)}),
                kWaitMs);
        // The calls cross the bus asynchronously, so they are awaited before being read.
        ASSERT_TRUE(spinUntil([&] { return server.calls.size() == 2; }, kWaitMs));
        for (const NotifyCall& call : std::as_const(server.calls)) {
            EXPECT_EQ(call.appName, QStringLiteral("Orvanti"));
            // Zero asks for a new notification, so the second reminder cannot replace the first.
            EXPECT_EQ(call.replacesId, 0u);
            EXPECT_EQ(call.icon, QString());
            EXPECT_EQ(call.summary, c.summary);
            EXPECT_EQ(call.body, c.body);
            EXPECT_EQ(call.actions, c.actions);
            EXPECT_EQ(call.hints, (QVariantMap{{QStringLiteral("desktop-entry"),
                                                QStringLiteral("org.orvanti.Orvanti")}}));
            // Minus one leaves the time on screen to the service.
            EXPECT_EQ(call.timeout, -1);
        }

        // The service numbered them 41 and 42; a click on the second hands back its item.
        server.invoke(42, QStringLiteral("default"));
        server.invoke(7, QStringLiteral("default")); // another application's notification
        ASSERT_TRUE(spinUntil([&] { return !taps.isEmpty(); }, kWaitMs));
        deliverPostedEvents();
        // Comparing the whole list also catches a tap for the unknown id 7 or a repeated tap for
        // 42.
        EXPECT_EQ(taps, QStringList{QStringLiteral("task-2")});
    }
}

// Without a notification service on the bus, reminders are off for the run and nothing else fails:
// the app's data is read as usual and the service is not asked again.
TEST_F(DBusDesktopNotifierTest, AMissingServiceTurnsRemindersOffAndLeavesTheRestAlone)
{
    DeliveryFixture f;
    // The notifier gets a live connection to a bus where nobody owns the service name, and the
    // override is set before the host receives the container.
    f.c().overrideWith(desktopNotifierProvider, std::shared_ptr<DesktopNotifier>(
                                                    std::make_shared<DBusDesktopNotifier>(bus->connect())));
    const Space home = f.addSpace(QStringLiteral("Home"), QStringLiteral("HOME"));
    f.addTask(home, QStringLiteral("Water the plants"), f.dailyAt(10, 0));
    // Set up before the container is handed over, so the warning logged on the way is caught.
    MessageLog log;
    ReminderHostModel host;
    int settled = 0;
    QObject::connect(&host, &ReminderHostModel::settled, [&] { ++settled; });
    host.setContainer(&f.c());
    // Settling is awaited even though reminders fail, so the host has to report the end of its
    // start in this case too.
    ASSERT_TRUE(spinUntil([&] { return settled == 1; }, kWaitMs));
    EXPECT_FALSE(host.active());
    // More than one warning would mean the failure was reported repeatedly; the assertion also
    // guards the index below.
    ASSERT_EQ(log.warnings().size(), 1);
    // Only the beginning is compared, because the text after the error name comes from the bus.
    EXPECT_TRUE(log.warnings()[0].startsWith(
        QStringLiteral("Reminders unavailable: org.freedesktop.DBus.Error.ServiceUnknown: ")))
        << log.warnings()[0].toStdString();
    EXPECT_EQ(waitFor(f.get(spaceRepositoryProvider)->getAll()).size(), 1);
}
