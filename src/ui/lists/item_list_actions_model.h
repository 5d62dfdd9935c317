#pragma once

#include "data/models/items/space_item.h"
#include "ui/items/item_holding_view_model.h"

#include <QVariant>

// What a list's menu needs beyond the shared item actions: the list's space, found by its source,
// for "Edit". Until the space has loaded, "Edit" does nothing.
class ItemListActionsModel : public ItemHoldingViewModel {
    Q_OBJECT
    QML_ELEMENT
    // Empty until the space is known.
    Q_PROPERTY(QString spaceId READ spaceId NOTIFY changed)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY itemChanged)

public:
    using ItemHoldingViewModel::ItemHoldingViewModel;

    [[nodiscard]] QString spaceId() const { return m_spaceId; }
    [[nodiscard]] bool canEdit() const { return !m_spaceId.isEmpty() && m_item; }
    [[nodiscard]] QString title() const { return m_item ? itemBase(*m_item).title : QString(); }

protected:
    void build(BuildRef& ref) override;

private:
    QString m_spaceId;
};
