#pragma once

#include "foundation/app_paths.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "foundation/preferences.h"
#include "foundation/url_launcher.h"
#include "foundation/version_info.h"
#include "support/async.h"
#include "ui/shell/app_services.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>

// The services of an app window run in this test process, over a documents folder in a temporary HOME,
// and the real program started against it (which hands its work to that window). For tests that define
// ORVANTI_APP_BINARY.
struct WindowRun {
    QTemporaryDir home;
    AppServices services{
        std::make_shared<SystemClock>(),
        std::make_shared<UuidGenerator>(),
        std::make_shared<MemoryPreferences>(),
        std::make_shared<FixedAppPaths>(home.filePath(QStringLiteral("Documents")), home.path()),
        std::make_shared<RecordingUrlLauncher>(),
        std::make_shared<FixedVersionInfo>(AppVersion{"Orvanti", ORVANTI_VERSION})};

    // The real program with this process's runtime folder (so it finds the socket) and HOME (so the file):
    // its exit code, and what it printed (its standard error when it failed).
    std::pair<int, QString> orvanti(const QStringList& arguments)
    {
        QProcess run;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        env.remove(QStringLiteral("DISPLAY"));
        if (!env.contains(QStringLiteral("ASAN_OPTIONS")))
            env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        run.setProcessEnvironment(env);
        run.start(QStringLiteral(ORVANTI_APP_BINARY), arguments);
        run.closeWriteChannel();
        // The window answers on this thread: keep its event loop turning while the program waits.
        EXPECT_TRUE(spinUntil([&] { return run.state() == QProcess::NotRunning; }, 60000));
        const QString printed = QString::fromUtf8(run.readAllStandardOutput());
        return {run.exitCode(),
                run.exitCode() == 0 ? printed : QString::fromUtf8(run.readAllStandardError())};
    }
};
