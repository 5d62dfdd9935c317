/*
 * Tests how the colour scheme is read from the desktop portal and followed while the program runs.
 * PrivateBus starts a dbus-daemon of its own and opens two connections to it, one for the code
 * under test and one for FakePortal, which lives on a separate thread. PortalColorScheme then
 * talks to the fake over the bus just as it would to a real portal. The remaining tests cover a
 * missing portal, a missing bus and the environment variable that overrides both.
 */
#include "foundation/color_scheme.h"
#include "support/async.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusVariant>
#include <QProcess>
#include <QSignalSpy>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Portal clients look for this service name and object path, so the fake has to register under
// exactly these.
const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

// The desktop portal's Settings interface with a color-scheme value. Portals before version 2 have
// only Read, which wraps the value in a second variant.
class FakePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    FakePortal(uint value, bool readOneToo) : m_value(value), m_readOne(readOneToo) {}

public Q_SLOTS:
    // Plays an older portal when m_readOne is false, by answering with the error a bus gives for a
    // method that does not exist. Once an error reply is sent, the returned value is not used.
    QDBusVariant ReadOne(const QString& ns, const QString& key)
    {
        if (!m_readOne) {
            sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method"));
            return {};
        }
        return value(ns, key);
    }
    QDBusVariant Read(const QString& ns, const QString& key)
    {
        // Gives a variant inside a variant: for the value 1 the caller receives
        // variant(variant(1)) here but variant(1) from ReadOne, and has to unwrap once more.
        return QDBusVariant(QVariant::fromValue(value(ns, key)));
    }
    void change(const QString& ns, const QString& key, uint value)
    {
        // Stored before the signal goes out, so a client that reads again on hearing the signal
        // gets the new value.
        m_value = value;
        Q_EMIT SettingChanged(ns, key, QDBusVariant(value));
    }

Q_SIGNALS:
    void SettingChanged(const QString& ns, const QString& key, const QDBusVariant& value);

private:
    // Shared by both read methods, so they refuse the same settings: anything but color-scheme in
    // the appearance namespace gets the portal's NotFound error. It is private and not a slot, and
    // so is not exported on the bus.
    QDBusVariant value(const QString& ns, const QString& key)
    {
        if (ns != QStringLiteral("org.freedesktop.appearance") || key != QStringLiteral("color-scheme")) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                           QStringLiteral("Requested setting not found"));
            return {};
        }
        return QDBusVariant(m_value);
    }

    // Read and written on the portal's thread once startPortal() has moved the object there, so it
    // needs no lock.
    uint m_value;
    bool m_readOne;
};

// A private session bus (its own dbus-daemon) with the app's connection to it. The fake portal runs
// on a thread of its own, so it answers while the app's connection blocks on a call.
class PrivateBus : public ::testing::Test {
protected:
    void SetUp() override
    {
        // "--nofork" keeps the daemon as our direct child, so kill() in TearDown() reaches it.
        // "--print-address" makes it write the address of the new bus to its output, which is the
        // line read below.
        m_daemon.start(
            QStringLiteral("dbus-daemon"),
            {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        ASSERT_TRUE(m_daemon.waitForStarted()) << "dbus-daemon is needed (package dbus)";
        ASSERT_TRUE(spinUntil([&] { return m_daemon.canReadLine(); }));
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        // Qt keeps connections by name for the whole process. The name "app" has to be released in
        // TearDown(), or the next SetUp() would get the old connection back.
        m_app = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(m_address, QStringLiteral("app")));
        ASSERT_TRUE(m_app->isConnected()) << m_app->lastError().message().toStdString();
        m_portalThread.start();
    }
    void TearDown() override
    {
        // The portal belongs to the other thread, so its deletion is handed to that thread before
        // the thread is told to quit. Clearing the pointer lets TearDown() run again without a
        // portal.
        if (m_portal) {
            QMetaObject::invokeMethod(m_portal, &QObject::deleteLater);
            m_portal = nullptr;
        }
        m_portalThread.quit();
        m_portalThread.wait();
        // Our own handle goes first, then both connections are closed by name while the daemon is
        // still running.
        m_app.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("app"));
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
        m_daemon.kill();
        m_daemon.waitForFinished();
    }

    // Starts the fake portal with `value` and waits until the app's connection sees its name.
    void startPortal(uint value, bool readOne = true)
    {
        // A second connection of its own makes the portal a separate client of the bus, as a real
        // one would be.
        auto portalBus = QDBusConnection::connectToBus(m_address, QStringLiteral("portal"));
        ASSERT_TRUE(portalBus.isConnected());
        // Created without a parent, because Qt does not move an object with a parent to another
        // thread. TearDown() deletes it.
        m_portal = new FakePortal(value, readOne);
        ASSERT_TRUE(portalBus.registerObject(
            kPortalPath, m_portal, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        m_portal->moveToThread(&m_portalThread);
        // The name is registered last, so that a client which sees it finds the object already
        // exported and on its own thread.
        ASSERT_TRUE(portalBus.registerService(kPortalService));
        ASSERT_TRUE(
            spinUntil([&] { return m_app->interface()->isServiceRegistered(kPortalService).value(); }));
    }
    void change(const QString& ns, const QString& key, uint value)
    {
        // Copied to a local so that the lambda captures the pointer by value and does not reach
        // into the fixture from the other thread.
        FakePortal* portal = m_portal;
        // The portal lives on another thread, so the call is queued and returns at once. Several
        // changes run in the order in which they were made here.
        QMetaObject::invokeMethod(portal, [=] { portal->change(ns, key, value); });
    }

    // The app's connection adds its signal match on the bus in the background: one call to the bus
    // on that connection afterwards returns only once the bus has the match, so the change is routed.
    bool changeAndHear(uint value, const QSignalSpy& changed, qsizetype expectedCount)
    {
        (void)m_app->interface()->isServiceRegistered(kPortalService);
        change(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), value);
        // Waits until enough signals have arrived and then checks the exact number, so one signal
        // too many fails as well.
        return spinUntil([&] { return changed.count() >= expectedCount; }) &&
               changed.count() == expectedCount;
    }

    QProcess m_daemon;
    QString m_address;
    std::unique_ptr<QDBusConnection> m_app;
    QThread m_portalThread;
    FakePortal* m_portal = nullptr;
};

} // namespace

TEST_F(PrivateBus, TheStartingSchemeIsWhatThePortalReports)
{
    struct Case {
        const char* name;
        uint value;
        bool readOne;
        ColorScheme expected;
    };
    const Case cases[] = {
        {"prefers dark", 1, true, ColorScheme::Dark},
        {"prefers light", 2, true, ColorScheme::Light},
        {"no preference", 0, true, ColorScheme::Light},
        {"unknown value", 7, true, ColorScheme::Light},
        {"older portal with Read only, prefers dark", 1, false, ColorScheme::Dark},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already called SetUp() once, so that bus is taken down before a fresh
        // one is started. The last case is cleaned up by the framework's own TearDown().
        TearDown();
        SetUp();
        startPortal(c.value, c.readOne);
        // The scheme is compared right after construction, without events being delivered in
        // between, so the first value has to be read inside the constructor.
        const PortalColorScheme scheme(*m_app);
        EXPECT_EQ(scheme.colorScheme(), c.expected);
    }
}

TEST_F(PrivateBus, ChangesOfTheAppearanceSettingApplyLive)
{
    startPortal(0);
    PortalColorScheme scheme(*m_app);
    ASSERT_EQ(scheme.colorScheme(), ColorScheme::Light);
    QSignalSpy changed(&scheme, &ColorSchemeSource::colorSchemeChanged);

    ASSERT_TRUE(changeAndHear(1, changed, 1));
    EXPECT_EQ(scheme.colorScheme(), ColorScheme::Dark);

    // Another setting, or the same value again, changes nothing; going back to light does.
    change(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("accent-color"), 0);
    change(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme"), 0);
    change(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 1);
    change(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 2);
    // The changes arrive in the order sent, so the step to light, which comes last, marks the end
    // of the row. The first signal plus this one make 2.
    ASSERT_TRUE(spinUntil([&] { return changed.count() == 2; })) << changed.count();
    EXPECT_EQ(scheme.colorScheme(), ColorScheme::Light);
    // Delivers what is still waiting before counting again, so a late extra signal would be
    // noticed.
    deliverPostedEvents();
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(PrivateBus, WithoutAPortalTheSchemeIsLight)
{
    const PortalColorScheme scheme(*m_app);
    EXPECT_EQ(scheme.colorScheme(), ColorScheme::Light);
    // The bus's answer (no such name) comes later, and leaves it light.
    (void)m_app->interface()->isServiceRegistered(kPortalService);
    deliverPostedEvents();
    EXPECT_EQ(scheme.colorScheme(), ColorScheme::Light);
}

TEST(ColorSchemeTest, WithoutASessionBusTheSchemeIsLight)
{
    // No connection was ever opened under this name, so Qt returns one that is not connected,
    // which stands for a session without a bus.
    const PortalColorScheme scheme(QDBusConnection(QStringLiteral("not connected")));
    EXPECT_EQ(scheme.colorScheme(), ColorScheme::Light);
}

TEST(ColorSchemeTest, TheEnvironmentOverrideFixesTheScheme)
{
    // qgetenv() returns a null array for an unset variable and an empty one for a variable set to
    // nothing. The last lines need this difference to restore the environment exactly.
    const QByteArray saved = qgetenv("ORVANTI_COLOR_SCHEME");
    struct Case {
        const char* value;
        std::optional<ColorScheme> expected;
    };
    // " Light " shows that case and surrounding spaces are ignored, while an unknown word such as
    // "sepia" gives no override at all.
    for (const Case& c : {Case{"dark", ColorScheme::Dark}, Case{" Light ", ColorScheme::Light},
                          Case{"", std::nullopt}, Case{"sepia", std::nullopt}}) {
        SCOPED_TRACE(c.value);
        qputenv("ORVANTI_COLOR_SCHEME", c.value);
        EXPECT_EQ(colorSchemeOverride(), c.expected);
    }
    qputenv("ORVANTI_COLOR_SCHEME", "dark");
    // With the variable set, the result is dark whatever the desktop of the machine running the
    // test prefers.
    EXPECT_EQ(makeDesktopColorScheme()->colorScheme(), ColorScheme::Dark);
    if (saved.isNull())
        qunsetenv("ORVANTI_COLOR_SCHEME");
    else
        qputenv("ORVANTI_COLOR_SCHEME", saved);
}

#include "color_scheme_test.moc"
