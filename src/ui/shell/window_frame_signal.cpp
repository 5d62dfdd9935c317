#include "ui/shell/window_frame_signal.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace {

QQuickWindow* windowOnScreen()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return nullptr;
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(w); quick && quick->isExposed())
            return quick;
    }
    return nullptr;
}

} // namespace

QMetaObject::Connection WindowFrameSignal::afterNextFrame(QObject* context, std::function<void()> onFrame)
{
    QQuickWindow* window = windowOnScreen();
    if (!window)
        return {};
    // frameSwapped comes from the render thread with the threaded loop; queue it to the UI thread.
    return QObject::connect(window, &QQuickWindow::frameSwapped, context, std::move(onFrame),
                            Qt::QueuedConnection);
}
