/*
 * Loads the app's real window in the test process and drives it with command-line verbs run
 * through `WindowRun`. The database file is seeded first, the listener then starts on a path
 * derived from that file, and the QML is loaded last. A verb reaches the listener as
 * `commandRequested`, `cli::runHandedOver` does the work on the window's own services, and its
 * reply goes back to the command. Each verb is checked by its exit code and then by what the
 * window shows.
 */
#include "app/application.h"
#include "app/cli/handover.h"
#include "app/single_instance.h"
#include "data/database/app_database.h"
#include "data/database/database_connection.h"
#include "foundation/app_paths.h"
#include "foundation/sqlite.h"
#include "support/async.h"
#include "ui/shell/app_services.h"
#include "window_run.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

// The app's window in this process, listening for later starts as the app does; the real program's
// `orvanti add` and `orvanti open` hand their work to it, and the window shows the result at once.
namespace {

// Every shown item under `root` whose text is `text`.
bool showsText(QQuickItem* root, const QString& text)
{
    // A hidden item ends the search for its whole subtree, so text on a covered or hidden page
    // does not count as shown.
    if (!root || !root->isVisible())
        return false;
    // An item without a `text` property gives an invalid variant, which matches no real text, and
    // the search goes on to its children.
    if (root->property("text").toString() == text)
        return true;
    const QList<QQuickItem*> children = root->childItems();
    return std::any_of(children.begin(), children.end(),
                       [&](QQuickItem* child) { return showsText(child, text); });
}

} // namespace

TEST(ItemVerbsWindow, TheWindowShowsWhatTheCommandLineDid)
{
    WindowRun r;
    ASSERT_TRUE(r.home.isValid());
    const QString file = appDatabaseFile(r.services.paths());
    {
        AppDatabase db(std::make_unique<DatabaseConnection>(file));
        waitFor(db.run([](sql::Connection& c) {
            c.exec(
                QStringLiteral("INSERT INTO spaces (id, name, code, created_at, updated_at) VALUES "
                               "('home', 'Home', 'HOME', 0, 0);"
                               "INSERT INTO sources (id, space_id, name) VALUES ('sh', 'home', 'Local');"));
        }));
        db.close();
    }
    // The path comes from the database file, so only a start working on this same file finds this
    // listener.
    SingleInstance instance(SingleInstance::serverPathFor(file));
    ASSERT_EQ(instance.start(), SingleInstance::Role::Primary);
    // Connected before any verb runs, so the first request already has a handler to answer it.
    QObject::connect(&instance, &SingleInstance::commandRequested, &r.services,
                     [&r](const QStringList& arguments, const SingleInstance::CommandReply& reply) {
                         cli::runHandedOver(arguments, r.services, reply);
                     });

    configureQuickStyle();
    QQmlApplicationEngine engine;
    setUpEngine(engine, r.services);
    engine.load(mainQmlUrl());
    ASSERT_EQ(engine.rootObjects().size(), 1);
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    ASSERT_TRUE(window);
    auto* list = window->findChild<QQuickItem*>(QStringLiteral("homeItemList"));
    ASSERT_TRUE(list);
    // Waiting for the empty-list text shows that the list has finished loading, so the task seen
    // later must come from an update.
    ASSERT_TRUE(spinUntil(
        [&] { return showsText(list, QStringLiteral("No active items for the selected context")); }));

    const auto [code, output] = r.orvanti({QStringLiteral("add"), QStringLiteral("Call the plumber")});
    EXPECT_EQ(code, 0) << output.toStdString();
    EXPECT_EQ(output, QStringLiteral("Added HOME-001 to Home: Call the plumber\n"));
    EXPECT_TRUE(spinUntil([&] { return showsText(list, QStringLiteral("Call the plumber")); }))
        << "the home list shows the new task";

    // `open` shows the item's screen on the content stack.
    auto* stack = window->findChild<QQuickItem*>(QStringLiteral("contentNavigator"));
    ASSERT_TRUE(stack);
    // The printed code was HOME-001; `open` is given HOME-1, so the number must match without its
    // leading zeros.
    const auto [openCode, opened] = r.orvanti({QStringLiteral("open"), QStringLiteral("HOME-1")});
    EXPECT_EQ(openCode, 0) << opened.toStdString();
    // The push happens while events run, so `currentItem` is read only after the depth has reached
    // 2.
    EXPECT_TRUE(spinUntil([&] { return stack->property("depth").toInt() == 2; }));
    auto* screen = qvariant_cast<QQuickItem*>(stack->property("currentItem"));
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->property("title").toString(), QStringLiteral("Call the plumber"));
}
