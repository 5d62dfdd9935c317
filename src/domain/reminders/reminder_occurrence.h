#pragma once

#include <QDateTime>
#include <QString>

// One concrete reminder: at `time`, show `title` and `body`; a click opens the item `itemId`.
struct ReminderOccurrence {
    QDateTime time;
    QString itemId;
    QString title;
    QString body;

    friend bool operator==(const ReminderOccurrence&, const ReminderOccurrence&) = default;
};
