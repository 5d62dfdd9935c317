#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Gives the keyboard focus back to where it was when a popup opened, once the popup has closed:
// `FocusReturn { popup: dialog }`. The popup takes the focus itself (`focus: true`).
class FocusReturn : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* popup READ popup WRITE setPopup NOTIFY popupChanged)
    Q_PROPERTY(QQuickItem* previous READ previous NOTIFY previousChanged)

public:
    using QObject::QObject;

    [[nodiscard]] QObject* popup() const { return m_popup; }
    void setPopup(QObject* popup);
    // The item that had the focus when the popup opened, while it is open.
    [[nodiscard]] QQuickItem* previous() const { return m_previous; }

Q_SIGNALS:
    void popupChanged();
    void previousChanged();

private Q_SLOTS:
    void remember();
    void giveBack();

private:
    QPointer<QObject> m_popup;
    QPointer<QQuickItem> m_previous;
};
