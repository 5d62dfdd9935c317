#pragma once

#include "ui/lists/item_list_view_model.h"

// A space's screen: its name, whether items can be added, and its items, best-ranked first.
class SpaceScreenModel : public ItemListViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString spaceId READ spaceId WRITE setSpaceId NOTIFY spaceIdChanged)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // At least one of tasks, item lists and goals is switched on.
    Q_PROPERTY(bool canAddItems READ canAddItems NOTIFY changed)

public:
    using ItemListViewModel::ItemListViewModel;

    [[nodiscard]] QString spaceId() const { return m_spaceId; }
    void setSpaceId(const QString& spaceId);
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] bool canAddItems() const { return m_canAddItems; }

Q_SIGNALS:
    void spaceIdChanged();

protected:
    void build(BuildRef& ref) override;

private:
    QString m_spaceId;
    QString m_title;
    bool m_canAddItems = false;
};
