#pragma once

#include "data/models/items/task_item.h"
#include "data/models/items/task_priority.h"
#include "data/models/recurrence.h"

#include <QColor>
#include <QDateTime>
#include <QString>

// The words, icons and colours in which task screens show a task's values. Functions that depend on
// the day take `now` explicitly.

[[nodiscard]] QString taskStatusLabel(TaskStatus status);
// Material icon name.
[[nodiscard]] QString taskStatusIcon(TaskStatus status);

[[nodiscard]] QString taskPriorityLabel(TaskPriority priority);
// The short form the task form's selector uses ("V.Low", "Med" ...).
[[nodiscard]] QString taskPriorityShortLabel(TaskPriority priority);
[[nodiscard]] QColor taskPriorityColor(TaskPriority priority);
[[nodiscard]] QString taskPriorityIcon(TaskPriority priority);

// By whole calendar days from today to the due date: "Overdue · Mar 3" when past, "Today", "Tomorrow",
// else "Mar 14".
[[nodiscard]] QString dueDateLabel(const QDateTime& due, const QDateTime& now);
// Red when past, orange today and tomorrow, amber within a week, green beyond.
[[nodiscard]] QColor dueDateColor(const QDateTime& due, const QDateTime& now);

// "Mon" … "Sun".
[[nodiscard]] QString weekdayAbbr(Weekday day);
// "Weekly", "Biweekly" or "Every {n} weeks", then " · " and the chosen days Monday first, when any.
[[nodiscard]] QString weeklyLabel(int interval, const WeekdaySet& days);
// "Daily", "Every {n} days", weeklyLabel, "Monthly", "Every {n} months" or "Yearly".
[[nodiscard]] QString recurrenceLabel(const Recurrence& recurrence);

// "all done" when every subtask is done, "{k} of {n} done" when some are, else "{n} todo".
[[nodiscard]] QString subtaskCountLabel(const QList<TaskItem>& subtasks);
