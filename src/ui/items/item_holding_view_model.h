#pragma once

#include "data/models/items/space_item.h"
#include "ui/controls/view_model.h"

#include <QVariant>
#include <memory>

// A view model of one item, which QML hands over as a SpaceItemHandle (a card's item or a detail
// screen's live item). A new handle rebuilds; the same handle again changes nothing.
class ItemHoldingViewModel : public ViewModel {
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
    // Called when a new handle arrived, before itemChanged and the rebuild.
    virtual void itemSet() {}

    std::shared_ptr<const SpaceItem> m_item;
};
