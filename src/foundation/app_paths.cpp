/*
 * Asks Qt for the user's writable documents location and the system's temporary directory.
 */
#include "foundation/app_paths.h"

#include <QDir>
#include <QStandardPaths>

QString StandardAppPaths::documentsDir() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString StandardAppPaths::tempDir() const
{
    return QDir::tempPath();
}
