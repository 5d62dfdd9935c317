#pragma once

#include "data/database/app_database.h"
#include "foundation/app_paths.h"

#include <QTemporaryDir>
#include <memory>

// A real database file in a fresh temporary folder.
struct TempDatabase {
    QTemporaryDir dir;
    FixedAppPaths paths{dir.path() + QStringLiteral("/docs"), dir.path()};
    std::unique_ptr<AppDatabase> db = std::make_unique<AppDatabase>(openAppDatabaseConnection(paths));

    [[nodiscard]] QString filePath() const { return db->filePath(); }
};
