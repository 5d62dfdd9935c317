/*
 * Finds the id of the space holding the list's source; it stays empty while loading, on error or
 * without a match.
 */
#include "ui/lists/item_list_actions_model.h"

#include "domain/providers/space_providers.h"
#include "ui/items/space_item_list_model.h"

void ItemListActionsModel::build(BuildRef& ref)
{
    m_spaceId.clear();
    if (!m_item)
        return;
    const auto value = ref.watch(spaceFromSourceId(itemBase(*m_item).sourceId));
    if (!value.hasError() && value.value() && *value.value())
        m_spaceId = (*value.value())->id;
}
