#pragma once

#include "ui/items/item_holding_view_model.h"

#include <optional>

// A view model of one task; a handle of another kind holds no task.
class TaskHoldingViewModel : public ItemHoldingViewModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using ItemHoldingViewModel::ItemHoldingViewModel;

protected:
    void itemSet() override;

    std::optional<TaskItem> m_task;
};
