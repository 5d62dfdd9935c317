// Quick find over the power-user dataset (3,000 top-level items with their subtasks, list entries and
// comments): a keystroke's search as the find field runs it, next to the floor of the same FTS5 ranking
// query on a plain connection, and the index built from nothing.
//
//   build-bench/bench/search_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// BM_QuickFind_<query> times, from the keystroke on the UI thread: the search job on the database worker
// (index refresh, ranking, marks for the shown hits), the resume on this thread, the grouping by space and
// the update of the results list model. What it leaves out is QML making and drawing the rows in view.
// BM_QuickFind_<query>_RawReads runs the ranking statement alone on this thread through a plain
// connection (prepared once, bound, every row stepped and its columns read).

#include "bench_async.h"
#include "data/database/app_database.h"
#include "data/search/search_index.h"
#include "data/search/search_repository.h"
#include "domain/search/search_query.h"
#include "domain/search/search_results.h"
#include "foundation/app_paths.h"
#include "foundation/local_time_zone.h"
#include "foundation/sqlite.h"
#include "power_user_dataset.h"
#include "ui/search/quick_find_results.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <stdexcept>

namespace {

// A two-letter prefix, one word and three words; each matches hundreds to thousands of items.
struct Query {
    const char* name;
    const char* text;
};
const Query kQueries[] = {{"TwoLetters", "ta"}, {"OneWord", "tomorrow"}, {"ThreeWords", "detail step 12"}};

class SearchFiles {
public:
    SearchFiles()
    {
        const QString source = power_user::ensureDataset(QStringLiteral(ORVANTI_BENCH_CACHE_DIR));
        QDir().mkpath(docsDir());
        if (!m_dir.isValid() || !QFile::copy(source, dbPath()))
            throw std::runtime_error("could not copy the dataset");
        // The first open adds the search tables and the first search builds the index; both happen once
        // per file, so they are done here (the build itself is BM_IndexBuildFromNothing).
        FixedAppPaths paths(docsDir(), m_dir.path());
        AppDatabase db(openAppDatabaseConnection(paths));
        SearchRepository repository(db);
        (void)bench::waitFor(repository.find(searchRequestFor(QStringLiteral("x"))));
    }
    [[nodiscard]] QString docsDir() const { return m_dir.path() + QStringLiteral("/docs"); }
    [[nodiscard]] QString tempDir() const { return m_dir.path(); }
    [[nodiscard]] QString dbPath() const { return docsDir() + QStringLiteral("/orvanti.sqlite"); }

private:
    QTemporaryDir m_dir;
};

SearchFiles& files()
{
    static SearchFiles f;
    return f;
}

Task<int> keystroke(SearchRepository& repository, QuickFindResults& model, QString text)
{
    // Made apart from the await: GCC 12 destroys brace-initialised temporaries of an awaited expression
    // twice.
    QFuture<std::optional<QList<SearchHit>>> pending = repository.find(searchRequestFor(text));
    const std::optional<QList<SearchHit>> found = co_await pending;
    model.update(groupedBySpace(found.value_or(QList<SearchHit>{})), QStringLiteral("#3f51b5"));
    co_return model.count();
}

void BM_QuickFind(benchmark::State& state, const Query& query)
{
    const QString text = QString::fromUtf8(query.text);
    state.SetLabel(query.text);
    FixedAppPaths paths(files().docsDir(), files().tempDir());
    AppDatabase db(openAppDatabaseConnection(paths));
    SearchRepository repository(db);
    int shown = 0;
    for (auto _ : state) {
        // A fresh model each time: every row is new, as after the first keystroke.
        QuickFindResults model;
        shown = bench::runTask(keystroke(repository, model, text));
    }
    state.counters["shown"] = shown;
}

void BM_QuickFind_RawReads(benchmark::State& state, const Query& query)
{
    const QString match = parseSearchText(QString::fromUtf8(query.text)).match;
    state.SetLabel(query.text);
    sql::Connection c(files().dbPath());
    search_index::registerFunctions(c);
    auto s = c.prepare(SearchRepository::rankingStatement());
    std::int64_t rows = 0;
    for (auto _ : state) {
        rows = 0;
        s.reset();
        s.bindAll(match, 50);
        while (s.step()) {
            for (int column = 0; column < 3; ++column)
                benchmark::DoNotOptimize(s.int64(column));
            ++rows;
        }
    }
    state.counters["rows"] = static_cast<double>(rows);
}

// How many items a query matches at all (before the limit of 50), for the report.
void BM_QuickFind_MatchCount(benchmark::State& state, const Query& query)
{
    const QString match = parseSearchText(QString::fromUtf8(query.text)).match;
    state.SetLabel(query.text);
    sql::Connection c(files().dbPath());
    auto s = c.prepare(QStringLiteral("SELECT count(*) FROM search_index WHERE search_index MATCH ?"));
    std::int64_t matched = 0;
    for (auto _ : state) {
        s.reset();
        s.bindAll(match);
        s.step();
        matched = s.int64(0);
    }
    state.counters["matched"] = static_cast<double>(matched);
}

void BM_IndexBuildFromNothing(benchmark::State& state)
{
    sql::Connection c(files().dbPath());
    c.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    std::int64_t documents = 0;
    for (auto _ : state) {
        search_index::rebuild(c);
        documents = c.queryInt(QStringLiteral("SELECT count(*) FROM search_docs"));
    }
    state.counters["items"] = static_cast<double>(documents);
}
BENCHMARK(BM_IndexBuildFromNothing)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    pinLocalTimeZone();
    QCoreApplication app(argc, argv);
    // One name per query (the ratio table pairs BM_QuickFind_<query> with BM_QuickFind_<query>_RawReads).
    for (const Query& query : kQueries) {
        const std::string name = std::string("BM_QuickFind_") + query.name;
        benchmark::RegisterBenchmark(name.c_str(), BM_QuickFind, query)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark((name + "_RawReads").c_str(), BM_QuickFind_RawReads, query)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark((name + "_MatchCount").c_str(), BM_QuickFind_MatchCount, query)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
