#pragma once

#include "data/models/items/space_item.h"
#include "state/container.h"

#include <QList>
#include <memory>
#include <optional>

class ItemListRepository;
class SpaceItemRepository;
class TaskItemRepository;

// The item repositories. The task and list repositories carry a space item repository of their own.
extern const state::Provider<std::shared_ptr<SpaceItemRepository>> spaceItemRepositoryProvider;
extern const state::Provider<std::shared_ptr<TaskItemRepository>> taskRepositoryProvider;
extern const state::Provider<std::shared_ptr<ItemListRepository>> itemListRepositoryProvider;

// A source's root tasks, each with its whole subtree.
extern const state::AsyncFamily<QList<TaskItem>, QString> tasksForSourceProvider;
// A source's item lists with their entries.
extern const state::AsyncFamily<QList<ItemListItem>, QString> itemListsForSourceProvider;
// A source's top-level goals in storage order; sub-goals of compound goals are not listed.
extern const state::AsyncFamily<QList<SpaceItem>, QString> goalItemsForSourceProvider;

extern const state::AsyncFamily<std::optional<TaskItem>, QString> taskById;
extern const state::AsyncFamily<std::optional<ItemListItem>, QString> itemListById;
// The goal of that id; none when missing or when the row is a task or list.
extern const state::AsyncFamily<std::optional<SpaceItem>, QString> goalItemById;
// A task's ancestors, root first.
extern const state::AsyncFamily<QList<TaskItem>, QString> ancestorsProvider;

// A compound goal's sub-goals, keyed by the goal itself (compared by value).
size_t qHash(const CompoundGoalItem& goal, size_t seed = 0);
extern const state::AsyncFamily<QList<PositionGoalItem>, CompoundGoalItem> childrenOfCompoundGoal;
