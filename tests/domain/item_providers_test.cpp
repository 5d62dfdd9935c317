/*
 * Tests the item providers in a container from ProviderFixture: data is written through the
 * repositories and read back through the providers. The providers cache their results and a
 * repository write alone does not refresh them, so each test invalidates a provider before it
 * expects to see new data.
 */
#include "data/repositories/space_repository.h"
#include "data/repositories/task_item_repository.h"
#include "domain/providers/item_providers.h"
#include "domain/providers/repository_providers.h"
#include "domain/providers/space_item_lists.h"
#include "domain/providers/space_providers.h"
#include "support/provider_fixture.h"

#include <gtest/gtest.h>

TEST(ItemProvidersTest, SourceTasksAreCachedUntilTheTaskRepositoryIsRenewed)
{
    ProviderFixture f;
    NewSpace s;
    s.name = QStringLiteral("Home");
    s.code = QStringLiteral("HOME");
    const Space space = waitFor(f.get(spaceRepositoryProvider)->create(s));
    const QString source = sourceId(space.sources.first());

    const auto tasks = f.get(taskRepositoryProvider);
    NewTask parent;
    parent.title = QStringLiteral("Paint the hall");
    parent.sourceId = source;
    parent.spaceId = space.id;
    const QString parentId = waitFor(tasks->create(parent));
    // Copying parent carries over sourceId and spaceId, so both tasks belong to the same source.
    NewTask child = parent;
    child.title = QStringLiteral("Buy paint");
    child.parentId = parentId;
    const QString childId = waitFor(tasks->create(child));

    const auto roots = f.settled(tasksForSourceProvider(source));
    ASSERT_EQ(roots.size(), 1); // the subtask rides inside its parent
    EXPECT_EQ(roots.first().subtasks.size(), 1);
    EXPECT_TRUE(f.settled(goalItemsForSourceProvider(source)).isEmpty());
    EXPECT_EQ(f.settled(ancestorsProvider(childId)).size(), 1);
    EXPECT_EQ(f.settled(goalItemById(parentId)), std::nullopt); // a task is no goal

    // Copied from parent, which has no parentId, so this becomes a second root.
    NewTask second = parent;
    second.title = QStringLiteral("Fix the door");
    waitFor(tasks->create(second));
    EXPECT_EQ(f.settled(tasksForSourceProvider(source)).size(), 1); // cached
    // Renewing the repository makes the providers that depend on it compute again, and the root
    // count goes from 1 to 2.
    f.c().invalidate(taskRepositoryProvider);
    EXPECT_EQ(f.settled(tasksForSourceProvider(source)).size(), 2);
    EXPECT_EQ(f.settled(taskById(childId))->title, QStringLiteral("Buy paint"));
}

TEST(ItemProvidersTest, BothListsAreEmptyWithoutSpacesAndListTopLevelItemsOtherwise)
{
    ProviderFixture f;
    EXPECT_TRUE(f.settled(spaceItemsForHomeScreen(HomeSelection{AllOfMeSelected{}})).isEmpty());
    // An unknown space id gives an empty list, not an error.
    EXPECT_TRUE(f.settled(spaceItemsForSpace(SpaceSelected{QStringLiteral("none")})).isEmpty());

    NewSpace s;
    s.name = QStringLiteral("Home");
    s.code = QStringLiteral("HOME");
    const Space space = waitFor(f.get(spaceRepositoryProvider)->create(s));
    NewTask task;
    task.title = QStringLiteral("Paint the hall");
    task.sourceId = sourceId(space.sources.first());
    task.spaceId = space.id;
    waitFor(f.get(taskRepositoryProvider)->create(task));
    // The reads above ran while there were no spaces, so the space list has to be renewed for Home
    // to be found.
    f.c().invalidate(activeSpaces);

    // The per-source lists arrive after the first computation; the lists follow them.
    const SpaceSelected selected{space.id};
    ASSERT_TRUE(spinUntil([&] {
        (void)f.c().read(spaceItemsForSpace(selected));
        const auto v = f.c().read(spaceItemsForSpace(selected));
        // A result can be ready and still be empty, so the wait goes on until the one item is
        // there. hasData() is checked first because value() is dereferenced.
        return v.hasData() && !v.isRefreshing() && v.value()->size() == 1;
    }));
    ASSERT_TRUE(spinUntil([&] {
        const auto v = f.c().read(spaceItemsForHomeScreen(HomeSelection{AllOfMeSelected{}}));
        return v.hasData() && !v.isRefreshing() && v.value()->size() == 1;
    }));
}
