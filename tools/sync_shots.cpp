/*
 * Brings the window's own sync into a named state and hands back what must stay alive while that
 * state is on show. prepare() writes an account and a space link into the app's database, aimed at
 * a real Radicale, a silent listener or an unused port, and then starts the sync and waits for it
 * to reach the state. For a conflict it also plays a second device with its own database against
 * the same server. Scene owns the server processes and files, so releasing the returned handle
 * shuts them down.
 */
#include "sync_shots.h"

#include "data/database/app_database.h"
#include "data/repositories/space_repository.h"
#include "data/repositories/task_item_repository.h"
#include "data/sync/sync_store.h"
#include "domain/providers/repository_providers.h"
#include "domain/sync/sync_engine.h"
#include "foundation/app_paths.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "state/seams.h"
#include "ui/shell/app_services.h"
#include "ui/sync/sync_controller.h"
#include "event_wait.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

namespace sync_shots {

namespace {

constexpr const char* kUser = "alice";
constexpr const char* kPassword = "wonderland-7";

// Port 0 lets the system pick a free port. The probe stops listening when it goes out of scope, so
// the number returned is one the caller can bind, or leave without a listener.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// What the shot keeps running: the server, its folder, a silent listener, the other device's file.
struct Scene {
    QTemporaryDir dir;
    std::unique_ptr<QProcess> radicale;
    std::unique_ptr<QTcpServer> silent;
    quint16 port = 0;

    // The destructor body runs before the members are destroyed, so the process has ended by the
    // time QTemporaryDir removes the folder it stores its collections in.
    ~Scene()
    {
        if (radicale) {
            radicale->kill();
            radicale->waitForFinished();
        }
    }

    // Reads port at the time of the call, so port must be set before url() or account() is used.
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port); }

    bool startRadicale()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("radicale"));
        if (program.isEmpty()) {
            std::fprintf(stderr, "radicale is not installed\n");
            return false;
        }
        QFile users(dir.filePath(QStringLiteral("users")));
        if (!users.open(QIODevice::WriteOnly))
            return false;
        // One "name:password" line, which the server reads as a plain htpasswd file. The second
        // file below holds the password alone, because account() prints that file with cat.
        users.write(QByteArray(kUser) + ':' + kPassword + '\n');
        users.close();
        QFile password(dir.filePath(QStringLiteral("password")));
        if (!password.open(QIODevice::WriteOnly))
            return false;
        password.write(QByteArray(kPassword) + '\n');
        password.close();
        port = freePort();
        radicale = std::make_unique<QProcess>();
        radicale->setStandardOutputFile(QProcess::nullDevice());
        radicale->setStandardErrorFile(QProcess::nullDevice());
        radicale->start(
            program, {QStringLiteral("--config"), QString(), QStringLiteral("--server-hosts"),
                      QStringLiteral("127.0.0.1:%1").arg(port), QStringLiteral("--storage-filesystem-folder"),
                      dir.filePath(QStringLiteral("collections")), QStringLiteral("--auth-type"),
                      QStringLiteral("htpasswd"), QStringLiteral("--auth-htpasswd-filename"),
                      dir.filePath(QStringLiteral("users")), QStringLiteral("--auth-htpasswd-encryption"),
                      QStringLiteral("plain"), QStringLiteral("--auth-delay"), QStringLiteral("0"),
                      QStringLiteral("--web-type"), QStringLiteral("none")});
        if (!radicale->waitForStarted())
            return false;
        // waitForStarted() only tells that the process was launched, not that it listens yet.
        // Connecting is tried up to 200 times, with at most 100 ms for the attempt and 50 ms of
        // sleep each, so this gives up after about 30 seconds at the latest.
        for (int i = 0; i < 200; ++i) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, port);
            if (socket.waitForConnected(100))
                return true;
            QThread::msleep(50);
        }
        std::fprintf(stderr, "radicale did not start\n");
        return false;
    }

    SyncAccount account() const
    {
        SyncAccount a;
        a.serverUrl = url();
        a.userName = QString::fromLatin1(kUser);
        // The password from a command, so the shot needs no secret store.
        a.passwordCommand = QStringLiteral("cat '%1'").arg(dir.filePath(QStringLiteral("password")));
        return a;
    }
};

// Credentials for the engines built in this file, which get the password directly instead of
// through the account's command.
DavSettings settings()
{
    DavSettings s;
    s.userName = QString::fromLatin1(kUser);
    s.password = QString::fromLatin1(kPassword);
    s.timeoutMs = 10000;
    return s;
}

// Processes events between checks, so work that depends on this thread's event loop can go on
// while it waits. The condition is tested before the time, so one that already holds succeeds even
// with ms at 0.
bool waitUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

} // namespace

// Returns the Scene as a shared_ptr<void>, which still runs Scene's destructor when the last copy
// goes. An early return of nullptr drops the scene, which stops a server already started.
Keep prepare(AppServices& services, QQuickWindow& window, const QString& state,
             const std::function<void(int)>& settle)
{
    auto scene = std::make_shared<Scene>();
    state::Container& c = services.container();
    // The database and id generator come from the app's own container, so what is saved here lands
    // in the data the window uses.
    AppDatabase& db = *c.read(dbProvider);
    IdGenerator& ids = *c.read(state::idGeneratorProvider);
    const Clock& clock = *c.read(state::clockProvider);
    SyncRepository repository(db, ids);
    SyncController& sync = services.sync();
    sync.setDavTuning(4000, 0, 10);

    const QList<SyncSpaceHead> spaces = waitFor(repository.spaceHeads());
    if (spaces.isEmpty()) {
        std::fprintf(stderr, "--sync needs --seed\n");
        return nullptr;
    }
    const SyncSpaceHead& space = spaces.first();
    // These states need a sync that gets real answers. Other names, an unknown one included, take
    // the branch without a Radicale.
    const bool withServer = state == QLatin1String("synced") || state == QLatin1String("page") ||
                            state == QLatin1String("conflict");
    if (withServer) {
        if (!scene->startRadicale())
            return nullptr;
        SyncAccount account = scene->account();
        // This engine only discovers the account and creates calendars; the syncing itself is left
        // to the window's controller. Discovery comes first because the calendars are created
        // under the home address it finds.
        SyncEngine engine(db, ids, clock, settings());
        const DiscoveredAccount found = waitFor(engine.discover(QUrl(account.serverUrl)));
        account.principalUrl = found.principalUrl;
        account.homeUrl = found.homeUrl;
        waitFor(repository.saveAccount(account));
        const QString calendar = waitFor(engine.createCalendar(QUrl(found.homeUrl), space.name, space.color));
        waitFor(repository.link(space.code, calendar));
        // A second calendar of the account, to choose from on the Sync page.
        (void)waitFor(engine.createCalendar(QUrl(found.homeUrl), QStringLiteral("Household"), 0xFF9C27B0u));
    } else {
        // A server that never answers (syncing) or a port nobody listens on (failed, offline).
        if (state == QLatin1String("syncing")) {
            scene->silent = std::make_unique<QTcpServer>();
            // Connections are accepted but nothing ever writes a reply, so a request stays pending
            // and the sync can be caught while running.
            scene->silent->listen(QHostAddress::LocalHost, 0);
            scene->port = scene->silent->serverPort();
            sync.setDavTuning(120000, 0, 10);
        } else {
            scene->port = freePort();
        }
        SyncAccount account = scene->account();
        // startRadicale() did not run in this branch, so the password file that account() names
        // does not exist. A command that prints some word stands in for it.
        account.passwordCommand = QStringLiteral("echo secret");
        // Filled in by hand, since there is no server here to discover it from.
        account.homeUrl = scene->url() + QStringLiteral("alice/");
        waitFor(repository.saveAccount(account));
        waitFor(repository.link(space.code, scene->url() + QStringLiteral("alice/garden/")));
    }

    sync.start();
    // Returns in the middle of the run; the returned scene keeps the silent listener open so that
    // the run stays pending.
    if (state == QLatin1String("syncing")) {
        if (!waitUntil([&] { return sync.running(); }, 5000))
            return nullptr;
        settle(500);
        return scene;
    }
    // running() is also false before the first run begins, so the status must have left NotSetUp
    // and Idle as well. A run that ends in failure satisfies this too, which the failed state
    // relies on.
    if (!waitUntil(
            [&] {
                return sync.status() != SyncController::Status::NotSetUp &&
                       sync.status() != SyncController::Status::Idle && !sync.running();
            },
            30000)) {
        std::fprintf(stderr, "the sync did not finish\n");
        return nullptr;
    }
    // Set only after the first run has ended, so the wait above is not affected by it.
    if (state == QLatin1String("offline"))
        sync.setNetworkReachable(false);

    if (state == QLatin1String("conflict")) {
        // Another device with the same space syncs, renames the task and syncs again; this one renames it
        // later, so its title wins and the other one is kept as a comment.
        QTemporaryDir otherHome;
        FixedAppPaths otherPaths(otherHome.filePath(QStringLiteral("docs")), otherHome.path());
        AppDatabase other(openAppDatabaseConnection(otherPaths));
        // This clock stands ten minutes behind: if it is 12:00 here, the other device's rename is
        // stamped 11:50 and loses to the one made below.
        FakeClock earlier(clock.now().addSecs(-600));
        UuidGenerator otherIds;
        SpaceRepository otherSpaces(other, otherIds, earlier);
        (void)waitFor(otherSpaces.create(NewSpace{space.name, space.code, std::nullopt, space.color}));
        SyncRepository otherSync(other, otherIds);
        const QList<SyncLink> links = waitFor(repository.links());
        waitFor(otherSync.link(space.code, links.first().calendarUrl));
        // The other database starts without the task, so this first sync has to fetch it before
        // the root tasks are read below.
        SyncEngine otherEngine(other, otherIds, earlier, settings());
        (void)waitFor(otherEngine.syncAll());
        const Space otherSpace = waitFor(otherSpaces.getAll()).first();
        TaskItemRepository otherTasks(other, otherIds, earlier);
        const TaskItem theirs =
            waitFor(otherTasks.getRootTasksForSource(std::get<LocalSource>(otherSpace.sources.first()).id))
                .first();
        // Saved locally first; the second syncAll() then puts this title on the server before the
        // window's device renames its own copy.
        waitFor(otherTasks.save(theirs.copyWith(
            TaskChanges{.title = QStringLiteral("Plant tulips and crocuses")}, earlier.now())));
        (void)waitFor(otherEngine.syncAll());
        other.close();

        Space here;
        for (const Space& s : waitFor(c.read(spaceRepositoryProvider)->getAll()))
            if (s.id == space.id)
                here = s;
        TaskItemRepository tasks(db, ids, clock);
        // Both devices rename their first root task, so the conflict depends on the two lists
        // starting with the same item.
        const TaskItem mine =
            waitFor(tasks.getRootTasksForSource(std::get<LocalSource>(here.sources.first()).id)).first();
        waitFor(tasks.save(
            mine.copyWith(TaskChanges{.title = QStringLiteral("Plant tulips by the fence")}, clock.now())));
        bool done = false;
        // The callback sets done from within the events that waitUntil() processes, so the merge
        // is over before the item is opened.
        sync.requestSync([&done](const SyncOutcome& outcome) {
            std::printf("%s\n", qPrintable(outcome.text));
            done = true;
        });
        if (!waitUntil([&] { return done; }, 30000))
            return nullptr;
        settle(800);
        Q_EMIT services.openItemRequested(mine.id);
        settle(1500);
        return scene;
    }
    if (state == QLatin1String("page")) {
        QObject* sidebar = window.findChild<QObject*>(QStringLiteral("sidebar"));
        // Called by name through the meta-object system. A missing sidebar is not reported here,
        // but shows up below when the page's screen cannot be found.
        if (sidebar)
            QMetaObject::invokeMethod(sidebar, "openSyncSettings");
        settle(2500);
        if (!window.findChild<QObject*>(QStringLiteral("syncSettingsScreen"))) {
            std::fprintf(stderr, "the Sync page did not open\n");
            return nullptr;
        }
        return scene;
    }
    // Reached by the synced, offline and failed states, which need nothing more than the finished
    // run.
    settle(500);
    return scene;
}

} // namespace sync_shots
