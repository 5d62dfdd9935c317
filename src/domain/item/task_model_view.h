#pragma once

#include "data/models/items/task_item.h"
#include "data/models/items/task_priority.h"
#include "foundation/task.h"
#include "state/build_ref.h"

#include <QPointer>
#include <memory>

class TaskItemRepository;

// What the task screens ask of one task. Stateless apart from the sorted subtasks, which are
// computed once, on first use.
class TaskModelView {
public:
    explicit TaskModelView(TaskItem task) : m_task(std::move(task)) {}

    [[nodiscard]] const TaskItem& task() const { return m_task; }
    [[nodiscard]] TaskStatus status() const { return m_task.taskStatus; }
    [[nodiscard]] const std::optional<QString>& description() const { return m_task.description; }
    [[nodiscard]] const std::optional<QDateTime>& dueDate() const { return m_task.dueBy; }
    [[nodiscard]] SpaceItemFlag flagged() const { return m_task.flagged; }
    [[nodiscard]] const std::optional<Recurrence>& recurrence() const { return m_task.recurrence; }
    // The decoded priority level; none when the task has no priority.
    [[nodiscard]] std::optional<TaskPriority> priority() const;

    [[nodiscard]] bool hasPriority() const { return m_task.priority.has_value(); }
    [[nodiscard]] bool hasDueDate() const { return m_task.dueBy.has_value(); }
    [[nodiscard]] bool hasRecurrence() const { return m_task.recurrence.has_value(); }
    [[nodiscard]] bool hasSubtasks() const { return !m_task.subtasks.isEmpty(); }
    [[nodiscard]] bool hasChips() const { return hasPriority() || hasDueDate() || hasRecurrence(); }

    // The children in display order: open before done, done ones most recently changed first, open ones
    // by descending stored priority with no priority last.
    [[nodiscard]] const QList<TaskModelView>& subtasks() const;
    // Every task below this one, all levels.
    [[nodiscard]] int descendantCount() const;
    // Every task below this one that is todo or in progress, depth first (a child, its children, the next
    // child). Ideas and notes are never open.
    [[nodiscard]] QList<TaskItem> openDescendants() const;
    // Ideas and notes have no done toggle.
    [[nodiscard]] bool canToggleDone() const;
    // Whether this task may take a subtask in a space with these settings; no depth limit when none.
    [[nodiscard]] bool canAddSubtask(bool allowSubtasks, std::optional<int> maxTaskDepth) const;
    // Moving to done or cancelled while open subtasks remain needs the user's word.
    [[nodiscard]] bool needsCascadeConfirmation(TaskStatus status) const;

    // Stores the new status: with `cascade`, each open descendant first (in openDescendants order, through
    // the item repository, stamped with the repository clock's now), then the task itself through save.
    // A failure stops the sequence; what was written stays written.
    [[nodiscard]] Task<void> setStatus(TaskItemRepository& tasks, TaskStatus status,
                                       bool cascade = false) const;

    // Whether the task may take a subtask in its space, watched through the space of its source;
    // false while the space is not (yet) known.
    [[nodiscard]] bool canAddSubtask(const BuildRef& ref) const;
    // setStatus through the task repository of the container, then every task view reloads after
    // the current frame. A failure refreshes nothing.
    [[nodiscard]] Task<void> setStatus(QPointer<state::Container> container, TaskStatus status,
                                       bool cascade = false) const;
    // Stores the flag alone, then the same refresh.
    [[nodiscard]] Task<void> setFlagged(QPointer<state::Container> container, SpaceItemFlag flag) const;
    // Deletes the task with all its descendants, then the same refresh.
    [[nodiscard]] Task<void> deleteTask(QPointer<state::Container> container) const;

    // Display order of two sibling tasks.
    [[nodiscard]] static bool comesBefore(const TaskItem& a, const TaskItem& b);

private:
    TaskItem m_task;
    mutable std::shared_ptr<const QList<TaskModelView>> m_subtasks;
};
