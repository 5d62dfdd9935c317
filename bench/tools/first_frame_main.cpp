// Start-up to first frame of the app's real window, or of an empty Qt Quick window measured the same way,
// for bench/first_frame.sh (under Xvfb, with /usr/bin/time -v around it for the peak memory):
//
//   orvanti_first_frame app|empty|empty-software|styled [--launch-ms EPOCH_MS] [--stay-ms MS]
//
// `empty` is Qt Quick's default renderer (on a machine without a GPU: OpenGL on a software rasterizer);
// `empty-software` is the same window on Qt Quick's software renderer. `styled` is the smallest window in
// the app's style: one label on a rounded rectangle. It shows what the style and the first drawing of text
// and shapes cost before any of the app's own screens. `styled` and `app` draw with the renderer the app
// chooses at start.
//
// Prints "first_frame_ms=N" (from --launch-ms, the moment the script started the process, else from the
// start of main) and, for the app, "home_list_ms=N" when the All of Me list has its data. Keeps running
// --stay-ms (default 3000) after the first frame, so that the peak memory includes what loads after it,
// then quits.

#include "app/application.h"
#include "app/quick_renderer.h"
#include "domain/providers/space_item_lists.h"
#include "foundation/local_time_zone.h"
#include "state/container.h"
#include "ui/shell/app_services.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <atomic>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(OrvantiPlugin)

namespace {

// A window of the app's size and nothing in it.
const QByteArray kEmptyWindow =
    "import QtQuick\nWindow { width: 1000; height: 700; visible: true; title: \"Empty\" }\n";

// The app's style with one label on a rounded rectangle, the size of the app's window.
const QByteArray kStyledWindow =
    "import QtQuick\nimport QtQuick.Controls\n"
    "ApplicationWindow { width: 1000; height: 700; visible: true; title: \"Styled\"\n"
    "  Rectangle { x: 8; y: 8; width: 200; height: 40; radius: 20; color: \"#dde1f9\"\n"
    "    Label { anchors.centerIn: parent; text: \"Home\" } } }\n";

} // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    pinLocalTimeZone(); // as the app does at start (the empty window too, to measure both the same way)
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 2 || !QStringList{"app", "empty", "empty-software", "styled"}.contains(args[1])) {
        std::fprintf(stderr,
                     "usage: %s app|empty|empty-software|styled [--launch-ms EPOCH_MS] [--stay-ms MS]\n",
                     argv[0]);
        return 2;
    }
    const bool realApp = args[1] == QLatin1String("app");
    const auto option = [&args](const char* name, qint64 fallback) {
        const qsizetype i = args.indexOf(QLatin1String(name));
        return i > 0 && i + 1 < args.size() ? args[i + 1].toLongLong() : fallback;
    };
    const qint64 launchMs = option("--launch-ms", 0);
    const qint64 stayMs = option("--stay-ms", 3000);
    const qint64 mainEpochMs = QDateTime::currentMSecsSinceEpoch() - sinceMain.elapsed();
    const auto sinceLaunch = [&] {
        return QDateTime::currentMSecsSinceEpoch() - (launchMs > 0 ? launchMs : mainEpochMs);
    };

    // The same set-up as the app's own main for the real window.
    std::unique_ptr<AppServices> services;
    QQmlApplicationEngine engine;
    if (realApp) {
        QGuiApplication::setApplicationName(QStringLiteral("Orvanti"));
        QGuiApplication::setOrganizationName(QStringLiteral("Orvanti"));
        QGuiApplication::setApplicationVersion(QStringLiteral(ORVANTI_VERSION));
        configureQuickStyle();
        configureQuickRenderer();
        services = AppServices::createDefault();
        setUpEngine(engine, *services);
    }

    QTimer homePoll;
    std::atomic<qint64> firstFrameMs{-1};
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &app, [&](QObject* object, const QUrl&) {
        auto* window = qobject_cast<QQuickWindow*>(object);
        if (!window)
            return;
        // frameSwapped may arrive on the render thread.
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [&] {
                qint64 expected = -1;
                if (firstFrameMs.compare_exchange_strong(expected, sinceLaunch()))
                    QMetaObject::invokeMethod(&app, [&] {
                        std::printf("first_frame_ms=%lld\n", static_cast<long long>(firstFrameMs.load()));
                        std::fflush(stdout);
                        QTimer::singleShot(stayMs, &app, &QCoreApplication::quit);
                        if (realApp)
                            homePoll.start();
                    });
            },
            Qt::DirectConnection);
    });
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);

    // From the first frame on, the home list is read from the app's own container (the home screen
    // already computes it), so this adds no second computation.
    if (realApp) {
        homePoll.setInterval(5);
        QObject::connect(&homePoll, &QTimer::timeout, &app, [&] {
            const auto home =
                services->container().read(spaceItemsForHomeScreen(HomeSelection{AllOfMeSelected{}}));
            if (home.hasData() && !home.isRefreshing() && home.value() && !home.value()->isEmpty()) {
                std::printf("home_list_ms=%lld\n", static_cast<long long>(sinceLaunch()));
                std::fflush(stdout);
                homePoll.stop();
            }
        });
        engine.load(mainQmlUrl());
    } else if (args[1] == QLatin1String("styled")) {
        configureQuickStyle();
        configureQuickRenderer();
        engine.loadData(kStyledWindow);
    } else if (args[1] == QLatin1String("empty-software")) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine.loadData(kEmptyWindow);
    } else {
        engine.loadData(kEmptyWindow);
    }
    return QGuiApplication::exec();
}
