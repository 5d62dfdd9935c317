/*
 * Serves a list of shared, constant items as rows for QML. setItems() compares ids position by
 * position to choose between updating the rows in place and resetting the model. Items are
 * replaced and never modified, so a handle already given out keeps the item it was taken with.
 */
#include "ui/items/space_item_list_model.h"

#include "ui/items/space_item_screen.h"

void SpaceItemListModel::setItems(const QList<SpaceItem>& items)
{
    // A reload that lists the same items in the same order updates the rows in place, so the
    // cards on screen (an open flag picker, an expanded space badge, the scroll position) stay.
    const bool sameRows = items.size() == m_items.size() && [&] {
        // The sizes are known to be equal here, so both lists can be indexed by `i`. Ids a, b
        // against a, b update in place; b, a against a, b reset the model.
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (itemBase(items.at(i)).id != itemBase(*m_items.at(i)).id)
                return false;
        }
        return true;
    }();
    if (sameRows) {
        // With no rows, the last index below would be row -1, which is invalid.
        if (items.isEmpty())
            return;
        for (qsizetype i = 0; i < items.size(); ++i)
            m_items[i] = std::make_shared<const SpaceItem>(items.at(i));
        // No roles are named, which tells views that all of them may have changed.
        Q_EMIT dataChanged(index(0), index(static_cast<int>(items.size()) - 1));
        return;
    }
    // Compared before the rows are replaced. A mere reordering resets the model without
    // countChanged.
    const bool countChanges = items.size() != m_items.size();
    beginResetModel();
    m_items.clear();
    for (const SpaceItem& item : items)
        m_items.append(std::make_shared<const SpaceItem>(item));
    endResetModel();
    if (countChanges)
        Q_EMIT countChanged();
}

int SpaceItemListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

QVariant SpaceItemListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const SpaceItem& item = *m_items.at(index.row());
    switch (role) {
    case ItemRole:
        // Shares the row's pointer, so repeated reads give equal handles until the next
        // setItems().
        return QVariant::fromValue(SpaceItemHandle{m_items.at(index.row())});
    case ItemIdRole:
        return itemBase(item).id;
    case KindRole:
        return itemType(item);
    case TitleRole:
        return itemBase(item).title;
    case FlagRole:
        return spaceItemFlagName(itemBase(item).flagged);
    case ScreenRole:
        return spaceItemScreen(item);
    default:
        return {};
    }
}

QHash<int, QByteArray> SpaceItemListModel::roleNames() const
{
    return {{ItemRole, "item"},   {ItemIdRole, "itemId"}, {KindRole, "kind"},
            {TitleRole, "title"}, {FlagRole, "flag"},     {ScreenRole, "screen"}};
}

QString SpaceItemListModel::titleAt(int row) const
{
    return row >= 0 && row < m_items.size() ? itemBase(*m_items.at(row)).title : QString();
}
