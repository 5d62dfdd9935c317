/*
 * Checks the lookups of spaces and contexts and the titles built from them, from a repository
 * write to what a view model shows. The lists of spaces and contexts are cached, so a test that
 * writes after a first read invalidates the list concerned, and the lookups by id, source or
 * context then follow. Unknown ids, removed spaces and renamed contexts are covered, and the last
 * test checks that the database closes along with its container.
 */
#include "data/database/app_database.h"
#include "data/repositories/context_repository.h"
#include "data/repositories/space_repository.h"
#include "domain/providers/home_title.h"
#include "domain/providers/repository_providers.h"
#include "domain/providers/space_providers.h"
#include "state/app_context.h"
#include "support/provider_fixture.h"
#include "ui/home/active_context_title_model.h"

#include <gtest/gtest.h>

namespace {

// Writes the space without refreshing activeSpaces, which is enough while no test has read that
// list yet.
Space makeSpace(ProviderFixture& f, const QString& name, const QString& code,
                std::uint32_t color = 0xff112233)
{
    NewSpace s;
    s.name = name;
    s.code = code;
    s.color = color;
    return waitFor(f.get(spaceRepositoryProvider)->create(s));
}

// What a title-reading view model would show, built the way view models build.
QString titleOf(ProviderFixture& f, const HomeSelection& selection)
{
    state::Watcher w([] {});
    BuildRef ref(f.c(), w);
    (void)getTitle(ref, selection); // starts the loads
    // The lists settle first, then the lookup by id that the selection calls for. "All of me"
    // needs no lookup.
    f.settle(contextsProvider);
    f.settle(activeSpaces);
    if (const auto* s = std::get_if<ContextSelected>(&selection))
        f.settle(contextProvider(s->contextId));
    if (const auto* s = std::get_if<SpaceSelected>(&selection))
        f.settle(spaceById(s->spaceId));
    // Change notices still in the queue are delivered before the second read, whose answer counts;
    // the first call above merely set the loading going.
    deliverPostedEvents();
    return getTitle(ref, selection);
}

} // namespace

TEST(SpaceProvidersTest, WithNoSpacesTheListIsEmptyAndAnUnknownIdIsAnError)
{
    ProviderFixture f;
    EXPECT_TRUE(f.settled(activeSpaces).isEmpty());
    EXPECT_TRUE(f.settled(contextsProvider).isEmpty());
    EXPECT_THROW(f.settled(spaceById(QStringLiteral("nope"))), DataError);
    EXPECT_THROW(f.settled(contextProvider(QStringLiteral("nope"))), DataError);
    // An unknown source is an ordinary answer, an empty optional, unlike an unknown space or
    // context id, which ends in an error.
    EXPECT_EQ(f.settled(spaceFromSourceId(QStringLiteral("nope"))), std::nullopt);
}

TEST(SpaceProvidersTest, EditsReachTheSourceContextAndContextLookupsWithoutARestart)
{
    ProviderFixture f;
    const Space home = makeSpace(f, QStringLiteral("Home"), QStringLiteral("HOME"), 0xff000001);
    const Space work = makeSpace(f, QStringLiteral("Work"), QStringLiteral("WORK"));
    const auto contexts = f.get(contextRepositoryProvider);
    const Context ctx = waitFor(contexts->create(QStringLiteral("Evenings")));
    waitFor(contexts->setSpaceIds(ctx.id, {home.id}));

    const QString homeSource = sourceId(home.sources.first());
    // value() throws on an empty optional, so a source that isn't found fails the test here
    // instead of being compared.
    EXPECT_EQ(f.settled(spaceFromSourceId(homeSource)).value().color, 0xff000001u);
    EXPECT_EQ(f.settled(spacesFromContextId(ctx.id)), QList<Space>{home});
    (void)f.settled(contextsProvider); // the lookup reads the loaded list
    EXPECT_EQ(f.settled(contextProvider(ctx.id)).value().name, QStringLiteral("Evenings"));

    // A recoloured space: the space form refreshes the space list.
    SpaceChanges recolour;
    // The name is handed over unchanged, so the colour is the one thing that differs.
    recolour.name = home.name;
    recolour.color = 0xff000002;
    waitFor(f.get(spaceRepositoryProvider)->update(home.id, recolour));
    f.c().invalidate(activeSpaces);
    EXPECT_EQ(f.settled(spaceFromSourceId(homeSource)).value().color, 0xff000002u);

    // Changed members and a new name: the context form refreshes both lists.
    waitFor(contexts->setSpaceIds(ctx.id, {work.id, home.id}));
    waitFor(contexts->update(ctx.id, QStringLiteral("Weekends")));
    f.c().invalidate(contextsProvider);
    f.c().invalidate(activeSpaces);
    // The spaces come back in the order of the member ids just set, work before home, not in the
    // order they were created.
    EXPECT_EQ(f.settled(spacesFromContextId(ctx.id)), (QList<Space>{work, home}));
    (void)f.settled(contextsProvider);
    EXPECT_EQ(f.settled(contextProvider(ctx.id)).value().name, QStringLiteral("Weekends"));
    EXPECT_EQ(titleOf(f, ContextSelected{ctx.id}), QStringLiteral("Weekends"));
}

TEST(SpaceProvidersTest, HomeTitlesNameTheSelectionOrSayItIsUnknown)
{
    ProviderFixture f;
    const Space home = makeSpace(f, QStringLiteral("Home"), QStringLiteral("HOME"));
    const Context ctx = waitFor(f.get(contextRepositoryProvider)->create(QStringLiteral("Evenings")));

    EXPECT_EQ(titleOf(f, AllOfMeSelected{}), QStringLiteral("All of Me"));
    EXPECT_EQ(titleOf(f, SpaceSelected{home.id}), QStringLiteral("Home"));
    EXPECT_EQ(titleOf(f, ContextSelected{ctx.id}), QStringLiteral("Evenings"));
    // For a title, a missing context is not an error: the failed lookup turns into a fixed text.
    EXPECT_EQ(titleOf(f, ContextSelected{QStringLiteral("gone")}), QStringLiteral("unknown context"));

    // The space is removed after its title was read, so without the invalidation the loaded list
    // would still hold it.
    waitFor(f.get(spaceRepositoryProvider)->remove(home.id));
    f.c().invalidate(activeSpaces);
    EXPECT_EQ(titleOf(f, SpaceSelected{home.id}), QStringLiteral("unknown space"));
}

TEST(SpaceProvidersTest, TheNarrowTitleFollowsTheActiveContextAndItsName)
{
    ProviderFixture f;
    const Context ctx = waitFor(f.get(contextRepositoryProvider)->create(QStringLiteral("Evenings")));
    ActiveContextTitleModel model;
    model.setContainer(&f.c());
    // The model builds from the event loop, so the test waits for a first build before it looks at
    // the title.
    ASSERT_TRUE(spinUntil([&] { return model.buildCount() >= 1; }));
    (void)f.settled(contextsProvider);
    deliverPostedEvents();
    EXPECT_EQ(model.title(), QStringLiteral("All of me")); // "home" is no context's id

    // From here on the test never asks the model to rebuild: the new id, and later the new name,
    // must reach it through what it watches.
    ActiveContextIdNotifier(f.c()).set(ctx.id);
    ASSERT_TRUE(spinUntil([&] { return model.title() == QStringLiteral("Evenings"); }));

    waitFor(f.get(contextRepositoryProvider)->update(ctx.id, QStringLiteral("Nights")));
    f.c().invalidate(contextsProvider);
    ASSERT_TRUE(spinUntil([&] { return model.title() == QStringLiteral("Nights"); }));
}

TEST(SpaceProvidersTest, DisposingTheContainerClosesTheDatabase)
{
    ProviderFixture f;
    // The database handle is fetched while the container is still alive, so that it can be tried
    // once more after the container is gone.
    const auto db = f.get(dbProvider);
    // Reading a list first makes sure that the database has really been used before it is closed.
    EXPECT_TRUE(f.settled(activeSpaces).isEmpty());
    f.c().dispose();
    EXPECT_THROW(waitFor(db->run([](sql::Connection&) { return 1; })), StateError);
}
