#pragma once

#include "data/models/items/task_priority.h"
#include "data/repositories/space_item_repository.h"
#include "foundation/clock.h"

// What a new task is made of; its id, code and times are given by the repository.
struct NewTask {
    QString title;
    std::optional<QString> description;
    std::optional<QDateTime> dueBy;
    std::optional<TaskPriority> priority;
    std::optional<Recurrence> recurrence;
    std::optional<Reminder> reminder;
    TaskStatus taskStatus = TaskStatus::todo;
    std::optional<QString> parentId;
    QString sourceId;
    QString spaceId;
};

// Reads tasks as trees of subtasks built from the flat task rows of a source, and writes them
// through the space item repository.
class TaskItemRepository {
public:
    TaskItemRepository(AppDatabase& database, IdGenerator& ids, const Clock& clock)
        : m_items(database, ids), m_clock(clock)
    {
    }

    [[nodiscard]] SpaceItemRepository& items() { return m_items; }
    [[nodiscard]] const Clock& clock() const { return m_clock; }

    // Reads one task row with its already built subtasks.
    [[nodiscard]] static TaskItem toModel(const SpaceItemRow& row, QList<TaskItem> subtasks, int depth);
    // The tasks among `rows` whose parent is `parentId` (roots for none), each with its subtree, in row
    // order at every level. Rows whose parent is not among them belong to no tree.
    [[nodiscard]] static QList<TaskItem> buildTree(const QList<SpaceItemRow>& rows,
                                                   const std::optional<QString>& parentId = std::nullopt,
                                                   int depth = 0);
    // Depth first, each task before its subtasks.
    [[nodiscard]] static std::optional<TaskItem> findInTree(const QList<TaskItem>& trees, const QString& id);

    // The source's root tasks in storage order, each with its subtree.
    [[nodiscard]] QFuture<QList<TaskItem>> getRootTasksForSource(const QString& sourceId);
    // The same, read on the worker's connection.
    [[nodiscard]] static QList<TaskItem> readRootTasks(sql::Connection& c, const QString& sourceId);
    // None for a missing row, a row that is not a task, or a task outside its source's trees.
    [[nodiscard]] QFuture<std::optional<TaskItem>> getById(const QString& id);
    // From the root down to the task's parent, each without subtasks and at depth 0.
    [[nodiscard]] QFuture<QList<TaskItem>> getAncestors(const QString& id);
    // Allocates an id and code in the space and inserts the task; gives its id.
    [[nodiscard]] QFuture<QString> create(const NewTask& task);
    // Stores the task with updatedAt = now.
    [[nodiscard]] QFuture<void> save(const TaskItem& task);
    // Deletes the task and its whole subtree, the task first. Not a transaction.
    [[nodiscard]] QFuture<void> remove(const QString& id);

private:
    SpaceItemRepository m_items;
    const Clock& m_clock;
};
