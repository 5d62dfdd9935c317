#pragma once

#include "data/models/items/space_item.h"
#include "ui/controls/view_model.h"

#include <QVariant>

// What a list's menu needs beyond the shared item actions: the list's space, found by its source,
// for "Edit". Until the space has loaded, "Edit" does nothing.
class ItemListActionsModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant item READ item WRITE setItem NOTIFY itemChanged)
    // Empty until the space is known.
    Q_PROPERTY(QString spaceId READ spaceId NOTIFY changed)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY itemChanged)

public:
    using ViewModel::ViewModel;

    [[nodiscard]] QVariant item() const;
    void setItem(const QVariant& item);
    [[nodiscard]] QString spaceId() const { return m_spaceId; }
    [[nodiscard]] bool canEdit() const { return !m_spaceId.isEmpty() && m_item; }
    [[nodiscard]] QString title() const { return m_item ? itemBase(*m_item).title : QString(); }

Q_SIGNALS:
    void itemChanged();

protected:
    void build(BuildRef& ref) override;

private:
    std::shared_ptr<const SpaceItem> m_item;
    QString m_spaceId;
};
