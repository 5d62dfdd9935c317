#include "data/repositories/space_repository.h"
#include "data/repositories/task_item_repository.h"
#include "domain/providers/item_providers.h"
#include "domain/providers/repository_providers.h"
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

    NewTask second = parent;
    second.title = QStringLiteral("Fix the door");
    waitFor(tasks->create(second));
    EXPECT_EQ(f.settled(tasksForSourceProvider(source)).size(), 1); // cached
    f.c().invalidate(taskRepositoryProvider);
    EXPECT_EQ(f.settled(tasksForSourceProvider(source)).size(), 2);
    EXPECT_EQ(f.settled(taskById(childId))->title, QStringLiteral("Buy paint"));
}
