#include "ui/lists/item_list_actions_model.h"

#include "domain/providers/space_providers.h"
#include "ui/items/space_item_list_model.h"

QVariant ItemListActionsModel::item() const
{
    return m_item ? QVariant::fromValue(SpaceItemHandle{m_item}) : QVariant();
}

void ItemListActionsModel::setItem(const QVariant& item)
{
    const auto handle = item.value<SpaceItemHandle>();
    if (handle.item == m_item)
        return;
    // Another list (or the same list stored again) keeps the space it had until the build says
    // otherwise: a list's source never changes.
    m_item = handle.item;
    Q_EMIT itemChanged();
    scheduleBuild();
}

void ItemListActionsModel::build(BuildRef& ref)
{
    m_spaceId.clear();
    if (!m_item)
        return;
    const auto value = ref.watch(spaceFromSourceId(itemBase(*m_item).sourceId));
    if (!value.hasError() && value.value() && *value.value())
        m_spaceId = (*value.value())->id;
}
