// Writes to a data file through the app's own repositories until it is killed, and checks a file
// after a kill. scripts/crash_test.sh drives it.
//
//   orvanti_crash_writer write <folder> <log>   bursts of writes; each write, once its future has
//                                               finished, is appended to <log> and fsync'd
//   orvanti_crash_writer check <folder> <log>   opens the file as the app does (upgrading it), then
//                                               checks integrity and that every logged write is there
//   orvanti_crash_writer old <folder> <rows>    writes a version-1 file with <rows> old list entries,
//                                               so that its upgrade takes a while
#include "data/database/app_database.h"
#include "data/database/schema.h"
#include "data/repositories/comment_repository.h"
#include "data/repositories/item_list_repository.h"
#include "data/repositories/space_repository.h"
#include "data/repositories/task_item_repository.h"
#include "data/repositories/tracker_repository.h"
#include "foundation/app_paths.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "foundation/sqlite.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFutureWatcher>
#include <QRandomGenerator>
#include <QSet>
#include <QTextStream>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Waits while an event loop runs on this thread, so work that is queued back here can still
// finish. An exception stored in the future is rethrown to the caller, up to main().
template <typename T> T await(QFuture<T> future)
{
    if (!future.isFinished()) {
        QEventLoop loop;
        QFutureWatcher<T> watcher;
        // Connected before setFuture(), because the watcher may report a finished future as soon
        // as it is set.
        QObject::connect(&watcher, &QFutureWatcher<T>::finished, &loop, &QEventLoop::quit);
        watcher.setFuture(future);
        // Asked again because the future may have finished meanwhile. If it finishes after this
        // test, the watcher's signal arrives as an event inside exec() and still ends the loop.
        if (!future.isFinished())
            loop.exec();
    }
    if constexpr (std::is_void_v<T>)
        future.waitForFinished();
    else
        return future.result();
}

// The side log: one line per completed write, on disk before the next write starts.
class SideLog {
public:
    // Append mode keeps the lines of earlier runs, so one log can cover several kills of the same
    // data file.
    explicit SideLog(const QString& path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_APPEND, 0644))
    {
        if (m_fd < 0)
            throw std::runtime_error("cannot open the side log");
    }
    ~SideLog() { ::close(m_fd); }
    // Returns only when the line is on disk. A short write counts as a failure, since half an id
    // could not be checked later.
    void record(const QString& line)
    {
        const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
        if (::write(m_fd, bytes.constData(), static_cast<size_t>(bytes.size())) != bytes.size() ||
            ::fsync(m_fd) != 0)
            throw std::runtime_error("cannot write the side log");
    }

private:
    int m_fd;
};

// Members are built in the order they are declared: paths before db, and db, ids and clock before
// the repositories that get them. They go in reverse order, so the repositories are destroyed
// before the connection. Keep that order when adding one.
struct Repositories {
    explicit Repositories(const QString& folder)
        : paths(folder, folder), db(openAppDatabaseConnection(paths)), spaces(db, ids, clock),
          tasks(db, ids, clock), lists(db, ids, clock), trackers(db, ids, clock), comments(db, ids, clock)
    {
    }
    FixedAppPaths paths;
    SystemClock clock;
    UuidGenerator ids;
    AppDatabase db;
    SpaceRepository spaces;
    TaskItemRepository tasks;
    ItemListRepository lists;
    TrackerRepository trackers;
    CommentRepository comments;
};

// Runs until the process is killed or an exception reaches main(). Each write is logged after it
// has finished, so a kill in between leaves a row without a log line, which check() does not mind;
// a logged row that is missing is what it reports.
int write(const QString& folder, const QString& logPath)
{
    Repositories r(folder);
    SideLog log(logPath);
    QList<Space> all = await(r.spaces.getAll());
    // A later run on the same folder goes on with the first space it finds, and likewise with the
    // tracker below, instead of creating new ones.
    if (all.isEmpty()) {
        all << await(r.spaces.create({.name = QStringLiteral("Crash"), .code = QStringLiteral("CRSH")}));
        log.record(QStringLiteral("space ") + all.first().id);
    }
    const Space space = all.first();
    const QString source = sourceId(space.sources.first());
    QString trackerId;
    if (auto found = await(r.trackers.findByName(space.id, QStringLiteral("CRSH-LOG"))))
        trackerId = found->id;
    else
        trackerId = await(
            r.trackers.create(space.id, QStringLiteral("CRSH-LOG"), std::nullopt, TrackerType::counter));
    auto* random = QRandomGenerator::global();
    for (int burst = 0;; ++burst) {
        const QString task = await(r.tasks.create(
            {.title = QStringLiteral("Task %1").arg(burst), .sourceId = source, .spaceId = space.id}));
        log.record(QStringLiteral("item ") + task);
        // The text is repeated 1 to 40 times, so the rows differ in size.
        const QString comment = await(r.comments.insert(
            task, QStringLiteral("Comment %1 ").arg(burst).repeated(1 + random->bounded(40))));
        log.record(QStringLiteral("comment ") + comment);
        const QString entry = await(r.trackers.logEntry(trackerId, IntValue{burst}));
        log.record(QStringLiteral("log ") + entry);

        const QString list = await(r.lists.create(
            {.title = QStringLiteral("List %1").arg(burst), .sourceId = source, .spaceId = space.id}));
        log.record(QStringLiteral("item ") + list);
        for (int i = 0; i < 3; ++i) {
            const QString listEntry = await(r.lists.addNewEntry(list, QStringLiteral("Entry %1").arg(i)));
            log.record(QStringLiteral("entry ") + listEntry);
            // Only the middle one of the three entries is checked; its "checked" line makes
            // check() test the column as well as the row.
            if (i == 1) {
                await(r.lists.setChecked(list, listEntry, true));
                log.record(QStringLiteral("checked ") + listEntry);
            }
        }

        // A subtree, then its deletion: the task first, then its descendants, without a transaction.
        QStringList subtree;
        std::optional<QString> parent;
        // Each task becomes the parent of the next, which gives a chain of three; the first has no
        // parent.
        for (int depth = 0; depth < 3; ++depth) {
            const QString id = await(r.tasks.create({.title = QStringLiteral("Doomed %1").arg(depth),
                                                     .parentId = parent,
                                                     .sourceId = source,
                                                     .spaceId = space.id}));
            log.record(QStringLiteral("item ") + id);
            subtree << id;
            parent = id;
        }
        // Logged before the removal starts. After a kill half-way some of the three may be gone,
        // and this line tells check() to accept either state until "deleted" follows.
        log.record(QStringLiteral("deleting ") + subtree.join(QLatin1Char(' ')));
        await(r.tasks.remove(subtree.first()));
        log.record(QStringLiteral("deleted ") + subtree.join(QLatin1Char(' ')));
    }
}

// A count(*) query gives exactly one row, even when nothing matches, so one step is enough.
std::int64_t countWhere(sql::Connection& c, const QString& sql, const QString& id)
{
    auto s = c.prepare(sql);
    s.bindAll(id);
    s.step();
    return s.int64(0);
}

int check(const QString& folder, const QString& logPath)
{
    QStringList lines;
    if (QFile file(logPath); file.open(QIODevice::ReadOnly)) {
        QTextStream in(&file);
        while (!in.atEnd())
            lines << in.readLine();
    }
    Repositories r(folder);
    const QStringList failures = await(r.db.run([lines](sql::Connection& c) {
        QStringList out;
        QStringList integrity;
        // A sound file answers with the single row "ok", a damaged one with a row per problem, so
        // the whole list is compared.
        auto s = c.prepare(QStringLiteral("PRAGMA integrity_check"));
        while (s.step())
            integrity << s.text(0);
        if (integrity != QStringList{QStringLiteral("ok")})
            out << QStringLiteral("integrity_check: ") + integrity.join(QStringLiteral("; "));
        if (c.queryInt(QStringLiteral("PRAGMA user_version")) != schema::currentVersion)
            out << QStringLiteral("user_version is not %1").arg(schema::currentVersion);
        if (c.prepare(QStringLiteral("PRAGMA foreign_key_check")).step())
            out << QStringLiteral("foreign_key_check found rows");
        // Ids whose deletion had started: until it is logged as done they may be there or not.
        QSet<QString> uncertain;
        QSet<QString> gone;
        // A first pass, because an item's line stands in the log before the lines about its
        // deletion. Judging it in the same pass would still expect a row that was removed later.
        for (const QString& line : lines) {
            const QStringList parts = line.split(QLatin1Char(' '));
            if (parts.value(0) == QLatin1String("deleting"))
                for (const QString& id : parts.mid(1))
                    uncertain.insert(id);
            if (parts.value(0) == QLatin1String("deleted"))
                for (const QString& id : parts.mid(1))
                    gone.insert(id);
        }
        for (const QString& line : lines) {
            const QStringList parts = line.split(QLatin1Char(' '));
            const QString kind = parts.value(0);
            const QString id = parts.value(1);
            auto expect = [&](const QString& sql, std::int64_t wanted) {
                if (countWhere(c, sql, id) != wanted)
                    out << QStringLiteral("missing: ") + line;
            };
            if (kind == QLatin1String("space")) {
                expect(QStringLiteral("SELECT count(*) FROM spaces WHERE id = ?"), 1);
                // The writer adds no source itself, so the one that came with the space must be
                // the only one.
                expect(QStringLiteral("SELECT count(*) FROM sources WHERE space_id = ?"), 1);
            } else if (kind == QLatin1String("item")) {
                // Finished deletions are tested first, since their ids are in the other set too:
                // "deleting" is logged before "deleted". An id found only in that other set is not
                // checked at all.
                if (gone.contains(id))
                    expect(QStringLiteral("SELECT count(*) FROM space_items WHERE id = ?"), 0);
                else if (!uncertain.contains(id))
                    expect(QStringLiteral("SELECT count(*) FROM space_items WHERE id = ?"), 1);
            } else if (kind == QLatin1String("comment")) {
                expect(QStringLiteral("SELECT count(*) FROM comments WHERE id = ?"), 1);
            } else if (kind == QLatin1String("log")) {
                expect(QStringLiteral("SELECT count(*) FROM tracker_entries WHERE id = ?"), 1);
            } else if (kind == QLatin1String("entry")) {
                expect(QStringLiteral("SELECT count(*) FROM list_entries WHERE id = ?"), 1);
            } else if (kind == QLatin1String("checked")) {
                expect(QStringLiteral("SELECT count(*) FROM list_entries WHERE id = ? AND checked = 1"), 1);
            } else if (kind != QLatin1String("deleting") && kind != QLatin1String("deleted") &&
                       !kind.isEmpty()) {
                out << QStringLiteral("unknown log line: ") + line;
            }
        }
        return out;
    }));
    // The screens' reads work on the file as it is now.
    for (const Space& space : await(r.spaces.getAll()))
        for (const auto& source : space.sources) {
            (void)await(r.tasks.getRootTasksForSource(sourceId(source)));
            (void)await(r.lists.getListsForSource(sourceId(source)));
        }
    for (const QString& failure : failures)
        std::fprintf(stderr, "%s\n", failure.toUtf8().constData());
    // The number counts log lines, deletion marks included.
    std::printf("checked %lld logged writes: %s\n", static_cast<long long>(lines.size()),
                failures.isEmpty() ? "all present" : "FAILED");
    return failures.isEmpty() ? 0 : 1;
}

// Builds the file through a plain connection instead of openAppDatabaseConnection(), so no upgrade
// runs here and the next check() has to do it.
int writeOldFile(const QString& folder, int rows)
{
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("orvanti.sqlite"));
    QFile::remove(path);
    sql::Connection c(path);
    const QStringList& create = schema::createStatements();
    sql::Transaction tx(c);
    // Picked by position, so these indexes must follow any change in the order of
    // createStatements(). The tables written out below keep their old columns whatever the schema
    // does.
    c.exec(create[0]); // spaces
    c.exec(create[1]); // contexts
    c.exec(create[2]); // space_contexts
    c.exec(create[3]); // sources
    c.exec(QStringLiteral(
        "CREATE TABLE space_items (id TEXT NOT NULL, source_id TEXT NOT NULL REFERENCES sources (id) ON "
        "DELETE "
        "CASCADE, item_type TEXT NOT NULL, parent_id TEXT NULL REFERENCES space_items (id) ON DELETE "
        "CASCADE, "
        "code_id TEXT NOT NULL, title TEXT NOT NULL, description TEXT NULL, priority INTEGER NULL, "
        "context_id "
        "TEXT NULL, due_by INTEGER NULL, scheduled_at INTEGER NULL, status TEXT NOT NULL, details TEXT NULL, "
        "created_at INTEGER NOT NULL, updated_at INTEGER NOT NULL, PRIMARY KEY (id))"));
    c.exec(create[6]); // trackers
    c.exec(create[7]); // tracker_entries
    c.exec(QStringLiteral("CREATE TABLE list_entries (id TEXT PRIMARY KEY, list_item_id TEXT, title TEXT)"));
    c.exec(QStringLiteral("CREATE TABLE list_entry_links (id TEXT PRIMARY KEY, entry_id TEXT)"));
    // The list id is the fixed text 'old'; the table declares no reference, so no such list has to
    // exist.
    auto entry = c.prepare(QStringLiteral("INSERT INTO list_entries VALUES (?, 'old', ?)"));
    auto link = c.prepare(QStringLiteral("INSERT INTO list_entry_links VALUES (?, ?)"));
    for (int i = 0; i < rows; ++i) {
        const QString id = QStringLiteral("old-entry-%1").arg(i);
        // A statement that has been run must be reset before it can take new values.
        entry.reset();
        entry.bindAll(id, QStringLiteral("An entry of an old list, number %1").arg(i)).run();
        link.reset();
        link.bindAll(QStringLiteral("link-%1").arg(i), id).run();
    }
    // Set inside the transaction, so the tables, the rows and the version number appear together
    // or not at all.
    c.exec(QStringLiteral("PRAGMA user_version = 1"));
    tx.commit();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The event loops in await() need an application object.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program name counts, so each mode takes exactly two values of its own. Exit codes are 0
    // for success, 1 for a failed check or an exception, and 2 for wrong use.
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: %s write|check <folder> <log> | old <folder> <rows>\n", argv[0]);
        return 2;
    }
    try {
        if (args[1] == QLatin1String("write"))
            return write(args[2], args[3]);
        if (args[1] == QLatin1String("check"))
            return check(args[2], args[3]);
        if (args[1] == QLatin1String("old"))
            return writeOldFile(args[2], args[3].toInt());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(args[1]), e.what());
        return 1;
    }
    return 2;
}
