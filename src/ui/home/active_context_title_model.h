#pragma once

#include "ui/controls/view_model.h"

#include "foundation/translated_texts.h"

#include <optional>

// The narrow layout's title: the name of the context whose id is the active context id, or
// "All of me" when there is none.
class ActiveContextTitleModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY changed)
public:
    explicit ActiveContextTitleModel(QObject* parent = nullptr) : ViewModel(parent) {}

    [[nodiscard]] QString title() const { return m_contextName.value_or(SpaceTexts::tr("All of me")); }
    [[nodiscard]] const std::optional<QString>& contextName() const { return m_contextName; }

protected:
    void build(BuildRef& ref) override;

private:
    std::optional<QString> m_contextName;
};
