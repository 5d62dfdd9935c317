/*
 * Works out the sidebar layout from the window width and the stored sidebar width, and keeps the
 * latter in the preferences. The stored width may lie outside the limits; the shown width is
 * derived from it by clamping. Each change goes through update(), which signals exactly the values
 * that differ afterwards. The width is read when the component is complete and written when a drag
 * ends.
 */
#include "ui/shell/app_shell_state.h"

#include "foundation/log_categories.h"
#include "foundation/preferences.h"
#include "ui/shell/app_services.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

namespace {
const QString kSidebarWidthKey = QStringLiteral("sidebarWidth");
}

namespace shell_layout {

bool isWide(double windowWidth)
{
    return windowWidth >= kWideThreshold;
}

double maxSidebarWidth(double windowWidth)
{
    // The result is never below the minimum, so it is a valid upper bound for the clamps below.
    // With a reserve of 500 and limits of 200 and 400, say, a window of 800 would allow 300, and
    // one of 600 would still allow 200.
    return std::clamp(windowWidth - kContentReserve, kMinSidebarWidth, kMaxSidebarWidth);
}

double shownSidebarWidth(double sidebarWidth, double windowWidth)
{
    return std::clamp(sidebarWidth, kMinSidebarWidth, maxSidebarWidth(windowWidth));
}

double draggedSidebarWidth(double shownWidth, double maxWidth, double dx)
{
    return std::clamp(shownWidth + dx, kMinSidebarWidth, maxWidth);
}

} // namespace shell_layout

AppShellState::AppShellState(QObject* parent) : QObject(parent) {}

// One change can affect several derived values, so all are recorded first and compared afterwards.
// Signals go out only after the change is complete, so a handler never reads a half-updated state.
template <typename Change> void AppShellState::update(Change change)
{
    const double oldWindow = m_windowWidth;
    const double oldSidebar = m_sidebarWidth;
    const bool oldWide = wide();
    const double oldMax = maxSidebarWidth();
    const double oldShown = shownSidebarWidth();
    change();
    if (m_windowWidth != oldWindow)
        Q_EMIT windowWidthChanged();
    if (m_sidebarWidth != oldSidebar)
        Q_EMIT sidebarWidthChanged();
    if (wide() != oldWide)
        Q_EMIT wideChanged();
    if (maxSidebarWidth() != oldMax)
        Q_EMIT maxSidebarWidthChanged();
    if (shownSidebarWidth() != oldShown)
        Q_EMIT shownSidebarWidthChanged();
}

void AppShellState::setWindowWidth(double width)
{
    update([&] { m_windowWidth = width; });
}

void AppShellState::dragBy(double dx)
{
    // Starts from the shown width, not the stored one: with 500 stored but 300 shown, a drag by
    // -10 gives 290 at once. dx is the step since the last call, because the shown width already
    // includes earlier steps.
    const double width = shell_layout::draggedSidebarWidth(shownSidebarWidth(), maxSidebarWidth(), dx);
    update([&] { m_sidebarWidth = width; });
}

void AppShellState::endDrag()
{
    // Written once per drag, not on every move.
    persistSidebarWidth();
}

void AppShellState::restoreSidebarWidth()
{
    AppServices* services = AppServices::of(this);
    if (!services) {
        qCWarning(lcUi).noquote()
            << "AppShellState: no services installed, the sidebar width is not restored";
        return;
    }
    const std::optional<double> stored = services->preferences().readDouble(kSidebarWidthKey);
    // Out-of-range values are kept (they are only clamped for display), but a stored NaN or
    // infinity would break every clamp after it.
    if (!stored || !std::isfinite(*stored))
        return;
    // Goes through update() so that bindings already evaluated with the initial width are
    // refreshed.
    update([&] { m_sidebarWidth = *stored; });
}

void AppShellState::persistSidebarWidth()
{
    AppServices* services = AppServices::of(this);
    if (!services) {
        qCWarning(lcUi).noquote() << "AppShellState: no services installed, the sidebar width is not stored";
        return;
    }
    // Stores the wanted width, not the shown one, so narrowing the window does not lose it.
    services->preferences().writeDouble(kSidebarWidthKey, m_sidebarWidth);
}

void AppShellState::componentComplete()
{
    // Done here and not in the constructor, where the object has no QML engine yet through which
    // to find the services.
    restoreSidebarWidth();
}
