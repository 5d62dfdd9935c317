#include "ui/sync/sync_controller.h"

#include "data/database/app_database.h"
#include "data/repositories/space_repository.h"
#include "data/repositories/task_item_repository.h"
#include "domain/providers/item_providers.h"
#include "domain/providers/repository_providers.h"
#include "foundation/timer.h"
#include "state/timer_factory_provider.h"
#include "support/provider_fixture.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <gtest/gtest.h>

// When the run's sync runs: after a local change once the debounce has passed, on the periodic timer, and
// never two at once (requests during a sync make exactly one more). The server is a port nobody listens
// on, so every sync ends quickly with "does not answer"; the timers are fake and move with the clock.
namespace {

struct SyncControllerTest : ::testing::Test {
    ProviderFixture f;
    std::shared_ptr<FakeTimers> timers = std::make_shared<FakeTimers>(f.clock);
    Space space;
    std::unique_ptr<SyncController> sync;
    QList<SyncOutcome> outcomes;
    int started = 0;

    static constexpr qint64 kDebounce = 3000;
    static constexpr qint64 kPeriod = 60000;

    void SetUp() override
    {
        f.c().overrideWith(state::timerFactoryProvider, std::shared_ptr<TimerFactory>(timers));
        const auto db = f.get(dbProvider);
        space =
            waitFor(f.get(spaceRepositoryProvider)
                        ->create(NewSpace{QStringLiteral("Home"), QStringLiteral("HOME"), std::nullopt, {}}));
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const QString closed = QStringLiteral("http://127.0.0.1:%1/").arg(probe.serverPort());
        probe.close();
        SyncRepository repository(*db, *f.ids);
        SyncAccount account;
        account.serverUrl = closed;
        account.userName = QStringLiteral("alice");
        account.passwordCommand = QStringLiteral("echo secret");
        account.homeUrl = closed + QStringLiteral("alice/");
        waitFor(repository.saveAccount(account));
        waitFor(repository.link(QStringLiteral("HOME"), closed + QStringLiteral("alice/home/")));

        sync = std::make_unique<SyncController>(f.c());
        sync->setIntervals({kDebounce, kPeriod});
        sync->setDavTuning(2000, 0, 1);
        QObject::connect(sync.get(), &SyncController::syncStarted, [this] { ++started; });
        QObject::connect(sync.get(), &SyncController::syncFinished,
                         [this](const SyncOutcome& o) { outcomes << o; });
    }

    void addTask(const QString& title)
    {
        NewTask t;
        t.title = title;
        t.sourceId = std::get<LocalSource>(space.sources.first()).id;
        t.spaceId = space.id;
        waitFor(f.get(taskRepositoryProvider)->create(t));
    }

    // Starts the controller and lets the sync it runs at start end.
    void startAndSettle()
    {
        sync->start();
        ASSERT_TRUE(spinUntil([this] { return started == 1; })) << "linked spaces sync at start";
        settle();
    }

    // Lets every sync that was asked for run to its end.
    void settle()
    {
        ASSERT_TRUE(spinUntil([this] { return !sync->running() && outcomes.size() == started; }, 20000));
        QCoreApplication::processEvents();
        ASSERT_FALSE(sync->running());
    }
};

} // namespace

TEST_F(SyncControllerTest, StartsWithASyncAndNamesWhyItFailed)
{
    startAndSettle();
    ASSERT_EQ(started, 1);
    EXPECT_EQ(outcomes.first().code, 1);
    EXPECT_TRUE(outcomes.first().text.startsWith(QStringLiteral("Sync failed: 127.0.0.1 does not answer")))
        << outcomes.first().text.toStdString();
    // A server on this machine that does not answer is down, not "Offline".
    EXPECT_EQ(sync->status(), SyncController::Status::Failed);
    EXPECT_TRUE(sync->statusText().startsWith(QStringLiteral("Sync failed: 127.0.0.1 does not answer")));
}

TEST_F(SyncControllerTest, RequestsDuringASyncRunExactlyOneMore)
{
    startAndSettle();
    started = 0;
    outcomes.clear();

    QList<int> heard;
    sync->requestSync();
    ASSERT_TRUE(sync->running());
    EXPECT_EQ(sync->status(), SyncController::Status::Syncing);
    EXPECT_EQ(sync->statusText(), QStringLiteral("Syncing…"));
    sync->requestSync([&heard](const SyncOutcome& o) { heard << o.code; });
    sync->syncNow();
    sync->requestSync([&heard](const SyncOutcome& o) { heard << o.code + 10; });
    settle();
    EXPECT_EQ(started, 2) << "three requests during one sync make one more, not three";
    // Those who asked during the first sync hear the second one.
    EXPECT_EQ(heard, (QList<int>{1, 11}));
}

TEST_F(SyncControllerTest, ALocalChangeSyncsOnceTheDebouncePassesAndTheTimerSyncsPeriodically)
{
    startAndSettle();
    started = 0;
    outcomes.clear();

    addTask(QStringLiteral("Buy milk"));
    timers->advance(kDebounce - 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(started, 0) << "still typing: no sync yet";
    addTask(QStringLiteral("Call the plumber"));
    timers->advance(kDebounce - 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(started, 0) << "a second change restarts the wait";
    timers->advance(1);
    settle();
    EXPECT_EQ(started, 1) << "two changes, one sync";

    started = 0;
    outcomes.clear();
    timers->advance(kPeriod - (2 * kDebounce - 1));
    settle();
    EXPECT_EQ(started, 1) << "the periodic sync";
}
