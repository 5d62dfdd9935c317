#include "ui/controls/focus_return.h"

#include <QQuickWindow>

void FocusReturn::setPopup(QObject* popup)
{
    if (m_popup == popup)
        return;
    if (m_popup)
        disconnect(m_popup, nullptr, this, nullptr);
    m_popup = popup;
    if (m_popup) {
        // Popup is not public C++ API; its signals are.
        connect(m_popup, SIGNAL(aboutToShow()), this, SLOT(remember()));
        connect(m_popup, SIGNAL(closed()), this, SLOT(giveBack()));
    }
    Q_EMIT popupChanged();
}

void FocusReturn::remember()
{
    // The popup's parent item (the window's overlay, or the item it opens over) knows the window.
    const auto* parent = m_popup ? m_popup->property("parent").value<QQuickItem*>() : nullptr;
    QQuickWindow* window = parent ? parent->window() : nullptr;
    m_previous = window ? window->activeFocusItem() : nullptr;
    Q_EMIT previousChanged();
}

namespace {

// The popup (the item directly in the window's overlay) that holds `item`; none outside popups.
QQuickItem* popupItemOf(QQuickItem* item)
{
    for (QQuickItem* i = item; i; i = i->parentItem()) {
        if (i->parentItem() && i->parentItem()->inherits("QQuickOverlay"))
            return i;
    }
    return nullptr;
}

} // namespace

void FocusReturn::giveBack()
{
    QQuickItem* previous = m_previous;
    m_previous = nullptr;
    Q_EMIT previousChanged();
    if (!previous || !previous->isVisible() || !previous->isEnabled())
        return;
    // A popup opened while this one closed (a menu entry that opens a sheet) keeps the focus.
    QQuickItem* focused = previous->window() ? previous->window()->activeFocusItem() : nullptr;
    QQuickItem* holder = popupItemOf(focused);
    if (holder && holder->isVisible() && holder != popupItemOf(previous))
        return;
    previous->forceActiveFocus(Qt::PopupFocusReason);
}
