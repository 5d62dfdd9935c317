#pragma once

#include "data/models/items/space_item.h"
#include "state/build_ref.h"
#include "ui/controls/view_model.h"

#include <QColor>
#include <QVariant>

// The item a detail screen shows now: the stored item of the kind's by-id provider once it has
// loaded (a goal only while it is still of the opened kind), otherwise, while loading or once the
// item is gone, the item the screen was opened with.
[[nodiscard]] SpaceItem resolveSpaceItem(const BuildRef& ref, const SpaceItem& opened);

// The frame of an item's detail screen: the live item, its space (colour and icon) and the
// description. The screen's body keeps its own range and activity filter.
class SpaceItemScreenModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // The item as it was when the screen was opened (a card's `item`).
    Q_PROPERTY(QVariant openedItem READ openedItem WRITE setOpenedItem NOTIFY openedItemChanged)
    // The item shown now, for the actions.
    Q_PROPERTY(QVariant item READ item NOTIFY changed)
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    // False while the stored item loads and after it was deleted elsewhere.
    Q_PROPERTY(bool stored READ stored NOTIFY changed)
    Q_PROPERTY(bool spaceKnown READ spaceKnown NOTIFY changed)
    // Invalid while the space is unknown or has no colour; the view then uses the theme's primary.
    Q_PROPERTY(QColor spaceColor READ spaceColor NOTIFY changed)
    Q_PROPERTY(QString spaceIconName READ spaceIconName NOTIFY changed)
    Q_PROPERTY(QString spaceName READ spaceName NOTIFY changed)

public:
    using ViewModel::ViewModel;

    [[nodiscard]] QVariant openedItem() const;
    void setOpenedItem(const QVariant& item);
    [[nodiscard]] QVariant item() const;
    [[nodiscard]] QString kind() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString description() const;
    [[nodiscard]] bool stored() const { return m_stored; }
    [[nodiscard]] bool spaceKnown() const { return m_spaceKnown; }
    [[nodiscard]] QColor spaceColor() const { return m_spaceColor; }
    [[nodiscard]] QString spaceIconName() const { return m_spaceIconName; }
    [[nodiscard]] QString spaceName() const { return m_spaceName; }

Q_SIGNALS:
    void openedItemChanged();

protected:
    void build(BuildRef& ref) override;

private:
    std::shared_ptr<const SpaceItem> m_opened;
    std::shared_ptr<const SpaceItem> m_item;
    bool m_stored = false;
    bool m_spaceKnown = false;
    QColor m_spaceColor;
    QString m_spaceIconName = QStringLiteral("category");
    QString m_spaceName;
};
