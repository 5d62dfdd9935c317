/*
 * Unwraps the handle QML passes in and, when its pointer differs, runs the subclass hook, the
 * signal and the rebuild in that order.
 */
#include "ui/items/item_holding_view_model.h"

#include "ui/items/space_item_list_model.h"

QVariant ItemHoldingViewModel::item() const
{
    return m_item ? QVariant::fromValue(SpaceItemHandle{m_item}) : QVariant();
}

void ItemHoldingViewModel::setItem(const QVariant& item)
{
    // A variant that holds no handle gives a null one, which clears the item.
    const auto handle = item.value<SpaceItemHandle>();
    if (handle.item == m_item)
        return;
    m_item = handle.item;
    itemSet();
    Q_EMIT itemChanged();
    scheduleBuild();
}
