/*
 * Delivers reminders by joining an in-app timer to the desktop notifier. A new plan first waits
 * for the notifier's one-time init and then goes to the timer, which calls back into show() for
 * each due occurrence. Activations travel the other way: the notifier reports an item and an
 * action key, and these become the tap signals. The keys put on the buttons in show() must
 * therefore match the ones compared in onActivated().
 */
#include "domain/reminders/local_notification_scheduler.h"

#include "data/notifications/desktop_notifier.h"
#include "domain/reminders/in_app_reminder_timer.h"
#include "foundation/timer.h"
#include "foundation/translated_texts.h"

#include <QPromise>

namespace {

// Runs the notifier's init once and settles `promise` with its outcome.
Task<void> settleInit(std::shared_ptr<DesktopNotifier> notifier, std::shared_ptr<QPromise<void>> promise)
{
    promise->start();
    try {
        co_await notifier->init();
    } catch (...) {
        // The exception is stored rather than thrown, so everyone waiting on the future receives
        // it; finish() must still follow to complete the future.
        promise->setException(std::current_exception());
    }
    promise->finish();
}

} // namespace

LocalNotificationScheduler::LocalNotificationScheduler(std::shared_ptr<DesktopNotifier> notifier,
                                                       std::shared_ptr<Clock> clock,
                                                       std::shared_ptr<TimerFactory> timers, QObject* parent)
    : NotificationScheduler(parent), m_notifier(std::move(notifier)), m_clock(std::move(clock)),
      m_timers(std::move(timers))
{
    if (m_notifier)
        connect(m_notifier.get(), &DesktopNotifier::activated, this,
                &LocalNotificationScheduler::onActivated);
}

LocalNotificationScheduler::~LocalNotificationScheduler() = default;

Task<void> LocalNotificationScheduler::init()
{
    if (!isSupported())
        co_return;
    if (!m_initialised) {
        auto promise = std::make_shared<QPromise<void>>();
        // The future is stored before the init starts, so a second call made while the first is
        // still waiting joins it instead of starting another.
        m_initialised = promise->future();
        (void)settleInit(m_notifier, promise);
    }
    co_await awaitOn(*m_initialised, this);
}

Task<void> LocalNotificationScheduler::replaceAll(QList<ReminderOccurrence> occurrences)
{
    if (!isSupported())
        co_return;
    // If init fails, its exception leaves here and the timer keeps the plan it had.
    co_await init();
    timer().replace(std::move(occurrences));
}

Task<bool> LocalNotificationScheduler::requestPermission()
{
    co_await init();
    co_return true;
}

InAppReminderTimer& LocalNotificationScheduler::timer()
{
    if (!m_timer)
        m_timer = std::make_unique<InAppReminderTimer>(
            [this](ReminderOccurrence occurrence) { return show(std::move(occurrence)); }, m_clock,
            *m_timers);
    return *m_timer;
}

Task<void> LocalNotificationScheduler::show(ReminderOccurrence occurrence)
{
    if (!m_notifier)
        co_return;
    DesktopNotification notification{occurrence.title, occurrence.body, occurrence.itemId, {}};
    // Buttons are added only where the notifier offers them; otherwise the notification goes out
    // with title and body alone.
    if (m_notifier->offersActions()) {
        switch (occurrence.quickAction) {
        case ReminderQuickAction::none:
            break;
        case ReminderQuickAction::markDone:
            notification.actions.append({markDoneKey, ReminderTexts::tr("Mark done")});
            break;
        case ReminderQuickAction::log:
            notification.actions.append(
                {logKey, ReminderTexts::tr("Log", "notification action: log an occurrence")});
            break;
        }
    }
    // The notifier is shared: the show finishes even if this scheduler goes first.
    const std::shared_ptr<DesktopNotifier> notifier = m_notifier;
    co_await notifier->show(std::move(notification));
}

void LocalNotificationScheduler::onActivated(const QString& itemId, const QString& actionKey)
{
    // Without an item there is nothing to report, and an unknown action key likewise emits no
    // signal.
    if (itemId.isEmpty())
        return;
    if (actionKey == markDoneKey)
        Q_EMIT quickActionTaps(itemId, ReminderQuickAction::markDone);
    else if (actionKey == logKey)
        Q_EMIT quickActionTaps(itemId, ReminderQuickAction::log);
    else if (actionKey == DesktopNotifier::clickKey)
        Q_EMIT taps(itemId);
}
