#include "ui/controls/focus_keeper.h"

#include <QQuickWindow>

namespace {

constexpr int neighbourCount = 32;

// The popup (the item directly in the window's overlay) that holds `item`; none outside popups.
QQuickItem* enclosingPopupItem(QQuickItem* item)
{
    for (QQuickItem* i = item; i; i = i->parentItem()) {
        if (i->parentItem() && i->parentItem()->inherits("QQuickOverlay"))
            return i;
    }
    return nullptr;
}

// The screen a control is on: its nearest page.
QQuickItem* pageOf(QQuickItem* item)
{
    for (QQuickItem* i = item; i; i = i->parentItem()) {
        if (i->inherits("QQuickPage"))
            return i;
    }
    return nullptr;
}

bool isAncestor(const QQuickItem* ancestor, const QQuickItem* item)
{
    return ancestor && item && (ancestor == item || ancestor->isAncestorOf(item));
}

// Still on screen and able to take the focus.
bool usable(const QQuickItem* item)
{
    return item && item->window() && item->isVisible() && item->isEnabled() && item->parentItem();
}

// The row of a list view that holds `control`, with the view; none outside list views.
std::pair<QQuickItem*, QQuickItem*> rowAndViewOf(QQuickItem* control)
{
    for (QQuickItem* i = control; i && i->parentItem(); i = i->parentItem()) {
        QQuickItem* contentItem = i->parentItem();
        if (contentItem->parentItem() && contentItem->parentItem()->inherits("QQuickItemView"))
            return {i, contentItem->parentItem()};
    }
    return {nullptr, nullptr};
}

// The row's index in its view, from where it lies in the view's content.
int rowIndex(QQuickItem* view, QQuickItem* row)
{
    int index = -1;
    QMetaObject::invokeMethod(view, "indexAt", Q_RETURN_ARG(int, index),
                              Q_ARG(qreal, row->x() + row->width() / 2),
                              Q_ARG(qreal, row->y() + row->height() / 2));
    return index;
}

// Not a row a list view has let go of: a list keeps the delegates of removed rows for reuse, out of
// sight but still visible to everything else.
bool stillListed(QQuickItem* control)
{
    const auto [row, view] = rowAndViewOf(control);
    if (!row)
        return true;
    const int index = rowIndex(view, row);
    QQuickItem* listed = nullptr;
    if (index >= 0)
        QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, listed), Q_ARG(int, index));
    return listed == row;
}

// The row, or its first control when the row itself does not take the focus.
QQuickItem* focusTargetIn(QQuickItem* row)
{
    if (row->activeFocusOnTab())
        return row;
    for (QQuickItem* next = row->nextItemInFocusChain(true); next && next != row;
         next = next->nextItemInFocusChain(true)) {
        if (!row->isAncestorOf(next))
            break;
        if (next->activeFocusOnTab())
            return next;
    }
    return nullptr;
}

} // namespace

FocusKeeper::FocusKeeper(QQuickItem* parent) : QQuickItem(parent) {}

void FocusKeeper::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemSceneChange) {
        QObject::disconnect(m_connection);
        m_window = value.window;
        if (m_window)
            m_connection = connect(m_window, &QQuickWindow::activeFocusItemChanged, this,
                                   &FocusKeeper::onActiveFocusItemChanged);
    }
    QQuickItem::itemChange(change, value);
}

void FocusKeeper::remember(QQuickItem* control)
{
    const auto [row, view] = rowAndViewOf(control);
    if (m_view != view) {
        QObject::disconnect(m_viewCount);
        // A row going keeps its delegate for reuse, hidden, focus and all: the count says it went.
        if (view)
            m_viewCount = connect(view, SIGNAL(countChanged()), this, SLOT(queueCheck()));
    }
    m_view = view;
    m_rowIndex = row ? rowIndex(view, row) : -1;
    if (m_control != control) {
        QObject::disconnect(m_controlGone);
        QObject::disconnect(m_controlHidden);
        // Going away while the focus is elsewhere (already fallen to the window after a dialog) is
        // noticed too.
        m_controlGone = connect(control, &QObject::destroyed, this, &FocusKeeper::queueCheck);
        m_controlHidden = connect(control, &QQuickItem::visibleChanged, this, &FocusKeeper::queueCheck);
    }
    m_control = control;
    m_page = pageOf(control);
    m_after.clear();
    m_before.clear();
    for (const bool forward : {true, false}) {
        QList<QPointer<QQuickItem>>& list = forward ? m_after : m_before;
        QQuickItem* step = control;
        for (int i = 0; i < neighbourCount; ++i) {
            step = step->nextItemInFocusChain(forward);
            if (!step || step == control)
                break;
            // The list's other rows are found by their index when the control goes.
            if (step->activeFocusOnTab() && isAncestor(m_page, step) &&
                !(m_view && m_view->isAncestorOf(step)))
                list << step;
        }
    }
}

void FocusKeeper::onActiveFocusItemChanged()
{
    QQuickItem* focused = m_window ? m_window->activeFocusItem() : nullptr;
    if (focused && focused->activeFocusOnTab() && usable(focused) && !enclosingPopupItem(focused) &&
        pageOf(focused)) {
        remember(focused);
        return;
    }
    // The focused control may be on its way out (hidden, then deleted): look once things settle.
    queueCheck();
}

void FocusKeeper::queueCheck()
{
    if (m_checkQueued)
        return;
    m_checkQueued = true;
    QMetaObject::invokeMethod(this, &FocusKeeper::restoreIfLost, Qt::QueuedConnection);
}

void FocusKeeper::restoreIfLost()
{
    m_checkQueued = false;
    if (!m_window)
        return;
    QQuickItem* focused = m_window->activeFocusItem();
    // A popup still has the focus: its closing comes back here.
    if (focused && enclosingPopupItem(focused))
        return;
    // Something took the focus on purpose, or the screen itself went (a page closed). A control
    // that keeps the focus while hidden (a list row put aside for reuse) has lost it all the same.
    if (focused && focused->activeFocusOnTab() && usable(focused) && stillListed(focused))
        return;
    if (!usable(m_page) || (focused && !isAncestor(m_page, focused) && focused != m_window->contentItem()))
        return;
    // The list applies the removal of rows before it is asked about them.
    if (usable(m_view))
        QMetaObject::invokeMethod(m_view, "forceLayout");
    if (usable(m_control) && stillListed(m_control)) {
        // The focus fell out to the window (a dialog closed whose opener was a menu entry): back to
        // the control it came from.
        if (!focused || focused == m_window->contentItem())
            m_control->forceActiveFocus(Qt::OtherFocusReason);
        return;
    }
    // In a list: the row now at the control's row's place, else the one before it.
    if (usable(m_view) && m_rowIndex >= 0) {
        const int count = m_view->property("count").toInt();
        if (count > 0) {
            QQuickItem* row = nullptr;
            QMetaObject::invokeMethod(m_view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row),
                                      Q_ARG(int, std::min(m_rowIndex, count - 1)));
            if (QQuickItem* target = row ? focusTargetIn(row) : nullptr) {
                target->forceActiveFocus(Qt::TabFocusReason);
                return;
            }
        }
    }
    for (const auto* list : {&m_after, &m_before}) {
        for (const QPointer<QQuickItem>& candidate : *list) {
            if (!usable(candidate))
                continue;
            candidate->forceActiveFocus(list == &m_after ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}
