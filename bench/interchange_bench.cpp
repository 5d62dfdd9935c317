// Export and import of the power-user dataset's tasks and lists as iCalendar, beside libical parsing the
// same file alone (the floor an import cannot go below).
#include "bench_async.h"
#include "data/database/app_database.h"
#include "data/interchange/export_writer.h"
#include "data/interchange/import_source.h"
#include "data/interchange/interchange_repository.h"
#include "foundation/app_paths.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "foundation/local_time_zone.h"
#include "power_user_dataset.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <libical/ical.h>

namespace {

// The dataset opened once; its tasks and lists (goals left out), and their export as one file.
struct Source {
    // Declared first because paths takes its location from it. Members are destroyed in reverse
    // order, so db is gone before the folder is removed.
    QTemporaryDir dir;
    std::unique_ptr<AppDatabase> db;
    FixedAppPaths paths{dir.path(), dir.path()};
    FakeClock clock{power_user::now()};
    UuidGenerator ids;
    QByteArray calendar;
    // Number of kept records over all spaces, reported as a counter beside the timings.
    int items = 0;

    Source()
    {
        const QString file = power_user::ensureDataset(QStringLiteral(ORVANTI_BENCH_CACHE_DIR));
        // Works on a copy, so the cached dataset stays as it was generated.
        QFile::copy(file, dir.filePath(QStringLiteral("orvanti.sqlite")));
        db = std::make_unique<AppDatabase>(openAppDatabaseConnection(paths));
        for (const ExportedSpace& space : tasksAndLists())
            items += static_cast<int>(space.records.size());
        calendar = toText(tasksAndLists());
    }

    // Reads all spaces from the database again at each call, which is what makes the export
    // benchmark include the reads. A space without tasks or lists stays in the result with no
    // records.
    QList<ExportedSpace> tasksAndLists()
    {
        InterchangeRepository repository(*db, ids, clock);
        QList<ExportedSpace> spaces = bench::waitFor(repository.readSpaces(std::nullopt));
        for (ExportedSpace& space : spaces) {
            QList<TodoRecord> kept;
            // Taken by non-const reference so that kept records can be moved; the old list is
            // replaced right after.
            for (TodoRecord& r : space.records) {
                if (r.itemType == QLatin1String("task") || r.itemType == QLatin1String("itemList"))
                    kept.append(std::move(r));
            }
            space.records = std::move(kept);
        }
        return spaces;
    }

    // Joins one calendar text per space, so the result can hold several calendars one after
    // another.
    static QByteArray toText(const QList<ExportedSpace>& spaces)
    {
        QByteArray bytes;
        for (const ExportedSpace& space : spaces)
            bytes += export_writer::calendarText(space);
        return bytes;
    }
};

Source& source()
{
    // Built by the first benchmark that asks. Each one calls this before its loop, which keeps the
    // setup out of the timings.
    static Source s;
    return s;
}

void BM_ExportTasksAndLists(benchmark::State& state)
{
    Source& s = source();
    for (auto _ : state) {
        const QByteArray text = Source::toText(s.tasksAndLists());
        benchmark::DoNotOptimize(text.size());
    }
    state.counters["items"] = s.items;
    state.counters["bytes"] = static_cast<double>(s.calendar.size());
}
// Wall time, because the benchmark waits for database results, and work done for them on another
// thread would not show in this thread's CPU time.
BENCHMARK(BM_ExportTasksAndLists)->Unit(benchmark::kMillisecond)->UseRealTime();

// Read, check and write into an empty file in one transaction.
void BM_ImportTasksAndLists(benchmark::State& state)
{
    Source& s = source();
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration gets a new folder and database, so no import meets records left by the
        // previous one. Both are held by pointers so they can be destroyed while the timer is
        // paused.
        auto target = std::make_unique<QTemporaryDir>();
        FixedAppPaths paths(target->path(), target->path());
        auto db = std::make_unique<AppDatabase>(openAppDatabaseConnection(paths));
        bench::waitFor(db->run([](sql::Connection&) {})); // opened and created outside the timing
        InterchangeRepository repository(*db, s.ids, s.clock);
        state.ResumeTiming();
        const ImportSource read = import_source::readIcalendar(s.calendar, QStringLiteral("power.ics"));
        const ImportSummary summary = bench::waitFor(repository.apply({read}, std::nullopt));
        benchmark::DoNotOptimize(summary.targets.size());
        state.PauseTiming();
        // The database goes first, so its file is no longer in use when the folder is removed.
        db.reset();
        target.reset();
        // The timer has to be running again when the loop ends.
        state.ResumeTiming();
    }
    state.counters["items"] = s.items;
}
BENCHMARK(BM_ImportTasksAndLists)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reading the file into records (libical and our mapping), without the database.
void BM_ImportTasksAndLists_ReadOnly(benchmark::State& state)
{
    Source& s = source();
    for (auto _ : state) {
        const ImportSource read = import_source::readIcalendar(s.calendar, QStringLiteral("power.ics"));
        benchmark::DoNotOptimize(read.calendars.size());
    }
}
BENCHMARK(BM_ImportTasksAndLists_ReadOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

// A reading position in text owned by someone else; end is one past the last byte, and the text
// must outlive the parse.
struct Lines {
    const char* pos;
    const char* end;
};

// Hands libical one line per call, in the manner of fgets, and null once the text is used up. For
// "AB\nC" the calls give "AB\n", then "C", then null.
char* nextLine(char* out, size_t size, void* data)
{
    auto* lines = static_cast<Lines*>(data);
    if (lines->pos >= lines->end)
        return nullptr;
    const char* newline = static_cast<const char*>(memchr(lines->pos, '\n', lines->end - lines->pos));
    size_t n = static_cast<size_t>((newline ? newline + 1 : lines->end) - lines->pos);
    // Leaves room for the terminating zero. A longer line is continued by the next call: with a
    // size of 80, a line of 100 bytes arrives as 79 and then 21. A size below 2 would never
    // advance.
    n = std::min(n, size - 1);
    memcpy(out, lines->pos, n);
    out[n] = '\0';
    lines->pos += n;
    return out;
}

// The floor: libical parsing the same text (every calendar in it) and nothing else.
void BM_ImportTasksAndLists_LibicalParse(benchmark::State& state)
{
    Source& s = source();
    for (auto _ : state) {
        icalparser* parser = icalparser_new();
        // A new cursor for each iteration, since parsing uses it up. It must stay alive until
        // icalparser_parse returns.
        Lines lines{s.calendar.constData(), s.calendar.constData() + s.calendar.size()};
        icalparser_set_gen_data(parser, &lines);
        icalcomponent* root = icalparser_parse(parser, &nextLine);
        benchmark::DoNotOptimize(root);
        // The parsed tree belongs to the caller, not to the parser, so both are freed, within the
        // timed part.
        icalcomponent_free(root);
        icalparser_free(parser);
    }
}
BENCHMARK(BM_ImportTasksAndLists_LibicalParse)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    pinLocalTimeZone();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
