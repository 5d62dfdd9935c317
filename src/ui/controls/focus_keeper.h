#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Keeps the keyboard focus in the window when the focused control goes away (its card or row was
// deleted, or a dialog closed whose opener is gone): the focus moves to the control that took its
// place, else the one before it, within the same screen. Focus that moves anywhere by itself (a
// click, a screen opening, a popup) is left alone. `FocusKeeper {}` anywhere in the window.
class FocusKeeper : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FocusKeeper(QQuickItem* parent = nullptr);

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private Q_SLOTS:
    void queueCheck();

private:
    void onActiveFocusItemChanged();
    void restoreIfLost();
    void remember(QQuickItem* control);

    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_connection;
    // The last control that had the focus outside popups, and what surrounded it in the focus chain
    // then: the controls after it first (nearest first), then those before it.
    QPointer<QQuickItem> m_control;
    QPointer<QQuickItem> m_page;
    // The list view whose row holds the control, and that row's index then.
    QPointer<QQuickItem> m_view;
    int m_rowIndex = -1;
    QList<QPointer<QQuickItem>> m_after;
    QList<QPointer<QQuickItem>> m_before;
    QMetaObject::Connection m_controlGone;
    QMetaObject::Connection m_controlHidden;
    QMetaObject::Connection m_viewCount;
    bool m_checkQueued = false;
};
