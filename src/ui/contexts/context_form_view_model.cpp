/*
 * Holds the editable state of a context form and stores it. build() follows the space list and
 * starts the one read of stored memberships, whose result replaces the chosen ids unless the user
 * has toggled a space by then. Saving validates first, then creates or updates the context, and
 * sets its spaces last, because a new context has no id before that. The model can be destroyed
 * while a coroutine waits, so each holds a QPointer to it and checks that before touching members
 * again.
 */
#include "ui/contexts/context_form_view_model.h"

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
#include "state/seams.h"
#include "state/write_failure_sink.h"

#include <QPointer>
#include <QVariantMap>

ContextFormViewModel::ContextFormViewModel(QObject* parent) : ViewModel(parent) {}

void ContextFormViewModel::setContextId(const QString& id)
{
    if (m_contextId == id)
        return;
    m_contextId = id;
    Q_EMIT changed();
}

void ContextFormViewModel::setSpacesFromContextId(const QString& id)
{
    if (m_spacesFrom == id)
        return;
    m_spacesFrom = id;
    // This only marks the read as wanted; build() starts it. With an empty id there is nothing to
    // copy, and the spaces show as soon as they load.
    m_copyState = id.isEmpty() ? CopyState::None : CopyState::Reading;
    Q_EMIT changed();
}

Task<void> ContextFormViewModel::chooseStoredSpaces()
{
    state::Container* c = container();
    if (!c)
        co_return;
    const QPointer<ContextFormViewModel> self(this);
    // Copied so that the answer can be matched, after the wait, with the id the form then has.
    const QString contextId = m_spacesFrom;
    QStringList stored;
    try {
        QFuture<QList<Space>> read = c->read(spaceRepositoryProvider)->getByContextId(contextId);
        const QList<Space> spaces = co_await read;
        for (const Space& space : spaces)
            stored << space.id;
    } catch (...) {
        // The choice the form was opened with stays; the form says nothing went wrong.
        if (self) {
            self->m_copyState = CopyState::Done;
            self->scheduleBuild();
        }
        co_return;
    }
    if (!self || self->m_spacesFrom != contextId)
        co_return;
    m_copyState = CopyState::Done;
    if (!m_choiceTouched)
        m_chosen = stored;
    // The spaces' status is worked out in build(), so the end of the reading shows only after
    // another run of it.
    scheduleBuild();
}

QString ContextFormViewModel::title() const
{
    return m_contextId.isEmpty() ? SpaceTexts::tr("New Context") : SpaceTexts::tr("Edit Context");
}

void ContextFormViewModel::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    // The message is about the name it had; Save checks again.
    m_nameError.clear();
    Q_EMIT changed();
}

// Does not count as a choice by the user: stored spaces that arrive later still replace ids set
// here.
void ContextFormViewModel::setChosenSpaceIds(const QStringList& ids)
{
    if (m_chosen == ids)
        return;
    m_chosen = ids;
    Q_EMIT changed();
}

void ContextFormViewModel::build(BuildRef& ref)
{
    const auto spaces = ref.watch(activeSpaces);
    // Cleared before the status is known, so loading or an error leaves no old rows behind.
    m_spaces.clear();
    // build() runs again when the space list changes; the flag keeps such a run from starting a
    // second read.
    if (m_copyState == CopyState::Reading && !m_copyStarted) {
        m_copyStarted = true;
        [[maybe_unused]] Task<void> task = chooseStoredSpaces();
    }
    // An error matters only when there is no value; a list that has one is shown regardless.
    if (!spaces.value()) {
        m_spacesStatus = spaces.hasError() ? LoadState::Value::Error : LoadState::Value::Loading;
        return;
    }
    for (const Space& space : *spaces.value())
        m_spaces.append({space.id, space.name});
    // A copy shows its spaces once the stored ones are known.
    m_spacesStatus = m_copyState == CopyState::Reading ? LoadState::Value::Loading : LoadState::Value::Shown;
}

// The check marks are worked out on each call from the chosen ids, so a toggle needs only
// changed() and no rebuild.
QVariantList ContextFormViewModel::spaces() const
{
    QVariantList list;
    for (const auto& [id, name] : m_spaces) {
        list << QVariantMap{{QStringLiteral("spaceId"), id},
                            {QStringLiteral("name"), name},
                            {QStringLiteral("checked"), m_chosen.contains(id)}};
    }
    return list;
}

void ContextFormViewModel::setSpaceChosen(const QString& spaceId, bool chosen)
{
    // Comparing with the present state keeps an id from being added twice, and a call that changes
    // nothing does not count as the user's choice.
    if (chosen == m_chosen.contains(spaceId))
        return;
    m_choiceTouched = true;
    if (chosen)
        m_chosen << spaceId;
    else
        m_chosen.removeAll(spaceId);
    Q_EMIT changed();
}

bool ContextFormViewModel::validate()
{
    // A name of blanks only counts as missing, since saving stores the trimmed name.
    m_nameError = m_name.trimmed().isEmpty() ? SpaceTexts::tr("Name is required") : QString();
    Q_EMIT changed();
    return m_nameError.isEmpty();
}

void ContextFormViewModel::setSaving(bool on)
{
    if (m_saving == on)
        return;
    m_saving = on;
    Q_EMIT changed();
}

void ContextFormViewModel::save()
{
    [[maybe_unused]] Task<void> task = saveTask();
}

Task<void> ContextFormViewModel::saveTask()
{
    state::Container* c = container();
    // m_saving is tested first, so a second call during a save neither validates nor stores again.
    if (m_saving || !c || !validate())
        co_return;
    setSaving(true);
    const QPointer<ContextFormViewModel> self(this);
    // Becomes null if the container is destroyed during a wait; a failure is then logged without
    // looking for a sink.
    const QPointer<state::Container> alive(c);
    // Taken before the first wait, so typing during the save does not alter what is stored.
    const QString name = m_name.trimmed();
    // Only spaces that still exist: a space deleted while the form was open would fail the whole step.
    QStringList spaceIds = m_chosen;
    // Without a shown list there is nothing to check against, and the chosen ids go through as
    // they are. With one, the result takes the list's order: chosen c, x, a and listed a, b, c
    // give a, c.
    if (m_spacesStatus == LoadState::Value::Shown) {
        spaceIds.clear();
        for (const auto& [id, spaceName] : m_spaces) {
            if (m_chosen.contains(id))
                spaceIds << id;
        }
    }
    try {
        const auto repo = c->read(contextRepositoryProvider);
        QString id = m_contextId;
        // Futures held in named values: g++ 12 mishandles some temporaries inside co_await.
        if (id.isEmpty()) {
            QFuture<Context> created = repo->create(name);
            const Context context = co_await created;
            id = context.id;
        } else {
            QFuture<void> updated = repo->update(id, name);
            co_await updated;
        }
        QFuture<void> membersSet = repo->setSpaceIds(id, spaceIds);
        co_await membersSet;
        state::invalidateAfterFrame(*c, contextsProvider);
        // Spaces carry the ids of their contexts, so their list is out of date as well.
        state::invalidateAfterFrame(*c, activeSpaces);
    } catch (...) {
        state::reportWriteFailure(alive, std::current_exception());
        // Lets the user try again: the form stays open, as closeRequested() is emitted only on
        // success.
        if (self)
            self->setSaving(false);
        // Passed on for a caller that awaits saveTask().
        throw;
    }
    if (!self)
        co_return;
    setSaving(false);
    Q_EMIT closeRequested();
}
