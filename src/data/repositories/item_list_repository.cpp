/*
 * Turns rows of space_items and list_entries into item lists and writes changes back; the calls
 * that give a future run as jobs on the database worker. New ids and the current time are taken
 * before a job is queued, so they mark the moment of the call, not the moment the worker gets to
 * it. Reading a source's lists first asks for the answer read ahead and falls back to readLists,
 * which the read ahead itself also uses. Changes to entries then touch the list's own row, so its
 * updated time follows them.
 */
#include "data/repositories/item_list_repository.h"

#include "data/repositories/read_ahead.h"

#include <QHash>
#include <nlohmann/json.hpp>

namespace {

const QString kListType = QString(ItemListItem::itemType);
// The order is fixed by readEntry, which reads by position 0 to 7. The query in readLists spells
// out the same eight columns with a table prefix, so a column added here must be added in both.
const QString kListEntryColumns =
    QStringLiteral("id, list_item_id, title, notes, checked, sort_order, created_at, updated_at");

ListEntry readEntry(const sql::Statement& s)
{
    ListEntry entry;
    entry.id = s.text(0);
    entry.listItemId = s.text(1);
    entry.title = s.text(2);
    entry.notes = s.optText(3);
    entry.checked = s.int64(4) != 0;
    entry.sortOrder = s.int64(5);
    entry.createdAt = s.int64(6);
    entry.updatedAt = s.int64(7);
    return entry;
}

QList<ListEntry> entriesOf(sql::Connection& c, const QString& listId)
{
    auto s =
        c.prepare(QStringLiteral("SELECT %1 FROM list_entries WHERE list_item_id = ? ORDER BY sort_order")
                      .arg(kListEntryColumns));
    s.bindAll(listId);
    QList<ListEntry> entries;
    while (s.step())
        entries << readEntry(s);
    return entries;
}

std::optional<ItemListItem> readList(sql::Connection& c, const QString& id)
{
    const std::optional<SpaceItemRow> row = space_item_rows::selectById(c, id);
    // Tasks and goals share space_items with lists, so an id alone does not prove the kind; the
    // type is tested before any entries are queried.
    if (!row || row->itemType != kListType)
        return std::nullopt;
    return ItemListRepository::toModel(*row, entriesOf(c, id));
}

} // namespace

ItemListItem ItemListRepository::toModel(const SpaceItemRow& row, const QList<ListEntry>& entries)
{
    // The refs keep the order of `entries`, so the caller must pass them sorted. Only id, title,
    // checked and updated time reach the model; notes, sort order and creation time stay behind in
    // the rows.
    QList<ListEntryRef> refs;
    refs.reserve(entries.size());
    for (const ListEntry& e : entries)
        refs.append({e.id, e.title, e.checked, sql::fromMillis(e.updatedAt)});
    return ItemListItem::fromCommon(SpaceItemRepository::commonFromRow(row),
                                    SpaceItemRepository::decodeDetails(row.details), std::move(refs));
}

QList<ItemListItem> ItemListRepository::readLists(sql::Connection& c, const QString& sourceId)
{
    const QList<SpaceItemRow> rows = space_item_rows::selectForSource(c, sourceId, kListType);
    // All entries of the source's lists in one query, grouped by list; list by list, each in its order,
    // as the indexes give them (no sorting).
    auto s = c.reuse(QStringLiteral(
        "SELECT e.id, e.list_item_id, e.title, e.notes, e.checked, e.sort_order, "
        "e.created_at, e.updated_at FROM space_items i "
        "JOIN list_entries e ON e.list_item_id = i.id "
        "WHERE i.source_id = ? AND i.item_type = ? ORDER BY i.rowid, e.sort_order, e.rowid"));
    s->bindAll(sourceId, kListType);
    QHash<QString, QList<ListEntry>> entries;
    while (s->step()) {
        ListEntry entry = readEntry(*s);
        entries[entry.listItemId].append(std::move(entry));
    }
    QList<ItemListItem> lists;
    lists.reserve(rows.size());
    // Looping over the rows, not the hash, keeps the storage order, which a QHash would lose, and
    // a list without entries gets an empty one from value().
    for (const SpaceItemRow& row : rows)
        lists.append(toModel(row, entries.value(row.id)));
    return lists;
}

QFuture<QList<ItemListItem>> ItemListRepository::getListsForSource(const QString& sourceId)
{
    return m_db.run([sourceId](sql::Connection& c) {
        if (auto kept = read_ahead::take<QList<ItemListItem>>(c, read_ahead::Kind::lists, sourceId))
            return std::move(*kept);
        return readLists(c, sourceId);
    });
}

QFuture<std::optional<ItemListItem>> ItemListRepository::getById(const QString& id)
{
    return m_db.run([id](sql::Connection& c) { return readList(c, id); });
}

QFuture<QString> ItemListRepository::create(const NewItemList& list)
{
    const QString newId = m_ids.newId();
    const QDateTime now = m_clock.now();
    return m_db.run([list, newId, now](sql::Connection& c) {
        // An unknown space makes allocate throw a DataError, which ends the job before a row is
        // written.
        const AllocatedSpaceItemId allocated = space_item_rows::allocate(c, list.spaceId, newId);
        ItemListItem item;
        item.id = allocated.id;
        item.sourceId = list.sourceId;
        item.codeId = allocated.codeId;
        item.title = list.title;
        item.description = list.description;
        item.reminder = list.reminder;
        item.createdAt = now;
        item.updatedAt = now;
        space_item_rows::insert(c, item);
        return item.id;
    });
}

QFuture<void> ItemListRepository::rename(const QString& listId, const QString& title,
                                         const std::optional<QString>& description,
                                         const std::optional<Reminder>& reminder)
{
    const QDateTime now = m_clock.now();
    return m_db.run([listId, title, description, reminder, now](sql::Connection& c) {
        // The whole item is loaded because update writes priority, status, flag and details along
        // with the new values, and those must carry their stored content through. The entry rows
        // are read too, but update writes only to space_items.
        std::optional<ItemListItem> list = readList(c, listId);
        if (!list)
            return;
        list->title = title;
        list->description = description;
        list->reminder = reminder;
        list->updatedAt = now;
        space_item_rows::update(c, *list);
    });
}

QFuture<QString> ItemListRepository::addNewEntry(const QString& listId, const QString& title)
{
    const QString entryId = m_ids.newId();
    const QDateTime now = m_clock.now();
    return m_db.run([listId, title, entryId, now](sql::Connection& c) {
        auto max =
            c.prepare(QStringLiteral("SELECT max(sort_order) FROM list_entries WHERE list_item_id = ?"));
        max.bindAll(listId);
        max.step();
        // max() over no rows still gives one row, holding NULL, so the first entry gets 0. With
        // stored orders 0, 1 and 4 the next is 5: gaps left by removals are not filled.
        const std::int64_t sortOrder = max.isNull(0) ? 0 : max.int64(0) + 1;
        c.prepare(
             QStringLiteral("INSERT INTO list_entries (id, list_item_id, title, notes, checked, sort_order, "
                            "created_at, updated_at) VALUES (?, ?, ?, NULL, 0, ?, ?, ?)"))
            .bindAll(entryId, listId, title, sortOrder, now, now)
            .run();
        space_item_rows::touch(c, listId, now);
        return entryId;
    });
}

QFuture<void> ItemListRepository::setChecked(const QString& listId, const QString& entryId, bool checked)
{
    const QDateTime now = m_clock.now();
    return m_db.run([listId, entryId, checked, now](sql::Connection& c) {
        c
            .prepare(QStringLiteral(
                "UPDATE list_entries SET checked = ?, updated_at = ? WHERE id = ? AND list_item_id = ?"))
            .bindAll(checked, now, entryId, listId)
            .run();
        space_item_rows::touch(c, listId, now);
        if (!checked)
            return;
        // Only the last-checked key changes; every other details key stays as stored.
        if (const std::optional<SpaceItemRow> row = space_item_rows::selectById(c, listId)) {
            // decodeDetails gives a copy, so adding the key does not alter the decoded form it
            // keeps for other rows with the same text.
            ItemDetails details = SpaceItemRepository::decodeDetails(row->details);
            details["lastCheckedAt"] = static_cast<std::int64_t>(now.toMSecsSinceEpoch());
            space_item_rows::writeDetails(c, listId, details);
        }
    });
}

QFuture<void> ItemListRepository::removeFromList(const QString& listId, const QString& entryId)
{
    const QDateTime now = m_clock.now();
    return m_db.run([listId, entryId, now](sql::Connection& c) {
        // The remaining entries keep their sort orders; reads only compare them, so nothing has to
        // be renumbered.
        c.prepare(QStringLiteral("DELETE FROM list_entries WHERE id = ? AND list_item_id = ?"))
            .bindAll(entryId, listId)
            .run();
        space_item_rows::touch(c, listId, now);
    });
}

QFuture<void> ItemListRepository::deleteCheckedEntries(const QString& listId)
{
    const QDateTime now = m_clock.now();
    return m_db.run([listId, now](sql::Connection& c) {
        c.prepare(QStringLiteral("DELETE FROM list_entries WHERE list_item_id = ? AND checked = 1"))
            .bindAll(listId)
            .run();
        space_item_rows::touch(c, listId, now);
    });
}

QFuture<void> ItemListRepository::remove(const QString& listId)
{
    return m_items.remove(listId);
}
