/*
 * Looks up the active context id in the loaded contexts and keeps the matching name for the title.
 */
#include "ui/home/active_context_title_model.h"

#include "domain/providers/space_providers.h"
#include "state/app_context.h"

void ActiveContextTitleModel::build(BuildRef& ref)
{
    const QString activeId = ref.watch(activeContextIdProvider);
    const auto contexts = ref.watch(contextsProvider).value();
    // Cleared first, so an unloaded list or an unmatched id leaves no old name behind.
    m_contextName.reset();
    if (!contexts)
        return;
    for (const Context& context : *contexts) {
        if (context.id == activeId) {
            m_contextName = context.name;
            return;
        }
    }
}
