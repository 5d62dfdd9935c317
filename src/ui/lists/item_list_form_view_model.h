#pragma once

#include "data/models/items/item_list_item.h"
#include "data/models/reminder.h"
#include "foundation/task.h"
#include "ui/controls/view_model.h"

#include <QVariant>
#include <optional>

// The list form: creates a list in a space (no `list`) or edits the given one. Title, description
// and reminder; the reminder of an edited list is kept as it is unless the form is given another.
class ItemListFormViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // The space a new list goes into (its first source); set once, before the form is complete.
    Q_PROPERTY(QString spaceId READ spaceId WRITE setSpaceId NOTIFY changed)
    // The list to edit, as a card or detail screen hands it; unset for a new list.
    Q_PROPERTY(QVariant list READ list WRITE setList NOTIFY changed)
    Q_PROPERTY(bool editing READ editing NOTIFY changed)
    Q_PROPERTY(QString formTitle READ formTitle NOTIFY changed)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY changed)
    // The chosen Reminder, or nothing.
    Q_PROPERTY(QVariant reminder READ reminderValue NOTIFY changed)
    Q_PROPERTY(QString titleError READ titleError NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)

public:
    using ViewModel::ViewModel;

    [[nodiscard]] QString spaceId() const { return m_spaceId; }
    void setSpaceId(const QString& id);
    [[nodiscard]] QVariant list() const;
    void setList(const QVariant& list);
    [[nodiscard]] bool editing() const { return m_list.has_value(); }
    [[nodiscard]] QString formTitle() const;
    [[nodiscard]] QString title() const { return m_title; }
    void setTitle(const QString& text);
    [[nodiscard]] QString description() const { return m_description; }
    void setDescription(const QString& text);
    [[nodiscard]] QVariant reminderValue() const;
    // A Reminder, or nothing to remove it (the reminder field's answer).
    Q_INVOKABLE void setReminder(const QVariant& reminder);
    [[nodiscard]] std::optional<Reminder> reminder() const { return m_reminder; }
    void setReminder(std::optional<Reminder> reminder);
    [[nodiscard]] QString titleError() const { return m_titleError; }
    [[nodiscard]] bool saving() const { return m_saving; }

    // Shows "Title is required" for a blank title; true when the title is valid.
    Q_INVOKABLE bool validate();
    // Validates, stores the list, refreshes the lists after the frame and asks to close.
    Q_INVOKABLE void save();
    // Runs one save to its end (for callers that wait, such as tests). A failed write ends the
    // save with the form open and throws.
    Task<void> saveTask();

Q_SIGNALS:
    void closeRequested();

protected:
    void build(BuildRef&) override {}

private:
    void setSaving(bool on);

    QString m_spaceId;
    std::optional<ItemListItem> m_list;
    QString m_title;
    QString m_description;
    std::optional<Reminder> m_reminder;
    QString m_titleError;
    bool m_saving = false;
};
