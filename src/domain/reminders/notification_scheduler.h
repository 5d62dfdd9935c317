#pragma once

#include "domain/reminders/reminder_occurrence.h"
#include "foundation/task.h"

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

// Between reminder planning and the platform: takes each new plan and reports what the user clicks.
class NotificationScheduler : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Prepares the platform's notification service; safe to call repeatedly (a failure repeats too).
    virtual Task<void> init() = 0;
    // The plan replaces every earlier one.
    virtual Task<void> replaceAll(QList<ReminderOccurrence> occurrences) = 0;
    // Whether notifications may be shown.
    virtual Task<bool> requestPermission() = 0;
    // The item of the notification that launched the application, if one did.
    [[nodiscard]] virtual std::optional<QString> launchItemId() const = 0;
    // False where reminders cannot be delivered: nothing is then planned and replaceAll does nothing.
    [[nodiscard]] virtual bool isSupported() const = 0;
    // Whether reminders appear only while the application runs.
    [[nodiscard]] virtual bool deliversOnlyWhileRunning() const = 0;

Q_SIGNALS:
    // The item of a notification the user clicked.
    void taps(const QString& itemId);
    // The item of a notification whose "Mark done" or "Log" button the user pressed.
    void quickActionTaps(const QString& itemId, ReminderQuickAction action);
};
