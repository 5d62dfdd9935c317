/*
 * Joins the context list with the space list into rows for a settings screen, and deletes
 * contexts. build() watches both lists and hands a status and the rows to show(), which signals
 * only what differs. A deletion goes through the repository, refreshes both lists and then updates
 * the active context.
 */
#include "ui/contexts/contexts_settings_view_model.h"

#include "data/database/app_database.h"
#include "data/repositories/context_repository.h"
#include "data/repositories/space_repository.h"
#include "domain/providers/repository_providers.h"
#include "domain/providers/space_providers.h"
#include "foundation/app_paths.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "foundation/translated_texts.h"
#include "state/after_frame.h"
#include "state/app_context.h"
#include "state/seams.h"

#include <QPointer>
#include <QVariantMap>

ContextsSettingsViewModel::ContextsSettingsViewModel(QObject* parent) : ViewModel(parent) {}

QString ContextsSettingsViewModel::spaceCountText(int n)
{
    // Qt puts the number in place of %n and picks the plural form of the translation by it.
    return SpaceTexts::tr("%n space(s)", nullptr, n);
}

void ContextsSettingsViewModel::build(BuildRef& ref)
{
    const auto contexts = ref.watch(contextsProvider);
    const auto spaces = ref.watch(activeSpaces);
    // The counts need the spaces too: until both lists are there, the screen is loading.
    if (!contexts.value() || !spaces.value()) {
        // An error counts only while a list is missing. Once both have values, the rows are built
        // even if one also reports an error.
        show(contexts.hasError() || spaces.hasError() ? LoadState::Value::Error : LoadState::Value::Loading,
             {});
        return;
    }
    QVariantList rows;
    const QList<Space> allSpaces = spaces.value().value_or(QList<Space>{});
    for (const Context& context : *contexts.value()) {
        QStringList spaceIds;
        // A space may belong to several contexts and counts in each: one that is in A and B adds 1
        // to both.
        for (const Space& space : allSpaces) {
            if (space.contextIds.contains(context.id))
                spaceIds << space.id;
        }
        rows << QVariantMap{{QStringLiteral("contextId"), context.id},
                            {QStringLiteral("name"), context.name},
                            {QStringLiteral("countText"), spaceCountText(static_cast<int>(spaceIds.size()))},
                            {QStringLiteral("spaceIds"), spaceIds}};
    }
    const LoadState::Value status = rows.isEmpty() ? LoadState::Value::Empty : LoadState::Value::Shown;
    show(status, std::move(rows));
}

// The status goes first, so a handler of statusChanged() that reads the rows still gets the
// previous ones.
void ContextsSettingsViewModel::show(LoadState::Value status, QVariantList contexts)
{
    if (m_status != status) {
        m_status = status;
        Q_EMIT statusChanged();
    }
    if (m_contexts != contexts) {
        m_contexts = std::move(contexts);
        Q_EMIT contextsChanged();
    }
}

QString ContextsSettingsViewModel::activeContextId() const
{
    state::Container* c = container();
    // Read, not watched: the caller gets the value of the moment, and a later change triggers no
    // rebuild. Without a container the id is empty.
    return c ? c->read(activeContextIdProvider) : QString();
}

void ContextsSettingsViewModel::deleteContext(const QString& contextId)
{
    [[maybe_unused]] Task<void> task = deleteTask(contextId);
}

Task<void> ContextsSettingsViewModel::deleteTask(QString contextId)
{
    // The container and this model may both be gone when the deletion is done.
    const QPointer<state::Container> c(container());
    if (!c)
        co_return;
    const auto repo = c->read(contextRepositoryProvider);
    co_await state::writeThenRefresh(c, repo->remove(contextId), &contextsProvider, &activeSpaces);
    // Checked again because the container may have gone during the wait. The id is passed on
    // whether or not it is the active one.
    if (c)
        ActiveContextIdNotifier(*c).contextDeleted(contextId);
}
