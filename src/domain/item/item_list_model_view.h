#pragma once

#include "data/models/items/item_list_item.h"
#include "foundation/task.h"
#include "state/container.h"

#include <QPointer>

// What the list screens ask of one item list.
class ItemListModelView {
public:
    explicit ItemListModelView(ItemListItem list) : m_list(std::move(list)) {}

    [[nodiscard]] const ItemListItem& list() const { return m_list; }
    // No entries at all, checked or not.
    [[nodiscard]] bool isEmpty() const { return m_list.entries.isEmpty(); }
    // In stored order.
    [[nodiscard]] QList<ListEntryRef> uncheckedEntries() const;
    // Most recently changed first.
    [[nodiscard]] QList<ListEntryRef> checkedEntries() const;

    // Each write goes through the list repository of the container and then reloads every view of
    // lists after the current frame; a failure refreshes nothing.

    // A new unchecked entry at the end. Gives its id.
    [[nodiscard]] Task<QString> addEntry(QPointer<state::Container> container, const QString& title) const;
    // Checking also stamps the list's last check; unchecking does not.
    [[nodiscard]] Task<void> setChecked(QPointer<state::Container> container, const QString& entryId,
                                        bool checked) const;
    [[nodiscard]] Task<void> removeEntry(QPointer<state::Container> container, const QString& entryId) const;
    [[nodiscard]] Task<void> deleteCheckedEntries(QPointer<state::Container> container) const;
    // Deletes the list with its entries.
    [[nodiscard]] Task<void> deleteList(QPointer<state::Container> container) const;
    // Stores the flag alone.
    [[nodiscard]] Task<void> setFlagged(QPointer<state::Container> container, SpaceItemFlag flag) const;

private:
    ItemListItem m_list;
};
