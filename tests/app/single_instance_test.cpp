/*
 * Starts the real app several times on one HOME and checks that just one run stays while later
 * starts hand over to it. The tests follow each run through its output: `start` launches it,
 * `printed` waits for a log text, and `ended` waits for the exit. A run must have printed that it
 * listens before the next one starts, or the two would race for the role.
 */
#include "support/async.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs of the real app program on the offscreen platform, all with one temporary HOME (so one
// database file and one runtime folder), without a session bus.
class AppRuns : public ::testing::Test {
protected:
    // The runtime folder is open to its owner alone, as the XDG rules demand of it.
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        ASSERT_TRUE(QDir(m_home.path()).mkpath(QStringLiteral("run")));
        QFile::setPermissions(m_home.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The first run of a test is meant to keep going, so it is stopped here, before the fixture's
    // members and the temporary folder are destroyed.
    void TearDown() override
    {
        for (auto& run : m_runs) {
            if (run->state() != QProcess::NotRunning) {
                run->kill();
                run->waitForFinished();
            }
        }
    }

    // The returned reference stays valid when further runs are added: the vector moves the
    // `unique_ptr`s, not the processes.
    QProcess& start()
    {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral(".local/share")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("orvanti.app.debug=true"));
        env.insert(QStringLiteral("ORVANTI_COLOR_SCHEME"), QStringLiteral("light"));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        // The sanitizer build's app would report Qt's caches kept until exit as leaks and exit non-zero.
        if (!env.contains(QStringLiteral("ASAN_OPTIONS")))
            env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        auto& run = *m_runs.emplace_back(std::make_unique<QProcess>());
        run.setProcessEnvironment(env);
        // Log messages and plain output land in one stream, so a single search finds either.
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QStringLiteral(ORVANTI_APP_BINARY), {});
        EXPECT_TRUE(run.waitForStarted()) << run.errorString().toStdString();
        return run;
    }

    // Waits until the run has printed `text` or ended.
    bool printed(QProcess& run, const QString& text, int timeoutMs = 60000)
    {
        // Also stops when the run has ended, so a run that dies early fails the test at once
        // instead of after 60 seconds. The output is collected again afterwards, since the last
        // text may arrive just before the exit.
        spinUntil([&] { return collect(run).contains(text) || run.state() == QProcess::NotRunning; },
                  timeoutMs);
        return collect(run).contains(text);
    }
    static bool ended(QProcess& run, int timeoutMs = 60000)
    {
        return spinUntil([&] { return run.state() == QProcess::NotRunning; }, timeoutMs);
    }
    // Everything the run printed so far.
    const QString& collect(QProcess& run) { return m_output[&run] += QString::fromUtf8(run.readAll()); }
    std::string output(QProcess& run) { return collect(run).toStdString(); }

    QTemporaryDir m_home;
    std::vector<std::unique_ptr<QProcess>> m_runs;
    // `readAll` takes the text out of the process, so it is gathered here per run. A text is thus
    // still found if an earlier wait already read it.
    std::map<QProcess*, QString> m_output;
};

const QString kListening = QStringLiteral("Listening for later starts on");
const QString kRaiseAsked = QStringLiteral("Another start asked to bring the window to the front");
const QString kHandedOver =
    QStringLiteral("Orvanti is already running; its window was brought to the front.");

} // namespace

TEST_F(AppRuns, ASecondStartHandsOverToTheRunningAppAndEnds)
{
    QProcess& first = start();
    ASSERT_TRUE(printed(first, kListening)) << output(first);

    QProcess& second = start();
    ASSERT_TRUE(ended(second)) << output(second);
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(printed(second, kHandedOver)) << output(second);
    EXPECT_FALSE(collect(second).contains(kListening)) << "the second run listened";

    EXPECT_TRUE(printed(first, kRaiseAsked)) << output(first);
    // Handing over must leave the first run alive, not replace it.
    EXPECT_EQ(first.state(), QProcess::Running);
}

TEST_F(AppRuns, AStartAfterAKilledRunRemovesTheStaleSocketAndRuns)
{
    QProcess& killed = start();
    ASSERT_TRUE(printed(killed, kListening)) << output(killed);
    // The log line ends with the socket's path; the group takes everything after the space up to
    // the next white space.
    const QRegularExpression socketLine(kListening + QStringLiteral(" (\\S+)"));
    const QString socket = socketLine.match(QString::fromStdString(output(killed))).captured(1);
    ASSERT_FALSE(socket.isEmpty()) << output(killed);
    // On Unix `kill` sends SIGKILL, which gives the app no chance to remove its socket.
    killed.kill();
    ASSERT_TRUE(ended(killed));
    ASSERT_TRUE(QFile::exists(socket)) << "a killed run leaves its socket behind";

    QProcess& next = start();
    ASSERT_TRUE(printed(next, kListening)) << output(next);
    // `printed` searches the whole output so far, so it does not matter which of the two messages
    // came first.
    EXPECT_TRUE(printed(next, QStringLiteral("Removing the stale socket"))) << output(next);
    EXPECT_EQ(next.state(), QProcess::Running) << output(next);

    // It is the running app now: a further start hands over to it.
    QProcess& later = start();
    ASSERT_TRUE(ended(later)) << output(later);
    EXPECT_EQ(later.exitCode(), 0) << output(later);
    EXPECT_TRUE(printed(next, kRaiseAsked)) << output(next);
}
