#pragma once

#include "ui/controls/view_model.h"
#include "ui/sidebar/space_list_model.h"

// The sidebar's data: the spaces in the order of the space list, which entry is highlighted, and
// the picks that move the highlight.
class SidebarViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SpaceListModel* spaces READ spaces CONSTANT)
    Q_PROPERTY(bool homeHighlighted READ homeHighlighted NOTIFY changed)

public:
    explicit SidebarViewModel(QObject* parent = nullptr);

    [[nodiscard]] SpaceListModel* spaces() { return &m_spaces; }
    [[nodiscard]] bool homeHighlighted() const { return m_homeHighlighted; }

    // Highlights Home.
    Q_INVOKABLE void showHome();
    // Highlights the space.
    Q_INVOKABLE void showSpace(const QString& spaceId);

protected:
    void build(BuildRef& ref) override;

private:
    SpaceListModel m_spaces;
    bool m_homeHighlighted = true;
};
