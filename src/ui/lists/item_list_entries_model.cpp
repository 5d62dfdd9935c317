/*
 * Turns the held list into rows and counts for the view, and starts the entry writes. Changes to
 * the item, the row limit or the show-checked choice all go through relayout, which recomputes the
 * layout as a whole and then signals once. The writes never touch the rows themselves: a change
 * shows when a newer item is set. Toggle, remove and add check their input, then hand a coroutine
 * to run, which reports failures.
 */
#include "ui/lists/item_list_entries_model.h"

#include "domain/item/item_list_model_view.h"
#include "domain/undo/undo_history.h"
#include "foundation/translated_texts.h"
#include "state/write_failure_sink.h"
#include "ui/items/space_item_list_model.h"
#include "ui/lists/item_list_entries.h"

#include <QDebug>

namespace {

// Null both for no item and for an item that is not a list, so callers check one case. The pointer
// is borrowed from the shared item and must not be kept past it.
const ItemListItem* listOf(const std::shared_ptr<const SpaceItem>& item)
{
    return item ? std::get_if<ItemListItem>(item.get()) : nullptr;
}

} // namespace

ItemListEntriesModel::ItemListEntriesModel(QObject* parent)
    : ViewModel(parent), m_rows(new ListEntryRowsModel(this))
{
}

QVariant ItemListEntriesModel::item() const
{
    return m_item ? QVariant::fromValue(SpaceItemHandle{m_item}) : QVariant();
}

void ItemListEntriesModel::setItem(const QVariant& item)
{
    const auto handle = item.value<SpaceItemHandle>();
    // Compares the pointers, not the contents: a reloaded item in a new object passes on and
    // refreshes the rows.
    if (handle.item == m_item)
        return;
    m_item = handle.item;
    Q_EMIT itemChanged();
    relayout();
}

void ItemListEntriesModel::setRowLimit(int limit)
{
    if (m_rowLimit == limit)
        return;
    m_rowLimit = limit;
    Q_EMIT rowLimitChanged();
    relayout();
}

QString ItemListEntriesModel::listTitle() const
{
    const ItemListItem* list = listOf(m_item);
    return list ? list->title : QString();
}

QString ItemListEntriesModel::listDescription() const
{
    const ItemListItem* list = listOf(m_item);
    return list ? list->description.value_or(QString()) : QString();
}

void ItemListEntriesModel::showCheckedEntries()
{
    if (m_showChecked)
        return;
    m_showChecked = true;
    relayout();
}

void ItemListEntriesModel::relayout()
{
    const ItemListItem* list = listOf(m_item);
    // A negative limit must become nullopt here, because layoutEntries would clamp it to 0 and
    // show no rows.
    const ItemListEntriesLayout layout =
        list ? layoutEntries(*list, m_rowLimit < 0 ? std::nullopt : std::optional<int>(m_rowLimit),
                             m_showChecked)
             : ItemListEntriesLayout{};
    m_rows->update(layout.rows);
    m_empty = layout.empty;
    m_moreCount = layout.moreCount;
    m_hiddenCheckedCount = layout.hiddenCheckedCount;
    Q_EMIT layoutChanged();
}

bool ItemListEntriesModel::toggle(const QString& entryId)
{
    const ItemListItem* list = listOf(m_item);
    if (!list || !container())
        return false;
    const auto entry = std::find_if(list->entries.cbegin(), list->entries.cend(),
                                    [&](const ListEntryRef& e) { return e.id == entryId; });
    if (entry == list->entries.cend())
        return false;
    // The target state is fixed before the write starts, so the undo label and the stored value
    // agree.
    const bool checked = !entry->checked;
    const QString label =
        (checked ? QStringLiteral("Checked \"%1\"") : QStringLiteral("Unchecked \"%1\"")).arg(entry->title);
    (void)run([view = ItemListModelView(*list), entryId, checked, label](QPointer<state::Container> c) {
        return recordUndoable(c, label,
                              [view, c, entryId, checked] { return view.setChecked(c, entryId, checked); });
    });
    return true;
}

bool ItemListEntriesModel::remove(const QString& entryId)
{
    const ItemListItem* list = listOf(m_item);
    if (!list || !container() || entryId.isEmpty())
        return false;
    const auto entry = std::find_if(list->entries.cbegin(), list->entries.cend(),
                                    [&](const ListEntryRef& e) { return e.id == entryId; });
    // Unlike toggle, an id the held list lacks still starts the removal, with an empty title in
    // the label.
    const QString label =
        ItemTexts::tr("Deleted \"%1\"").arg(entry == list->entries.cend() ? QString() : entry->title);
    (void)run([view = ItemListModelView(*list), entryId, label](QPointer<state::Container> c) {
        return recordUndoable(c, label, [view, c, entryId] { return view.removeEntry(c, entryId); });
    });
    return true;
}

bool ItemListEntriesModel::add(const QString& text)
{
    const ItemListItem* list = listOf(m_item);
    const QString title = text.trimmed();
    if (!list || !container() || title.isEmpty())
        return false;
    (void)run([view = ItemListModelView(*list), title](QPointer<state::Container> c) -> Task<void> {
        // An add goes straight to the view and is not recorded for undo here.
        co_await view.addEntry(c, title);
    });
    return true;
}

// The write by value: the coroutine outlives the call and perhaps the block.
Task<void> ItemListEntriesModel::run(std::function<Task<void>(QPointer<state::Container>)> write)
{
    // Taken before the first suspension, as this object may be gone afterwards; the code below
    // uses only locals and the parameter.
    const QPointer<state::Container> c(container());
    try {
        Task<void> writing = write(c);
        // A lambda that is a coroutine reads its captures from the closure, so write must stay
        // alive in this frame until the await ends.
        co_await writing;
    } catch (const std::exception& e) {
        qDebug().noquote() << "A list entry write failed:" << e.what();
        state::reportWriteFailure(c, std::current_exception());
    }
}
