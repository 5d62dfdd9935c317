#include "app/application.h"
#include "app/cli/handover.h"
#include "app/single_instance.h"
#include "data/database/app_database.h"
#include "data/database/database_connection.h"
#include "data/repositories/space_repository.h"
#include "data/repositories/task_item_repository.h"
#include "domain/sync/sync_servers.h"
#include "foundation/app_paths.h"
#include "foundation/sqlite.h"
#include "ui/shell/app_services.h"
#include "ui/sync/sync_controller.h"
#include "window_run.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

// The app's window against a Radicale started here: the Sync page used by keyboard alone connects and
// links a space, "Sync now" syncs and the sidebar says "Synced …"; a stopped server shows "Sync failed: …"
// with "Retry", which recovers once the server is back. A later start's `orvanti sync` is handed to the
// window and answers as it would on its own.
namespace {

// Every item named `name` under `item`, through the visual tree (a repeater's rows are visual children only).
void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& found)
{
    if (item->objectName() == name)
        found << item;
    for (QQuickItem* child : item->childItems())
        collect(child, name, found);
}

// The shown item named `name` (the wide layout's, when the narrow one has one too).
QQuickItem* shownItem(QQuickWindow* window, const QString& name)
{
    QList<QQuickItem*> all;
    collect(window->contentItem(), name, all);
    for (QQuickItem* item : all) {
        if (item->isVisible())
            return item;
    }
    return nullptr;
}

QQuickItem* findItem(QQuickWindow* window, const QString& name)
{
    QList<QQuickItem*> all;
    collect(window->contentItem(), name, all);
    return all.value(0);
}

struct SyncWindow : WindowRun {
    QList<SyncOutcome> outcomes;
};

// Types the text one key at a time, as a keyboard does (ASCII only).
void type(QQuickWindow* window, const QString& text)
{
    for (const QChar ch : text)
        QTest::keyClick(window, ch.toLatin1());
}

// Presses Tab until `item` has the focus; false when it never comes.
bool tabTo(QQuickWindow* window, QQuickItem* item)
{
    for (int i = 0; i < 20 && !item->hasActiveFocus(); ++i)
        QTest::keyClick(window, Qt::Key_Tab);
    return item->hasActiveFocus();
}

} // namespace

TEST(SyncWindow, TheSyncPageByKeyboardThenTheStatusThroughAFailureAndBack)
{
    if (CalDavServer::program(CalDavServer::Kind::radicale).isEmpty())
        GTEST_SKIP() << "Radicale is not installed";
    CalDavServer server(CalDavServer::Kind::radicale);
    SyncWindow r;
    ASSERT_TRUE(r.home.isValid());
    const QString file = appDatabaseFile(r.services.paths());
    {
        AppDatabase db(std::make_unique<DatabaseConnection>(file));
        UuidGenerator ids;
        SystemClock clock;
        SpaceRepository spaces(db, ids, clock);
        const Space space = waitFor(spaces.create(
            NewSpace{QStringLiteral("Home"), QStringLiteral("HOME"), std::nullopt, 0xFF3F51B5u}));
        NewTask task;
        task.title = QStringLiteral("Water the plants");
        task.sourceId = std::get<LocalSource>(space.sources.first()).id;
        task.spaceId = space.id;
        TaskItemRepository tasks(db, ids, clock);
        (void)waitFor(tasks.create(task));
        db.close();
    }
    SingleInstance instance(SingleInstance::serverPathFor(file));
    ASSERT_EQ(instance.start(), SingleInstance::Role::Primary);
    QObject::connect(&instance, &SingleInstance::commandRequested, &r.services,
                     [&r](const QStringList& arguments, const SingleInstance::CommandReply& reply) {
                         cli::runHandedOver(arguments, r.services, reply);
                     });

    SyncController& sync = r.services.sync();
    sync.setDavTuning(5000, 0, 10);
    // Only the syncs this test asks for: no debounced or periodic one in between.
    sync.setIntervals({600000, 600000});
    QObject::connect(&sync, &SyncController::syncFinished, [&r](const SyncOutcome& o) { r.outcomes << o; });
    configureQuickStyle();
    QQmlApplicationEngine engine;
    setUpEngine(engine, r.services);
    engine.load(mainQmlUrl());
    ASSERT_EQ(engine.rootObjects().size(), 1);
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    ASSERT_TRUE(window);
    window->requestActivate();
    sync.start();
    QQuickItem* status = nullptr;
    QCoreApplication::processEvents();
    EXPECT_FALSE(shownItem(window, QStringLiteral("syncStatusRow"))) << "no account: no sync status";

    // The Sync page, by keyboard: server, user, password, Enter.
    QQuickItem* sidebar = shownItem(window, QStringLiteral("sidebar"));
    ASSERT_TRUE(sidebar);
    QMetaObject::invokeMethod(sidebar, "openSyncSettings");
    QQuickItem* urlField = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        urlField = shownItem(window, QStringLiteral("syncUrlField"));
        return urlField && urlField->hasActiveFocus();
    })) << "the page opens with the focus on the server's address";
    // Plain http to another machine asks first; Escape says no, and nothing is sent anywhere.
    type(window, QStringLiteral("http://tasks.example.org/"));
    QTest::keyClick(window, Qt::Key_Tab);
    type(window, QString::fromLatin1(CalDavServer::kUser));
    QTest::keyClick(window, Qt::Key_Tab);
    type(window, QString::fromLatin1(CalDavServer::kPassword));
    QTest::keyClick(window, Qt::Key_Return);
    QObject* consent = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        consent = window->findChild<QObject*>(QStringLiteral("plainHttpDialog"));
        return consent && consent->property("opened").toBool();
    }));
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(spinUntil([&] { return !consent->property("visible").toBool(); }));
    QQuickItem* passwordField = shownItem(window, QStringLiteral("syncPasswordField"));
    ASSERT_TRUE(spinUntil([&] { return passwordField->hasActiveFocus(); }))
        << "the focus is back where it was";
    EXPECT_EQ(findItem(window, QStringLiteral("syncMessage"))->property("text").toString(), QString());

    // Back to the address, which becomes the local server's; Enter in the password field connects.
    QTest::keyClick(window, Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(window, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(urlField->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    type(window, server.url());
    QTest::keyClick(window, Qt::Key_Return);
    QTest::keyClick(window, Qt::Key_Tab);
    ASSERT_TRUE(passwordField->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_Return);
    QQuickItem* linkBox = nullptr;
    ASSERT_TRUE(spinUntil(
        [&] {
            linkBox = shownItem(window, QStringLiteral("syncLinkBox_HOME"));
            return linkBox != nullptr;
        },
        30000))
        << findItem(window, QStringLiteral("syncMessage"))->property("text").toString().toStdString();
    EXPECT_TRUE(findItem(window, QStringLiteral("syncMessage"))
                    ->property("text")
                    .toString()
                    .startsWith("Connected as alice"));
    status = shownItem(window, QStringLiteral("syncStatusText"));
    ASSERT_TRUE(status) << "an account: the sidebar shows the sync status";

    // Down on the space's calendar choice: a new calendar named after it, linked, synced.
    ASSERT_TRUE(tabTo(window, linkBox));
    QTest::keyClick(window, Qt::Key_Down);
    ASSERT_TRUE(spinUntil([&] { return !r.outcomes.isEmpty(); }, 30000));
    EXPECT_EQ(r.outcomes.last().code, 0) << r.outcomes.last().text.toStdString();
    EXPECT_TRUE(r.outcomes.last().text.startsWith(QStringLiteral("Synced: 0 received, 1 sent")))
        << r.outcomes.last().text.toStdString();

    // "Sync now" by keyboard.
    QQuickItem* syncNow = shownItem(window, QStringLiteral("syncNowButton"));
    ASSERT_TRUE(syncNow);
    ASSERT_TRUE(spinUntil([&] { return syncNow->isEnabled(); }));
    ASSERT_TRUE(tabTo(window, syncNow));
    const qsizetype before = r.outcomes.size();
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(spinUntil([&] { return r.outcomes.size() > before && !sync.running(); }, 30000));
    EXPECT_TRUE(status->property("text").toString().startsWith(QStringLiteral("Synced ")))
        << status->property("text").toString().toStdString();

    // The server stops: the failure is named, with "Retry"; the server returns and Retry recovers.
    server.stop();
    sync.syncNow();
    ASSERT_TRUE(spinUntil([&] { return sync.status() == SyncController::Status::Failed; }, 30000));
    EXPECT_TRUE(status->property("text").toString().startsWith(
        QStringLiteral("Sync failed: 127.0.0.1 does not answer")))
        << status->property("text").toString().toStdString();
    QQuickItem* retry = shownItem(window, QStringLiteral("syncRetryButton"));
    ASSERT_TRUE(retry) << "a failure offers Retry";
    server.start();
    // By keyboard: F6 moves from the page to the sidebar, Tab reaches Retry, Space presses it.
    QTest::keyClick(window, Qt::Key_F6);
    ASSERT_TRUE(tabTo(window, retry)) << "Tab reaches Retry in the sidebar";
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(spinUntil([&] { return sync.status() == SyncController::Status::Synced; }, 30000));
    EXPECT_TRUE(status->property("text").toString().startsWith(QStringLiteral("Synced ")));
    EXPECT_FALSE(retry->isVisible());

    // `orvanti sync` from a shell is the window's own next sync, and answers as on its own.
    const qsizetype beforeCli = r.outcomes.size();
    const auto [code, output] = r.orvanti({QStringLiteral("sync")});
    EXPECT_EQ(code, 0) << output.toStdString();
    EXPECT_EQ(output.toStdString(),
              "Synced: 0 received, 0 sent, 0 deleted here, 0 deleted on the server, 0 conflicts\n");
    EXPECT_EQ(r.outcomes.size(), beforeCli + 1) << "the sync ran in the window";
    const auto [unlinkCode, unlinked] =
        r.orvanti({QStringLiteral("sync"), QStringLiteral("--unlink"), QStringLiteral("home")});
    EXPECT_EQ(unlinkCode, 0) << unlinked.toStdString();
    EXPECT_EQ(unlinked.toStdString(), "HOME stays on this machine now\n");
    // The page hears of it too.
    EXPECT_TRUE(spinUntil([&] {
        QQuickItem* box = shownItem(window, QStringLiteral("syncLinkBox_HOME"));
        return box && box->property("currentIndex").toInt() == 0;
    }));
}
