/*
 * Loads all task rows of a source with one query and nests them into trees in memory by parent id.
 * Reading one task, reading the roots and deleting a subtree all start from that flat list, while
 * the ancestor walk fetches one row per level instead. Jobs run through the database of m_items,
 * and the statements come from space_item_rows. New and saved tasks get their times from m_clock
 * before the job is handed over.
 */
#include "data/repositories/task_item_repository.h"

#include "data/repositories/read_ahead.h"

#include <QHash>
#include <QSet>
#include <nlohmann/json.hpp>

namespace {

const QString kTaskType = QString(TaskItem::itemType);

QList<SpaceItemRow> taskRowsOfSource(sql::Connection& c, const QString& sourceId)
{
    return space_item_rows::selectForSource(c, sourceId, kTaskType);
}

// Row indexes by parent id, each list in row order; roots under the empty key.
using ChildIndex = QHash<QString, QList<qsizetype>>;

// Rows A (no parent), B and C (both under A) give "" → [0] and A → [1, 2]. A row whose parent is
// not among the rows is still indexed, but a walk from the roots never reaches it.
ChildIndex indexChildren(const QList<SpaceItemRow>& rows)
{
    ChildIndex children;
    for (qsizetype i = 0; i < rows.size(); ++i)
        children[rows[i].parentId.value_or(QString())].append(i);
    return children;
}

// Builds the children of each row before the row itself, passing depth + 1 down, so every task
// carries its own level. Siblings keep the order of the rows.
QList<TaskItem> buildLevel(const QList<SpaceItemRow>& rows, const ChildIndex& children,
                           const QString& parentKey, int depth)
{
    QList<TaskItem> level;
    // No tree is deeper than its number of rows; deeper means a loop of parents in stored data.
    if (depth > rows.size())
        return level;
    const auto found = children.constFind(parentKey);
    if (found == children.cend())
        return level;
    level.reserve(found->size());
    for (const qsizetype i : *found) {
        const SpaceItemRow& row = rows[i];
        level.append(TaskItemRepository::toModel(row, buildLevel(rows, children, row.id, depth + 1), depth));
    }
    return level;
}

// Searches depth first, a task before its subtasks. The pointer leads into the caller's trees and
// is valid only as long as they are.
const TaskItem* findIn(const QList<TaskItem>& trees, const QString& id)
{
    for (const TaskItem& task : trees) {
        if (task.id == id)
            return &task;
        if (const TaskItem* found = findIn(task.subtasks, id))
            return found;
    }
    return nullptr;
}

} // namespace

// Details that are not a JSON object make decodeDetails throw, so one such row fails the whole
// tree being built.
TaskItem TaskItemRepository::toModel(const SpaceItemRow& row, QList<TaskItem> subtasks, int depth)
{
    return TaskItem::fromCommon(SpaceItemRepository::commonFromRow(row),
                                SpaceItemRepository::decodeDetails(row.details), std::move(subtasks), depth);
}

// The result starts with the children of parentId, not with that task itself, and depth is the
// level given to those children.
QList<TaskItem> TaskItemRepository::buildTree(const QList<SpaceItemRow>& rows,
                                              const std::optional<QString>& parentId, int depth)
{
    // Empty ids never occur (ids are UUIDs), so the empty key can stand for "no parent".
    return buildLevel(rows, indexChildren(rows), parentId.value_or(QString()), depth);
}

// Returns a copy with all its subtasks, so the result outlives the trees that were searched.
std::optional<TaskItem> TaskItemRepository::findInTree(const QList<TaskItem>& trees, const QString& id)
{
    if (const TaskItem* found = findIn(trees, id))
        return *found;
    return std::nullopt;
}

QList<TaskItem> TaskItemRepository::readRootTasks(sql::Connection& c, const QString& sourceId)
{
    return buildTree(taskRowsOfSource(c, sourceId));
}

// A tree already kept on the connection for this source is used if there is one; otherwise it is
// read and built now.
QFuture<QList<TaskItem>> TaskItemRepository::getRootTasksForSource(const QString& sourceId)
{
    return m_items.database().run([sourceId](sql::Connection& c) {
        if (auto kept = read_ahead::take<QList<TaskItem>>(c, read_ahead::Kind::rootTasks, sourceId))
            return std::move(*kept);
        return readRootTasks(c, sourceId);
    });
}

// The whole source is built so that the task comes with its subtasks and its real depth. The
// result is also empty when the id belongs to an item that is not a task, or when its chain of
// parents does not lead up to a root.
QFuture<std::optional<TaskItem>> TaskItemRepository::getById(const QString& id)
{
    return m_items.database().run([id](sql::Connection& c) -> std::optional<TaskItem> {
        const std::optional<SpaceItemRow> row = space_item_rows::selectById(c, id);
        if (!row)
            return std::nullopt;
        return findInTree(buildTree(taskRowsOfSource(c, row->sourceId)), id);
    });
}

// For A > B > C, the ancestors of C are [A, B]: outermost first, without C itself. They come
// without subtasks and all with depth 0, so neither field says anything about their place in the
// tree.
QFuture<QList<TaskItem>> TaskItemRepository::getAncestors(const QString& id)
{
    return m_items.database().run([id](sql::Connection& c) {
        QList<TaskItem> ancestors;
        std::optional<SpaceItemRow> row = space_item_rows::selectById(c, id);
        // Starting with the task's own id also ends a loop that leads back to it: if A and B are
        // each other's parent, the ancestors of A are just [B].
        QSet<QString> seen{id};
        while (row && row->parentId) {
            // Stored data with a loop of parents must not hang the walk.
            if (seen.contains(*row->parentId))
                break;
            seen.insert(*row->parentId);
            row = space_item_rows::selectById(c, *row->parentId);
            // A parent that cannot be found ends the walk, and the ancestors collected so far are
            // returned.
            if (!row)
                break;
            ancestors.prepend(toModel(*row, {}, 0));
        }
        return ancestors;
    });
}

QFuture<QString> TaskItemRepository::create(const NewTask& task)
{
    const QString newId = m_items.ids().newId();
    const QDateTime now = m_clock.now();
    return m_items.database().run([task, newId, now](sql::Connection& c) {
        // allocate runs in a transaction of its own, which is finished before the insert. If the
        // insert then fails, the number stays used and the next task gets a later one.
        const AllocatedSpaceItemId allocated = space_item_rows::allocate(c, task.spaceId, newId);
        TaskItem item;
        item.id = allocated.id;
        item.sourceId = task.sourceId;
        item.parentId = task.parentId;
        item.codeId = allocated.codeId;
        item.title = task.title;
        item.description = task.description;
        if (task.priority)
            item.priority = encodeTaskPriority(*task.priority);
        item.dueBy = task.dueBy;
        item.createdAt = now;
        item.updatedAt = now;
        item.taskStatus = task.taskStatus;
        item.reminder = task.reminder;
        item.recurrence = task.recurrence;
        space_item_rows::insert(c, item);
        return item.id;
    });
}

// Stamps a copy, so the caller's task keeps its old updatedAt. The parent is not among the columns
// that update writes, so a changed parentId is not stored.
QFuture<void> TaskItemRepository::save(const TaskItem& task)
{
    TaskItem stamped = task;
    stamped.updatedAt = m_clock.now();
    return m_items.update(stamped);
}

QFuture<void> TaskItemRepository::remove(const QString& id)
{
    return m_items.database().run([id](sql::Connection& c) {
        // The task first, then its subtrees depth first; the rows are read once for the whole walk.
        QList<QString> ids{id};
        if (const std::optional<SpaceItemRow> row = space_item_rows::selectById(c, id)) {
            const QList<SpaceItemRow> rows = taskRowsOfSource(c, row->sourceId);
            const ChildIndex children = indexChildren(rows);
            QSet<QString> seen{id};
            // Gathers ids in pre-order: for A with children B and C, and D under B, the list is A,
            // B, D, C. The lambda receives itself as an argument because it cannot refer to itself
            // by name.
            const auto collect = [&](const auto& self, const QString& parent) -> void {
                for (const qsizetype i : children.value(parent)) {
                    const QString& child = rows[i].id;
                    // Skips ids already listed, so a loop of parents in stored data cannot make
                    // the recursion endless.
                    if (seen.contains(child))
                        continue;
                    seen.insert(child);
                    ids.append(child);
                    self(self, child);
                }
            };
            collect(collect, id);
        }
        // When no row has the id, the list holds that id alone. Rows that the database's cascade
        // has already taken with their parent simply match nothing here.
        for (const QString& each : ids)
            space_item_rows::remove(c, each);
    });
}
