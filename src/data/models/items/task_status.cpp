/*
 * Ties each task status to its stored name and to the item status it counts as, all in one table.
 */
#include "data/models/items/task_status.h"

#include <QList>
#include <array>

namespace {
struct StatusInfo {
    TaskStatus status;
    const char* name;
    SpaceItemStatus itemStatus;
};

constexpr std::array<StatusInfo, 6> kStatuses{{
    {TaskStatus::idea, "idea", SpaceItemStatus::newItem},
    {TaskStatus::note, "note", SpaceItemStatus::newItem},
    {TaskStatus::todo, "todo", SpaceItemStatus::newItem},
    {TaskStatus::inProgress, "inProgress", SpaceItemStatus::started},
    {TaskStatus::cancelled, "cancelled", SpaceItemStatus::archived},
    {TaskStatus::done, "done", SpaceItemStatus::done},
}};
} // namespace

QString taskStatusName(TaskStatus status)
{
    return QString::fromLatin1(kStatuses[static_cast<std::size_t>(status)].name);
}

TaskStatus parseTaskStatus(const std::optional<QString>& name)
{
    if (name) {
        for (const auto& info : kStatuses) {
            if (*name == QLatin1String(info.name))
                return info.status;
        }
    }
    return TaskStatus::todo;
}

SpaceItemStatus taskStatusItemStatus(TaskStatus status)
{
    return kStatuses[static_cast<std::size_t>(status)].itemStatus;
}

// Kept apart from the table, so a new status must be added here too.
const QList<TaskStatus>& allTaskStatuses()
{
    static const QList<TaskStatus> all{TaskStatus::idea,       TaskStatus::note,      TaskStatus::todo,
                                       TaskStatus::inProgress, TaskStatus::cancelled, TaskStatus::done};
    return all;
}
