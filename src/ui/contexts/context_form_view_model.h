#pragma once

#include "foundation/task.h"
#include "ui/controls/load_state.h"
#include "ui/controls/view_model.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

// The context form: a context's name and which spaces belong to it. Without a context id it makes
// a new context, prefilled with the initial name and spaces (a duplicate, say).
class ContextFormViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // Set before the form is complete; empty for a new context.
    Q_PROPERTY(QString contextId READ contextId WRITE setContextId NOTIFY changed)
    // Set before the form is complete (the context edited, or the one a copy is made of): the spaces
    // chosen at first are the ones it has in storage when the form opens, whatever a list showed a
    // moment before.
    Q_PROPERTY(
        QString spacesFromContextId READ spacesFromContextId WRITE setSpacesFromContextId NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed)
    Q_PROPERTY(QStringList chosenSpaceIds READ chosenSpaceIds WRITE setChosenSpaceIds NOTIFY changed)
    // Loading, Error or Shown for the spaces.
    Q_PROPERTY(LoadState::Value spacesStatus READ spacesStatus NOTIFY changed)
    // [{spaceId, name, checked}] in the order of the space list.
    Q_PROPERTY(QVariantList spaces READ spaces NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)

public:
    explicit ContextFormViewModel(QObject* parent = nullptr);

    [[nodiscard]] QString contextId() const { return m_contextId; }
    void setContextId(const QString& id);
    [[nodiscard]] QString spacesFromContextId() const { return m_spacesFrom; }
    void setSpacesFromContextId(const QString& id);
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString name() const { return m_name; }
    void setName(const QString& name);
    [[nodiscard]] QString nameError() const { return m_nameError; }
    [[nodiscard]] QStringList chosenSpaceIds() const { return m_chosen; }
    void setChosenSpaceIds(const QStringList& ids);
    [[nodiscard]] LoadState::Value spacesStatus() const { return m_spacesStatus; }
    [[nodiscard]] QVariantList spaces() const;
    [[nodiscard]] bool saving() const { return m_saving; }

    // Checks or unchecks one space.
    Q_INVOKABLE void setSpaceChosen(const QString& spaceId, bool chosen);
    Q_INVOKABLE bool validate();
    // Validates, stores the context and its spaces, refreshes the lists and asks to close.
    Q_INVOKABLE void save();
    Task<void> saveTask();

Q_SIGNALS:
    void closeRequested();

protected:
    void build(BuildRef& ref) override;

private:
    void setSaving(bool on);
    Task<void> chooseStoredSpaces();

    QString m_contextId;
    QString m_name;
    QString m_nameError;
    QStringList m_chosen;
    QString m_spacesFrom;
    enum class CopyState { None, Reading, Done } m_copyState = CopyState::None;
    // The user changed the choice before the stored spaces arrived: theirs wins.
    bool m_choiceTouched = false;
    bool m_copyStarted = false;
    LoadState::Value m_spacesStatus = LoadState::Value::Loading;
    QList<QPair<QString, QString>> m_spaces; // id, name
    bool m_saving = false;
};
