#pragma once

#include <QString>

namespace sql {
class Connection;
}

// Copies of the database file: backups, the copy kept before an upgrade, and the checks a copy must pass.
namespace database_copy {

// Writes a consistent copy of the open database to `target` (VACUUM INTO, so it may run while the app
// works on the file) and checks it with PRAGMA integrity_check. The copy is created with mode 0600 whatever
// the umask. Fails when `target` exists and is not empty, and removes a copy that fails its check.
void writeCopy(sql::Connection& connection, const QString& target);

// Opens `file` read-only and checks that it is an intact database of ours (integrity_check says "ok" and it
// holds the items table). Throws DataError with what was wrong.
void checkCopy(const QString& file);

// The copy kept beside a file before it is upgraded from `fromVersion`: "orvanti.sqlite.v{N}.bak".
[[nodiscard]] QString upgradeCopyPath(const QString& databaseFile, int fromVersion);

// Before an upgrade: keeps a copy of the file as it is beside it, unless one for that version is there
// already (an upgrade that was interrupted before). Throws when the copy cannot be written, so the upgrade
// does not start.
void keepBeforeUpgrade(sql::Connection& connection, int fromVersion);

// Makes `file` readable and writable by its owner alone (0600).
void restrictToOwner(const QString& file);

// Creates `file` empty with mode 0600 whatever the umask, unless it exists (then nothing changes): a
// writer that replaces it afterwards (QSaveFile) keeps the mode of the file it replaces.
void createPrivateFileIfMissing(const QString& file);

} // namespace database_copy
