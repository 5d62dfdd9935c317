/*
 * Turns the chosen space id into the screen's title, add permission and item list, rebuilt
 * whenever the id changes.
 */
#include "ui/space/space_screen_model.h"

#include "domain/providers/space_item_lists.h"
#include "domain/providers/space_providers.h"

void SpaceScreenModel::setSpaceId(const QString& spaceId)
{
    if (spaceId == m_spaceId)
        return;
    m_spaceId = spaceId;
    Q_EMIT spaceIdChanged();
    scheduleBuild();
}

void SpaceScreenModel::build(BuildRef& ref)
{
    const auto space = ref.watch(spaceById(m_spaceId));
    // An error, a value not there yet and an absent space all count as unknown: empty title,
    // nothing can be added.
    const std::optional<Space> known =
        !space.hasError() && space.value() ? *space.value() : std::optional<Space>{};
    m_title = known ? known->name : QString();
    m_canAddItems = known && (known->tasksEnabled || known->itemListsEnabled || known->goalsEnabled);
    showList(ref.watch(spaceItemsForSpace(SpaceSelected{m_spaceId})));
}
