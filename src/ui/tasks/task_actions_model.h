#pragma once

#include "data/models/items/space_item.h"
#include "domain/item/task_model_view.h"
#include "ui/tasks/task_holding_view_model.h"

#include <QVariant>

// The status button, status menu and overflow menu of one task (on its card, in its detail screen's
// title bar, and as a subtask row's status icon). Every status change goes through `requestStatus`:
// a change to done or cancelled while open subtasks remain waits for `confirmCascade` or
// `cancelCascade` after announcing `cascadeConfirmationNeeded`.
class TaskActionsModel : public TaskHoldingViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString taskId READ taskId NOTIFY itemChanged)
    Q_PROPERTY(QString title READ title NOTIFY itemChanged)
    Q_PROPERTY(QString status READ status NOTIFY itemChanged)
    Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY itemChanged)
    Q_PROPERTY(QString statusIcon READ statusIcon NOTIFY itemChanged)
    Q_PROPERTY(bool canToggleDone READ canToggleDone NOTIFY itemChanged)
    // Maps of "name", "label", "icon" in menu order.
    Q_PROPERTY(QVariantList statuses READ statuses CONSTANT)
    Q_PROPERTY(bool canAddSubtask READ canAddSubtask NOTIFY changed)
    // Empty while the task's space is not known; "Edit" and "Add subtask" then do nothing.
    Q_PROPERTY(QString spaceId READ spaceId NOTIFY changed)
    Q_PROPERTY(QString deleteText READ deleteText NOTIFY itemChanged)
    // The pending cascade's dialog texts.
    Q_PROPERTY(QString cascadeText READ cascadeText NOTIFY cascadeChanged)
    Q_PROPERTY(QString cascadeConfirmText READ cascadeConfirmText NOTIFY cascadeChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    using TaskHoldingViewModel::TaskHoldingViewModel;

    [[nodiscard]] QString taskId() const { return m_task ? m_task->id : QString(); }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString status() const;
    [[nodiscard]] QString statusLabel() const;
    [[nodiscard]] QString statusIcon() const;
    [[nodiscard]] bool canToggleDone() const;
    [[nodiscard]] QVariantList statuses() const;
    [[nodiscard]] bool canAddSubtask() const { return m_canAddSubtask; }
    [[nodiscard]] QString spaceId() const { return m_spaceId; }
    [[nodiscard]] QString deleteText() const;
    [[nodiscard]] QString cascadeText() const;
    [[nodiscard]] QString cascadeConfirmText() const;
    [[nodiscard]] bool busy() const { return m_busy; }

    // Done goes back to todo, anything else to done; refused for ideas and notes.
    Q_INVOKABLE bool toggleDone();
    // Writes `name` at once, or asks first through cascadeConfirmationNeeded. The current status, an
    // unknown name or a running write change nothing. Returns whether a write started.
    Q_INVOKABLE bool requestStatus(const QString& name);
    // Answers the pending question: every open subtask and the task take the status.
    Q_INVOKABLE bool confirmCascade();
    // Answers the pending question with no: nothing changes.
    Q_INVOKABLE void cancelCascade();
    Q_INVOKABLE bool deleteTask();

Q_SIGNALS:
    void cascadeChanged();
    void busyChanged();
    void cascadeConfirmationNeeded();
    void deleted();

protected:
    void build(BuildRef& ref) override;

public:
    [[nodiscard]] static QString statusChangeLabel(const QString& title, TaskStatus status);

private:
    bool write(std::function<Task<void>(QPointer<state::Container>)> step, bool deletes);
    Task<void> run(std::function<Task<void>(QPointer<state::Container>)> step, bool deletes);
    void setBusy(bool busy);

    std::optional<TaskStatus> m_pending;
    bool m_canAddSubtask = false;
    QString m_spaceId;
    bool m_busy = false;
};
