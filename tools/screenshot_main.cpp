// Starts the application window at a given size, waits for its first frame and saves a screenshot.
// Used by scripts/screenshot.sh under Xvfb; prints the time to the first frame.
//
//   orvanti_screenshot WIDTH HEIGHT OUT.png [--drawer] [--about] [--start-ms EPOCH_MS]

#include "app/app_services.h"
#include "app/application.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <atomic>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(OrvantiPlugin)

namespace {

void click(QQuickWindow* window, QQuickItem* item)
{
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
}

template <typename T = QQuickItem> T* findItem(QQuickWindow* window, const char* name)
{
    return window->findChild<T*>(QString::fromLatin1(name));
}

} // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT OUT.png [--drawer] [--about] [--start-ms EPOCH_MS]\n",
                     argv[0]);
        return 2;
    }
    const int width = args[1].toInt();
    const int height = args[2].toInt();
    const QString out = args[3];
    const bool openDrawer = args.contains(QStringLiteral("--drawer"));
    const bool openAbout = args.contains(QStringLiteral("--about"));
    const int startIndex = args.indexOf(QStringLiteral("--start-ms"));
    const qint64 startMs =
        startIndex > 0 && startIndex + 1 < args.size() ? args[startIndex + 1].toLongLong() : 0;

    QGuiApplication::setApplicationName(QStringLiteral("Orvanti"));
    QGuiApplication::setOrganizationName(QStringLiteral("Orvanti"));
    QGuiApplication::setApplicationVersion(QStringLiteral(ORVANTI_VERSION));
    configureQuickStyle();
    const auto services = AppServices::createDefault();
    QQmlApplicationEngine engine;
    setUpEngine(engine, *services);
    engine.setInitialProperties({{QStringLiteral("width"), width}, {QStringLiteral("height"), height}});

    std::atomic<qint64> firstFrameMs{-1};
    std::atomic<qint64> firstFrameEpochMs{-1};
    QQuickWindow* window = nullptr;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &app, [&](QObject* object, const QUrl&) {
        window = qobject_cast<QQuickWindow*>(object);
        if (!window)
            return;
        // frameSwapped may arrive on the render thread.
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [&] {
                qint64 expected = -1;
                if (firstFrameMs.compare_exchange_strong(expected, sinceMain.elapsed()))
                    firstFrameEpochMs = QDateTime::currentMSecsSinceEpoch();
            },
            Qt::DirectConnection);
    });
    engine.load(mainQmlUrl());
    if (!window) {
        std::fprintf(stderr, "the main window did not load\n");
        return 1;
    }

    QElapsedTimer waiting;
    waiting.start();
    while (firstFrameMs < 0 && waiting.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    if (firstFrameMs < 0) {
        std::fprintf(stderr, "no frame within 20 s\n");
        return 1;
    }
    std::printf("first frame: %lld ms after main()", static_cast<long long>(firstFrameMs.load()));
    if (startMs > 0)
        std::printf(", %lld ms after launch", static_cast<long long>(firstFrameEpochMs.load() - startMs));
    std::printf("\n");

    const auto settle = [](int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    };
    settle(300);
    if (openDrawer) {
        if (auto* drawer = findItem(window, "sidebarDrawer"))
            QMetaObject::invokeMethod(drawer, "open");
        settle(400);
    }
    if (openAbout) {
        auto* button = findItem(window, "aboutButton");
        if (!button || !button->isVisible()) {
            std::fprintf(stderr, "no visible About button (the narrow layout needs --drawer)\n");
            return 1;
        }
        click(window, button);
        settle(500);
        QObject* dialog = window->findChild<QObject*>(QStringLiteral("aboutDialog"));
        if (!dialog || !dialog->property("opened").toBool()) {
            std::fprintf(stderr, "the About dialog did not open\n");
            return 1;
        }
    }
    const QImage image = window->grabWindow();
    if (image.isNull() || !image.save(out)) {
        std::fprintf(stderr, "could not save %s\n", qPrintable(out));
        return 1;
    }
    std::printf("saved %s (%dx%d)\n", qPrintable(out), image.width(), image.height());
    return 0;
}
