#pragma once

#include "data/models/items/space_item.h"
#include "ui/controls/view_model.h"

#include <QVariant>
#include <memory>
#include <optional>

// A view model of one task, which QML hands over as a SpaceItemHandle (a card's item or a detail
// screen's live item). A new handle rebuilds; a handle of another kind holds no task.
class TaskHoldingViewModel : public ViewModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariant item READ item WRITE setItem NOTIFY itemChanged)

public:
    using ViewModel::ViewModel;

    [[nodiscard]] QVariant item() const;
    void setItem(const QVariant& item);

Q_SIGNALS:
    void itemChanged();

protected:
    std::optional<TaskItem> m_task;

private:
    std::shared_ptr<const SpaceItem> m_handle;
};
