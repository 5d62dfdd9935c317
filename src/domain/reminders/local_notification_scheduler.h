#pragma once

#include "domain/reminders/notification_scheduler.h"

#include <QFuture>
#include <memory>

class Clock;
class DesktopNotifier;
class InAppReminderTimer;
class TimerFactory;

// The desktop's scheduler: nothing is handed to the system ahead of time. The plan waits in an in-app
// timer, which shows each occurrence through the desktop notifier when it comes due, so reminders
// appear only while the app runs. Clicks and buttons of the notifications come back as taps.
class LocalNotificationScheduler final : public NotificationScheduler {
    Q_OBJECT
public:
    static inline const QString markDoneKey = QStringLiteral("markDone");
    static inline const QString logKey = QStringLiteral("log");

    LocalNotificationScheduler(std::shared_ptr<DesktopNotifier> notifier, std::shared_ptr<Clock> clock,
                               std::shared_ptr<TimerFactory> timers, QObject* parent = nullptr);
    ~LocalNotificationScheduler() override;

    // The first call connects to the notification service; every later call gives that call's outcome.
    // Without a notifier there is nothing to prepare.
    Task<void> init() override;
    Task<void> replaceAll(QList<ReminderOccurrence> occurrences) override;
    Task<bool> requestPermission() override;
    [[nodiscard]] std::optional<QString> launchItemId() const override { return std::nullopt; }
    // Only with a notifier: without one nothing is planned or shown.
    [[nodiscard]] bool isSupported() const override { return m_notifier != nullptr; }
    [[nodiscard]] bool deliversOnlyWhileRunning() const override { return true; }

    // The in-app timer, made on first use.
    [[nodiscard]] InAppReminderTimer& timer();

private:
    Task<void> show(ReminderOccurrence occurrence);
    void onActivated(const QString& itemId, const QString& actionKey);

    std::shared_ptr<DesktopNotifier> m_notifier;
    std::shared_ptr<Clock> m_clock;
    std::shared_ptr<TimerFactory> m_timers;
    std::unique_ptr<InAppReminderTimer> m_timer;
    std::optional<QFuture<void>> m_initialised;
};
