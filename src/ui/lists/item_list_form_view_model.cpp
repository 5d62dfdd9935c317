/*
 * Holds the list form's inputs and stores them as a new list or as changes to an existing one.
 * Setting a list switches the form to editing and fills the inputs from it. A save validates,
 * copies what it needs, then either renames the list or looks up the space and creates one in it.
 * After success it refreshes the repository's readers and asks to close; after a failure it
 * reports, ends the saving state and rethrows.
 */
#include "ui/lists/item_list_form_view_model.h"

#include "data/repositories/item_list_repository.h"
#include "data/repositories/space_repository.h"
#include "domain/providers/item_providers.h"
#include "domain/providers/repository_providers.h"
#include "domain/providers/space_providers.h"
#include "foundation/translated_texts.h"
#include "state/after_frame.h"
#include "state/write_failure_sink.h"
#include "ui/items/space_item_list_model.h"
#include "ui/reminders/reminder_texts.h"

#include <QPointer>

void ItemListFormViewModel::setSpaceId(const QString& id)
{
    if (m_spaceId == id)
        return;
    m_spaceId = id;
    Q_EMIT changed();
    scheduleBuild();
}

QVariant ItemListFormViewModel::list() const
{
    // The form keeps a plain list value, so each read wraps a fresh copy in a new handle.
    return m_list ? QVariant::fromValue(SpaceItemHandle{std::make_shared<const SpaceItem>(*m_list)})
                  : QVariant();
}

void ItemListFormViewModel::setList(const QVariant& list)
{
    const auto handle = list.value<SpaceItemHandle>();
    const ItemListItem* item = handle.item ? std::get_if<ItemListItem>(handle.item.get()) : nullptr;
    // A value without a list, such as an empty one, leaves the form as it is and does not end
    // editing.
    if (!item)
        return;
    // Replaces the title, description and reminder inputs, so anything typed before this call is
    // lost.
    m_list = *item;
    m_title = item->title;
    m_description = item->description.value_or(QString());
    m_reminder = item->reminder;
    Q_EMIT changed();
}

QString ItemListFormViewModel::formTitle() const
{
    return editing() ? ItemTexts::tr("Edit List") : ItemTexts::tr("Create List");
}

void ItemListFormViewModel::setTitle(const QString& text)
{
    if (m_title == text)
        return;
    m_title = text;
    // The message is about the text it had; Save checks again.
    m_titleError.clear();
    Q_EMIT changed();
}

void ItemListFormViewModel::setDescription(const QString& text)
{
    if (m_description == text)
        return;
    m_description = text;
    Q_EMIT changed();
}

QVariant ItemListFormViewModel::reminderValue() const
{
    return toVariant(m_reminder);
}

void ItemListFormViewModel::setReminder(const QVariant& reminder)
{
    setReminder(fromVariant<Reminder>(reminder));
}

void ItemListFormViewModel::setReminder(std::optional<Reminder> reminder)
{
    if (m_reminder == reminder)
        return;
    m_reminder = std::move(reminder);
    Q_EMIT changed();
}

bool ItemListFormViewModel::validate()
{
    // Spaces alone count as blank. The input keeps its spaces here; saveTask trims what it stores.
    m_titleError = m_title.trimmed().isEmpty() ? ItemTexts::tr("Title is required") : QString();
    Q_EMIT changed();
    return m_titleError.isEmpty();
}

void ItemListFormViewModel::setSaving(bool on)
{
    if (m_saving == on)
        return;
    m_saving = on;
    Q_EMIT changed();
}

void ItemListFormViewModel::save()
{
    // Nothing awaits this task, so saveTask passes an error to the failure sink before it
    // rethrows.
    [[maybe_unused]] Task<void> task = saveTask();
}

Task<void> ItemListFormViewModel::saveTask()
{
    state::Container* c = container();
    // Validation comes last, so a call during a running save leaves the title message alone.
    if (m_saving || !c || !validate())
        co_return;
    const QString title = m_title.trimmed();
    const QString trimmedDescription = m_description.trimmed();
    // A blank description is stored as none rather than as an empty text.
    const std::optional<QString> description =
        trimmedDescription.isEmpty() ? std::nullopt : std::optional<QString>(trimmedDescription);
    // Set before the first suspension, so a second save started meanwhile returns at the check
    // above.
    setSaving(true);
    // The form may close while a step runs: the write still finishes and the lists still refresh,
    // but nothing touches the form once it is gone. Everything the steps need is copied first.
    const QPointer<ItemListFormViewModel> self(this);
    const QPointer<state::Container> alive(c);
    const std::optional<ItemListItem> edited = m_list;
    const std::optional<Reminder> reminder = m_reminder;
    const QString spaceId = m_spaceId;
    try {
        const auto lists = c->read(itemListRepositoryProvider);
        // Named values, not temporaries: g++ 12 destroys a temporary inside a co_await twice.
        if (edited) {
            QFuture<void> renamed = lists->rename(edited->id, title, description, reminder);
            co_await renamed;
        } else {
            // A new list goes into the first source of its space.
            QFuture<std::optional<Space>> found = c->read(spaceRepositoryProvider)->get(spaceId);
            const std::optional<Space> space = co_await found;
            // Thrown inside the try, so a missing space is reported and ends the saving state like
            // a failed write.
            if (!space || space->sources.isEmpty())
                throw DataError(QStringLiteral("No space with a source has the id %1").arg(spaceId));
            const NewItemList list{title, description, reminder, sourceId(space->sources.first()), spaceId};
            QFuture<QString> created = lists->create(list);
            co_await created;
        }
    } catch (...) {
        state::reportWriteFailure(alive, std::current_exception());
        if (self)
            self->setSaving(false);
        throw;
    }
    // Must come before the check on the form, or closing the form early would skip the refresh.
    if (alive)
        state::invalidateAfterFrame(*alive, itemListRepositoryProvider);
    if (!self)
        co_return;
    setSaving(false);
    Q_EMIT closeRequested();
}
