/*
 * Builds a database of evenly spread tasks once per count and returns the kept file's path on
 * later calls. When there is no file yet, write fills a database in a temporary folder through the
 * repositories, waiting for each call in turn, then copies the result to the cache path. A failed
 * folder or copy throws, so ensure does not return the path of a file it could not make.
 */
#include "task_file.h"

#include "bench_async.h"
#include "data/database/app_database.h"
#include "data/models/source.h"
#include "data/repositories/space_item_repository.h"
#include "data/repositories/space_repository.h"
#include "data/repositories/task_item_repository.h"
#include "foundation/app_paths.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "foundation/sqlite.h"
#include "power_user_dataset.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <stdexcept>

namespace task_file {

namespace {

void write(const QString& path, int count)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        throw std::runtime_error("no temporary folder");
    const QString docs = dir.path() + QStringLiteral("/docs");
    QDir().mkpath(docs);
    FixedAppPaths paths(docs, dir.path());
    FakeClock clock(power_user::now());
    {
        AppDatabase db(openAppDatabaseConnection(paths));
        // A fixture, not the user's data: no waiting for the disk after each of its many small writes
        // (30,000 tasks would take half an hour); the file comes out the same.
        bench::waitFor(db.run([](sql::Connection& c) {
            c.exec(QStringLiteral("PRAGMA synchronous = OFF"));
            c.exec(QStringLiteral("PRAGMA journal_mode = MEMORY"));
            return 0;
        }));
        UuidGenerator ids;
        SpaceRepository spaces(db, ids, clock);
        TaskItemRepository tasks(db, ids, clock);
        SpaceItemRepository items(db, ids);
        constexpr int kSpaces = 30;
        // Integer division with a floor of one: a count of 100 gives 3 tasks per space, 90 in all,
        // and a count of 5 still gives one per space, 30 in all.
        const int perSpace = std::max(1, count / kSpaces);
        for (int s = 0; s < kSpaces; ++s) {
            NewSpace space;
            space.name = QStringLiteral("Space %1").arg(s + 1);
            space.code = QStringLiteral("T%1").arg(s + 1, 2, 10, QLatin1Char('0'));
            const Space created = bench::waitFor(spaces.create(space));
            for (int t = 0; t < perSpace; ++t) {
                // Counts on across the spaces, so the patterns below do not restart with each
                // space.
                const int n = s * perSpace + t;
                NewTask task;
                task.title = QStringLiteral("Task %1 of space %2").arg(t + 1).arg(s + 1);
                // Due days run from -30 to 29 around the fixed moment: n = 0 gives -30, n = 118
                // gives 29, and n = 120 starts again at -30.
                if (n % 2 == 0)
                    task.dueBy = QDateTime(power_user::now().date().addDays((n / 2) % 60 - 30), QTime(17, 0));
                if (n % 10 == 0)
                    task.priority = TaskPriority::high;
                task.sourceId = sourceId(created.sources.first());
                task.spaceId = created.id;
                const QString id = bench::waitFor(tasks.create(task));
                if (n % 10 == 0)
                    bench::waitFor(items.setFlagged(id, SpaceItemFlag::star));
            }
        }
    }
    // QFile::copy refuses to overwrite, so an old file has to go first. The block above has closed
    // the database by now.
    QFile::remove(path);
    if (!QFile::copy(docs + QStringLiteral("/orvanti.sqlite"), path))
        throw std::runtime_error("could not keep the task file");
}

} // namespace

QString ensure(const QString& cacheDir, int count)
{
    const QString path = QStringLiteral("%1/tasks_%2.sqlite").arg(cacheDir).arg(count);
    if (!QFile::exists(path))
        write(path, count);
    return path;
}

} // namespace task_file
