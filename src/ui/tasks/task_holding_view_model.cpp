#include "ui/tasks/task_holding_view_model.h"

#include "ui/items/space_item_list_model.h"

QVariant TaskHoldingViewModel::item() const
{
    return m_handle ? QVariant::fromValue(SpaceItemHandle{m_handle}) : QVariant();
}

void TaskHoldingViewModel::setItem(const QVariant& item)
{
    const auto handle = item.value<SpaceItemHandle>();
    if (handle.item == m_handle)
        return;
    m_handle = handle.item;
    const auto* task = m_handle ? std::get_if<TaskItem>(m_handle.get()) : nullptr;
    m_task = task ? std::optional<TaskItem>(*task) : std::nullopt;
    Q_EMIT itemChanged();
    scheduleBuild();
}
