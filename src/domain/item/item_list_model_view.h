#pragma once

#include "domain/item/item_list_item.h"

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

private:
    ItemListItem m_list;
};
