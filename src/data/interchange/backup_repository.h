#pragma once

#include <QDateTime>
#include <QFuture>
#include <QString>

class AppDatabase;

// Backups of the database file while the app works on it, and restoring one.
class BackupRepository {
public:
    explicit BackupRepository(AppDatabase& db) : m_db(db) {}

    // "orvanti-backup-2026-12-18-0215.sqlite": a name that sorts by time.
    [[nodiscard]] static QString suggestedName(const QDateTime& at);

    // Writes a consistent copy to `target` (mode 0600) and checks it with PRAGMA integrity_check before it
    // reports success; gives the path. Fails when `target` exists and is not empty.
    [[nodiscard]] QFuture<QString> backUp(const QString& target);
    // Checks `backup` the same way, keeps the current content as `keepCurrentAs`, then replaces the
    // file's content with the backup's (upgrading it when it is older) and announces every table.
    // A backup that fails its check changes nothing.
    [[nodiscard]] QFuture<void> restore(const QString& backup, const QString& keepCurrentAs);

private:
    AppDatabase& m_db;
};
