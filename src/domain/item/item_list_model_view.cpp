/*
 * Splits a list's entries for display and sends changes to the repositories. The entry getters
 * filter the copy held in `m_list`. The write methods turn their arguments into a step that
 * `writeList` runs on the repository, with a reload of the list views to follow, while the flag
 * goes through the space item repository. No write alters `m_list`, so an existing view keeps
 * showing the entries it was built with.
 */
#include "domain/item/item_list_model_view.h"

#include "data/repositories/item_list_repository.h"
#include "data/repositories/space_item_repository.h"
#include "domain/providers/item_providers.h"
#include "state/after_frame.h"

#include <algorithm>
#include <functional>

namespace {

// Runs one list write and reloads the list views after the frame. Parameters by value: the view
// that started it may be gone after the first step.
template <typename T>
Task<T> writeList(QPointer<state::Container> container, std::function<QFuture<T>(ItemListRepository&)> step)
{
    // Stops before the step is called, so nothing is written when the container is gone.
    if (!container || container->isDisposed())
        throw CanceledError(QStringLiteral("The state container was disposed"));
    const auto lists = container->read(itemListRepositoryProvider);
    // The step only starts the write and gives its future; the waiting is done below.
    QFuture<T> write = step(*lists);
    // Named, not a temporary: g++ 12 destroys a temporary twice when its co_await throws.
    Task<T> refreshed = state::writeThenRefresh(container, write, &itemListRepositoryProvider);
    // A void result cannot be held in a variable, so that case only awaits.
    if constexpr (std::is_void_v<T>) {
        co_await refreshed;
    } else {
        T result = co_await refreshed;
        co_return result;
    }
}

Task<void> storeListFlag(QPointer<state::Container> container, QString listId, SpaceItemFlag flag)
{
    if (!container || container->isDisposed())
        throw CanceledError(QStringLiteral("The state container was disposed"));
    const auto items = container->read(spaceItemRepositoryProvider);
    QFuture<void> write = items->setFlagged(listId, flag);
    // The flag is written through the item repository, yet the refresh names the list provider,
    // because the list views have to show it.
    Task<void> refreshed = state::writeThenRefresh(container, write, &itemListRepositoryProvider);
    co_await refreshed;
}

} // namespace

QList<ListEntryRef> ItemListModelView::uncheckedEntries() const
{
    QList<ListEntryRef> unchecked;
    // Copying in one pass keeps the stored order.
    std::copy_if(m_list.entries.cbegin(), m_list.entries.cend(), std::back_inserter(unchecked),
                 [](const ListEntryRef& e) { return !e.checked; });
    return unchecked;
}

QList<ListEntryRef> ItemListModelView::checkedEntries() const
{
    QList<ListEntryRef> checked;
    std::copy_if(m_list.entries.cbegin(), m_list.entries.cend(), std::back_inserter(checked),
                 [](const ListEntryRef& e) { return e.checked; });
    // Stable, so entries with equal times keep their stored order: times 10:00, 12:00, 10:00 give
    // the 12:00 entry, then the two others as stored.
    std::stable_sort(checked.begin(), checked.end(),
                     [](const ListEntryRef& a, const ListEntryRef& b) { return a.updatedAt > b.updatedAt; });
    return checked;
}

Task<QString> ItemListModelView::addEntry(QPointer<state::Container> container, const QString& title) const
{
    // The lambda captures the id and title by value, since it lives on in the coroutine after this
    // call has returned and must not refer to the view or the caller's string.
    return writeList<QString>(std::move(container), [id = m_list.id, title](ItemListRepository& lists) {
        return lists.addNewEntry(id, title);
    });
}

Task<void> ItemListModelView::setChecked(QPointer<state::Container> container, const QString& entryId,
                                         bool checked) const
{
    return writeList<void>(std::move(container),
                           [id = m_list.id, entryId, checked](ItemListRepository& lists) {
                               return lists.setChecked(id, entryId, checked);
                           });
}

Task<void> ItemListModelView::removeEntry(QPointer<state::Container> container, const QString& entryId) const
{
    return writeList<void>(std::move(container), [id = m_list.id, entryId](ItemListRepository& lists) {
        return lists.removeFromList(id, entryId);
    });
}

Task<void> ItemListModelView::deleteCheckedEntries(QPointer<state::Container> container) const
{
    // Only the list's id is passed, so the entries to delete are picked by the repository and not
    // from the possibly older copy in `m_list`.
    return writeList<void>(std::move(container), [id = m_list.id](ItemListRepository& lists) {
        return lists.deleteCheckedEntries(id);
    });
}

Task<void> ItemListModelView::deleteList(QPointer<state::Container> container) const
{
    return writeList<void>(std::move(container),
                           [id = m_list.id](ItemListRepository& lists) { return lists.remove(id); });
}

Task<void> ItemListModelView::setFlagged(QPointer<state::Container> container, SpaceItemFlag flag) const
{
    return storeListFlag(std::move(container), m_list.id, flag);
}
