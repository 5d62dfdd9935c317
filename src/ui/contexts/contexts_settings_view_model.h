#pragma once

#include "foundation/task.h"
#include "ui/controls/load_state.h"
#include "ui/controls/view_model.h"

#include <QString>
#include <QVariantList>

// The contexts settings screen: every context with the number of its spaces, and deletion.
class ContextsSettingsViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LoadState::Value status READ status NOTIFY statusChanged)
    // [{contextId, name, countText, spaceIds}] in the order of the context list.
    Q_PROPERTY(QVariantList contexts READ contexts NOTIFY contextsChanged)

public:
    explicit ContextsSettingsViewModel(QObject* parent = nullptr);

    [[nodiscard]] LoadState::Value status() const { return m_status; }
    [[nodiscard]] QVariantList contexts() const { return m_contexts; }

    // "1 space", "0 spaces", "3 spaces".
    [[nodiscard]] static QString spaceCountText(int n);

    // Deletes the context, sets the active context back to home when it was this one, and
    // refreshes the context and space lists.
    Q_INVOKABLE void deleteContext(const QString& contextId);
    // The id is taken by value: the step outlives the caller's string after its first suspension.
    Task<void> deleteTask(QString contextId);

    // The active context id, for the screen's callers.
    Q_INVOKABLE QString activeContextId() const;

Q_SIGNALS:
    void statusChanged();
    void contextsChanged();

protected:
    void build(BuildRef& ref) override;

private:
    void show(LoadState::Value status, QVariantList contexts);

    LoadState::Value m_status = LoadState::Value::Loading;
    QVariantList m_contexts;
};
