#pragma once

#include "data/models/items/item_list_item.h"

#include <optional>

// What a list's entries block shows. On a card (a row limit) only the first unchecked entries and a
// count of the rest; on the detail screen every unchecked entry, then the checked ones once asked for.
struct ItemListEntriesLayout {
    QList<ListEntryRef> rows;
    // "+ {n} more" under a card's rows; 0 shows nothing.
    int moreCount = 0;
    // "Show {n} more" on the detail screen while the checked entries are hidden; 0 shows nothing.
    int hiddenCheckedCount = 0;
    // "No items yet" instead of rows.
    bool empty = false;

    bool operator==(const ItemListEntriesLayout&) const = default;
};

[[nodiscard]] ItemListEntriesLayout layoutEntries(const ItemListItem& list, std::optional<int> rowLimit,
                                                  bool showChecked);
