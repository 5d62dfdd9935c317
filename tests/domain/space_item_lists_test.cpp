/*
 * Drives the home list and the space list through real repositories and a provider container, from
 * stored tasks to the titles a view would show. Tests write through the repositories, invalidate
 * the provider whose cached data is now old, and then poll until the list settles. The container,
 * the database and a settable clock come from the fixture, and the container can be replaced to
 * start again with nothing loaded. The cases cover ranking and the cut to ten, refresh after a
 * flag change, a source that fails to load, the change of day, and the absence of partial states.
 */
#include "data/database/app_database.h"
#include "data/repositories/space_item_repository.h"
#include "data/repositories/space_repository.h"
#include "data/repositories/task_item_repository.h"
#include "domain/item/task_model_view.h"
#include "domain/providers/item_providers.h"
#include "domain/providers/repository_providers.h"
#include "domain/providers/space_item_lists.h"
#include "domain/providers/space_providers.h"
#include "support/provider_fixture.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace {

// Adds spaces and tasks with as few details as the lists need, and reads lists back as plain
// titles so that tests can compare order and content together.
struct ListsFixture : ProviderFixture {
    Space addSpace(const QString& name, const QString& code)
    {
        NewSpace s;
        s.name = name;
        s.code = code;
        const Space space = waitFor(get(spaceRepositoryProvider)->create(s));
        // The space was written behind the provider's back, so the loaded list of spaces has to be
        // dropped before the new one can appear in it.
        c().invalidate(activeSpaces);
        return space;
    }

    QString addTask(const Space& space, const QString& title, SpaceItemFlag flag = SpaceItemFlag::none)
    {
        NewTask task;
        task.title = title;
        task.sourceId = sourceId(space.sources.first());
        task.spaceId = space.id;
        // The flag goes in with a second write after the task exists. Neither write refreshes the
        // lists, so tests invalidate taskRepositoryProvider once their tasks are in place.
        const QString id = waitFor(get(taskRepositoryProvider)->create(task));
        if (flag != SpaceItemFlag::none)
            waitFor(get(spaceItemRepositoryProvider)->setFlagged(id, flag));
        return id;
    }

    // The titles of a list once it has settled with data (after any refresh in flight).
    template <typename P> QStringList titles(const P& p)
    {
        QStringList out;
        const auto v = c().read(p);
        // A marker instead of an empty list keeps "still loading" or "failed" apart from "loaded
        // and empty"; otherwise a test that waits for an empty list would pass at once.
        if (!v.hasData() || !v.value())
            return {QStringLiteral("<no data>")};
        for (const SpaceItem& item : *v.value())
            out << itemBase(item).title;
        return out;
    }

    // Reads `p` (so it computes) until its titles satisfy `pred`.
    template <typename P, typename Pred> bool settlesTo(const P& p, Pred pred)
    {
        return spinUntil(
            [&] {
                // During a refresh the old value can still be readable, so a match counts only
                // once the refresh is over.
                const auto v = c().read(p);
                return v.hasData() && !v.isRefreshing() && pred(titles(p));
            },
            5000);
    }
};

const HomeSelection kAllOfMe{AllOfMeSelected{}};

} // namespace

TEST(SpaceItemListsTest, TheHomeListKeepsTheTenBestAtOrAboveZeroAndTheSpaceListKeepsAll)
{
    // Twelve tasks are stored, one of them dropped. The flagged ones are added out of rank order,
    // so the expected order can't come from the order of creation.
    ListsFixture f;
    const Space home = f.addSpace(QStringLiteral("Home"), QStringLiteral("HOME"));
    f.addTask(home, QStringLiteral("dropped"), SpaceItemFlag::dropped);
    f.addTask(home, QStringLiteral("star"), SpaceItemFlag::star);
    for (int i = 1; i <= 6; ++i)
        f.addTask(home, QStringLiteral("plain %1").arg(i));
    f.addTask(home, QStringLiteral("pinned"), SpaceItemFlag::pinned);
    f.addTask(home, QStringLiteral("hot"), SpaceItemFlag::hot);
    f.addTask(home, QStringLiteral("flag"), SpaceItemFlag::flag);
    f.addTask(home, QStringLiteral("on fire"), SpaceItemFlag::onFire);
    f.c().invalidate(taskRepositoryProvider);

    // Eleven items score 0 or more; the list keeps the ten best, highest first.
    const auto homeList = spaceItemsForHomeScreen(kAllOfMe);
    ASSERT_TRUE(f.settlesTo(homeList, [](const QStringList& t) { return t.size() == 10; }))
        << f.titles(homeList).join(u',').toStdString();
    const QStringList shown = f.titles(homeList);
    EXPECT_EQ(shown.mid(0, 5), (QStringList{"pinned", "on fire", "hot", "star", "flag"}));
    EXPECT_FALSE(shown.contains(QStringLiteral("dropped")));
    // The five flagged tasks take half of the ten places, so one of the six plain tasks falls off
    // the end.
    EXPECT_EQ(shown.filter(QStringLiteral("plain")).size(), 5);

    // The space list has every item, the dropped one last.
    const auto spaceList = spaceItemsForSpace(SpaceSelected{home.id});
    ASSERT_TRUE(f.settlesTo(spaceList, [](const QStringList& t) { return t.size() == 12; }));
    EXPECT_EQ(f.titles(spaceList).first(), QStringLiteral("pinned"));
    EXPECT_EQ(f.titles(spaceList).last(), QStringLiteral("dropped"));
}

TEST(SpaceItemListsTest, AFlagChosenOnATaskReordersBothListsAfterTheFrame)
{
    ListsFixture f;
    const Space home = f.addSpace(QStringLiteral("Home"), QStringLiteral("HOME"));
    f.addTask(home, QStringLiteral("starred"), SpaceItemFlag::star);
    const QString plainId = f.addTask(home, QStringLiteral("plain"));
    f.c().invalidate(taskRepositoryProvider);

    const auto homeList = spaceItemsForHomeScreen(kAllOfMe);
    const auto spaceList = spaceItemsForSpace(SpaceSelected{home.id});
    const QStringList before{"starred", "plain"};
    // Both lists must have loaded with the old order first. Otherwise a first load after the
    // change would give the new order without any refresh having happened.
    ASSERT_TRUE(f.settlesTo(homeList, [&](const QStringList& t) { return t == before; }));
    ASSERT_TRUE(f.settlesTo(spaceList, [&](const QStringList& t) { return t == before; }));

    // Nothing but the task's own operation asks for the refresh.
    const std::optional<TaskItem> plain = f.settled(taskById(plainId));
    ASSERT_TRUE(plain);
    // The operation gets the container through a QPointer, which turns null if the container is
    // destroyed before the operation gets to use it.
    runTask(TaskModelView(*plain).setFlagged(QPointer<state::Container>(&f.c()), SpaceItemFlag::pinned));

    const QStringList after{"plain", "starred"};
    EXPECT_TRUE(f.settlesTo(homeList, [&](const QStringList& t) { return t == after; }))
        << f.titles(homeList).join(u',').toStdString();
    EXPECT_TRUE(f.settlesTo(spaceList, [&](const QStringList& t) { return t == after; }))
        << f.titles(spaceList).join(u',').toStdString();
}

TEST(SpaceItemListsTest, ASourceThatFailsToLoadLeavesTheOtherSourcesListed)
{
    ListsFixture f;
    const Space home = f.addSpace(QStringLiteral("Home"), QStringLiteral("HOME"));
    const Space work = f.addSpace(QStringLiteral("Work"), QStringLiteral("WORK"));
    f.addTask(home, QStringLiteral("Water the plants"));
    const QString broken = f.addTask(work, QStringLiteral("Quarterly report"));
    // A row whose stored details cannot be read fails its whole source.
    waitFor(f.get(dbProvider)->run([broken](sql::Connection& c) {
        // A lone opening brace is not complete JSON, so reading this row back fails although the
        // update itself succeeds.
        sql::Statement st = c.prepare(QStringLiteral("UPDATE space_items SET details = '{' WHERE id = ?"));
        st.bind(1, broken);
        st.run();
    }));
    f.c().invalidate(taskRepositoryProvider);

    const QString workSource = sourceId(work.sources.first());
    // Waiting for the error makes sure that the lists below are checked against a source that has
    // failed, not one that is still loading.
    ASSERT_TRUE(spinUntil([&] { return f.c().read(tasksForSourceProvider(workSource)).hasError(); }, 5000));

    const auto homeList = spaceItemsForHomeScreen(kAllOfMe);
    EXPECT_TRUE(f.settlesTo(homeList, [](const QStringList& t) {
        return t == QStringList{"Water the plants"};
    })) << f.titles(homeList).join(u',').toStdString();
    // The only source of this space is the broken one, yet the list settles with data and no
    // items. An error would read as the "<no data>" marker and fail here.
    EXPECT_TRUE(f.settlesTo(spaceItemsForSpace(SpaceSelected{work.id}),
                            [](const QStringList& t) { return t.isEmpty(); }));
}

TEST(SpaceItemListsTest, ATaskDoneTodayLeavesTheHomeListAtLocalMidnight)
{
    ListsFixture f;
    const Space home = f.addSpace(QStringLiteral("Home"), QStringLiteral("HOME"));
    const QDate today = f.clock->now().date();
    // The clock stands 200 ms before midnight, so the task is finished on this day and the later
    // jump crosses into the next one.
    f.clock->set(QDateTime(today, QTime(23, 59, 59, 800)));
    const QString id = f.addTask(home, QStringLiteral("Call the plumber"));
    const std::optional<TaskItem> task = f.settled(taskById(id));
    ASSERT_TRUE(task);
    TaskChanges done;
    done.taskStatus = TaskStatus::done;
    // The change takes its time from the fixture's clock, not the machine's, so the finish falls
    // on the day that the test then leaves.
    waitFor(f.get(taskRepositoryProvider)->save(task->copyWith(done, f.clock->now())));
    f.c().invalidate(taskRepositoryProvider);

    const auto homeList = spaceItemsForHomeScreen(kAllOfMe);
    ASSERT_TRUE(f.settlesTo(homeList, [](const QStringList& t) {
        return t == QStringList{"Call the plumber"};
    })) << "done today scores 0 and stays";

    // Watching makes the list one that is in use while the clock moves, as it would be on screen.
    // The callback is empty because settlesTo polls for the result.
    state::Watcher w([] {});
    (void)w.watch(f.c(), homeList);
    // This is 300 ms later by the clock but one calendar day on. A task finished yesterday scores
    // -ln 2, about -0.69, which is below the home list's floor of 0.
    f.clock->set(QDateTime(today.addDays(1), QTime(0, 0, 0, 100)));
    EXPECT_TRUE(f.settlesTo(homeList, [](const QStringList& t) { return t.isEmpty(); }))
        << f.titles(homeList).join(u',').toStdString();
}

// Every per-source list loads by itself; the lists wait for all of them (a failing one counting as
// empty) instead of showing, and scoring, each partial state on the way.
TEST(SpaceItemListsTest, FreshListsAppearOnceEverySourceHasLoadedOrFailed)
{
    ListsFixture f;
    const Space home = f.addSpace(QStringLiteral("Home"), QStringLiteral("HOME"));
    const Space garden = f.addSpace(QStringLiteral("Garden"), QStringLiteral("GARD"));
    const Space work = f.addSpace(QStringLiteral("Work"), QStringLiteral("WORK"));
    f.addTask(home, QStringLiteral("Water the plants"), SpaceItemFlag::star);
    f.addTask(garden, QStringLiteral("Cut the hedge"));
    const QString broken = f.addTask(work, QStringLiteral("Quarterly report"));
    waitFor(f.get(dbProvider)->run([broken](sql::Connection& c) {
        sql::Statement st = c.prepare(QStringLiteral("UPDATE space_items SET details = '{' WHERE id = ?"));
        st.bind(1, broken);
        st.run();
    }));
    // A new container that knows the spaces but has loaded none of their items.
    f.container = f.makeContainer();
    // The spaces are settled before either list is read, so this first half tests the loading of
    // the items alone.
    ASSERT_EQ(f.settled(activeSpaces).size(), 3);

    const auto homeList = spaceItemsForHomeScreen(kAllOfMe);
    const auto spaceList = spaceItemsForSpace(SpaceSelected{home.id});
    // What a view reading the lists on every turn of the event loop would show.
    QList<QStringList> homeSeen;
    QList<QStringList> spaceSeen;
    // Records a list's titles when they differ from the last ones recorded, leaving out the
    // no-data marker. Any partial state thus leaves an entry of its own. The result is true once
    // neither list is loading or refreshing, which ends the wait.
    const auto look = [&] {
        for (auto [seen, t] :
             {std::pair{&homeSeen, f.titles(homeList)}, std::pair{&spaceSeen, f.titles(spaceList)}}) {
            if (t != QStringList{QStringLiteral("<no data>")} && (seen->isEmpty() || seen->last() != t))
                *seen << t;
        }
        return !f.c().read(homeList).isLoading() && !f.c().read(homeList).isRefreshing() &&
               !f.c().read(spaceList).isLoading() && !f.c().read(spaceList).isRefreshing();
    };
    ASSERT_TRUE(spinUntil(look, 5000));
    // One more look after the posted events catches a change that was still queued when the lists
    // first seemed settled.
    deliverPostedEvents();
    look();

    const QStringList both{"Water the plants", "Cut the hedge"};
    EXPECT_EQ(f.titles(homeList), both);
    EXPECT_EQ(f.titles(spaceList), QStringList{"Water the plants"});
    // Exactly one recorded state means that the list went straight from no data to its final
    // content. Showing one source before the other would have left two entries.
    EXPECT_EQ(homeSeen, QList<QStringList>{both});
    EXPECT_EQ(spaceSeen, QList<QStringList>{QStringList{"Water the plants"}});

    // Nor do they show an empty list while the spaces themselves are still being read.
    f.container = f.makeContainer();
    // The old entries have to go: look skips titles equal to the last recorded ones, so the same
    // content seen again would leave no trace of this second round.
    homeSeen.clear();
    spaceSeen.clear();
    // This time nothing waits for the spaces first, so the lists are read from the very start of
    // loading.
    ASSERT_TRUE(spinUntil(look, 5000));
    deliverPostedEvents();
    look();
    EXPECT_EQ(homeSeen, QList<QStringList>{both});
    EXPECT_EQ(spaceSeen, QList<QStringList>{QStringList{"Water the plants"}});
}
