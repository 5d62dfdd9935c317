#pragma once

#include "data/interchange/todo_record.h"

#include <QByteArray>
#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class AppDatabase;
class IdGenerator;
namespace sql {
class Connection;
}

// What the sync keeps in the data file, beside the app's own tables: the account (never its password),
// which space is linked to which calendar, the last synced version of every object on the server and a
// note of every local change. Triggers on the item, entry and comment tables write the notes in the
// transaction of the write itself, whoever makes it, so no change made offline is missed (deletions
// too). All of it is created when first needed; the app's tables and user_version stay as they are.
namespace sync_store {

// Creates the tables and triggers that are missing.
void ensure(sql::Connection& connection);
// True when the file has the sync tables (a file never set up for sync has none).
[[nodiscard]] bool exists(sql::Connection& connection);

} // namespace sync_store

struct SyncAccount {
    QString serverUrl;
    QString userName;
    // A command whose output is the password (kept instead of the password, as vdirsyncer does).
    std::optional<QString> passwordCommand;
    // The user confirmed plain http to a host other than this machine.
    bool allowPlainHttp = false;
    QString principalUrl;
    QString homeUrl;
};

struct SyncLink {
    QString spaceId;
    QString spaceCode;
    QString spaceName;
    std::optional<qint64> spaceColor;
    QString calendarUrl;
    std::optional<QString> syncToken;
    std::optional<QDateTime> lastSyncedAt;
};

struct SyncSpaceHead {
    QString id;
    QString code;
    QString name;
    std::optional<qint64> color;
};

// The kinds of object a calendar holds for us.
enum class SyncKind { item, entry };

// One object on the server as the last sync left it.
struct SyncObject {
    SyncKind kind = SyncKind::item;
    QString localId;
    QString uid;
    QString href;
    std::optional<QString> etag;
    // The calendar object as last synced: the base of the three-way merge.
    QByteArray base;
};

// A local change not yet on the server; `stamp` tells a later change of the same object apart.
struct SyncNote {
    SyncKind kind = SyncKind::item;
    QString localId;
    qint64 stamp = 0;
};

// A space's items and the sync's notes about them, read in one job.
struct SyncSnapshot {
    QString spaceId;
    QString sourceId;
    // Tasks and lists (with their entries, comments and labels); goals stay on this machine.
    QList<TodoRecord> records;
    QList<SyncObject> objects;
    QList<SyncNote> notes;
};

// One step of bringing the server's state into the file.
struct SyncWrite {
    enum class Action {
        // Write the record (insert or update) and remember the object as synced.
        put,
        // Delete the local item or entry and forget the object.
        remove,
        // Remember the object as synced (uploaded, or unchanged) without touching the item.
        remember,
        // Forget the object (the server no longer has it and nothing local is left).
        forget,
    };
    Action action = Action::put;
    SyncKind kind = SyncKind::item;
    // The local id when known; for a new object from the server it is chosen by the writer.
    std::optional<QString> localId;
    // The record as the server names it: its UID, and its parent by UID.
    TodoRecord record;
    QString href;
    std::optional<QString> etag;
    QByteArray base;
    // The change note this write settles; a later note of the same object stays.
    std::optional<qint64> settlesStamp;
    // True when the written record still differs from the server's (a merge that must go up): the note
    // is then kept for the upload.
    bool keepNote = false;
};

// What a sync needs to know of a space before it reads the space whole.
struct SyncPending {
    // Something waits to go up: a change noted here, or an item or entry the server has not got yet.
    bool changedHere = false;
    // The ETag of every object on the server as the last sync left it, by href (empty when the server
    // gave none); read only when asked for.
    QHash<QString, QString> etags;
};

// The sync's reads and writes of the file.
class SyncRepository {
public:
    SyncRepository(AppDatabase& db, IdGenerator& ids);

    [[nodiscard]] QFuture<std::optional<SyncAccount>> account();
    [[nodiscard]] QFuture<void> saveAccount(const SyncAccount& account);
    [[nodiscard]] QFuture<QList<SyncLink>> links();
    // Every space, linked or not, for the choice of what to link.
    [[nodiscard]] QFuture<QList<SyncSpaceHead>> spaceHeads();
    // Links the space with `spaceCode` to the calendar; fails for an unknown code. A space linked anew
    // starts from an empty state: its items are noted for upload.
    [[nodiscard]] QFuture<void> link(const QString& spaceCode, const QString& calendarUrl);
    [[nodiscard]] QFuture<void> unlink(const QString& spaceCode);
    [[nodiscard]] QFuture<SyncSnapshot> snapshot(const QString& spaceId);
    [[nodiscard]] QFuture<SyncPending> pending(const QString& spaceId, bool withEtags);
    // Records that the spaces were synced at `syncedAt` and that nothing in them changed.
    [[nodiscard]] QFuture<void> touch(const QStringList& spaceIds, const QDateTime& syncedAt);
    // Applies the writes in one transaction; a failure writes nothing. `syncToken` is stored with them.
    [[nodiscard]] QFuture<void> apply(const QString& spaceId, const QList<SyncWrite>& writes,
                                      const std::optional<QString>& syncToken, const QDateTime& syncedAt);

private:
    AppDatabase& m_db;
    IdGenerator& m_ids;
};

[[nodiscard]] QString syncKindName(SyncKind kind);
