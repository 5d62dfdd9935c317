#include "ui/controls/tab_fence.h"

#include <QKeyEvent>
#include <QQuickWindow>

TabFence::TabFence(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
}

void TabFence::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemSceneChange) {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = value.window;
        // The window sees the key before the focused item, which would move the focus itself.
        if (m_window)
            m_window->installEventFilter(this);
    }
    QQuickItem::itemChange(change, value);
}

bool TabFence::holds(const QQuickItem* item) const
{
    return item && (item == this || isAncestorOf(item));
}

QQuickItem* TabFence::wrapTarget(QQuickItem* from, bool forward) const
{
    // Walk back the other way to the last item that is still inside.
    QQuickItem* last = from;
    for (int guard = 0; guard < 10000; ++guard) {
        QQuickItem* step = last->nextItemInFocusChain(!forward);
        if (!step || step == from || !holds(step))
            return last;
        last = step;
    }
    return last;
}

bool TabFence::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window || event->type() != QEvent::KeyPress || !isVisible())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const bool backtab = key->key() == Qt::Key_Backtab ||
                         (key->key() == Qt::Key_Tab && key->modifiers().testFlag(Qt::ShiftModifier));
    if (key->key() != Qt::Key_Tab && !backtab)
        return false;
    QQuickItem* focused = m_window->activeFocusItem();
    if (!focused || focused == this || !holds(focused))
        return false;
    QQuickItem* next = focused->nextItemInFocusChain(!backtab);
    if (!next)
        return false;
    if (holds(next)) {
        // From an item that does not take Tab focus itself (a screen's list holding the focus after
        // the screen opened), Qt's own handling does not go to that next item but out to the
        // sidebar; move on from the focused item here instead.
        if (focused->activeFocusOnTab())
            return false;
        next->forceActiveFocus(backtab ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return true;
    }
    QQuickItem* target = wrapTarget(focused, !backtab);
    if (target == focused)
        return true;
    target->forceActiveFocus(backtab ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}
