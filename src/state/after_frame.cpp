#include "state/after_frame.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>

namespace state {

namespace {

constexpr int kGraceMs = 100;

QQuickWindow* windowOnScreen()
{
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(w); quick && quick->isExposed())
            return quick;
    }
    return nullptr;
}

} // namespace

void invalidateAfterFrame(Container& container, std::function<void()> action)
{
    QPointer<Container> guard(&container);
    auto done = std::make_shared<bool>(false);
    auto runOnce = [guard, done, action = std::move(action)] {
        if (std::exchange(*done, true) || !guard || guard->isDisposed())
            return;
        action();
    };

    QQuickWindow* window =
        qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? windowOnScreen() : nullptr;
    if (!window) {
        QTimer::singleShot(0, &container, runOnce);
        return;
    }
    // frameSwapped comes from the render thread with the threaded loop; queue it to the UI thread.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, &container,
        [runOnce, connection] {
            QObject::disconnect(*connection);
            runOnce();
        },
        Qt::QueuedConnection);
    QTimer::singleShot(kGraceMs, &container, [runOnce, connection] {
        QObject::disconnect(*connection);
        runOnce();
    });
}

} // namespace state
