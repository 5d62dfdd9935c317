#pragma once

#include "data/interchange/export_writer.h"
#include "data/interchange/import_source.h"
#include "data/interchange/interchange_repository.h"
#include "data/repositories/comment_repository.h"
#include "data/repositories/item_list_repository.h"
#include "data/repositories/space_repository.h"
#include "data/repositories/task_item_repository.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "support/async.h"
#include "support/temp_db.h"

#include <QCryptographicHash>
#include <QFile>
#include <gtest/gtest.h>

// One database file with the repositories an import or export test needs; real UUIDs, as the app makes
// them, so items keep their ids when they travel.
struct InterchangeFile {
    TempDatabase t;
    FakeClock clock{QDateTime(QDate(2026, 3, 5), QTime(10, 0))};
    UuidGenerator ids;
    SpaceRepository spaces{*t.db, ids, clock};
    TaskItemRepository tasks{*t.db, ids, clock};
    ItemListRepository lists{*t.db, ids, clock};
    CommentRepository comments{*t.db, ids, clock};
    InterchangeRepository interchange{*t.db, ids, clock};

    std::int64_t count(const QString& sql)
    {
        return waitFor(t.db->run([sql](sql::Connection& c) { return c.queryInt(sql); }));
    }

    QList<ExportedSpace> exported(const std::optional<QString>& code = std::nullopt)
    {
        return waitFor(interchange.readSpaces(code));
    }

    // Reads the files and imports them in one step, as the app and the command line do.
    ImportSummary import(const QStringList& files, const std::optional<QString>& spaceCode = std::nullopt)
    {
        return waitFor(interchange.apply(import_source::readFiles(files), spaceCode));
    }

    // The file's bytes as they are on disk, hashed.
    QByteArray sha256() const
    {
        QFile file(t.filePath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
    }
};

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
