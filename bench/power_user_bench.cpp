// The app's hot paths over the power-user dataset, each next to the raw SQL reads it needs (the floor),
// timed in the same run. The dataset is generated once into the build folder and copied fresh for every run.
//
//   build-bench/bench/power_user_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// Raw floors read the same rows with the same statements through a plain SQLite connection on this thread:
// prepared once, bound, stepped, every column touched; no records, no futures, no worker thread.

#include "bench_async.h"
#include "data/database/app_database.h"
#include "data/repositories/item_list_repository.h"
#include "data/repositories/space_item_repository.h"
#include "data/repositories/space_repository.h"
#include "data/repositories/task_item_repository.h"
#include "data/repositories/tracker_queries.h"
#include "data/repositories/tracker_repository.h"
#include "domain/goals/compound_goal_operations.h"
#include "domain/goals/goal_period.h"
#include "domain/graphs/chart_data.h"
#include "domain/graphs/graph_buckets.h"
#include "domain/graphs/per_bucket.h"
#include "domain/graphs/prorated_target.h"
#include "domain/item/space_item_score.h"
#include "domain/providers/item_providers.h"
#include "domain/providers/repository_providers.h"
#include "domain/providers/space_item_lists.h"
#include "domain/providers/space_providers.h"
#include "domain/providers/tracker_providers.h"
#include "domain/reminders/reminder_occurrences.h"
#include "domain/reminders/reminder_planner.h"
#include "domain/trackers/tracker_names.h"
#include "domain/trackers/tracker_registry.h"
#include "foundation/app_paths.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "foundation/local_time_zone.h"
#include "foundation/preferences.h"
#include "foundation/sqlite.h"
#include "power_user_dataset.h"
#include "task_file.h"
#include "state/container.h"
#include "state/seams.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using Millis = std::int64_t;
const HomeSelection kAllOfMe{AllOfMeSelected{}};

// ---- The dataset, copied into a folder of this run -------------------------------------------------------

class Files {
public:
    Files()
    {
        if (!m_dir.isValid())
            throw std::runtime_error("no temporary folder");
        const QString source = power_user::ensureDataset(QStringLiteral(ORVANTI_BENCH_CACHE_DIR));
        QDir().mkpath(docsDir());
        if (!QFile::copy(source, dbPath()))
            throw std::runtime_error("could not copy the dataset");
        // The first open of a file written before the secondary indexes existed builds them; that happens
        // once per file, so it is timed here and kept out of the benchmarks.
        QElapsedTimer timer;
        timer.start();
        {
            FixedAppPaths paths(docsDir(), tempDir());
            AppDatabase db(openAppDatabaseConnection(paths));
            bench::waitFor(
                db.run([](sql::Connection& c) { return c.queryInt(QStringLiteral("PRAGMA user_version")); }));
        }
        std::fprintf(stderr, "first open of the copied dataset: %lld ms\n",
                     static_cast<long long>(timer.elapsed()));
    }
    [[nodiscard]] QString docsDir() const { return m_dir.path() + QStringLiteral("/docs"); }
    [[nodiscard]] QString tempDir() const { return m_dir.path(); }
    [[nodiscard]] QString dbPath() const { return docsDir() + QStringLiteral("/orvanti.sqlite"); }

private:
    QTemporaryDir m_dir;
};

Files& files()
{
    static Files f;
    return f;
}

std::shared_ptr<FakeClock> benchClock()
{
    static auto clock = std::make_shared<FakeClock>(power_user::now());
    return clock;
}

// ORVANTI_BENCH_WITHOUT_INDEXES=1 measures the state before the secondary indexes: benchmarks that keep one
// database open drop them again right after the open that made them (the app adds them at every open).
bool withoutIndexes()
{
    static const bool without = qEnvironmentVariableIntValue("ORVANTI_BENCH_WITHOUT_INDEXES") == 1;
    return without;
}

void dropSecondaryIndexesIfAsked(AppDatabase& db)
{
    if (!withoutIndexes())
        return;
    bench::waitFor(db.run([](sql::Connection& c) {
        QStringList names;
        {
            auto s = c.prepare(
                QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"));
            while (s.step())
                names << s.text(0);
        }
        for (const QString& name : names)
            c.exec(QStringLiteral("DROP INDEX \"%1\"").arg(name));
    }));
}

// A container as the app builds it, over the run's copy of the dataset and the pinned clock.
std::unique_ptr<state::Container> makeContainer()
{
    auto c = std::make_unique<state::Container>();
    c->overrideWith(state::clockProvider, std::shared_ptr<Clock>(benchClock()));
    c->overrideWith(state::idGeneratorProvider,
                    std::shared_ptr<IdGenerator>(std::make_shared<UuidGenerator>()));
    c->overrideWith(state::preferencesProvider,
                    std::shared_ptr<Preferences>(std::make_shared<MemoryPreferences>()));
    c->overrideWith(state::appPathsProvider, std::shared_ptr<AppPaths>(std::make_shared<FixedAppPaths>(
                                                 files().docsDir(), files().tempDir())));
    return c;
}

template <typename V> bool settledData(const V& v)
{
    return v.hasData() && !v.isRefreshing();
}

// True once `list` and then the spaces and every per-source list of the given spaces have settled (the list
// is computed again as each per-source list arrives). The list is checked first: this runs at every turn
// of the event loop, and the rest is only worth reading once the list itself has settled.
template <typename P>
bool listSettled(state::Container& c, const P& list, const std::optional<QString>& onlySpace)
{
    if (!settledData(c.read(list)))
        return false;
    const auto spaces = c.read(activeSpaces);
    if (!settledData(spaces))
        return false;
    for (const Space& space : *spaces.value()) {
        if (onlySpace && space.id != *onlySpace)
            continue;
        for (const Source& source : space.sources) {
            const QString id = sourceId(source);
            if (!settledData(c.read(tasksForSourceProvider(id))) ||
                !settledData(c.read(itemListsForSourceProvider(id))) ||
                !settledData(c.read(goalItemsForSourceProvider(id))))
                return false;
        }
    }
    return settledData(c.read(list));
}

QList<SpaceItem> settleHome(state::Container& c)
{
    const auto home = spaceItemsForHomeScreen(kAllOfMe);
    bench::spinUntil([&] { return listSettled(c, home, std::nullopt); });
    return *c.read(home).value();
}

QList<SpaceItem> settleSpace(state::Container& c, const QString& spaceId)
{
    const auto list = spaceItemsForSpace(SpaceSelected{spaceId});
    bench::spinUntil([&] { return listSettled(c, list, spaceId); });
    return *c.read(list).value();
}

// ---- Raw reads
// ----------------------------------------------------------------------------------------------

class Raw {
public:
    explicit Raw(const QString& path)
    {
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            throw std::runtime_error("raw open failed");
    }
    ~Raw()
    {
        for (auto& [sql, stmt] : m_statements)
            sqlite3_finalize(stmt);
        sqlite3_close(m_db);
    }
    Raw(const Raw&) = delete;
    Raw& operator=(const Raw&) = delete;

    // Runs `sql` with the parameters and touches every column of every row; gives the number of rows.
    template <typename... Args> int rows(const char* sql, const Args&... args)
    {
        sqlite3_stmt* s = statement(sql);
        int i = 1;
        (bindOne(s, i++, args), ...);
        int n = 0;
        while (sqlite3_step(s) == SQLITE_ROW) {
            ++n;
            for (int col = 0, cols = sqlite3_column_count(s); col < cols; ++col) {
                switch (sqlite3_column_type(s, col)) {
                case SQLITE_INTEGER:
                    m_sink += sqlite3_column_int64(s, col);
                    break;
                case SQLITE_FLOAT:
                    m_sink += static_cast<std::int64_t>(sqlite3_column_double(s, col));
                    break;
                case SQLITE_TEXT:
                    m_sink += reinterpret_cast<const char*>(sqlite3_column_text(s, col))[0];
                    m_sink += sqlite3_column_bytes(s, col);
                    break;
                default:
                    break;
                }
            }
        }
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return n;
    }

    // The first column of the first row as text.
    template <typename... Args> QString text(const char* sql, const Args&... args)
    {
        sqlite3_stmt* s = statement(sql);
        int i = 1;
        (bindOne(s, i++, args), ...);
        QString out;
        if (sqlite3_step(s) == SQLITE_ROW)
            out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return out;
    }

    // The first `columns` columns of every row as text.
    QList<QStringList> texts(const char* sql, int columns)
    {
        sqlite3_stmt* s = statement(sql);
        QList<QStringList> out;
        while (sqlite3_step(s) == SQLITE_ROW) {
            QStringList row;
            for (int col = 0; col < columns; ++col)
                row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, col)));
            out << row;
        }
        sqlite3_reset(s);
        return out;
    }

    // The first column of every row as text.
    QStringList column(const char* sql)
    {
        sqlite3_stmt* s = statement(sql);
        QStringList out;
        while (sqlite3_step(s) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        sqlite3_reset(s);
        return out;
    }

    [[nodiscard]] std::int64_t sink() const { return m_sink; }

    // One read transaction around a benchmark's reads, as the app reads a round of them: the file is locked
    // and checked for changes once rather than at every statement.
    class Read {
    public:
        explicit Read(Raw& raw) : m_raw(raw) { m_raw.exec("BEGIN"); }
        ~Read() { m_raw.exec("COMMIT"); }
        Read(const Read&) = delete;
        Read& operator=(const Read&) = delete;

    private:
        Raw& m_raw;
    };

private:
    void exec(const char* sql)
    {
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("raw exec failed: ") + sqlite3_errmsg(m_db));
    }
    sqlite3_stmt* statement(const char* sql)
    {
        auto it = m_statements.find(sql);
        if (it != m_statements.end())
            return it->second;
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &s, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("raw prepare failed: ") + sqlite3_errmsg(m_db));
        m_statements.emplace(sql, s);
        return s;
    }
    static void bindOne(sqlite3_stmt* s, int i, const QString& v)
    {
        const QByteArray utf8 = v.toUtf8();
        sqlite3_bind_text(s, i, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    }
    static void bindOne(sqlite3_stmt* s, int i, Millis v) { sqlite3_bind_int64(s, i, v); }

    sqlite3* m_db = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> m_statements;
    std::int64_t m_sink = 0;
};

constexpr const char* kItemColumns =
    "id, source_id, item_type, parent_id, code_id, title, description, priority, context_id, due_by, "
    "scheduled_at, status, flagged, details, created_at, updated_at";
const std::string kRowsOfType = std::string("SELECT ") + kItemColumns +
                                " FROM space_items WHERE source_id = ? AND item_type = ? ORDER BY rowid";
const std::string kTopLevelRowsOfSource =
    std::string("SELECT ") + kItemColumns +
    " FROM space_items WHERE source_id = ? AND parent_id IS NULL ORDER BY rowid";
// The tracker reads run the repository's own statement text.
std::string trackerSql(const QString& text)
{
    return text.toStdString();
}
const std::string kEntriesAll = trackerSql(tracker_queries::sql_text::entries(false, false));
const std::string kEntriesFrom = trackerSql(tracker_queries::sql_text::entries(true, false));
const std::string kNewestEntry = trackerSql(tracker_queries::sql_text::newestEntry());
const std::string kNewestReadingBefore = trackerSql(tracker_queries::sql_text::newestReading(true));
const std::string kTotals = trackerSql(tracker_queries::sql_text::totals(true, true));
const std::string kEntriesOfAllSince = trackerSql(tracker_queries::sql_text::entriesOfAllSince());
const std::string kAllTrackers = trackerSql(tracker_queries::sql_text::allTrackers());
constexpr const char* kCompoundIds = "SELECT id FROM space_items WHERE item_type = ?";
const std::string kChildRows =
    std::string("SELECT ") + kItemColumns +
    " FROM space_items WHERE parent_id = ? AND source_id = ? AND item_type = ? ORDER BY rowid";
const std::string kSubGoalsOfAll = [] {
    QString columns = QString::fromLatin1(kItemColumns);
    columns.replace(QStringLiteral(", "), QStringLiteral(", c."));
    return "SELECT c." + columns.toStdString() +
           " FROM space_items c JOIN space_items p ON p.id = c.parent_id WHERE c.item_type = ? AND "
           "p.item_type = "
           "? AND c.source_id = p.source_id ORDER BY c.rowid";
}();

Millis ms(const QDateTime& t)
{
    return t.toMSecsSinceEpoch();
}

// The spaces with their sources and memberships, as the space list reads them.
void rawSpaces(Raw& raw)
{
    raw.rows(
        "SELECT id, name, icon, color, code, item_sequence, task_list_view, tasks_enabled, goals_enabled, "
        "allow_subtasks, max_task_depth, item_lists_enabled, created_at, updated_at FROM spaces ORDER BY "
        "rowid");
    for (const QString& space : raw.column("SELECT id FROM spaces ORDER BY rowid")) {
        raw.rows("SELECT id FROM sources WHERE space_id = ? ORDER BY rowid", space);
        raw.rows("SELECT context_id FROM space_contexts WHERE space_id = ? ORDER BY rowid", space);
    }
}

// The three per-source lists: root tasks (all task rows), lists with their entries, and the top-level rows
// (whose goals are kept).
void rawSourceItems(Raw& raw, const QString& sourceId)
{
    raw.rows(kRowsOfType.c_str(), sourceId, QStringLiteral("task"));
    raw.rows(kRowsOfType.c_str(), sourceId, QStringLiteral("itemList"));
    raw.rows(
        "SELECT e.id, e.list_item_id, e.title, e.notes, e.checked, e.sort_order, e.created_at, e.updated_at "
        "FROM list_entries e JOIN space_items i ON i.id = e.list_item_id "
        "WHERE i.source_id = ? AND i.item_type = ? ORDER BY e.sort_order, e.rowid",
        sourceId, QStringLiteral("itemList"));
    raw.rows(kTopLevelRowsOfSource.c_str(), sourceId);
}

// The reads that scoring one item needs beyond the preload: for goals with a target, the totals of the
// current period (position goals: the readings around it).
struct ScoreReads {
    QString spaceId;
    QString sourceId;
    QString itemId;
    QString trackerName;
    enum class Window { none, period, untilEnd } window = Window::none;
    PeriodBoundaries bounds;
    bool compound = false;
    QList<std::pair<QString, ScoreReads>> children; // sub-goal tracker reads of a compound goal
};

QDateTime sinceYesterday()
{
    return power_user::now().date().startOfDay().addMSecs(-24LL * 3600 * 1000);
}

// What a score pass reads before scoring: every tracker's id, every tracker's entries since yesterday, and
// the sub-goals of every compound goal. Gives the tracker ids by space and name.
using TrackerIds = QHash<QString, QString>;
QString trackerKey(const QString& spaceId, const QString& name)
{
    return spaceId + u'/' + name;
}
TrackerIds rawPreload(Raw& raw, bool withSubGoals = true)
{
    TrackerIds ids;
    for (const QStringList& row : raw.texts(kAllTrackers.c_str(), 3))
        ids.insert(trackerKey(row.at(1), row.at(2)), row.at(0));
    raw.rows(kEntriesOfAllSince.c_str(), ms(sinceYesterday()));
    if (!withSubGoals)
        return ids;
    raw.rows(kCompoundIds, QStringLiteral("goalCompound"));
    raw.rows(kSubGoalsOfAll.c_str(), QStringLiteral("goalPosition"), QStringLiteral("goalCompound"));
    return ids;
}

// One tracker's reads beyond the preload, as scoring makes them: a period goal's totals over its current
// period; a position goal's newest reading before the period (none for a total goal) and before its end.
void rawTrackerReads(Raw& raw, const TrackerIds& ids, const ScoreReads& r)
{
    const QString trackerId = ids.value(trackerKey(r.spaceId, r.trackerName));
    const Millis start = r.bounds.start ? ms(*r.bounds.start) : std::numeric_limits<Millis>::min();
    const Millis end = r.bounds.end ? ms(*r.bounds.end) : std::numeric_limits<Millis>::max() - 1;
    if (r.window == ScoreReads::Window::period) {
        raw.rows(kTotals.c_str(), trackerId, start, end);
    } else if (r.window == ScoreReads::Window::untilEnd) {
        if (r.bounds.start)
            raw.rows(kNewestReadingBefore.c_str(), trackerId, start);
        raw.rows(kNewestReadingBefore.c_str(), trackerId, end + 1);
    }
}

void rawScoreReads(Raw& raw, const TrackerIds& ids, const QList<ScoreReads>& reads)
{
    for (const ScoreReads& r : reads) {
        if (r.compound) {
            for (const auto& [childId, child] : r.children)
                rawTrackerReads(raw, ids, child);
        } else if (!r.trackerName.isEmpty()) {
            rawTrackerReads(raw, ids, r);
        }
    }
}

template <typename Goal>
ScoreReads trackerReads(const Goal& goal, const QString& spaceId, const QString& name,
                        ScoreReads::Window window)
{
    ScoreReads r;
    r.spaceId = spaceId;
    r.sourceId = goal.sourceId;
    r.itemId = goal.id;
    r.trackerName = name;
    r.window = window;
    if constexpr (requires { goal.period; })
        r.bounds = periodBoundaries(power_user::now(), goal.period);
    return r;
}

// What scoring `item` reads; sub-goals of compound goals are looked up in `subGoals` (by parent id).
ScoreReads scoreReadsOf(const SpaceItem& item, const QString& spaceId,
                        const QHash<QString, QList<PositionGoalItem>>& subGoals)
{
    using W = ScoreReads::Window;
    return std::visit(
        [&](const auto& k) -> ScoreReads {
            using K = std::decay_t<decltype(k)>;
            if constexpr (std::is_same_v<K, BasicGoalItem>)
                return trackerReads(k, spaceId, logTrackerName(k.codeId), k.target ? W::period : W::none);
            else if constexpr (std::is_same_v<K, AccumulateGoalItem>)
                return trackerReads(k, spaceId, mainTrackerName(k.codeId), k.target ? W::period : W::none);
            else if constexpr (std::is_same_v<K, PositionGoalItem>)
                return trackerReads(k, spaceId, mainTrackerName(k.codeId), k.target ? W::untilEnd : W::none);
            else if constexpr (std::is_same_v<K, ValueGoalItem>)
                return trackerReads(k, spaceId, mainTrackerName(k.codeId), W::none);
            else if constexpr (std::is_same_v<K, IntervalGoalItem>)
                return trackerReads(k, spaceId, spanTrackerName(k.codeId), W::none);
            else if constexpr (std::is_same_v<K, CompoundGoalItem>) {
                ScoreReads r;
                r.spaceId = spaceId;
                r.sourceId = k.sourceId;
                r.itemId = k.id;
                r.compound = true;
                for (const PositionGoalItem& child : subGoals.value(k.id)) {
                    ScoreReads c = trackerReads(child, spaceId, mainTrackerName(child.codeId),
                                                k.target ? W::untilEnd : W::none);
                    r.children.append({child.id, c});
                }
                return r;
            } else {
                return ScoreReads{};
            }
        },
        item);
}

// ---- The shared state of one run
// ---------------------------------------------------------------------------

// A warm container (home list computed once) and what the raw floors need to know about the data.
class Warm {
public:
    Warm()
    {
        m_container = makeContainer();
        settleHome(*m_container);
        const auto spaces = *m_container->read(activeSpaces).value();
        // Every top-level item, the sub-goals of compound goals, and the largest space.
        auto items = m_container->read(spaceItemRepositoryProvider);
        qsizetype largest = -1;
        for (const Space& space : spaces) {
            m_spaceIds << space.id;
            qsizetype count = 0;
            for (const Source& source : space.sources) {
                const QString id = sourceId(source);
                m_sourceIds << id;
                for (const SpaceItemRow& row : bench::waitFor(items->getRowsForSource(id))) {
                    const std::optional<SpaceItem> goal = SpaceItemRepository::fromRow(row);
                    if (row.parentId && goal && std::holds_alternative<PositionGoalItem>(*goal))
                        m_subGoals[*row.parentId].append(std::get<PositionGoalItem>(*goal));
                }
            }
            const QList<SpaceItem> list = settleSpace(*m_container, space.id);
            count = list.size();
            for (const SpaceItem& item : list) {
                if (showInHome(item))
                    m_homeReads << scoreReadsOf(item, space.id, m_subGoals);
            }
            if (count > largest) {
                largest = count;
                m_largestSpace = space.id;
                m_largestReads.clear();
                for (const SpaceItem& item : list)
                    m_largestReads << scoreReadsOf(item, space.id, m_subGoals);
            }
        }
        m_largestCount = largest;
    }

    state::Container& container() { return *m_container; }
    // Waits until every list the container has computed is current again, so work a benchmark left behind
    // (lists it invalidated but did not wait for) does not run inside the next one.
    void settleAll()
    {
        settleHome(*m_container);
        for (const QString& space : m_spaceIds)
            settleSpace(*m_container, space);
    }
    [[nodiscard]] const QStringList& sourceIds() const { return m_sourceIds; }
    [[nodiscard]] const QList<ScoreReads>& homeReads() const { return m_homeReads; }
    [[nodiscard]] const QList<ScoreReads>& largestReads() const { return m_largestReads; }
    [[nodiscard]] const QString& largestSpace() const { return m_largestSpace; }
    [[nodiscard]] qsizetype largestCount() const { return m_largestCount; }
    [[nodiscard]] const QHash<QString, QList<PositionGoalItem>>& subGoals() const { return m_subGoals; }

private:
    std::unique_ptr<state::Container> m_container;
    QStringList m_spaceIds;
    QStringList m_sourceIds;
    QHash<QString, QList<PositionGoalItem>> m_subGoals;
    QList<ScoreReads> m_homeReads;
    QList<ScoreReads> m_largestReads;
    QString m_largestSpace;
    qsizetype m_largestCount = 0;
};

Warm& warm()
{
    static Warm w;
    return w;
}

// ---- Home list
// ---------------------------------------------------------------------------------------------

// A fresh container opens the file and computes the first All of Me list, per-source lists included.
void BM_FirstHomeList(benchmark::State& state)
{
    (void)files();
    for (auto _ : state) {
        auto c = makeContainer();
        const QList<SpaceItem> home = settleHome(*c);
        if (home.size() != 10)
            state.SkipWithError("the home list is not full");
        state.PauseTiming();
        c.reset(); // closes the database
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstHomeList)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FirstHomeList_RawReads(benchmark::State& state)
{
    const Warm& w = warm();
    for (auto _ : state) {
        Raw raw(files().dbPath());
        const Raw::Read read(raw);
        rawSpaces(raw);
        for (const QString& source : w.sourceIds())
            rawSourceItems(raw, source);
        const TrackerIds ids = rawPreload(raw);
        rawScoreReads(raw, ids, w.homeReads());
        benchmark::DoNotOptimize(raw.sink());
    }
}
BENCHMARK(BM_FirstHomeList_RawReads)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- Task files: tasks only, for the growth of the first list -------------------------------------------

// A copy of a task file (see task_file.h) in a folder of this run.
class TaskFile {
public:
    explicit TaskFile(int count)
    {
        if (!m_dir.isValid())
            throw std::runtime_error("no temporary folder");
        const QString cached = task_file::ensure(QStringLiteral(ORVANTI_BENCH_CACHE_DIR), count);
        QDir().mkpath(docsDir());
        if (!QFile::copy(cached, dbPath()))
            throw std::runtime_error("could not copy the task file");
        // The first open of the copy (its indexes) is kept out of the benchmark.
        FixedAppPaths paths(docsDir(), tempDir());
        AppDatabase db(openAppDatabaseConnection(paths));
        bench::waitFor(db.run([](sql::Connection& c) { return c.queryInt(QStringLiteral("PRAGMA user_version")); }));
    }
    [[nodiscard]] QString docsDir() const { return m_dir.path() + QStringLiteral("/docs"); }
    [[nodiscard]] QString tempDir() const { return m_dir.path(); }
    [[nodiscard]] QString dbPath() const { return docsDir() + QStringLiteral("/orvanti.sqlite"); }

private:
    QTemporaryDir m_dir;
};

TaskFile& taskFile(int count)
{
    static std::unordered_map<int, std::unique_ptr<TaskFile>> files;
    auto& f = files[count];
    if (!f)
        f = std::make_unique<TaskFile>(count);
    return *f;
}

// A fresh container opens a task file and computes the first All of Me list.
void BM_FirstHomeList_Tasks(benchmark::State& state)
{
    const TaskFile& file = taskFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto c = std::make_unique<state::Container>();
        c->overrideWith(state::clockProvider, std::shared_ptr<Clock>(benchClock()));
        c->overrideWith(state::idGeneratorProvider, std::shared_ptr<IdGenerator>(std::make_shared<UuidGenerator>()));
        c->overrideWith(state::preferencesProvider,
                        std::shared_ptr<Preferences>(std::make_shared<MemoryPreferences>()));
        c->overrideWith(state::appPathsProvider, std::shared_ptr<AppPaths>(std::make_shared<FixedAppPaths>(
                                                     file.docsDir(), file.tempDir())));
        const QList<SpaceItem> home = settleHome(*c);
        if (home.size() != 10)
            state.SkipWithError("the home list is not full");
        state.PauseTiming();
        c.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstHomeList_Tasks)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the spaces and every source's rows on a plain connection, in one read transaction.
void BM_FirstHomeList_Tasks_RawReads(benchmark::State& state)
{
    const TaskFile& file = taskFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Raw raw(file.dbPath());
        const Raw::Read read(raw);
        rawSpaces(raw);
        for (const QString& source : raw.column("SELECT id FROM sources ORDER BY rowid"))
            rawSourceItems(raw, source);
        rawPreload(raw);
        benchmark::DoNotOptimize(raw.sink());
    }
}
BENCHMARK(BM_FirstHomeList_Tasks_RawReads)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond)->UseRealTime();

// One entry logged into a goal's tracker, then the tracker data invalidated as logging does; timed from the
// invalidation until the home list has its new data.
void BM_HomeListAfterLog(benchmark::State& state)
{
    Warm& w = warm();
    state::Container& c = w.container();
    auto trackers = c.read(trackerRepositoryProvider);
    const QString trackerId =
        bench::waitFor(c.read(trackerRegistryProvider)
                           ->getId(w.homeReads().first().spaceId, w.homeReads().first().trackerName,
                                   w.homeReads().first().itemId));
    for (auto _ : state) {
        state.PauseTiming();
        bench::waitFor(c.read(trackerRepositoryProvider)->logEntry(trackerId, IntValue{1}));
        state.ResumeTiming();
        c.invalidate(trackerRepositoryProvider);
        benchmark::DoNotOptimize(settleHome(c));
    }
    w.settleAll();
}
BENCHMARK(BM_HomeListAfterLog)->Unit(benchmark::kMillisecond)->UseRealTime();

// The per-source lists are cached; only the scores read anything (here all of them, as a pass that kept
// nothing would).
void BM_HomeListAfterLog_RawReads(benchmark::State& state)
{
    const Warm& w = warm();
    Raw raw(files().dbPath());
    for (auto _ : state) {
        const Raw::Read read(raw);
        const TrackerIds ids = rawPreload(raw);
        rawScoreReads(raw, ids, w.homeReads());
        benchmark::DoNotOptimize(raw.sink());
    }
}
BENCHMARK(BM_HomeListAfterLog_RawReads)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- Space list
// --------------------------------------------------------------------------------------------

// Every item of the largest space rescored after its tracker data changed (per-source lists cached).
void BM_LargestSpaceList(benchmark::State& state)
{
    Warm& w = warm();
    state::Container& c = w.container();
    for (auto _ : state) {
        c.invalidate(trackerRepositoryProvider);
        const QList<SpaceItem> list = settleSpace(c, w.largestSpace());
        if (list.size() != w.largestCount())
            state.SkipWithError("the space list lost items");
    }
    w.settleAll();
    state.counters["items"] = static_cast<double>(w.largestCount());
}
BENCHMARK(BM_LargestSpaceList)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LargestSpaceList_RawReads(benchmark::State& state)
{
    const Warm& w = warm();
    Raw raw(files().dbPath());
    for (auto _ : state) {
        const Raw::Read read(raw);
        const TrackerIds ids = rawPreload(raw);
        rawScoreReads(raw, ids, w.largestReads());
        benchmark::DoNotOptimize(raw.sink());
    }
}
BENCHMARK(BM_LargestSpaceList_RawReads)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- Reminder re-plan
// --------------------------------------------------------------------------------------

// Every task at every depth, each root before its subtasks.
void flattenTasks(const QList<TaskItem>& tasks, QList<SpaceItem>& out)
{
    for (const TaskItem& task : tasks) {
        out << SpaceItem{task};
        flattenTasks(task.subtasks, out);
    }
}

// One full re-plan as the reminder service runs it: every space's remindable items (tasks at every depth,
// lists, every goal the item repository can build), each scored and asked for its occurrences, all at once;
// then the merge.
// A reminded item with its score and occurrences, computed while the others are.
struct PendingSource {
    SpaceItem item;
    Task<double> score;
    Task<LazySequence<ReminderOccurrence>> occurrences;
};

// Waits for every item's score and occurrences, then merges them into the plan.
Task<QList<ReminderOccurrence>> mergePlan(std::vector<PendingSource> pending, QDateTime now)
{
    QList<ReminderSource> sources;
    for (PendingSource& p : pending) {
        const double score = co_await std::move(p.score);
        // Awaited into a named value: g++ 12 destroys a co_await temporary inside braces twice.
        LazySequence<ReminderOccurrence> occurrences = co_await std::move(p.occurrences);
        sources.append(ReminderSource{p.item, score, std::move(occurrences)});
    }
    co_return planReminders(now, std::move(sources));
}

// Every source's tasks, lists and goal rows, all asked for at once.
struct SourceReads {
    QFuture<QList<TaskItem>> tasks;
    QFuture<QList<ItemListItem>> lists;
    QFuture<QList<SpaceItem>> goals;
};

// A re-plan that reads everything itself; `reads` are fresh ones (nothing kept yet).
Task<QList<ReminderOccurrence>> replan(std::shared_ptr<AppDatabase> db, QDateTime now,
                                       TrackerRepository& reads)
{
    UuidGenerator ids;
    FakeClock clock(now);
    SpaceRepository spaces(*db, ids, clock);
    TaskItemRepository tasks(*db, ids, clock);
    ItemListRepository lists(*db, ids, clock);
    SpaceItemRepository items(*db, ids);
    const ScoreTimes times(now);

    std::vector<PendingSource> pending;
    // What scoring reads first goes to the database along with the item reads; only a third of the compound
    // goals are reminded, so their sub-goals are read one goal at a time.
    BatchedRead<bool> preload = reads.preloadSince(times.sinceYesterdayMs, false);
    const QList<Space> all = co_await spaces.getAll();
    std::vector<SourceReads> sourceReads;
    for (const Space& space : all) {
        for (const Source& source : space.sources) {
            const QString id = sourceId(source);
            sourceReads.push_back(SourceReads{tasks.getRootTasksForSource(id), lists.getListsForSource(id),
                                              items.getTopLevelGoalsForSource(id)});
        }
    }
    (void)co_await std::move(preload);
    size_t next = 0;
    for (const Space& space : all) {
        const PlanningContext context{reads, space.id, space.name};
        QList<SpaceItem> remindable;
        for (qsizetype s = 0; s < space.sources.size(); ++s) {
            SourceReads& read = sourceReads[next++];
            QList<SpaceItem> found;
            const QList<TaskItem> roots = co_await read.tasks;
            flattenTasks(roots, found);
            const QList<ItemListItem> itemLists = co_await read.lists;
            for (const ItemListItem& list : itemLists)
                found << SpaceItem{list};
            const QList<SpaceItem> goals = co_await read.goals;
            found << goals;
            for (const SpaceItem& item : found) {
                if (itemBase(item).reminder)
                    remindable << item;
            }
        }
        for (const SpaceItem& item : remindable)
            pending.push_back(PendingSource{item, spaceItemScore(item, space.id, reads, times),
                                            reminderOccurrences(item, now, context)});
    }
    QList<ReminderOccurrence> plan = co_await mergePlan(std::move(pending), now);
    co_return plan;
}

// The re-plan of the running app: its items come from the per-source lists the container already holds
// (as the home and space lists use them), its tracker reads through the reads the app keeps.
Task<QList<ReminderOccurrence>> replanInApp(state::Container& c, QDateTime now)
{
    const auto reads = c.read(trackerRepositoryProvider);
    const ScoreTimes times(now);
    std::vector<PendingSource> pending;
    const QList<Space> all = *c.read(activeSpaces).value();
    (void)co_await reads->preloadSince(times.sinceYesterdayMs);
    for (const Space& space : all) {
        const PlanningContext context{*reads, space.id, space.name};
        QList<SpaceItem> found;
        for (const Source& source : space.sources) {
            const QString id = sourceId(source);
            flattenTasks(*c.read(tasksForSourceProvider(id)).value(), found);
            for (const ItemListItem& list : *c.read(itemListsForSourceProvider(id)).value())
                found << SpaceItem{list};
            found << *c.read(goalItemsForSourceProvider(id)).value();
        }
        for (const SpaceItem& item : found) {
            if (itemBase(item).reminder)
                pending.push_back(PendingSource{item, spaceItemScore(item, space.id, *reads, times),
                                                reminderOccurrences(item, now, context)});
        }
    }
    QList<ReminderOccurrence> plan = co_await mergePlan(std::move(pending), now);
    co_return plan;
}

// The re-plan the running app makes after a change: one entry logged and the tracker data invalidated as
// logging does, then every reminded item scored and planned again.
void BM_ReminderReplan(benchmark::State& state)
{
    Warm& w = warm();
    state::Container& c = w.container();
    const QString trackerId =
        bench::waitFor(c.read(trackerRegistryProvider)
                           ->getId(w.homeReads().first().spaceId, w.homeReads().first().trackerName,
                                   w.homeReads().first().itemId));
    int sources = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::waitFor(c.read(trackerRepositoryProvider)->logEntry(trackerId, IntValue{1}));
        c.invalidate(trackerRepositoryProvider);
        state.ResumeTiming();
        const QList<ReminderOccurrence> plan = bench::runTask(replanInApp(c, power_user::now()));
        if (plan.size() != 40)
            state.SkipWithError("the plan is not full");
        sources = static_cast<int>(plan.size());
    }
    w.settleAll();
    benchmark::DoNotOptimize(sources);
}
BENCHMARK(BM_ReminderReplan)->Unit(benchmark::kMillisecond)->UseRealTime();

// A re-plan from nothing kept: every source's items and every tracker read reach the database.
void BM_ReminderReplan_Cold(benchmark::State& state)
{
    (void)files();
    auto paths = std::make_shared<FixedAppPaths>(files().docsDir(), files().tempDir());
    auto db = std::make_shared<AppDatabase>(openAppDatabaseConnection(*paths));
    dropSecondaryIndexesIfAsked(*db);
    UuidGenerator ids;
    FakeClock clock(power_user::now());
    int sources = 0;
    for (auto _ : state) {
        TrackerRepository reads(*db, ids, clock);
        const QList<ReminderOccurrence> plan = bench::runTask(replan(db, power_user::now(), reads));
        if (plan.size() != 40)
            state.SkipWithError("the plan is not full");
        sources = static_cast<int>(plan.size());
    }
    benchmark::DoNotOptimize(sources);
}
BENCHMARK(BM_ReminderReplan_Cold)->Unit(benchmark::kMillisecond)->UseRealTime();

// The item reads of every source, the score reads of every reminded item and what their kinds need for
// occurrences: entries of the last three hours, and an interval goal's newest entry.
void BM_ReminderReplan_Cold_RawReads(benchmark::State& state)
{
    Warm& w = warm();
    // The reminded items and their reads, gathered once.
    static QList<ScoreReads> reminded;
    static QList<ScoreReads> newest;
    if (reminded.isEmpty()) {
        auto db = w.container().read(spaceItemRepositoryProvider);
        const auto spaces = *w.container().read(activeSpaces).value();
        for (const Space& space : spaces) {
            for (const Source& source : space.sources) {
                for (const SpaceItemRow& row : bench::waitFor(db->getRowsForSource(sourceId(source)))) {
                    std::optional<SpaceItem> item = SpaceItemRepository::fromRow(row);
                    if (!item && row.itemType == QLatin1String("task"))
                        item = SpaceItem{TaskItemRepository::toModel(row, {}, 0)};
                    if (!item && row.itemType == QLatin1String("itemList"))
                        item = SpaceItem{ItemListRepository::toModel(row, {})};
                    if (!item || !itemBase(*item).reminder)
                        continue;
                    ScoreReads r = scoreReadsOf(*item, space.id, w.subGoals());
                    reminded << r;
                    if (std::holds_alternative<IntervalGoalItem>(*item))
                        newest << r;
                }
            }
        }
    }
    Raw raw(files().dbPath());
    for (auto _ : state) {
        const Raw::Read read(raw);
        rawSpaces(raw);
        for (const QString& source : w.sourceIds())
            rawSourceItems(raw, source);
        // The last three hours' entries come with the preload; the sub-goals of reminded compound goals one
        // goal at a time.
        const TrackerIds ids = rawPreload(raw, false);
        for (const ScoreReads& r : reminded) {
            if (r.compound)
                raw.rows(kChildRows.c_str(), r.itemId, r.sourceId, QStringLiteral("goalPosition"));
        }
        rawScoreReads(raw, ids, reminded);
        for (const ScoreReads& r : newest)
            raw.rows(kNewestEntry.c_str(), ids.value(trackerKey(r.spaceId, r.trackerName)));
        benchmark::DoNotOptimize(raw.sink());
    }
    state.counters["reminded"] = static_cast<double>(reminded.size());
}
BENCHMARK(BM_ReminderReplan_Cold_RawReads)->Unit(benchmark::kMillisecond)->UseRealTime();

// After one logged entry the held item lists and the kept reads answer everything but the changed tracker.
void BM_ReminderReplan_RawReads(benchmark::State& state)
{
    Warm& w = warm();
    Raw raw(files().dbPath());
    const ScoreReads& changed = w.homeReads().first();
    const TrackerIds ids = rawPreload(raw);
    const QString changedId = ids.value(trackerKey(changed.spaceId, changed.trackerName));
    for (auto _ : state) {
        const Raw::Read read(raw);
        raw.rows(kEntriesFrom.c_str(), changedId, ms(sinceYesterday()));
        rawScoreReads(raw, ids, {changed});
        benchmark::DoNotOptimize(raw.sink());
    }
}
BENCHMARK(BM_ReminderReplan_RawReads)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- Chart data over All
// -----------------------------------------------------------------------------------

struct HeavyGoal {
    AccumulateGoalItem goal;
    QString spaceId;
    QString trackerId;
};

// A container of its own that has computed nothing but the heavy goal's lookup.
state::Container& chartContainer()
{
    static std::unique_ptr<state::Container> c = makeContainer();
    return *c;
}

HeavyGoal& heavyGoal()
{
    static HeavyGoal heavy = [] {
        state::Container& c = chartContainer();
        dropSecondaryIndexesIfAsked(*c.read(dbProvider));
        const QList<Space> spaces = bench::waitFor(c.read(spaceRepositoryProvider)->getAll());
        auto items = c.read(spaceItemRepositoryProvider);
        for (const Space& space : spaces) {
            for (const SpaceItemRow& row :
                 bench::waitFor(items->getRowsForSource(sourceId(space.sources.first())))) {
                if (row.title != power_user::kHeavyGoalTitle)
                    continue;
                const auto goal = std::get<AccumulateGoalItem>(*SpaceItemRepository::fromRow(row));
                const QString trackerId = bench::waitFor(
                    c.read(trackerRegistryProvider)->getId(space.id, mainTrackerName(goal.codeId), goal.id));
                return HeavyGoal{goal, space.id, trackerId};
            }
        }
        throw std::runtime_error("no heavy goal");
    }();
    return heavy;
}

struct ChartAndPeriods {
    IncrementChartData chart;
    QList<TrackerEntry> periodEntries; // newest first
};

// An accumulate goal's chart over All and the period list under it, from all of its tracker's entries.
ChartAndPeriods chartOverAll(const AccumulateGoalItem& goal, const QList<TrackerEntry>& entries,
                             std::optional<double> currentSum, const QDateTime& now)
{
    ChartAndPeriods out;
    if (entries.isEmpty())
        return out;
    const QList<IntervalBucket> buckets =
        GraphBuckets::forRange(GraphRange::allTime, entries.first().timestamp, now);
    const PerBucket per(entries, buckets);
    out.chart.counts = per.count();
    out.chart.sums = GraphBuckets::blankWhereEmpty(per.sum(), out.chart.counts);
    for (const IntervalBucket& b : buckets)
        out.chart.labels << std::optional<QString>(b.label);
    out.chart.target = ProratedTarget::forBuckets(buckets, currentSum, goal.period, goal.target, now);
    const QDateTime windowStart = buckets.isEmpty() ? now : buckets.first().start;
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        if (it->timestamp < windowStart)
            break;
        out.periodEntries << *it;
    }
    return out;
}

// From the cached entries (the model view rebuilds from provider values).
void BM_ChartDataAll(benchmark::State& state)
{
    const HeavyGoal& heavy = heavyGoal();
    state::Container& c = chartContainer();
    const auto all = trackerAllEntries(heavy.trackerId);
    bench::spinUntil([&] { return settledData(c.read(all)); });
    const QList<TrackerEntry> entries = *c.read(all).value();
    const double sum = sumEntries(entries);
    for (auto _ : state) {
        const ChartAndPeriods out = chartOverAll(heavy.goal, entries, sum, power_user::now());
        benchmark::DoNotOptimize(out);
    }
    state.counters["entries"] = static_cast<double>(entries.size());
}
BENCHMARK(BM_ChartDataAll)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reading the goal's entries through the repository and computing the chart, as after a log.
void BM_ChartDataAll_WithRead(benchmark::State& state)
{
    const HeavyGoal& heavy = heavyGoal();
    auto trackers = chartContainer().read(trackerRepositoryProvider);
    for (auto _ : state) {
        const QList<TrackerEntry> entries = bench::waitFor(trackers->entriesForTracker(heavy.trackerId));
        const ChartAndPeriods out = chartOverAll(heavy.goal, entries, sumEntries(entries), power_user::now());
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_ChartDataAll_WithRead)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ChartDataAll_RawReads(benchmark::State& state)
{
    const HeavyGoal& heavy = heavyGoal();
    Raw raw(files().dbPath());
    for (auto _ : state) {
        const Raw::Read read(raw);
        const int n = raw.rows(kEntriesAll.c_str(), heavy.trackerId);
        if (n < power_user::kHeavyGoalEntries)
            state.SkipWithError("the heavy goal lost entries");
        benchmark::DoNotOptimize(raw.sink());
    }
}
BENCHMARK(BM_ChartDataAll_RawReads)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    pinLocalTimeZone(); // as the app does at start
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
