/*
 * Copies the held item into m_task, or empties it for another kind.
 */
#include "ui/tasks/task_holding_view_model.h"

void TaskHoldingViewModel::itemSet()
{
    const auto* task = m_item ? std::get_if<TaskItem>(m_item.get()) : nullptr;
    m_task = task ? std::optional<TaskItem>(*task) : std::nullopt;
}
