/*
 * Keeps the scheduled notifications in step with the database. After start(), a change to a
 * watched table starts the debounce timer, whose callback runs reconcile(), and that replaces the
 * scheduler's whole list with a fresh plan. Passes do not overlap: a request during a pass only
 * sets a flag, which sends the running pass round once more.
 */
#include "domain/reminders/reminder_service.h"

#include "data/database/app_database.h"
#include "domain/reminders/notification_scheduler.h"
#include "foundation/clock.h"
#include "foundation/log_categories.h"
#include "foundation/timer.h"

#include <QPointer>

namespace {

// A re-plan that nobody awaits: its failure goes to the debug log.
Task<void> reconcileLogged(QPointer<ReminderService> service)
{
    if (!service)
        co_return;
    try {
        co_await service->reconcile();
    } catch (const std::exception& e) {
        qCWarning(lcReminders).noquote() << "Reminders could not be planned:" << e.what();
    }
}

} // namespace

ReminderService::ReminderService(std::shared_ptr<NotificationScheduler> scheduler,
                                 std::shared_ptr<AppDatabase> database, PlanPass plan,
                                 std::shared_ptr<Clock> clock, TimerFactory& timers, QObject* parent)
    : QObject(parent), m_scheduler(std::move(scheduler)), m_database(std::move(database)),
      m_plan(std::move(plan)), m_clock(std::move(clock)),
      m_debounce(
          timers.create(false, [self = QPointer<ReminderService>(this)] { (void)reconcileLogged(self); }))
{
}

ReminderService::~ReminderService()
{
    dispose();
}

Task<void> ReminderService::start()
{
    if (m_started)
        co_return;
    // Set before the first await, so a second call during the first pass returns at once. It stays
    // set if that pass fails, and later table changes still lead to new attempts.
    m_started = true;
    if (m_database) {
        static const QSet<QString> watched{QStringLiteral("spaces"), QStringLiteral("sources"),
                                           QStringLiteral("space_items"), QStringLiteral("trackers"),
                                           QStringLiteral("tracker_entries")};
        // Subscribed before the first pass, so that changes made while it reads lead to another
        // one.
        m_subscription =
            m_database->onTablesChanged(this, watched, [this](const QSet<QString>&) { scheduleReconcile(); });
    }
    co_await reconcile();
}

void ReminderService::scheduleReconcile()
{
    m_debounce->start(debounceMs);
}

Task<void> ReminderService::reconcile()
{
    if (!m_scheduler->isSupported())
        co_return;
    // This caller returns before the new plan is in place; the pass already running takes over the
    // request.
    if (m_running) {
        m_rerunRequested = true;
        co_return;
    }
    m_running = true;
    QPointer<ReminderService> self(this);
    // Both stay alive for the whole pass, even if the service goes meanwhile.
    const std::shared_ptr<NotificationScheduler> scheduler = m_scheduler;
    const PlanPass plan = m_plan;
    try {
        do {
            // Cleared before planning, not after, so that a request arriving during either await
            // below is kept. Three such requests cause one more round, with the clock read anew.
            m_rerunRequested = false;
            QList<ReminderOccurrence> occurrences = co_await plan(m_clock->now());
            // The service may have been destroyed during the await, so no member may be touched
            // before this check.
            if (!self)
                co_return;
            co_await scheduler->replaceAll(std::move(occurrences));
            if (!self)
                co_return;
        } while (m_rerunRequested);
    } catch (...) {
        // Without this reset, every later call would be turned away as if a pass were still
        // running.
        if (self)
            m_running = false;
        throw;
    }
    m_running = false;
}

// Can run twice, from the provider's dispose handler and again from the destructor, hence the
// cleared subscription. A pass already under way is not stopped.
void ReminderService::dispose()
{
    m_debounce->stop();
    if (m_subscription)
        disconnect(m_subscription);
    m_subscription = {};
}
