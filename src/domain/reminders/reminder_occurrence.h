#pragma once

#include <QDateTime>
#include <QString>

// What a reminder offers besides opening its item, where the notification service shows buttons.
enum class ReminderQuickAction { none, markDone, log };

// One concrete reminder: at `time`, show `title` and `body`; a click opens the item `itemId`.
struct ReminderOccurrence {
    QDateTime time;
    QString itemId;
    QString title;
    QString body;
    // Set by the reminder service from the item's kind; planning leaves it at none.
    ReminderQuickAction quickAction = ReminderQuickAction::none;

    friend bool operator==(const ReminderOccurrence&, const ReminderOccurrence&) = default;
};
