#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// A focus scope that keyboard focus traversal does not leave: Tab from its last focusable item
// goes to its first, Backtab from its first to its last. Focus moved by other means (a click, a
// popup, forceActiveFocus) is not held.
class TabFence : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TabFence(QQuickItem* parent = nullptr);

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] bool holds(const QQuickItem* item) const;
    // The item inside the fence where traversal from `from` continues when its next item is outside.
    [[nodiscard]] QQuickItem* wrapTarget(QQuickItem* from, bool forward) const;

    QPointer<QQuickWindow> m_window;
};
