#pragma once

#include "domain/reminders/reminder_occurrence.h"
#include "foundation/task.h"

#include <QDateTime>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <functional>
#include <memory>

class AppDatabase;
class Clock;
class NotificationScheduler;
class Timer;
class TimerFactory;

// Keeps the scheduler's plan current: it plans once at start, half a second after the last of a burst
// of stored changes, and whenever asked (the app came back to the foreground). Plans never overlap: a
// request while one runs makes exactly one more pass after it.
class ReminderService : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 debounceMs = 500;

    // One pass: every space's reminded items planned at `now`.
    using PlanPass = std::function<Task<QList<ReminderOccurrence>>(QDateTime now)>;

    // Without a database nothing announces changes; re-plans then come only from reconcile().
    ReminderService(std::shared_ptr<NotificationScheduler> scheduler, std::shared_ptr<AppDatabase> database,
                    PlanPass plan, std::shared_ptr<Clock> clock, TimerFactory& timers,
                    QObject* parent = nullptr);
    ~ReminderService() override;

    // Listens for changes of spaces, sources, items, trackers and entries, then plans once. Only the
    // first call does anything.
    Task<void> start();
    // Plans again 500 ms after the last of these calls.
    void scheduleReconcile();
    // Plans now, or, while a plan runs, once more after it. A failed pass reaches the caller; the
    // scheduler keeps the plan it had.
    Task<void> reconcile();
    // Stops listening and cancels a pending re-plan.
    void dispose();

    [[nodiscard]] bool running() const { return m_running; }
    [[nodiscard]] bool rerunRequested() const { return m_rerunRequested; }

private:
    std::shared_ptr<NotificationScheduler> m_scheduler;
    std::shared_ptr<AppDatabase> m_database;
    PlanPass m_plan;
    std::shared_ptr<Clock> m_clock;
    std::unique_ptr<Timer> m_debounce;
    QMetaObject::Connection m_subscription;
    bool m_started = false;
    bool m_running = false;
    bool m_rerunRequested = false;
};
