#pragma once

#include "data/models/items/space_item.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// An item handed through QML to a card's view model. Items cannot go into a QVariant themselves
// (a task's subtasks make its equality unusable for Qt's type detection).
struct SpaceItemHandle {
    std::shared_ptr<const SpaceItem> item;
    bool operator==(const SpaceItemHandle& other) const { return item == other.item; }
};
Q_DECLARE_METATYPE(SpaceItemHandle)

// The cards of an item list, in the order given. Each row carries the item itself (for its card's
// view model) and the few fields the delegate reads directly.
class SpaceItemListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Item lists are made by the screen view models")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { ItemRole = Qt::UserRole + 1, ItemIdRole, KindRole, TitleRole, FlagRole, ScreenRole };

    using QAbstractListModel::QAbstractListModel;

    // Replaces the rows.
    void setItems(const QList<SpaceItem>& items);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // The row's title, for tests and accessibility.
    Q_INVOKABLE [[nodiscard]] QString titleAt(int row) const;

Q_SIGNALS:
    void countChanged();

private:
    QList<std::shared_ptr<const SpaceItem>> m_items;
};
