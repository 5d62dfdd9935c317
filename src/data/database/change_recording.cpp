#include "data/database/change_recording.h"

#include "data/database/app_database.h"
#include "foundation/errors.h"
#include "foundation/sqlite.h"

#include <sqlite3.h>

namespace {

// The session of the write being recorded, per worker thread (each database has one).
thread_local sqlite3_session* recording = nullptr;

// The stored tables an undo may restore; the search index follows them through its own triggers.
constexpr const char* recordedTables[] = {"spaces",   "contexts",        "space_contexts",
                                          "sources",  "space_items",     "list_entries",
                                          "trackers", "tracker_entries", "comments"};

void dropRecording()
{
    if (recording) {
        sqlite3session_delete(recording);
        recording = nullptr;
    }
}

// Any row that is no longer as the change left it stops the whole undo. A row to delete that is
// gone already is fine: deleting its parent took it along (a tracker takes its entries).
int refuseConflicts(void*, int type, sqlite3_changeset_iter* change)
{
    const char* table = nullptr;
    int columns = 0;
    int operation = 0;
    sqlite3changeset_op(change, &table, &columns, &operation, nullptr);
    if (type == SQLITE_CHANGESET_NOTFOUND && operation == SQLITE_DELETE)
        return SQLITE_CHANGESET_OMIT;
    return SQLITE_CHANGESET_ABORT;
}

} // namespace

namespace changes {

QFuture<void> startRecording(AppDatabase& db)
{
    return db.run([](sql::Connection& c) {
        dropRecording();
        if (const int rc = sqlite3session_create(c.handle(), "main", &recording); rc != SQLITE_OK)
            throw sql::SqliteError(QStringLiteral("Could not record the change"), rc);
        for (const char* table : recordedTables) {
            if (const int rc = sqlite3session_attach(recording, table); rc != SQLITE_OK) {
                dropRecording();
                throw sql::SqliteError(QStringLiteral("Could not record the change"), rc);
            }
        }
    });
}

QFuture<QByteArray> finishRecording(AppDatabase& db)
{
    return db.run([](sql::Connection&) {
        if (!recording)
            return QByteArray();
        int size = 0;
        void* bytes = nullptr;
        const int rc = sqlite3session_changeset(recording, &size, &bytes);
        dropRecording();
        if (rc != SQLITE_OK)
            throw sql::SqliteError(QStringLiteral("Could not record the change"), rc);
        QByteArray changeset(static_cast<const char*>(bytes), size);
        sqlite3_free(bytes);
        return changeset;
    });
}

QFuture<void> revertRecorded(AppDatabase& db, const QByteArray& changeset)
{
    return db.transaction([changeset](sql::Connection& c) {
        int size = 0;
        void* inverse = nullptr;
        int rc = sqlite3changeset_invert(static_cast<int>(changeset.size()),
                                         const_cast<char*>(changeset.constData()), &size, &inverse);
        if (rc != SQLITE_OK)
            throw sql::SqliteError(QStringLiteral("Could not read the change to undo"), rc);
        rc = sqlite3changeset_apply(c.handle(), size, inverse, nullptr, &refuseConflicts, nullptr);
        sqlite3_free(inverse);
        if (rc == SQLITE_ABORT)
            throw StateError(QStringLiteral("It has changed since"));
        if (rc != SQLITE_OK)
            throw sql::SqliteError(QStringLiteral("Could not undo the change"), rc);
    });
}

} // namespace changes
