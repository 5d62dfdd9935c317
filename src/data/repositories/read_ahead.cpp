/*
 * Fills a per-thread store with query results in one worker job, then hands each of them out at
 * most once. start clears the store, reads source by source, runs the tracker preload and last
 * stamps the file state and the age; take compares both stamps before it looks anything up. Since
 * start and take work in jobs on the same worker, the store needs no lock.
 */
#include "data/repositories/read_ahead.h"

#include "data/database/app_database.h"
#include "data/repositories/item_list_repository.h"
#include "data/repositories/space_item_repository.h"
#include "data/repositories/task_item_repository.h"
#include "data/repositories/tracker_read_cache.h"
#include "foundation/log_categories.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QHash>
#include <map>
#include <sqlite3.h>
#include <utility>

namespace read_ahead {

namespace {

// An answer exactly 60,000 ms old is still given; at 60,001 it is not. No timer runs: the age is
// tested when an ask comes.
constexpr qint64 kKeptMs = 60'000;

// The file's state when the answers were read: this connection's changes and other connections' commits.
struct FileState {
    sqlite3_int64 changes = 0;
    std::int64_t dataVersion = 0;
    friend bool operator==(const FileState&, const FileState&) = default;
};

FileState fileState(sql::Connection& c)
{
    // data_version changes when another connection commits but not for this connection's own
    // writes, and the total change count covers only this connection, so the two are needed
    // together.
    auto version = c.reuse(QStringLiteral("PRAGMA data_version"));
    const std::int64_t dataVersion = version->step() ? version->int64(0) : 0;
    return {sqlite3_total_changes64(c.handle()), dataVersion};
}

// Lives on the worker thread of each database; only its jobs touch it.
struct Kept {
    std::map<std::pair<Kind, QString>, std::any> answers;
    FileState state;
    QElapsedTimer age;
};

thread_local Kept kept;

} // namespace

void keep(Kind kind, const QString& key, std::any answer)
{
    kept.answers[{kind, key}] = std::move(answer);
}

void start(AppDatabase& db, std::int64_t trackersSinceMs)
{
    (void)db.run([trackersSinceMs](sql::Connection& c) {
        kept.answers.clear();
        try {
            auto sources = c.prepare(QStringLiteral("SELECT id FROM sources ORDER BY rowid"));
            QStringList ids;
            while (sources.step())
                ids << sources.text(0);
            for (const QString& id : ids) {
                kept.answers[{Kind::rootTasks, id}] = TaskItemRepository::readRootTasks(c, id);
                kept.answers[{Kind::lists, id}] = ItemListRepository::readLists(c, id);
                kept.answers[{Kind::topLevelGoals, id}] = SpaceItemRepository::readTopLevelGoals(c, id);
            }
            TrackerReadCache::readPreloadAhead(c, trackersSinceMs);
            kept.state = fileState(c);
            kept.age.start();
        } catch (const std::exception& e) {
            // The asks themselves read again and meet the same problem where it can be reported.
            qCDebug(lcData) << "Reading ahead stopped:" << e.what();
            kept.answers.clear();
        }
    });
}

namespace detail {

std::optional<std::any> take(sql::Connection& c, Kind kind, const QString& sourceId)
{
    // This test comes first: with nothing kept, the age timer may never have been started, and the
    // file state need not be queried.
    if (kept.answers.empty())
        return std::nullopt;
    if (kept.age.elapsed() > kKeptMs || fileState(c) != kept.state) {
        qCDebug(lcData) << "Answers read ahead dropped unasked:" << kept.answers.size();
        kept.answers.clear();
        return std::nullopt;
    }
    const auto found = kept.answers.find({kind, sourceId});
    if (found == kept.answers.end())
        return std::nullopt;
    // Moved out before the erase, which destroys the element `found` points to.
    std::any answer = std::move(found->second);
    kept.answers.erase(found);
    if (kept.answers.empty())
        qCDebug(lcData) << "Every answer read ahead was taken after" << kept.age.elapsed() << "ms";
    return answer;
}

} // namespace detail

} // namespace read_ahead
