#pragma once

#include "data/models/items/item_details.h"
#include "data/models/items/space_item_common.h"
#include "data/models/items/space_item_status.h"

#include <QLatin1String>
#include <QList>

// One entry of an item list as the list sees it.
struct ListEntryRef {
    QString id;
    QString title;
    bool checked = false;
    // The entry's last change: creation, then each check or uncheck.
    QDateTime updatedAt;

    bool operator==(const ListEntryRef&) const = default;
};

// A list of entries to tick off: a shopping list, a packing list, a checklist.
struct ItemListItem : SpaceItemBase {
    static constexpr QLatin1String itemType{"itemList"};

    SpaceItemStatus itemStatus = SpaceItemStatus::newItem;
    // Ascending sort order.
    QList<ListEntryRef> entries;
    // The last time an entry of this list was checked.
    std::optional<QDateTime> lastCheckedAt;

    bool operator==(const ItemListItem&) const = default;

    [[nodiscard]] SpaceItemStatus status() const { return itemStatus; }
    [[nodiscard]] int uncheckedCount() const;

    // Writes "lastCheckedAt" and "reminder".
    void populateDetails(ItemDetails& details) const;
    // Reads a stored list; its status must be a SpaceItemStatus name.
    [[nodiscard]] static ItemListItem fromCommon(const SpaceItemCommon& common, const ItemDetails& details,
                                                 QList<ListEntryRef> entries = {});
};
