#pragma once

#include "data/models/items/item_details.h"
#include "data/models/items/space_item_common.h"
#include "data/models/items/task_status.h"
#include "data/models/recurrence.h"
#include "data/models/reminder.h"

#include <QLatin1String>
#include <QList>

// What a task copy changes. A clear flag wins over a given value; absent values keep the old ones.
struct TaskChanges {
    std::optional<QString> title;
    std::optional<QString> description;
    std::optional<qint64> priority;
    std::optional<QDateTime> dueBy;
    std::optional<TaskStatus> taskStatus;
    std::optional<Recurrence> recurrence;
    std::optional<Reminder> reminder;
    std::optional<QDateTime> updatedAt;
    bool clearDescription = false;
    bool clearDueBy = false;
    bool clearRecurrence = false;
    bool clearReminder = false;
};

// Work to be done; tasks nest into subtasks.
struct TaskItem : SpaceItemBase {
    static constexpr QLatin1String itemType{"task"};

    TaskStatus taskStatus = TaskStatus::todo;
    // Descriptive only: completing a recurring task creates no next occurrence.
    std::optional<Recurrence> recurrence;
    // Carried from storage unchanged.
    std::optional<QDateTime> recurrenceEnd;
    // Filled when a tree is loaded; not stored.
    QList<TaskItem> subtasks;
    // 0 for a root task, the parent's depth + 1 for a subtask; not stored.
    int depth = 0;

    bool operator==(const TaskItem&) const = default;

    // The item status derived from the task status.
    [[nodiscard]] SpaceItemStatus status() const { return taskStatusItemStatus(taskStatus); }

    // A changed copy; without an updatedAt in `changes` the copy is stamped `now`. Identity, flag,
    // recurrence end, subtasks and depth are always kept.
    [[nodiscard]] TaskItem copyWith(const TaskChanges& changes, const QDateTime& now) const;

    // Writes "taskStatus", "recurrence", "recurrenceEnd" and "reminder".
    void populateDetails(ItemDetails& details) const;
    // Reads a stored task; the row's status and scheduled time are not used for tasks.
    [[nodiscard]] static TaskItem fromCommon(const SpaceItemCommon& common, const ItemDetails& details,
                                             QList<TaskItem> subtasks = {}, int depth = 0);
};
