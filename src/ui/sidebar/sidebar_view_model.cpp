/*
 * Derives the sidebar's rows and highlight from the app context and the active spaces, and sends
 * the user's picks back to the context. `showHome` and `showSpace` change no member here: the
 * highlight is set only in `build`, from the context it reads.
 */
#include "ui/sidebar/sidebar_view_model.h"

#include "data/database/app_database.h"
#include "data/repositories/context_repository.h"
#include "data/repositories/space_repository.h"
#include "domain/providers/repository_providers.h"
#include "domain/providers/space_providers.h"
#include "foundation/app_paths.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "state/app_context.h"
#include "state/seams.h"

SidebarViewModel::SidebarViewModel(QObject* parent) : ViewModel(parent) {}

void SidebarViewModel::build(BuildRef& ref)
{
    const AppContext context = ref.watch(appContextProvider);
    const auto spaces = ref.watch(activeSpaces);
    // A context of another kind than a space screen counts as Home, and the list then gets an
    // empty id to highlight.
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
