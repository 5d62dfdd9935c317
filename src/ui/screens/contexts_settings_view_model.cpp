/*
 * Prepares the list of contexts, each with the spaces that belong to it, and deletes a context on
 * request. `build` watches the contexts and the active spaces and turns them into rows plus a
 * status of loading, error, empty or list. A deletion waits for the repository, then informs the
 * active context notifier, and finally invalidates both watched providers so that the list is
 * built from fresh data.
 */
#include "ui/screens/contexts_settings_view_model.h"

#include "data/database/app_database.h"
#include "data/repositories/context_repository.h"
#include "data/repositories/space_repository.h"
#include "domain/providers/repository_providers.h"
#include "domain/providers/space_providers.h"
#include "foundation/app_paths.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "state/after_frame.h"
#include "state/app_context.h"
#include "state/seams.h"

#include <QVariantMap>

ContextsSettingsViewModel::ContextsSettingsViewModel(QObject* parent) : ViewModel(parent) {}

QString ContextsSettingsViewModel::spaceCountText(int n)
{
    // Only exactly 1 drops the "s": 0 gives "0 spaces".
    return QStringLiteral("%1 space%2").arg(n).arg(n == 1 ? QString() : QStringLiteral("s"));
}

void ContextsSettingsViewModel::build(BuildRef& ref)
{
    const auto contexts = ref.watch(contextsProvider);
    const auto spaces = ref.watch(activeSpaces);
    // Cleared before the early return, so a loading or error status is not paired with old rows.
    m_contexts.clear();
    // The counts need the spaces too: until both lists are there, the screen is loading.
    if (!contexts.value() || !spaces.value()) {
        // An error counts only while a list is missing; if both lists have values, they are shown.
        m_status =
            contexts.hasError() || spaces.hasError() ? QStringLiteral("error") : QStringLiteral("loading");
        return;
    }
    const QList<Space> allSpaces = spaces.value().value_or(QList<Space>{});
    for (const Context& context : *contexts.value()) {
        QStringList spaceIds;
        for (const Space& space : allSpaces) {
            // A space can name several contexts and is then counted under each of them.
            if (space.contextIds.contains(context.id))
                spaceIds << space.id;
        }
        m_contexts << QVariantMap{
            {QStringLiteral("contextId"), context.id},
            {QStringLiteral("name"), context.name},
            {QStringLiteral("countText"), spaceCountText(static_cast<int>(spaceIds.size()))},
            {QStringLiteral("spaceIds"), spaceIds}};
    }
    m_status = m_contexts.isEmpty() ? QStringLiteral("empty") : QStringLiteral("list");
}

QString ContextsSettingsViewModel::activeContextId() const
{
    state::Container* c = container();
    return c ? c->read(activeContextIdProvider) : QString();
}

void ContextsSettingsViewModel::deleteContext(const QString& contextId)
{
    [[maybe_unused]] Task<void> task = deleteTask(contextId);
}

// The id is taken by value because the caller's string may be gone by the time the coroutine
// resumes.
Task<void> ContextsSettingsViewModel::deleteTask(QString contextId)
{
    state::Container* c = container();
    if (!c)
        co_return;
    const auto repo = c->read(contextRepositoryProvider);
    QFuture<void> removed = repo->remove(contextId);
    co_await removed;
    ActiveContextIdNotifier(*c).contextDeleted(contextId);
    // The spaces are refreshed too, since they carry context ids of their own.
    state::invalidateAfterFrame(*c, contextsProvider);
    state::invalidateAfterFrame(*c, activeSpaces);
}
