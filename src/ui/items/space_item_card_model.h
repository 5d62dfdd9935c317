#pragma once

#include "data/models/items/space_item.h"
#include "ui/controls/view_model.h"

#include <QColor>
#include <QVariant>

// A card's frame and title row: the item's space (colour and icon) and its flag.
class SpaceItemCardModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // The SpaceItem the card shows, as the list model's `item` role gives it.
    Q_PROPERTY(QVariant item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString flag READ flag NOTIFY changed)
    Q_PROPERTY(bool spaceKnown READ spaceKnown NOTIFY changed)
    // Invalid while the space is unknown or has no colour; the view then uses the theme's primary.
    Q_PROPERTY(QColor spaceColor READ spaceColor NOTIFY changed)
    Q_PROPERTY(QString spaceIconName READ spaceIconName NOTIFY changed)
    Q_PROPERTY(QString spaceName READ spaceName NOTIFY changed)

public:
    using ViewModel::ViewModel;

    [[nodiscard]] QVariant item() const;
    void setItem(const QVariant& item);
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString flag() const;
    [[nodiscard]] bool spaceKnown() const { return m_spaceKnown; }
    [[nodiscard]] QColor spaceColor() const { return m_spaceColor; }
    [[nodiscard]] QString spaceIconName() const { return m_spaceIconName; }
    [[nodiscard]] QString spaceName() const { return m_spaceName; }

    // Stores the flag named `name` when it differs from the item's flag and refreshes the lists
    // after the frame; the current flag writes nothing. Returns whether a write started.
    Q_INVOKABLE bool setFlagged(const QString& name);

Q_SIGNALS:
    void itemChanged();

protected:
    void build(BuildRef& ref) override;

private:
    std::optional<SpaceItem> m_item;
    bool m_spaceKnown = false;
    QColor m_spaceColor;
    QString m_spaceIconName = QStringLiteral("category");
    QString m_spaceName;
};
