// Sync of the power-user dataset's tasks and lists with a Radicale started here on 127.0.0.1: the first
// sync into an empty server, and a sync with nothing changed beside its floor, one sync-collection
// request per calendar answered by the same server.
#include "bench_async.h"
#include "data/database/app_database.h"
#include "data/sync/sync_store.h"
#include "domain/sync/sync_engine.h"
#include "foundation/app_paths.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "foundation/local_time_zone.h"
#include "power_user_dataset.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

namespace {

// Radicale on a free port of 127.0.0.1, its storage in a fresh folder.
class Radicale {
public:
    // Returns only once the server accepts a TCP connection, so callers can send requests at once;
    // if it never does, qFatal ends the program.
    Radicale()
    {
        QTcpServer probe;
        // Port 0 lets the system pick a free port. The probe is closed again so that the server
        // can bind that port itself.
        probe.listen(QHostAddress::LocalHost, 0);
        m_port = probe.serverPort();
        probe.close();
        // The login written here must match the one in settings(), or the server turns the
        // benchmarks' requests away.
        QFile users(m_dir.filePath(QStringLiteral("users")));
        if (users.open(QIODevice::WriteOnly))
            users.write("bench:bench\n");
        users.close();
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(
            QStandardPaths::findExecutable(QStringLiteral("radicale")),
            {QStringLiteral("--config"), QString(), QStringLiteral("--server-hosts"),
             QStringLiteral("127.0.0.1:%1").arg(m_port), QStringLiteral("--storage-filesystem-folder"),
             m_dir.filePath(QStringLiteral("collections")), QStringLiteral("--auth-type"),
             QStringLiteral("htpasswd"), QStringLiteral("--auth-htpasswd-filename"),
             m_dir.filePath(QStringLiteral("users")), QStringLiteral("--auth-htpasswd-encryption"),
             QStringLiteral("plain"), QStringLiteral("--web-type"), QStringLiteral("none")});
        m_process.waitForStarted();
        // The process has started but may not listen yet. 200 tries, each waiting up to 100 ms to
        // connect and then sleeping 50 ms, give it at most about 30 seconds.
        for (int i = 0; i < 200; ++i) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, m_port);
            if (socket.waitForConnected(100))
                return;
            QThread::msleep(50);
        }
        qFatal("Radicale did not start");
    }
    ~Radicale()
    {
        // Waits for the process to end before the members go, because m_dir then deletes the
        // storage folder the server was using.
        m_process.kill();
        m_process.waitForFinished();
    }
    [[nodiscard]] QString url() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_port); }

private:
    QTemporaryDir m_dir;
    quint16 m_port = 0;
    QProcess m_process;
};

// Shared by the sync engine and the floor's plain client, so both log in the same way and have the
// same time limit.
DavSettings settings()
{
    DavSettings s;
    s.userName = QStringLiteral("bench");
    s.password = QStringLiteral("bench");
    s.timeoutMs = 120000;
    return s;
}

// The dataset in a fresh file, every space with tasks or lists linked to a new calendar of its own.
struct Linked {
    // The order of the members matters: paths is built from dir, and engine, which is built on db,
    // ids and clock, is destroyed before them.
    QTemporaryDir dir;
    FixedAppPaths paths{dir.path(), dir.path()};
    std::unique_ptr<AppDatabase> db;
    FakeClock clock{power_user::now()};
    UuidGenerator ids;
    std::unique_ptr<SyncEngine> engine;
    QList<SyncLink> links;

    explicit Linked(const Radicale& server)
    {
        const QString file = power_user::ensureDataset(QStringLiteral(ORVANTI_BENCH_CACHE_DIR));
        // Works on a copy, so that linking and syncing leave the cached dataset as it was for the
        // next run. The copy must be in place before the database is opened.
        QFile::copy(file, dir.filePath(QStringLiteral("orvanti.sqlite")));
        db = std::make_unique<AppDatabase>(openAppDatabaseConnection(paths));
        engine = std::make_unique<SyncEngine>(*db, ids, clock, settings());
        SyncRepository repository(*db, ids);
        const DiscoveredAccount account = bench::runTask(engine->discover(QUrl(server.url())));
        // The calendar has to exist on the server first, since the link stores the address that
        // createCalendar returns.
        for (const SyncSpaceHead& space : bench::waitFor(repository.spaceHeads())) {
            const QString url =
                bench::runTask(engine->createCalendar(QUrl(account.homeUrl), space.name, space.color));
            bench::waitFor(repository.link(space.code, url));
        }
        // Read after the loop to include the new links, but before any sync, so later changes to
        // the links do not show here.
        links = bench::waitFor(repository.links());
    }
};

int itemsOf(const SyncReport& r)
{
    return r.uploaded + r.downloaded;
}

// A server and a file after their first sync, kept for the benchmarks of later syncs: the first sync of
// the whole dataset takes minutes against Radicale, so it is made once.
struct Synced {
    // The server is declared first because Linked talks to it while being built; on destruction
    // the server goes last.
    std::unique_ptr<Radicale> server;
    std::unique_ptr<Linked> linked;
    int sent = 0;

    Synced() : server(std::make_unique<Radicale>()), linked(std::make_unique<Linked>(*server)) {}
    void sync() { sent = itemsOf(bench::runTask(linked->engine->syncAll())); }
};

// Holds at most one synced pair for the whole program, and is null until a benchmark fills it.
std::unique_ptr<Synced>& kept()
{
    static std::unique_ptr<Synced> s;
    return s;
}

// Reuses what the first-sync benchmark left behind, or makes it here, untimed by the callers'
// loops, when a filter skipped that benchmark.
Synced& synced()
{
    if (!kept()) {
        kept() = std::make_unique<Synced>();
        kept()->sync();
    }
    return *kept();
}

void BM_SyncFirstIntoEmptyServer(benchmark::State& state)
{
    for (auto _ : state) {
        // Starting the server, copying the dataset and creating the calendars stay off the clock;
        // only the sync itself is timed.
        state.PauseTiming();
        kept() = std::make_unique<Synced>();
        state.ResumeTiming();
        kept()->sync();
    }
    state.counters["objects"] = kept()->sent;
}
// Real time is used because much of the work happens in the server's process, which this process's
// CPU time does not include. Registered first, so by default its result serves the two benchmarks
// below.
BENCHMARK(BM_SyncFirstIntoEmptyServer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_SyncNothingChanged(benchmark::State& state)
{
    Synced& s = synced();
    // Summed over all iterations, so a counter of 0 shows that no sync uploaded or downloaded an
    // item.
    int moved = 0;
    for (auto _ : state)
        moved += itemsOf(bench::runTask(s.linked->engine->syncAll()));
    state.counters["calendars"] = static_cast<double>(s.linked->links.size());
    state.counters["moved"] = moved;
}
BENCHMARK(BM_SyncNothingChanged)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: one sync-collection request per calendar with its current token, answered by the server.
void BM_SyncNothingChanged_SyncCollectionFloor(benchmark::State& state)
{
    Synced& s = synced();
    // Read again from the database, because the list in Linked dates from before the first sync
    // and lacks the tokens stored since.
    const QList<SyncLink> links = bench::waitFor(SyncRepository(*s.linked->db, s.linked->ids).links());
    DavClient client(settings());
    for (auto _ : state) {
        for (const SyncLink& link : links) {
            DavRequest request;
            request.method = "REPORT";
            request.url = QUrl(link.calendarUrl);
            // The standard for sync-collection asks for Depth 0 on the request; the sync-level of
            // 1 in the body is what extends it to the calendar's direct members.
            request.headers.append(std::make_pair(QByteArray("Depth"), QByteArray("0")));
            request.body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<d:sync-collection xmlns:d=\"DAV:\">"
                           "<d:sync-token>" +
                           link.syncToken.value_or(QString()).toUtf8() +
                           "</d:sync-token><d:sync-level>1</d:sync-level><d:prop><d:getetag/></d:prop>"
                           "</d:sync-collection>";
            // One request at a time: the next calendar waits until this reply has finished, so the
            // measured time is the sum over all calendars.
            QFuture<DavResponse> reply = client.send(request);
            bench::spinUntil([&] { return reply.isFinished(); });
            benchmark::DoNotOptimize(reply.result().status);
        }
    }
}
BENCHMARK(BM_SyncNothingChanged_SyncCollectionFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    pinLocalTimeZone();
    QCoreApplication app(argc, argv);
    // Checked before any benchmark runs, because the server's constructor would end the program.
    // Returning 0 makes a machine without the server count as skipped, not failed.
    if (QStandardPaths::findExecutable(QStringLiteral("radicale")).isEmpty()) {
        qWarning("sync_bench needs Radicale (the radicale package)");
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
