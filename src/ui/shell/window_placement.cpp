/*
 * Saves a window's rectangle to the preferences and brings it back. `componentComplete` restores
 * it, and an event filter on the window persists it on a close event, so the window must be set
 * before completion for the restore to have an effect.
 */
#include "ui/shell/window_placement.h"

#include "foundation/preferences.h"
#include "ui/shell/app_services.h"

#include <QEvent>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

namespace {
const QString kWindowGeometryKey = QStringLiteral("windowGeometry");
}

namespace window_placement {

std::optional<QRect> restoredGeometry(const std::optional<QRect>& stored, const QList<QRect>& screens,
                                      QSize minimum)
{
    if (!stored || stored->width() <= 0 || stored->height() <= 0)
        return std::nullopt;
    // The strip is exactly as tall as the height required, so a top edge even one pixel above the
    // screen fails. On a screen 1920 wide starting at 0, a window 800 wide stored at x 1850 shows
    // 70 of the 100 needed and is passed over; at x 1800 it shows 120 and is used.
    const QRect grabStrip(stored->x(), stored->y(), stored->width(), kGrabHeight);
    for (const QRect& screen : screens) {
        const QRect shown = screen.intersected(grabStrip);
        if (shown.width() < kGrabWidth || shown.height() < kGrabHeight)
            continue;
        // The minimum is applied last, so it wins over a screen smaller than itself. The position
        // stays as stored.
        const QSize size = stored->size().boundedTo(screen.size()).expandedTo(minimum);
        return QRect(stored->topLeft(), size);
    }
    return std::nullopt;
}

} // namespace window_placement

WindowPlacement::WindowPlacement(QObject* parent) : QObject(parent) {}

void WindowPlacement::setWindow(QQuickWindow* window)
{
    if (m_window == window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
    Q_EMIT windowChanged();
}

void WindowPlacement::restore()
{
    AppServices* services = AppServices::of(this);
    if (!services || !m_window)
        return;
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    const auto geometry = window_placement::restoredGeometry(
        services->preferences().readRect(kWindowGeometryKey), screens, m_window->minimumSize());
    if (geometry)
        m_window->setGeometry(*geometry);
}

void WindowPlacement::persist()
{
    AppServices* services = AppServices::of(this);
    if (!services || !m_window)
        return;
    // A maximised or full-screen window keeps the place it had before; the next start opens it there.
    if (m_window->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    services->preferences().writeRect(kWindowGeometryKey, m_window->geometry());
}

void WindowPlacement::componentComplete()
{
    // Runs before the window itself completes, so it opens at the restored place, not moved after.
    restore();
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Close)
        persist();
    // The event is only observed: the base class returns false, so the window still gets its close
    // event.
    return QObject::eventFilter(watched, event);
}
