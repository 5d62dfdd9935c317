/*
 * Runs the write actions of the task and list views and looks at what the watched providers
 * deliver afterwards. A change reaches them after a refresh, so the tests wait with awaitRefresh
 * or spinUntil before they read again. State is fetched anew after a write rather than taken from
 * the view that made it.
 */
#include "data/repositories/item_list_repository.h"
#include "data/repositories/task_item_repository.h"
#include "domain/item/item_list_model_view.h"
#include "domain/item/task_model_view.h"
#include "domain/providers/space_item_lists.h"
#include "ui/goals/goal_view_fixture.h"

namespace {

using ItemViewActionsTest = GoalViewFixture;

// Stores a task in the first source of the space and returns its id. Without a parentId it becomes
// a root task.
QString newTask(ProviderFixture& f, const Space& space, const QString& title,
                const std::optional<QString>& parentId = std::nullopt, TaskStatus status = TaskStatus::todo)
{
    NewTask task;
    task.taskStatus = status;
    task.title = title;
    task.sourceId = sourceId(space.sources.first());
    task.spaceId = space.id;
    task.parentId = parentId;
    return waitFor(f.get(taskRepositoryProvider)->create(task));
}

TEST_F(ItemViewActionsTest, AFlaggedTaskMovesUpTheSpaceListOnceTheFrameIsDone)
{
    // In progress scores above todo, so the hall comes first until the door is pinned.
    const QString hallId =
        newTask(f, space, QStringLiteral("Paint the hall"), std::nullopt, TaskStatus::inProgress);
    const QString doorId = newTask(f, space, QStringLiteral("Fix the door"));
    // The list settles once with its sources still loading and again as each arrives.
    auto firstOfList = [&]() -> std::optional<SpaceItem> {
        const auto list =
            settle([&] { return ref.watch(spaceItemsForSpace(SpaceSelected{space.id})).value(); });
        // A list without both tasks is a half-loaded state. Giving nullopt for it keeps the caller
        // waiting instead of judging the order too early.
        if (!list || list->size() != 2)
            return std::nullopt;
        return list->first();
    };
    const auto door = settle([&] { return ref.watch(taskById(doorId)).value(); });
    // Both levels need the check: the provider may have no value, and its value may hold no task.
    ASSERT_TRUE(door && *door);
    ASSERT_TRUE(spinUntil([&] { return firstOfList().has_value(); }));
    EXPECT_EQ(itemBase(*firstOfList()).id, hallId);

    // The write must not renew the repository provider at once; the new order is awaited below.
    EXPECT_FALSE(renewedAtOnce(TaskModelView(**door).setFlagged(container(), SpaceItemFlag::pinned),
                               taskRepositoryProvider));
    ASSERT_TRUE(spinUntil([&] {
        const auto first = firstOfList();
        return first && itemBase(*first).id == doorId;
    }));
    EXPECT_EQ(itemBase(*firstOfList()).flagged, SpaceItemFlag::pinned);
}

TEST_F(ItemViewActionsTest, SubtasksAreOfferedByTheSpacesDepthAndDeletingATaskTakesItsSubtree)
{
    NewSpace s;
    s.name = QStringLiteral("Work");
    s.code = QStringLiteral("WORK");
    // A depth of 1 allows subtasks under a root task but none below those.
    s.maxTaskDepth = 1;
    const Space work = waitFor(f.get(spaceRepositoryProvider)->create(s));
    const QString rootId = newTask(f, work, QStringLiteral("Plan"));
    newTask(f, work, QStringLiteral("Outline"), rootId);
    const QString workSource = sourceId(work.sources.first());
    const auto roots = settle([&] { return ref.watch(tasksForSourceProvider(workSource)).value(); });
    ASSERT_TRUE(roots);
    // Two tasks are stored, but the source lists just the root; the outline hangs under it and is
    // reached through subtasks().
    ASSERT_EQ(roots->size(), 1);
    const TaskModelView root(roots->first());

    EXPECT_TRUE(settle([&] { return root.canAddSubtask(ref); }));
    EXPECT_FALSE(settle([&] { return root.subtasks().first().canAddSubtask(ref); }));
    // With a source that does not exist there is no space to take a depth from, and the answer is
    // no rather than an error.
    TaskItem homeless = roots->first();
    homeless.sourceId = QStringLiteral("no-such-source");
    EXPECT_FALSE(settle([&] { return TaskModelView(homeless).canAddSubtask(ref); }));

    (void)settle([&] { return ref.watch(tasksForSourceProvider(workSource)).value(); });
    runTask(root.deleteTask(container()));
    awaitRefresh();
    // The empty list shows that the subtask went with its parent and did not move up to become a
    // root.
    EXPECT_TRUE(settle([&] { return ref.watch(tasksForSourceProvider(workSource)).value(); })->isEmpty());
}

TEST_F(ItemViewActionsTest, ListEntryWritesReachTheListAfterTheFrame)
{
    NewItemList list;
    list.title = QStringLiteral("Groceries");
    list.sourceId = source;
    list.spaceId = space.id;
    const QString listId = waitFor(f.get(itemListRepositoryProvider)->create(list));
    // Reads the list afresh on each call and gives nullopt when there is no value or no such list.
    // The current()-> calls below rely on the list existing, so they must come before deleteList.
    auto current = [&] {
        const auto value = settle([&] { return ref.watch(itemListById(listId)).value(); });
        return value && *value ? std::optional(ItemListModelView(**value)) : std::nullopt;
    };

    const QString milk = runTask(current()->addEntry(container(), QStringLiteral("Milk")));
    awaitRefresh();
    runTask(current()->setChecked(container(), milk, true));
    awaitRefresh();
    const auto checked = current();
    ASSERT_TRUE(checked);
    ASSERT_EQ(checked->checkedEntries().size(), 1);
    // Checking an entry also stamps the list itself with the time.
    EXPECT_EQ(checked->list().lastCheckedAt, now());

    runTask(checked->deleteCheckedEntries(container()));
    awaitRefresh();
    // Milk was the sole entry and was checked, so the list is now empty but still exists and can
    // be flagged.
    EXPECT_TRUE(current()->isEmpty());
    runTask(current()->setFlagged(container(), SpaceItemFlag::star));
    awaitRefresh();
    EXPECT_EQ(current()->list().flagged, SpaceItemFlag::star);
    runTask(current()->deleteList(container()));
    awaitRefresh();
    EXPECT_FALSE(current());
}

} // namespace
