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

void FocusReturn::giveBack()
{
    QQuickItem* previous = m_previous;
    m_previous = nullptr;
    Q_EMIT previousChanged();
    if (previous && previous->isVisible() && previous->isEnabled())
        previous->forceActiveFocus(Qt::PopupFocusReason);
}
