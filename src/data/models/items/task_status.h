#pragma once

#include "data/models/items/space_item_status.h"

#include <QList>
#include <QString>
#include <optional>

// A task's own status, in the order of the status menu.
enum class TaskStatus { idea, note, todo, inProgress, cancelled, done };

[[nodiscard]] QString taskStatusName(TaskStatus status);
// Name match; a missing value or any other name reads as `todo`.
[[nodiscard]] TaskStatus parseTaskStatus(const std::optional<QString>& name);
// The item status a task of this status stores in the status column.
[[nodiscard]] SpaceItemStatus taskStatusItemStatus(TaskStatus status);
[[nodiscard]] const QList<TaskStatus>& allTaskStatuses();
