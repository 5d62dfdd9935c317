#pragma once

#include <QString>

// Creates `path` as an empty file readable and writable by the user only (0600), whatever the
// process's umask. A file that already exists is left as it is, mode included. Throws DataError
// when the file cannot be created.
void createPrivateFileIfMissing(const QString& path);
