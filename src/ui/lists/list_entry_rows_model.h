#pragma once

#include "data/models/items/item_list_item.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The entry rows of a list's entries block, keyed by the entry id: an update removes, inserts and
// moves rows instead of resetting, so each row's delegate (a swipe under way) stays with its entry.
class ListEntryRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Entry rows come from ItemListEntriesModel")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { EntryIdRole = Qt::UserRole + 1, TitleRole, CheckedRole };

    using QAbstractListModel::QAbstractListModel;

    void update(const QList<ListEntryRef>& entries);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] int count() const { return static_cast<int>(m_entries.size()); }
    [[nodiscard]] const QList<ListEntryRef>& entries() const { return m_entries; }

    // The row's title, for tests.
    Q_INVOKABLE [[nodiscard]] QString titleAt(int row) const;

Q_SIGNALS:
    void countChanged();

private:
    QList<ListEntryRef> m_entries;
};
