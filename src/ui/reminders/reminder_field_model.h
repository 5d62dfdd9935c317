#pragma once

#include "data/models/reminder.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The reminder field's one line: whether there is a reminder and its summary.
class ReminderFieldModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A Reminder, or nothing.
    Q_PROPERTY(QVariant reminder READ reminder WRITE setReminder NOTIFY changed)
    Q_PROPERTY(bool hasReminder READ hasReminder NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)

public:
    using QObject::QObject;

    [[nodiscard]] QVariant reminder() const;
    void setReminder(const QVariant& reminder);
    [[nodiscard]] bool hasReminder() const { return m_reminder.has_value(); }
    [[nodiscard]] QString summary() const;

Q_SIGNALS:
    void changed();

private:
    std::optional<Reminder> m_reminder;
};
