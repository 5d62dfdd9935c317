/*
 * Runs backup and restore as jobs handed to the database object, with the copying and checking
 * left to database_copy. A restore writes over the open database page by page through SQLite's
 * backup interface, so the connection stays the same.
 */
#include "data/interchange/backup_repository.h"

#include "data/database/app_database.h"
#include "data/database/database_copy.h"
#include "data/database/schema.h"
#include "foundation/translated_texts.h"

#include <QFile>
#include <sqlite3.h>

QString BackupRepository::suggestedName(const QDateTime& at)
{
    return QStringLiteral("orvanti-backup-%1.sqlite").arg(at.toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
}

QFuture<QString> BackupRepository::backUp(const QString& target)
{
    return m_db.run([target](sql::Connection& c) {
        database_copy::writeCopy(c, target);
        return target;
    });
}

QFuture<void> BackupRepository::restore(const QString& backup, const QString& keepCurrentAs)
{
    return m_db.replaceContents([backup, keepCurrentAs](sql::Connection& c) {
        // Both steps come before the first page is replaced: if either throws, the current content
        // is untouched.
        database_copy::checkCopy(backup);
        database_copy::writeCopy(c, keepCurrentAs);
        sqlite3* source = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(backup).constData(), &source, SQLITE_OPEN_READONLY, nullptr) !=
            SQLITE_OK) {
            const QString message =
                source ? QString::fromUtf8(sqlite3_errmsg(source)) : QStringLiteral("out of memory");
            // SQLite can hand out a handle even when opening fails, so it is closed here too,
            // after the message was copied from it.
            sqlite3_close(source);
            throw DataError(InterchangeTexts::tr("Could not open %1: %2").arg(backup, message));
        }
        sqlite3_backup* copy = sqlite3_backup_init(c.handle(), "main", source, "main");
        // -1 copies all pages in one step, and success is then SQLITE_DONE, not SQLITE_OK. A
        // failed init leaves its error on the destination handle.
        int rc = copy ? sqlite3_backup_step(copy, -1) : sqlite3_errcode(c.handle());
        if (copy)
            sqlite3_backup_finish(copy);
        sqlite3_close(source);
        if (rc != SQLITE_DONE)
            throw sql::SqliteError(InterchangeTexts::tr("Could not restore %1: %2")
                                       .arg(backup, QString::fromUtf8(sqlite3_errstr(rc))),
                                   rc);
        // A backup from an older version is upgraded as the file would be at its next start.
        schema::createOrUpgrade(c);
        schema::ensureSecondaryIndexes(c);
    });
}
