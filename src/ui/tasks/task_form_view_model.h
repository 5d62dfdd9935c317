#pragma once

#include "data/models/recurrence.h"
#include "data/models/reminder.h"
#include "data/models/items/task_item.h"
#include "data/models/items/task_priority.h"
#include "ui/controls/view_model.h"

#include <QDate>
#include <QVariant>

// Creates a root task (a space id alone), a subtask (with a parent id) or edits a task (with the
// task). The form keeps its inputs until it closes; "Save" validates, writes, refreshes the task
// views after the frame and asks to close.
class TaskFormViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString spaceId READ spaceId WRITE setSpaceId NOTIFY inputsChanged)
    // The task to edit, as a SpaceItemHandle; none to create one.
    Q_PROPERTY(QVariant task READ task WRITE setTask NOTIFY inputsChanged)
    Q_PROPERTY(QString parentId READ parentId WRITE setParentId NOTIFY inputsChanged)

    Q_PROPERTY(QString formTitle READ formTitle NOTIFY inputsChanged)
    Q_PROPERTY(QString titleText READ titleText WRITE setTitleText NOTIFY changed)
    Q_PROPERTY(QString titleError READ titleError NOTIFY changed)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY changed)
    // Index into "Todo", "Idea", "Note".
    Q_PROPERTY(int typeIndex READ typeIndex WRITE setTypeIndex NOTIFY changed)
    Q_PROPERTY(bool statusEditable READ statusEditable NOTIFY changed)
    // Index into "V.Low" … "V.High".
    Q_PROPERTY(int priorityIndex READ priorityIndex WRITE setPriorityIndex NOTIFY changed)
    Q_PROPERTY(QVariantList priorityChoices READ priorityChoices CONSTANT)
    Q_PROPERTY(bool hasDueDate READ hasDueDate NOTIFY changed)
    Q_PROPERTY(QDate dueDate READ dueDate NOTIFY changed)
    // "Due 5 Mar 2025".
    Q_PROPERTY(QString dueText READ dueText NOTIFY changed)
    // Recurrence belongs to root tasks only.
    Q_PROPERTY(bool recurrenceAvailable READ recurrenceAvailable NOTIFY inputsChanged)
    Q_PROPERTY(QVariant recurrence READ recurrence NOTIFY changed)
    Q_PROPERTY(bool hasRecurrence READ hasRecurrence NOTIFY changed)
    Q_PROPERTY(QString recurrenceText READ recurrenceText NOTIFY changed)
    Q_PROPERTY(QVariant reminder READ reminder NOTIFY changed)
    // The date picker's range (today to 1 January 2100) and the day it opens on.
    Q_PROPERTY(QDate firstPickableDate READ firstPickableDate NOTIFY changed)
    Q_PROPERTY(QDate lastPickableDate READ lastPickableDate CONSTANT)
    Q_PROPERTY(QDate pickerStartDate READ pickerStartDate NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)

public:
    using ViewModel::ViewModel;

    [[nodiscard]] QString spaceId() const { return m_spaceId; }
    void setSpaceId(const QString& id);
    [[nodiscard]] QVariant task() const;
    void setTask(const QVariant& task);
    // Starts editing `task` (C++ callers and tests).
    void setTask(const TaskItem& task);
    [[nodiscard]] QString parentId() const { return m_parentId.value_or(QString()); }
    void setParentId(const QString& id);

    [[nodiscard]] QString formTitle() const;
    [[nodiscard]] QString titleText() const { return m_title; }
    void setTitleText(const QString& text);
    [[nodiscard]] QString titleError() const { return m_titleError; }
    [[nodiscard]] QString description() const { return m_description; }
    void setDescription(const QString& text);
    [[nodiscard]] int typeIndex() const;
    void setTypeIndex(int index);
    [[nodiscard]] bool statusEditable() const;
    [[nodiscard]] int priorityIndex() const { return static_cast<int>(m_priority); }
    void setPriorityIndex(int index);
    [[nodiscard]] QVariantList priorityChoices() const;
    [[nodiscard]] bool hasDueDate() const { return m_dueDate.isValid(); }
    [[nodiscard]] QDate dueDate() const { return m_dueDate; }
    [[nodiscard]] QString dueText() const;
    Q_INVOKABLE void setDueDate(const QDate& date);
    // Removes the due date, and with it a due-relative reminder.
    Q_INVOKABLE void clearDueDate();
    [[nodiscard]] bool recurrenceAvailable() const;
    [[nodiscard]] QVariant recurrence() const;
    [[nodiscard]] bool hasRecurrence() const { return m_recurrence.has_value(); }
    [[nodiscard]] QString recurrenceText() const;
    // A Recurrence, or nothing to remove it.
    Q_INVOKABLE void setRecurrence(const QVariant& recurrence);
    [[nodiscard]] QVariant reminder() const;
    // A Reminder, or nothing to remove it.
    Q_INVOKABLE void setReminder(const QVariant& reminder);
    [[nodiscard]] QDate firstPickableDate() const { return m_today; }
    [[nodiscard]] QDate lastPickableDate() const { return {2100, 1, 1}; }
    [[nodiscard]] QDate pickerStartDate() const;
    [[nodiscard]] bool saving() const { return m_saving; }

    [[nodiscard]] TaskStatus chosenStatus() const { return m_status; }
    [[nodiscard]] const std::optional<Reminder>& currentReminder() const { return m_reminder; }
    [[nodiscard]] const std::optional<Recurrence>& currentRecurrence() const { return m_recurrence; }

    // Shows "Title is required" for a blank title; true when the inputs may be saved.
    Q_INVOKABLE bool validate();
    // Validates and stores; an error of the write is not caught and the form stays open.
    Q_INVOKABLE void save();

Q_SIGNALS:
    void inputsChanged();
    void closeRequested();

protected:
    void build(BuildRef& ref) override;

private:
    Task<void> saveTask();
    void setSaving(bool on);

    QString m_spaceId;
    std::optional<TaskItem> m_editing;
    std::optional<QString> m_parentId;
    std::optional<QString> m_sourceId;
    QDate m_today;

    QString m_title;
    QString m_titleError;
    QString m_description;
    TaskStatus m_status = TaskStatus::todo;
    TaskPriority m_priority = TaskPriority::medium;
    QDate m_dueDate;
    std::optional<Recurrence> m_recurrence;
    std::optional<Reminder> m_reminder;
    bool m_saving = false;
};
