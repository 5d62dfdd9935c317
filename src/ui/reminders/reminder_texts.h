#pragma once

#include "data/models/recurrence.h"
#include "data/models/reminder.h"

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <optional>

// Reminders and recurrences travel through QML as opaque values of these types.
Q_DECLARE_METATYPE(Reminder)
Q_DECLARE_METATYPE(Recurrence)

// The value a QML property holds, or none for anything else (undefined, null).
template <typename T> [[nodiscard]] std::optional<T> fromVariant(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<T>())
        return value.value<T>();
    return std::nullopt;
}
template <typename T> [[nodiscard]] QVariant toVariant(const std::optional<T>& value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

// "09:00", "17:30": 24-hour clock, both parts zero-padded.
[[nodiscard]] QString formatTime(TimeOfDayValue time);
// "Mon" … "Sun".
[[nodiscard]] QString weekdayLabel(Weekday day);
// One line saying when the reminder fires, e.g. "Weekly on Mon, Sun at 09:00 · "Gym"".
[[nodiscard]] QString reminderSummary(const Reminder& reminder);
// The task form's longer description of a recurrence, e.g. "Every 2 months on last Fri". Weekly days
// keep the order in which they were chosen.
[[nodiscard]] QString recurrenceDescription(const Recurrence& recurrence);
