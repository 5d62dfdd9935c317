#pragma once

#include "data/repositories/list_entry.h"
#include "data/repositories/space_item_repository.h"
#include "foundation/clock.h"

// What a new item list is made of; its id, code and times are given by the repository.
struct NewItemList {
    QString title;
    std::optional<QString> description;
    std::optional<Reminder> reminder;
    QString sourceId;
    QString spaceId;
};

// Reads item lists with their entries and writes the entries. Entry operations match an entry by its
// id and its list, and touch the list even when no entry matched.
class ItemListRepository {
public:
    ItemListRepository(AppDatabase& database, IdGenerator& ids, const Clock& clock)
        : m_db(database), m_items(database, ids), m_ids(ids), m_clock(clock)
    {
    }

    [[nodiscard]] SpaceItemRepository& items() { return m_items; }

    // Reads one list row with its entry rows (ascending sort order).
    [[nodiscard]] static ItemListItem toModel(const SpaceItemRow& row, const QList<ListEntry>& entries);

    // The source's lists in storage order, each with its entries.
    [[nodiscard]] QFuture<QList<ItemListItem>> getListsForSource(const QString& sourceId);
    // The same, read on the worker's connection.
    [[nodiscard]] static QList<ItemListItem> readLists(sql::Connection& c, const QString& sourceId);
    // None unless the row exists and is an item list.
    [[nodiscard]] QFuture<std::optional<ItemListItem>> getById(const QString& id);
    // An empty list with status newItem and no flag; gives its id.
    [[nodiscard]] QFuture<QString> create(const NewItemList& list);
    // New title, description and reminder (none clears them), updatedAt now; nothing for a missing list.
    [[nodiscard]] QFuture<void> rename(const QString& listId, const QString& title,
                                       const std::optional<QString>& description,
                                       const std::optional<Reminder>& reminder);
    // Appends an unchecked entry after the highest sort order; gives its id.
    [[nodiscard]] QFuture<QString> addNewEntry(const QString& listId, const QString& title);
    // Checking also records the moment as the list's last-checked time; unchecking leaves that.
    [[nodiscard]] QFuture<void> setChecked(const QString& listId, const QString& entryId, bool checked);
    [[nodiscard]] QFuture<void> removeFromList(const QString& listId, const QString& entryId);
    [[nodiscard]] QFuture<void> deleteCheckedEntries(const QString& listId);
    // Deletes the list; its entries go with it by the database's cascade.
    [[nodiscard]] QFuture<void> remove(const QString& listId);

private:
    AppDatabase& m_db;
    SpaceItemRepository m_items;
    IdGenerator& m_ids;
    const Clock& m_clock;
};
