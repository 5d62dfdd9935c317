/*
 * Converts an item list between its typed form and a stored row with details, and counts the
 * entries still open. The entries stay outside the details: populateDetails does not write them,
 * and the caller hands them to fromCommon.
 */
#include "data/models/items/item_list_item.h"

#include <algorithm>
#include <nlohmann/json.hpp>

int ItemListItem::uncheckedCount() const
{
    return static_cast<int>(
        std::count_if(entries.cbegin(), entries.cend(), [](const ListEntryRef& e) { return !e.checked; }));
}

void ItemListItem::populateDetails(ItemDetails& details) const
{
    details["lastCheckedAt"] = item_details::millis(lastCheckedAt);
    details["reminder"] = item_details::reminder(reminder);
}

ItemListItem ItemListItem::fromCommon(const SpaceItemCommon& common, const ItemDetails& details,
                                      QList<ListEntryRef> entries)
{
    ItemListItem list;
    // Assigning through the base reference replaces the shared fields, so it must come before the
    // resets below, or the row's dates would come back.
    static_cast<SpaceItemBase&>(list) = SpaceItemBase::fromCommon(common, details);
    list.itemStatus = parseSpaceItemStatus(common.status);
    list.entries = std::move(entries);
    list.lastCheckedAt = item_details::readMillis(details, "lastCheckedAt");
    // Lists have no due date or scheduled time.
    list.dueBy.reset();
    list.scheduledAt.reset();
    return list;
}
