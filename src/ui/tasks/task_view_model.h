#pragma once

#include "data/models/items/space_item.h"
#include "domain/item/task_model_view.h"
#include "ui/tasks/task_holding_view_model.h"
#include "ui/tasks/task_rows_model.h"

#include <QVariant>

// The chips of a task in display order (priority, due, recurrence), each a map of "label", "color"
// and "icon"; empty when the task has none of them.
[[nodiscard]] QVariantList taskChips(const TaskModelView& task, const QDateTime& now);

// What a task's card body and detail screen show of one task: its chips, its description and its
// subtasks (each with its own chips and, when it has subtasks of its own, their count chip).
class TaskViewModel : public TaskHoldingViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString taskId READ taskId NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool hasParent READ hasParent NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QVariantList chips READ chips NOTIFY chipsChanged)
    // Rows of maps of "item", "id", "title", "description", "chips", in display order; the map is
    // the role "subtask".
    Q_PROPERTY(TaskRowsModel* subtasks READ subtasks CONSTANT)
    Q_PROPERTY(QString subtaskCountLabel READ subtaskCountLabel NOTIFY changed)
    // False while the task's space is not known.
    Q_PROPERTY(bool canAddSubtask READ canAddSubtask NOTIFY changed)
    // Empty while the task's space is not known.
    Q_PROPERTY(QString spaceId READ spaceId NOTIFY changed)

public:
    using TaskHoldingViewModel::TaskHoldingViewModel;

    [[nodiscard]] QString taskId() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] bool hasParent() const;
    [[nodiscard]] QString description() const;
    [[nodiscard]] QVariantList chips() const { return m_chips; }
    [[nodiscard]] TaskRowsModel* subtasks() const { return m_subtasks; }
    [[nodiscard]] QString subtaskCountLabel() const;
    [[nodiscard]] bool canAddSubtask() const { return m_canAddSubtask; }
    [[nodiscard]] QString spaceId() const { return m_spaceId; }

Q_SIGNALS:
    void chipsChanged();

protected:
    void build(BuildRef& ref) override;

private:
    QVariantList m_chips;
    TaskRowsModel* m_subtasks = new TaskRowsModel("subtask", this);
    bool m_canAddSubtask = false;
    QString m_spaceId;
};

// The ancestors of a task, root first, each a map of "id", "title" and "item" (for opening it), as
// the role "ancestor". Empty while they load, on error, and for a root task.
class TaskBreadcrumbModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString taskId READ taskId WRITE setTaskId NOTIFY taskIdChanged)
    Q_PROPERTY(TaskRowsModel* ancestors READ ancestors CONSTANT)

public:
    using ViewModel::ViewModel;

    [[nodiscard]] QString taskId() const { return m_taskId; }
    void setTaskId(const QString& id);
    [[nodiscard]] TaskRowsModel* ancestors() const { return m_ancestors; }

Q_SIGNALS:
    void taskIdChanged();

protected:
    void build(BuildRef& ref) override;

private:
    QString m_taskId;
    TaskRowsModel* m_ancestors = new TaskRowsModel("ancestor", this);
};
