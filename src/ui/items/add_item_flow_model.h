#pragma once

#include "data/models/space.h"
#include "ui/controls/view_model.h"

#include <QVariantList>
#include <QVariantMap>
#include <optional>

// The steps of adding an item: which space (when there is a choice), which kind (the kinds the
// space offers), then the kind's form. The view shows the sheets each step offers and reports the
// choice back; dismissing a sheet simply ends the flow. A start while the spaces load or reload
// goes on once they have.
class AddItemFlowModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT

public:
    using ViewModel::ViewModel;

    // Starts with the space `spaceId`, or with a choice among all spaces when it is empty.
    Q_INVOKABLE void start(const QString& spaceId);
    Q_INVOKABLE void chooseSpace(const QString& spaceId);
    // `kind` is the row's `kind` value in the kind sheet.
    Q_INVOKABLE void chooseKind(const QString& spaceId, int kind);

    // [{spaceId, title}] of the spaces to choose from, titled by their names.
    [[nodiscard]] static QVariantList spaceRows(const QList<Space>& spaces);
    // [{kind, title, subtitle, icon}] of the kinds `space` offers.
    [[nodiscard]] static QVariantList kindRows(const Space& space);

Q_SIGNALS:
    // Asks for the "Add to which space?" sheet.
    void spaceChoiceOffered(const QVariantList& rows);
    // Asks for the kind sheet for the space.
    void kindChoiceOffered(const QString& spaceId, const QVariantList& rows);
    // Asks for the chosen kind's form (ItemForms' `open`).
    void formChosen(const QString& formName, const QVariantMap& properties);
    // The flow ended without a form: no space, or no kind on in the space.
    void ended();

protected:
    void build(BuildRef& ref) override;

private:
    void proceed(const QString& spaceId);
    void offerKinds(const Space& space);

    // The loaded spaces; none while they load or reload.
    std::optional<QList<Space>> m_spaces;
    // A start waiting for the spaces to load.
    std::optional<QString> m_pending;
};
