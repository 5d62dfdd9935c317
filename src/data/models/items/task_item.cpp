#include "data/models/items/task_item.h"

#include "data/serializers/recurrence_serializer.h"

#include <nlohmann/json.hpp>

TaskItem TaskItem::copyWith(const TaskChanges& changes, const QDateTime& now) const
{
    TaskItem copy = *this;
    if (changes.title)
        copy.title = *changes.title;
    // An empty optional already means "keep", so removing a value needs its own flag.
    if (changes.clearDescription)
        copy.description.reset();
    else if (changes.description)
        copy.description = changes.description;
    // Priority has no clear flag: a copy can replace it but not remove it.
    if (changes.priority)
        copy.priority = changes.priority;
    if (changes.clearDueBy)
        copy.dueBy.reset();
    else if (changes.dueBy)
        copy.dueBy = changes.dueBy;
    if (changes.taskStatus)
        copy.taskStatus = *changes.taskStatus;
    if (changes.clearRecurrence)
        copy.recurrence.reset();
    else if (changes.recurrence)
        copy.recurrence = changes.recurrence;
    if (changes.clearReminder)
        copy.reminder.reset();
    else if (changes.reminder)
        copy.reminder = changes.reminder;
    copy.updatedAt = changes.updatedAt.value_or(now);
    return copy;
}

void TaskItem::populateDetails(ItemDetails& details) const
{
    details["taskStatus"] = taskStatusName(taskStatus).toStdString();
    // Without a recurrence the key is still written, as null. Both branches build an ItemDetails
    // so that the missing case stays a JSON null.
    details["recurrence"] =
        recurrence ? ItemDetails(recurrenceToJson(*recurrence).toStdString()) : ItemDetails(nullptr);
    details["recurrenceEnd"] = item_details::millis(recurrenceEnd);
    details["reminder"] = item_details::reminder(reminder);
}

TaskItem TaskItem::fromCommon(const SpaceItemCommon& common, const ItemDetails& details,
                              QList<TaskItem> subtasks, int depth)
{
    TaskItem task;
    static_cast<SpaceItemBase&>(task) = SpaceItemBase::fromCommon(common, details);
    // The status is lenient: anything that is not one of the names reads as todo.
    const auto it = details.find("taskStatus");
    if (it != details.end() && it->is_string())
        task.taskStatus = parseTaskStatus(QString::fromStdString(it->get<std::string>()));
    else
        task.taskStatus = TaskStatus::todo;
    // Unlike the reminder, a recurrence that is not a string is an error.
    if (const std::optional<QString> recurrence = item_details::readText(details, "recurrence"))
        task.recurrence = recurrenceFromJson(*recurrence);
    task.recurrenceEnd = item_details::readMillis(details, "recurrenceEnd");
    // The stored status and scheduled time belong to other kinds; a task derives its status.
    task.scheduledAt.reset();
    task.subtasks = std::move(subtasks);
    task.depth = depth;
    return task;
}
