#include "ui/sidebar/sidebar_view_model.h"

#include "domain/providers/space_context_providers.h"
#include "state/app_context.h"

SidebarViewModel::SidebarViewModel(QObject* parent) : ViewModel(parent) {}

void SidebarViewModel::build(BuildRef& ref)
{
    const AppContext context = ref.watch(appContextProvider);
    const auto spaces = ref.watch(state::activeSpaces);
    const auto* space = std::get_if<SpaceScreenContext>(&context);
    m_homeHighlighted = space == nullptr;
    // No list yet (or a failed first load) shows no spaces.
    m_spaces.update(spaces.value().value_or(QList<Space>{}), space ? space->spaceId : QString());
}

void SidebarViewModel::showHome()
{
    if (state::Container* c = container())
        AppContextNotifier(*c).showHome();
}

void SidebarViewModel::showSpace(const QString& spaceId)
{
    if (state::Container* c = container())
        AppContextNotifier(*c).showSpace(spaceId);
}
