/*
 * Keeps the bookkeeping of the calendar sync in the app's database and writes what the server sent
 * into the spaces. Triggers put a note with a random stamp into sync_dirty for changes to items,
 * entries and comments. snapshot() hands out those stamps with the records and the last synced
 * state, and apply() compares them again, so that an edit made in between is kept. SyncWriter does
 * the writing for one space inside apply(). ensure() creates the tables and triggers on first use,
 * so account(), links() and unlink() allow for a database without them.
 */
#include "data/sync/sync_store.h"

#include "data/database/app_database.h"
#include "data/interchange/interchange_repository.h"
#include "data/repositories/space_item_repository.h"
#include "foundation/id_generator.h"
#include "foundation/log_categories.h"
#include "foundation/sqlite.h"


namespace {

const QString kAccountTable = QStringLiteral("CREATE TABLE IF NOT EXISTS \"sync_account\" ("
                                             "\"id\" INTEGER NOT NULL PRIMARY KEY CHECK (\"id\" = 1), "
                                             "\"server_url\" TEXT NOT NULL, "
                                             "\"user_name\" TEXT NOT NULL, "
                                             "\"password_command\" TEXT NULL, "
                                             "\"allow_plain_http\" INTEGER NOT NULL DEFAULT 0, "
                                             "\"principal_url\" TEXT NOT NULL DEFAULT '', "
                                             "\"home_url\" TEXT NOT NULL DEFAULT '')");
const QString kCalendarsTable =
    QStringLiteral("CREATE TABLE IF NOT EXISTS \"sync_calendars\" ("
                   "\"space_id\" TEXT NOT NULL PRIMARY KEY REFERENCES spaces (id) ON DELETE CASCADE, "
                   "\"calendar_url\" TEXT NOT NULL, "
                   "\"sync_token\" TEXT NULL, "
                   "\"last_synced_at\" INTEGER NULL)");
// A row links a local object to the server's uid and href, with the etag and base of the last
// sync. An object without a row counts as unsent in pending(). No foreign key guards local_id, so
// the row outlives a deleted item and pending() can still tell which space the deletion belongs
// to.
const QString kObjectsTable = QStringLiteral("CREATE TABLE IF NOT EXISTS \"sync_objects\" ("
                                             "\"kind\" TEXT NOT NULL, "
                                             "\"local_id\" TEXT NOT NULL, "
                                             "\"space_id\" TEXT NOT NULL, "
                                             "\"uid\" TEXT NOT NULL, "
                                             "\"href\" TEXT NOT NULL, "
                                             "\"etag\" TEXT NULL, "
                                             "\"base\" BLOB NOT NULL, "
                                             "PRIMARY KEY (\"kind\", \"local_id\"))");
const QString kObjectsIndex =
    QStringLiteral("CREATE INDEX IF NOT EXISTS \"sync_objects_by_space\" ON \"sync_objects\" (\"space_id\")");
// WITHOUT ROWID: the update hook is not called for it, so a note adds no table to the change notices.
const QString kNotesTable = QStringLiteral("CREATE TABLE IF NOT EXISTS \"sync_dirty\" ("
                                           "\"kind\" TEXT NOT NULL, "
                                           "\"local_id\" TEXT NOT NULL, "
                                           "\"stamp\" INTEGER NOT NULL, "
                                           "PRIMARY KEY (\"kind\", \"local_id\")) WITHOUT ROWID");

// random() gives a new stamp at each change and REPLACE keeps one row per object, so a stamp that
// differs from the one in the snapshot means the object was changed since. Both arguments are
// pasted in as SQL, for example NEW.id, and have to be fixed text from this code.
QString note(const char* kind, const QString& column)
{
    return QStringLiteral("INSERT OR REPLACE INTO \"sync_dirty\" (\"kind\", \"local_id\", \"stamp\") "
                          "VALUES ('%1', %2, random()); ")
        .arg(QLatin1String(kind), column);
}

// IF NOT EXISTS goes by the name: a changed body does not reach a database that already has a
// trigger of that name. The body has to end with a semicolon and a space, as note() gives it,
// because END follows directly.
QString trigger(const QString& name, const QString& event, const QString& table, const QString& body)
{
    return QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"%1\" AFTER %2 ON \"%3\" BEGIN %4END")
        .arg(name, event, table, body);
}

// A deleted row is known by OLD, the others by NEW. A comment marks its item and not itself,
// because comments travel inside the item's record and are no sync kind of their own.
QStringList triggers()
{
    return {
        trigger(QStringLiteral("sync_items_inserted"), QStringLiteral("INSERT"),
                QStringLiteral("space_items"), note("item", QStringLiteral("NEW.id"))),
        trigger(QStringLiteral("sync_items_updated"), QStringLiteral("UPDATE"), QStringLiteral("space_items"),
                note("item", QStringLiteral("NEW.id"))),
        trigger(QStringLiteral("sync_items_deleted"), QStringLiteral("DELETE"), QStringLiteral("space_items"),
                note("item", QStringLiteral("OLD.id"))),
        trigger(QStringLiteral("sync_entries_inserted"), QStringLiteral("INSERT"),
                QStringLiteral("list_entries"), note("entry", QStringLiteral("NEW.id"))),
        trigger(QStringLiteral("sync_entries_updated"), QStringLiteral("UPDATE"),
                QStringLiteral("list_entries"), note("entry", QStringLiteral("NEW.id"))),
        trigger(QStringLiteral("sync_entries_deleted"), QStringLiteral("DELETE"),
                QStringLiteral("list_entries"), note("entry", QStringLiteral("OLD.id"))),
        trigger(QStringLiteral("sync_comments_inserted"), QStringLiteral("INSERT"),
                QStringLiteral("comments"), note("item", QStringLiteral("NEW.space_item_id"))),
        trigger(QStringLiteral("sync_comments_updated"), QStringLiteral("UPDATE"), QStringLiteral("comments"),
                note("item", QStringLiteral("NEW.space_item_id"))),
        trigger(QStringLiteral("sync_comments_deleted"), QStringLiteral("DELETE"), QStringLiteral("comments"),
                note("item", QStringLiteral("OLD.space_item_id"))),
    };
}

// The reverse of syncKindName(). A stored name that is neither of the two throws, so a new kind
// needs a change in both functions and in the notes the triggers write.
SyncKind kindOf(const QString& name)
{
    if (name == QLatin1String("item"))
        return SyncKind::item;
    if (name == QLatin1String("entry"))
        return SyncKind::entry;
    throw DataError(QStringLiteral("Unknown sync object kind %1").arg(name));
}

using interchange::isOwnStyleId;

// Writes the server's records into one space.
class SyncWriter {
public:
    // Takes the space's first source by rowid, the same choice as snapshot() makes, and gives it
    // to the items it writes. m_codes is built from m_statements, so the order in which these
    // members are declared matters.
    SyncWriter(sql::Connection& c, IdGenerator& ids, const QString& spaceId)
        : m_c(c), m_statements(c), m_ids(ids), m_spaceId(spaceId), m_codes(m_statements, spaceId)
    {
        auto& source = m_statements.get(
            QStringLiteral("SELECT id FROM sources WHERE space_id = ? ORDER BY rowid LIMIT 1"));
        source.bindAll(spaceId);
        if (!source.step())
            throw DataError(QStringLiteral("The space %1 has no source").arg(m_codes.spaceCode()));
        m_sourceId = source.text(0);
        source.reset();
        interchange::ensureLabelTable(c);
    }

    // Carries out one write unless the object was changed here since the snapshot. Say the write
    // settles stamp 7: if the note still says 7, a put goes ahead and the note is deleted; if it
    // now says 9, a put or remove is dropped and note 9 stays. With no note before, the one left
    // by the put itself is deleted, so the server's change is not taken for a local one. keepNote
    // leaves the note in place.
    void write(const SyncWrite& w)
    {
        const QString kind = syncKindName(w.kind);
        std::optional<QString> localId = w.localId;
        if (!localId && w.action != SyncWrite::Action::put)
            return;
        if (!localId)
            localId = localIdFor(w.kind, w.record.uid);
        // Read before the write below, whose triggers replace the stamp.
        const std::optional<qint64> before = noteStamp(kind, *localId);
        // A change made here after the snapshot the sync worked from is never overwritten: the next
        // sync merges it.
        const bool changedSince = before && (!w.settlesStamp || *before != *w.settlesStamp);
        // remember and forget still go ahead for a changed object, since they touch its row in
        // sync_objects and not the user's data.
        if (changedSince && (w.action == SyncWrite::Action::put || w.action == SyncWrite::Action::remove))
            return;
        switch (w.action) {
        case SyncWrite::Action::put:
            // A skipped put returns before the link is stored and before a note is deleted, so the
            // object is not taken for synced.
            if (w.kind == SyncKind::item ? !putItem(*localId, w.record) : !putEntry(*localId, w.record))
                return;
            remember(kind, *localId, w);
            break;
        case SyncWrite::Action::remember:
            remember(kind, *localId, w);
            break;
        case SyncWrite::Action::remove:
            m_statements
                .get(w.kind == SyncKind::item ? QStringLiteral("DELETE FROM space_items WHERE id = ?")
                                              : QStringLiteral("DELETE FROM list_entries WHERE id = ?"))
                .bindAll(*localId)
                .run();
            [[fallthrough]];
        case SyncWrite::Action::forget:
            m_statements.get(QStringLiteral("DELETE FROM sync_objects WHERE kind = ? AND local_id = ?"))
                .bindAll(kind, *localId)
                .run();
            break;
        }
        // The write above noted itself; that note, and the one it settles, go. A note made after the
        // snapshot the sync worked from stays for the next sync.
        if (!w.keepNote && (!before || (w.settlesStamp && *before == *w.settlesStamp)))
            m_statements.get(QStringLiteral("DELETE FROM sync_dirty WHERE kind = ? AND local_id = ?"))
                .bindAll(kind, *localId)
                .run();
    }

    // To be called after the last write(), since the codes taken for new items in putItem() are
    // saved here.
    void finish() { m_codes.save(); }

private:
    std::optional<qint64> noteStamp(const QString& kind, const QString& localId)
    {
        auto& s =
            m_statements.get(QStringLiteral("SELECT stamp FROM sync_dirty WHERE kind = ? AND local_id = ?"));
        s.bindAll(kind, localId);
        if (!s.step())
            return std::nullopt;
        const qint64 stamp = s.int64(0);
        s.reset();
        return stamp;
    }

    // Replaces the whole row, so a write has to bring uid, href, etag and base together. base is
    // stored as text and turned back with toUtf8() in snapshot(), so it has to be valid UTF-8 to
    // come back unchanged.
    void remember(const QString& kind, const QString& localId, const SyncWrite& w)
    {
        m_statements
            .get(QStringLiteral(
                "INSERT OR REPLACE INTO sync_objects (kind, local_id, space_id, uid, href, etag, "
                "base) VALUES (?, ?, ?, ?, ?, ?, ?)"))
            .bindAll(kind, localId, m_spaceId, w.record.uid, w.href, w.etag, QString::fromUtf8(w.base))
            .run();
    }

    // Looks for a link in this space first, then for a row whose own id is the uid. The second
    // search is not limited to the space, so an item found this way still has to be checked for
    // its source, as putItem() and parentFor() do.
    std::optional<QString> knownLocalId(SyncKind kind, const QString& uid)
    {
        auto& known = m_statements.get(
            QStringLiteral("SELECT local_id FROM sync_objects WHERE kind = ? AND uid = ? AND space_id = ?"));
        known.bindAll(syncKindName(kind), uid, m_spaceId);
        if (known.step()) {
            const QString id = known.text(0);
            known.reset();
            return id;
        }
        known.reset();
        auto& own = m_statements.get(kind == SyncKind::item
                                         ? QStringLiteral("SELECT 1 FROM space_items WHERE id = ?")
                                         : QStringLiteral("SELECT 1 FROM list_entries WHERE id = ?"));
        own.bindAll(uid);
        const bool exists = own.step();
        own.reset();
        if (exists)
            return uid;
        return std::nullopt;
    }

    // A uid in the app's own id style is kept as the local id, so the two stay equal. A foreign
    // uid gets a new id, and the link written by remember() ties them together for the next sync.
    QString localIdFor(SyncKind kind, const QString& uid)
    {
        if (const auto known = knownLocalId(kind, uid))
            return *known;
        return isOwnStyleId(uid) ? uid : m_ids.newId();
    }

    struct Stored {
        QString sourceId;
        QString itemType;
        QString codeId;
        QDateTime createdAt;
    };

    std::optional<Stored> storedItem(const QString& id)
    {
        auto& s = m_statements.get(
            QStringLiteral("SELECT source_id, item_type, code_id, created_at FROM space_items WHERE id = ?"));
        s.bindAll(id);
        if (!s.step())
            return std::nullopt;
        Stored stored{s.text(0), s.text(1), s.text(2), sql::fromMillis(s.int64(3))};
        s.reset();
        return stored;
    }

    // The parent a record names, when it is an item of this space that can hold it.
    std::optional<QString> parentFor(const TodoRecord& record, const QString& selfId)
    {
        if (!record.parentUid)
            return std::nullopt;
        // A parent that is not stored yet counts as none, so the relation is kept just if the
        // parent was written before its child.
        const auto id = knownLocalId(SyncKind::item, *record.parentUid);
        if (!id || *id == selfId)
            return std::nullopt;
        const auto parent = storedItem(*id);
        if (!parent || parent->sourceId != m_sourceId)
            return std::nullopt;
        const bool fits = record.itemType == QLatin1String(TaskItem::itemType)
                              ? parent->itemType == QLatin1String(TaskItem::itemType)
                              : parent->itemType == QLatin1String("goalCompound");
        if (!fits)
            return std::nullopt;
        // Never make a loop: the parent may not sit below this item.
        auto& up = m_statements.get(QStringLiteral("SELECT parent_id FROM space_items WHERE id = ?"));
        std::optional<QString> at = id;
        // Walks up from the proposed parent. If A is above B and the record puts A under B, the
        // walk goes B, A and meets the item itself, so no parent is set. The bound of 1000 ends
        // the walk even if the stored rows already form a loop.
        for (int depth = 0; at && depth < 1000; ++depth) {
            if (*at == selfId)
                return std::nullopt;
            up.bindAll(*at);
            at = up.step() ? up.optText(0) : std::nullopt;
            up.reset();
        }
        return id;
    }

    // Returns false, having changed nothing, when the local item has another type or belongs to
    // another source; write() then records no link.
    bool putItem(const QString& localId, const TodoRecord& record)
    {
        const std::optional<Stored> existing = storedItem(localId);
        if (existing && existing->itemType != record.itemType) {
            qCWarning(lcData).noquote()
                << "Sync: skipped" << record.uid << "- the item it matches is a" << existing->itemType;
            return false;
        }
        if (existing && existing->sourceId != m_sourceId) {
            qCWarning(lcData).noquote() << "Sync: skipped" << record.uid << "- it belongs to another space";
            return false;
        }
        SpaceItemCommon common = record.common;
        common.contextId.reset();
        common.id = localId;
        common.sourceId = m_sourceId;
        common.parentId = parentFor(record, localId);
        if (!common.updatedAt.isValid())
            common.updatedAt = QDateTime::currentDateTime();
        // A known item keeps its code and creation time whatever the record says. A new one gets
        // its code through m_codes, and its update time stands in for a missing creation time.
        if (existing) {
            common.codeId = existing->codeId;
            common.createdAt = existing->createdAt;
        } else {
            common.codeId = m_codes.codeFor(record.common.codeId);
            if (!common.createdAt.isValid())
                common.createdAt = common.updatedAt;
        }
        // Entries are synced as objects of their own and written by putEntry(), so the item is
        // built without them.
        TodoRecord withoutEntries = record;
        withoutEntries.entries.clear();
        const SpaceItem item = todo_record::toItem(withoutEntries, common);
        if (existing)
            space_item_rows::update(m_c, item);
        else
            space_item_rows::insert(m_c, item);
        writeComments(localId, record.comments, common.updatedAt);
        // Labels are replaced as a whole, so one that the record no longer has disappears. OR
        // IGNORE keeps a repeated label from failing the write.
        m_statements.get(QStringLiteral("DELETE FROM item_labels WHERE item_id = ?")).bindAll(localId).run();
        for (const QString& label : record.labels)
            m_statements
                .get(QStringLiteral("INSERT OR IGNORE INTO item_labels (item_id, label) VALUES (?, ?)"))
                .bindAll(localId, label)
                .run();
        return true;
    }

    void writeComments(const QString& itemId, const QList<TodoComment>& comments, const QDateTime& fallback)
    {
        interchange::writeComments(m_statements, m_ids, itemId, comments, fallback);
    }

    // Writes one list entry from the first element of record.entries; a record without entries or
    // without a parent is turned down. The list has to be stored in this space already, so it must
    // be written before its entries.
    bool putEntry(const QString& localId, const TodoRecord& record)
    {
        if (record.entries.isEmpty() || !record.parentUid)
            return false;
        const auto listId = knownLocalId(SyncKind::item, *record.parentUid);
        const auto list = listId ? storedItem(*listId) : std::nullopt;
        if (!list || list->itemType != QLatin1String(ItemListItem::itemType) ||
            list->sourceId != m_sourceId) {
            qCWarning(lcData).noquote() << "Sync: skipped the entry" << record.uid << "- its list"
                                        << *record.parentUid << "is not in this space";
            return false;
        }
        const TodoEntry& e = record.entries.first();
        const QDateTime updated = e.updatedAt.isValid() ? e.updatedAt : QDateTime::currentDateTime();
        auto& exists = m_statements.get(QStringLiteral("SELECT 1 FROM list_entries WHERE id = ?"));
        exists.bindAll(localId);
        const bool known = exists.step();
        exists.reset();
        // An update leaves notes and created_at alone. A new entry starts without notes, and its
        // creation time falls back to the update time.
        if (known) {
            m_statements
                .get(QStringLiteral("UPDATE list_entries SET list_item_id = ?, title = ?, checked = ?, "
                                    "sort_order = ?, updated_at = ? WHERE id = ?"))
                .bindAll(*listId, e.title, e.checked, static_cast<std::int64_t>(e.sortOrder), updated,
                         localId)
                .run();
        } else {
            m_statements
                .get(QStringLiteral("INSERT INTO list_entries (id, list_item_id, title, notes, checked, "
                                    "sort_order, created_at, updated_at) VALUES (?, ?, ?, NULL, ?, ?, ?, ?)"))
                .bindAll(localId, *listId, e.title, e.checked, static_cast<std::int64_t>(e.sortOrder),
                         e.createdAt.isValid() ? e.createdAt : updated, updated)
                .run();
        }
        return true;
    }

    sql::Connection& m_c;
    sql::StatementCache m_statements;
    IdGenerator& m_ids;
    QString m_spaceId;
    interchange::SpaceCodes m_codes;
    QString m_sourceId;
};

} // namespace

// These words are stored in the tables and repeated in the triggers' text, so changing one would
// cut existing rows off.
QString syncKindName(SyncKind kind)
{
    return kind == SyncKind::item ? QStringLiteral("item") : QStringLiteral("entry");
}

namespace sync_store {

// Can be run again at any time, as the statements all have IF NOT EXISTS. The notes table belongs
// with the triggers: without sync_dirty they would make writes to the app's tables fail.
// space_items, list_entries and comments have to exist already, since a trigger needs its table.
void ensure(sql::Connection& c)
{
    c.exec(kAccountTable);
    c.exec(kCalendarsTable);
    c.exec(kObjectsTable);
    c.exec(kObjectsIndex);
    c.exec(kNotesTable);
    for (const QString& statement : triggers())
        c.exec(statement);
}

bool exists(sql::Connection& c)
{
    return interchange::tableExists(c, QStringLiteral("sync_calendars"));
}

} // namespace sync_store

SyncRepository::SyncRepository(AppDatabase& db, IdGenerator& ids) : m_db(db), m_ids(ids) {}

QFuture<std::optional<SyncAccount>> SyncRepository::account()
{
    return m_db.run([](sql::Connection& c) -> std::optional<SyncAccount> {
        if (!interchange::tableExists(c, QStringLiteral("sync_account")))
            return std::nullopt;
        auto s = c.prepare(QStringLiteral("SELECT server_url, user_name, password_command, allow_plain_http, "
                                          "principal_url, home_url FROM sync_account WHERE id = 1"));
        if (!s.step())
            return std::nullopt;
        return SyncAccount{s.text(0), s.text(1), s.optText(2), s.int64(3) != 0, s.text(4), s.text(5)};
    });
}

// Replaces the row as a whole, so the caller has to pass principalUrl and homeUrl along each time
// or they are lost.
QFuture<void> SyncRepository::saveAccount(const SyncAccount& account)
{
    return m_db.transaction([account](sql::Connection& c) {
        sync_store::ensure(c);
        c.prepare(QStringLiteral("INSERT OR REPLACE INTO sync_account (id, server_url, user_name, "
                                 "password_command, allow_plain_http, principal_url, home_url) "
                                 "VALUES (1, ?, ?, ?, ?, ?, ?)"))
            .bindAll(account.serverUrl, account.userName, account.passwordCommand, account.allowPlainHttp,
                     account.principalUrl, account.homeUrl)
            .run();
    });
}

QFuture<QList<SyncLink>> SyncRepository::links()
{
    return m_db.run([](sql::Connection& c) {
        QList<SyncLink> links;
        if (!sync_store::exists(c))
            return links;
        auto s = c.prepare(QStringLiteral(
            "SELECT s.id, s.code, s.name, s.color, l.calendar_url, l.sync_token, l.last_synced_at "
            "FROM sync_calendars l JOIN spaces s ON s.id = l.space_id ORDER BY s.rowid"));
        while (s.step())
            links.append({s.text(0), s.text(1), s.text(2), s.optInt64(3), s.text(4), s.optText(5),
                          s.isNull(6) ? std::nullopt : std::optional<QDateTime>(s.dateTime(6))});
        return links;
    });
}

QFuture<QList<SyncSpaceHead>> SyncRepository::spaceHeads()
{
    return m_db.run([](sql::Connection& c) {
        QList<SyncSpaceHead> heads;
        auto s = c.prepare(QStringLiteral("SELECT id, code, name, color FROM spaces ORDER BY rowid"));
        while (s.step())
            heads.append({s.text(0), s.text(1), s.text(2), s.optInt64(3)});
        return heads;
    });
}

// Linking the same calendar again changes nothing, so its token and links survive. Another URL
// deletes the links and empties the token, and the next sync starts as if nothing had been
// exchanged. An unknown space code throws.
QFuture<void> SyncRepository::link(const QString& spaceCode, const QString& calendarUrl)
{
    return m_db.transaction([spaceCode, calendarUrl](sql::Connection& c) {
        sync_store::ensure(c);
        auto s = c.prepare(QStringLiteral("SELECT id FROM spaces WHERE code = ?"));
        s.bindAll(spaceCode);
        if (!s.step())
            throw DataError(QStringLiteral("No space has the code %1").arg(spaceCode));
        const QString spaceId = s.text(0);
        auto current =
            c.prepare(QStringLiteral("SELECT calendar_url FROM sync_calendars WHERE space_id = ?"));
        current.bindAll(spaceId);
        if (current.step() && current.text(0) == calendarUrl)
            return;
        // Another calendar: what was synced with the old one says nothing about the new one.
        c.prepare(QStringLiteral("DELETE FROM sync_objects WHERE space_id = ?")).bindAll(spaceId).run();
        c.prepare(QStringLiteral("INSERT OR REPLACE INTO sync_calendars (space_id, calendar_url, sync_token, "
                                 "last_synced_at) VALUES (?, ?, NULL, NULL)"))
            .bindAll(spaceId, calendarUrl)
            .run();
    });
}

// Cuts the space off from its calendar and leaves its items alone. An unknown code matches no row
// and passes silently, unlike in link().
QFuture<void> SyncRepository::unlink(const QString& spaceCode)
{
    return m_db.transaction([spaceCode](sql::Connection& c) {
        if (!sync_store::exists(c))
            return;
        c.prepare(QStringLiteral(
                      "DELETE FROM sync_objects WHERE space_id IN (SELECT id FROM spaces WHERE code = ?)"))
            .bindAll(spaceCode)
            .run();
        c.prepare(QStringLiteral(
                      "DELETE FROM sync_calendars WHERE space_id IN (SELECT id FROM spaces WHERE code = ?)"))
            .bindAll(spaceCode)
            .run();
    });
}

// Runs as a transaction because ensure() may write, and so that records, links and notes belong to
// the same moment. The stamps handed out here are what a SyncWrite names later in settlesStamp.
QFuture<SyncSnapshot> SyncRepository::snapshot(const QString& spaceId)
{
    return m_db.transaction([spaceId](sql::Connection& c) {
        sync_store::ensure(c);
        SyncSnapshot snap;
        snap.spaceId = spaceId;
        auto source =
            c.prepare(QStringLiteral("SELECT id FROM sources WHERE space_id = ? ORDER BY rowid LIMIT 1"));
        source.bindAll(spaceId);
        if (!source.step())
            throw DataError(QStringLiteral("The space %1 is gone").arg(spaceId));
        snap.sourceId = source.text(0);
        const bool labels = interchange::tableExists(c, QStringLiteral("item_labels"));
        for (TodoRecord& record : interchange::recordsOfSpace(c, spaceId, labels)) {
            if (record.itemType == QLatin1String(TaskItem::itemType) ||
                record.itemType == QLatin1String(ItemListItem::itemType))
                snap.records.append(std::move(record));
        }
        auto objects = c.prepare(QStringLiteral(
            "SELECT kind, local_id, uid, href, etag, base FROM sync_objects WHERE space_id = ?"));
        objects.bindAll(spaceId);
        while (objects.step())
            snap.objects.append({kindOf(objects.text(0)), objects.text(1), objects.text(2), objects.text(3),
                                 objects.optText(4), objects.text(5).toUtf8()});
        // sync_dirty has no space column, so the notes of all spaces come along; the caller has to
        // match them by kind and local id.
        auto notes = c.prepare(QStringLiteral("SELECT kind, local_id, stamp FROM sync_dirty"));
        while (notes.step())
            snap.notes.append({kindOf(notes.text(0)), notes.text(1), notes.int64(2)});
        return snap;
    });
}

// Answers without building records: up to three checks run, each stopped by LIMIT 1, and the first
// that finds a row sets changedHere. Unlike snapshot() it does not create the tables, so ensure()
// must have run before.
QFuture<SyncPending> SyncRepository::pending(const QString& spaceId, bool withEtags)
{
    return m_db.run([spaceId, withEtags](sql::Connection& c) {
        SyncPending pending;
        const QString item = syncKindName(SyncKind::item);
        const QString entry = syncKindName(SyncKind::entry);
        const QString task = QString::fromLatin1(TaskItem::itemType);
        const QString list = QString::fromLatin1(ItemListItem::itemType);
        // A note of this space: of an object synced with its calendar, or of one of its tasks, lists
        // or entries. The notes are few (none once everything is up), so this reads little.
        auto noted = c.prepare(QStringLiteral(
            "SELECT 1 FROM sync_dirty d WHERE EXISTS (SELECT 1 FROM sync_objects o WHERE o.kind = d.kind "
            "AND o.local_id = d.local_id AND o.space_id = ?) "
            "OR (d.kind = ? AND EXISTS (SELECT 1 FROM space_items i JOIN sources s ON s.id = i.source_id "
            "WHERE i.id = d.local_id AND s.space_id = ? AND i.item_type IN (?, ?))) "
            "OR (d.kind = ? AND EXISTS (SELECT 1 FROM list_entries e JOIN space_items i ON i.id = "
            "e.list_item_id JOIN sources s ON s.id = i.source_id WHERE e.id = d.local_id AND s.space_id = "
            "?)) "
            "LIMIT 1"));
        // The values follow the question marks: the space of the link, then kind, space and two
        // types for items, then kind and space for entries. A deleted object can be found by its
        // link alone; one deleted before it was ever sent matches nothing and does not count.
        noted.bindAll(spaceId, item, spaceId, task, list, entry, spaceId);
        pending.changedHere = noted.step();
        // Objects without a link are unsent even if no note speaks of them, for instance those
        // made before the triggers existed.
        if (!pending.changedHere) {
            auto unsentItem = c.prepare(QStringLiteral(
                "SELECT 1 FROM space_items i JOIN sources s ON s.id = i.source_id WHERE s.space_id = ? "
                "AND i.item_type IN (?, ?) AND NOT EXISTS (SELECT 1 FROM sync_objects o WHERE o.kind = ? "
                "AND o.local_id = i.id) LIMIT 1"));
            unsentItem.bindAll(spaceId, task, list, item);
            pending.changedHere = unsentItem.step();
        }
        if (!pending.changedHere) {
            auto unsentEntry = c.prepare(QStringLiteral(
                "SELECT 1 FROM list_entries e JOIN space_items i ON i.id = e.list_item_id JOIN sources s ON "
                "s.id = i.source_id WHERE s.space_id = ? AND i.item_type = ? AND NOT EXISTS (SELECT 1 FROM "
                "sync_objects o WHERE o.kind = ? AND o.local_id = e.id) LIMIT 1"));
            unsentEntry.bindAll(spaceId, list, entry);
            pending.changedHere = unsentEntry.step();
        }
        if (withEtags) {
            auto tags = c.prepare(QStringLiteral("SELECT href, etag FROM sync_objects WHERE space_id = ?"));
            tags.bindAll(spaceId);
            while (tags.step())
                pending.etags.insert(tags.text(0), tags.optText(1).value_or(QString()));
        }
        return pending;
    });
}

QFuture<void> SyncRepository::touch(const QStringList& spaceIds, const QDateTime& syncedAt)
{
    return m_db.transaction([spaceIds, syncedAt](sql::Connection& c) {
        auto update =
            c.prepare(QStringLiteral("UPDATE sync_calendars SET last_synced_at = ? WHERE space_id = ?"));
        for (const QString& id : spaceIds) {
            update.bindAll(syncedAt, id);
            update.run();
            update.reset();
        }
    });
}

// Stores the result of one sync: the writes in the given order, then the codes, then the token, in
// one transaction. The order of writes matters, because parents have to come before their children
// and lists before their entries.
QFuture<void> SyncRepository::apply(const QString& spaceId, const QList<SyncWrite>& writes,
                                    const std::optional<QString>& syncToken, const QDateTime& syncedAt)
{
    // Points at the generator itself, so the queued function does not hold on to the repository;
    // the generator has to outlive it.
    IdGenerator* ids = &m_ids;
    return m_db.transaction([spaceId, writes, syncToken, syncedAt, ids](sql::Connection& c) {
        sync_store::ensure(c);
        SyncWriter writer(c, *ids, spaceId);
        for (const SyncWrite& w : writes)
            writer.write(w);
        writer.finish();
        // coalesce keeps the old token when syncToken is empty; a given one replaces it.
        c.prepare(QStringLiteral("UPDATE sync_calendars SET sync_token = coalesce(?, sync_token), "
                                 "last_synced_at = ? WHERE space_id = ?"))
            .bindAll(syncToken, syncedAt, spaceId)
            .run();
    });
}
