/*
 * Provides the item repositories and the reads of tasks, lists and goals that screens watch. The
 * repository providers build on the watched database and id generator, two of them on the clock as
 * well. Each family watches one repository and awaits a single query on it, some then converting
 * or filtering the rows. That watch carries refreshes: invalidating a repository provider makes
 * the reads built on it run again, which is how a stored task change reaches the task lists.
 */
#include "domain/providers/item_providers.h"

#include "data/repositories/item_list_repository.h"
#include "data/repositories/space_item_repository.h"
#include "data/repositories/task_item_repository.h"
#include "domain/providers/provider_support.h"
#include "domain/providers/repository_providers.h"
#include "state/seams.h"

using state::Ref;

// The id alone is enough: goals that compare equal share it. Two states of one goal get the same
// hash and are then told apart by the comparison.
size_t qHash(const CompoundGoalItem& goal, size_t seed)
{
    return qHash(goal.id, seed);
}

const state::Provider<std::shared_ptr<SpaceItemRepository>> spaceItemRepositoryProvider{[](Ref& ref) {
    const auto db = ref.watch(dbProvider);
    const auto ids = ref.watch(state::idGeneratorProvider);
    // The braces list the owners to hold; the arguments after them go to the repository's
    // constructor as plain references, so each object referred to has to be among the owners.
    return keepingAlive<SpaceItemRepository>({db, ids}, *db, *ids);
}};

const state::Provider<std::shared_ptr<TaskItemRepository>> taskRepositoryProvider{[](Ref& ref) {
    const auto db = ref.watch(dbProvider);
    const auto ids = ref.watch(state::idGeneratorProvider);
    const auto clock = ref.watch(state::clockProvider);
    return keepingAlive<TaskItemRepository>({db, ids, clock}, *db, *ids, *clock);
}};

const state::Provider<std::shared_ptr<ItemListRepository>> itemListRepositoryProvider{[](Ref& ref) {
    const auto db = ref.watch(dbProvider);
    const auto ids = ref.watch(state::idGeneratorProvider);
    const auto clock = ref.watch(state::clockProvider);
    return keepingAlive<ItemListRepository>({db, ids, clock}, *db, *ids, *clock);
}};

const state::AsyncFamily<QList<TaskItem>, QString> tasksForSourceProvider{
    [](Ref ref, QString sourceId) -> Task<QList<TaskItem>> {
        // The local shared pointer keeps this repository alive across the co_await, even if the
        // provider is invalidated and makes another one meanwhile.
        const auto repository = ref.watch(taskRepositoryProvider);
        auto result = co_await repository->getRootTasksForSource(sourceId);
        co_return result;
    }};

const state::AsyncFamily<QList<ItemListItem>, QString> itemListsForSourceProvider{
    [](Ref ref, QString sourceId) -> Task<QList<ItemListItem>> {
        const auto repository = ref.watch(itemListRepositoryProvider);
        auto result = co_await repository->getListsForSource(sourceId);
        co_return result;
    }};

const state::AsyncFamily<QList<SpaceItem>, QString> goalItemsForSourceProvider{
    [](Ref ref, QString sourceId) -> Task<QList<SpaceItem>> {
        const auto repository = ref.watch(spaceItemRepositoryProvider);
        // Read into goals on the database worker, off the UI thread.
        QList<SpaceItem> goals = co_await repository->getTopLevelGoalsForSource(sourceId);
        co_return goals;
    }};

const state::AsyncFamily<std::optional<TaskItem>, QString> taskById{
    [](Ref ref, QString id) -> Task<std::optional<TaskItem>> {
        const auto repository = ref.watch(taskRepositoryProvider);
        auto result = co_await repository->getById(id);
        co_return result;
    }};

const state::AsyncFamily<std::optional<ItemListItem>, QString> itemListById{
    [](Ref ref, QString id) -> Task<std::optional<ItemListItem>> {
        const auto repository = ref.watch(itemListRepositoryProvider);
        auto result = co_await repository->getById(id);
        co_return result;
    }};

const state::AsyncFamily<std::optional<SpaceItem>, QString> goalItemById{
    [](Ref ref, QString id) -> Task<std::optional<SpaceItem>> {
        const auto repository = ref.watch(spaceItemRepositoryProvider);
        const std::optional<SpaceItemRow> row = co_await repository->getRowById(id);
        if (!row)
            co_return std::nullopt;
        // A row that was found can still give none, as fromRow returns an optional too.
        co_return SpaceItemRepository::fromRow(*row);
    }};

const state::AsyncFamily<QList<TaskItem>, QString> ancestorsProvider{
    [](Ref ref, QString id) -> Task<QList<TaskItem>> {
        const auto repository = ref.watch(taskRepositoryProvider);
        auto result = co_await repository->getAncestors(id);
        co_return result;
    }};

const state::AsyncFamily<QList<PositionGoalItem>, CompoundGoalItem> childrenOfCompoundGoal{
    [](Ref ref, CompoundGoalItem goal) -> Task<QList<PositionGoalItem>> {
        const auto repository = ref.watch(spaceItemRepositoryProvider);
        // The query narrows by source and item type only, so it can also bring the sub-goals of
        // other compound goals in the same source.
        const QList<SpaceItemRow> rows =
            co_await repository->getRowsForSource(goal.sourceId, QString(PositionGoalItem::itemType));
        QList<PositionGoalItem> children;
        for (const SpaceItemRow& row : rows) {
            // For a goal A, rows whose parents are A, B and A leave the first and the third, in
            // the order the query gave them.
            if (row.parentId != goal.id)
                continue;
            // A row that does not convert, or converts to another kind of item, is left out
            // instead of failing the whole list.
            if (auto item = SpaceItemRepository::fromRow(row)) {
                if (auto* position = std::get_if<PositionGoalItem>(&*item))
                    children << *position;
            }
        }
        co_return children;
    }};
