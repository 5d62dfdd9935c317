/*
 * Keeps one optional reminder for a QML field, takes and hands it out as a QVariant, and emits
 * `changed` only when the value differs.
 */
#include "ui/reminders/reminder_field_model.h"

#include "ui/reminders/reminder_texts.h"

QVariant ReminderFieldModel::reminder() const
{
    return toVariant(m_reminder);
}

void ReminderFieldModel::setReminder(const QVariant& reminder)
{
    const auto next = fromVariant<Reminder>(reminder);
    if (next == m_reminder)
        return;
    m_reminder = next;
    Q_EMIT changed();
}

QString ReminderFieldModel::summary() const
{
    return m_reminder ? reminderSummary(*m_reminder) : QString();
}
