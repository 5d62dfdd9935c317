/*
 * Writes a copy of an open database to a file that only its owner can read, and keeps it only if
 * it passes a check. writeCopy() reserves the target, lets SQLite fill it and has checkCopy()
 * reopen it read-only; a failure after the reservation removes it. keepBeforeUpgrade() uses this
 * to leave one copy per old schema version beside the database.
 */
#include "data/database/database_copy.h"

#include "foundation/log_categories.h"
#include "foundation/sqlite.h"

#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace database_copy {

namespace {

// Creates `path` empty with mode 0600; an existing empty file is taken as it is (and narrowed to 0600).
void createPrivateFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    // Without O_TRUNC an existing file keeps its content, and the size check below then refuses it
    // as a target.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        throw DataError(
            QStringLiteral("Could not create %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno))));
    struct stat info {};
    const bool empty = ::fstat(fd, &info) == 0 && info.st_size == 0;
    // The umask may have narrowed the mode further, never widened it; fchmod sets it exactly.
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    ::close(fd);
    if (!empty)
        throw DataError(QStringLiteral("%1 exists already").arg(path));
}

} // namespace

void createPrivateFileIfMissing(const QString& file)
{
    const QByteArray native = QFile::encodeName(file);
    // O_EXCL makes the check and the creation one step, so a file already there keeps its content
    // and mode.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return; // there already, or not creatable: the writer reports the latter
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    ::close(fd);
}

void restrictToOwner(const QString& file)
{
    ::chmod(QFile::encodeName(file).constData(), S_IRUSR | S_IWUSR);
}

void checkCopy(const QString& file)
{
    if (!QFileInfo::exists(file))
        throw DataError(QStringLiteral("%1 does not exist").arg(file));
    sqlite3* db = nullptr;
    const QByteArray uri = QFile::encodeName(file);
    int rc = sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    QString problem;
    if (rc == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
        QStringList answers;
        while (rc == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            answers << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        // An intact file answers with the single row "ok"; otherwise the rows name problems, and x
        // and y become "x; y". No row at all means the check itself could not run, so SQLite's
        // error text is taken, before finalizing the statement.
        if (rc != SQLITE_OK || answers != QStringList{QStringLiteral("ok")})
            problem = answers.isEmpty() ? QString::fromUtf8(sqlite3_errmsg(db))
                                        : answers.join(QStringLiteral("; "));
        sqlite3_finalize(stmt);
        if (problem.isEmpty()) {
            stmt = nullptr;
            sqlite3_prepare_v2(
                db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'space_items'", -1,
                &stmt, nullptr);
            if (!stmt || sqlite3_step(stmt) != SQLITE_ROW || sqlite3_column_int(stmt, 0) != 1)
                problem = QStringLiteral("it holds no Orvanti data");
            sqlite3_finalize(stmt);
        }
    } else {
        problem = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
    }
    // A failed open can still leave a handle to release; closing a null one does nothing.
    sqlite3_close(db);
    if (!problem.isEmpty())
        throw DataError(QStringLiteral("%1 is not an intact Orvanti database: %2").arg(file, problem));
}

void writeCopy(sql::Connection& connection, const QString& target)
{
    // Stands outside the try, so a target refused for already holding data is not deleted by the
    // handler.
    createPrivateFile(target);
    try {
        // VACUUM fails inside an open transaction, so the connection must have none here.
        connection.prepare(QStringLiteral("VACUUM INTO ?")).bindAll(target).run();
        restrictToOwner(target);
        checkCopy(target);
    } catch (...) {
        QFile::remove(target);
        throw;
    }
}

QString upgradeCopyPath(const QString& databaseFile, int fromVersion)
{
    // For notes.sqlite and version 3 this gives notes.sqlite.v3.bak.
    return QStringLiteral("%1.v%2.bak").arg(databaseFile).arg(fromVersion);
}

void keepBeforeUpgrade(sql::Connection& connection, int fromVersion)
{
    const char* name = sqlite3_db_filename(connection.handle(), "main");
    if (!name || !*name)
        return; // an in-memory database has no file to keep
    const QString target = upgradeCopyPath(QFile::decodeName(name), fromVersion);
    // A missing file has size 0 too, so it and an empty leftover both get a fresh copy; a filled
    // one stays, and a repeated upgrade from the same version does not overwrite it.
    if (QFileInfo(target).size() > 0) {
        qCInfo(lcData).noquote() << "A copy from before the upgrade is kept already:" << target;
        return;
    }
    writeCopy(connection, target);
    qCInfo(lcData).noquote() << "Kept a copy of the file before upgrading it:" << target;
}

} // namespace database_copy
