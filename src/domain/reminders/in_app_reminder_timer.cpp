/*
 * Holds a time-sorted plan and, on each tick, takes out what is due and shows it one by one. A new
 * plan and the repeating timer both lead into the same tick. The record of handled keys outlives
 * each plan, which is what stops a replanned occurrence from showing twice.
 */
#include "domain/reminders/in_app_reminder_timer.h"

#include "foundation/clock.h"
#include "foundation/log_categories.h"
#include "foundation/timer.h"

#include <QPointer>
#include <algorithm>

namespace {

void logShowFailure(const ReminderOccurrence& occurrence, const QString& error)
{
    qCWarning(lcReminders).noquote()
        << QStringLiteral("Reminder \"%1\" could not be shown: %2").arg(occurrence.title, error);
}

} // namespace

InAppReminderTimer::InAppReminderTimer(Show show, std::shared_ptr<Clock> clock, TimerFactory& timers,
                                       ErrorHandler onError, QObject* parent)
    : QObject(parent), m_show(std::move(show)), m_onError(onError ? std::move(onError) : logShowFailure),
      m_clock(std::move(clock)), m_ticker(timers.create(true, [this] { (void)tick(); }))
{
}

// Defined here because the header only forward-declares Timer, and unique_ptr needs the complete
// type to delete it.
InAppReminderTimer::~InAppReminderTimer() = default;

bool InAppReminderTimer::tickerRunning() const
{
    return m_ticker->isActive();
}

void InAppReminderTimer::replace(QList<ReminderOccurrence> occurrences)
{
    // tick() cuts the list at the first later time, so it relies on ascending order.
    std::stable_sort(
        occurrences.begin(), occurrences.end(),
        [](const ReminderOccurrence& a, const ReminderOccurrence& b) { return a.time < b.time; });
    m_pending = std::move(occurrences);
    (void)tick();
}

Task<void> InAppReminderTimer::tick()
{
    const QDateTime now = m_clock->now();
    const qint64 nowMs = now.toMSecsSinceEpoch();
    const auto firstLater = std::find_if(m_pending.cbegin(), m_pending.cend(),
                                         [&now](const ReminderOccurrence& o) { return o.time > now; });
    // The due part is copied out and the pending list and ticker are settled before the first
    // co_await, so a replace() during a show finds consistent state.
    const QList<ReminderOccurrence> due(m_pending.cbegin(), firstLater);
    m_pending.erase(m_pending.cbegin(), firstLater);

    // Keys older than two lateness limits can no longer come due.
    m_fired.removeIf([nowMs](const auto& entry) { return entry.value() < nowMs - 2 * latenessLimitMs; });
    if (m_pending.isEmpty())
        m_ticker->stop();
    else if (!m_ticker->isActive())
        m_ticker->start(tickMs);

    QPointer<InAppReminderTimer> self(this);
    for (const ReminderOccurrence& occurrence : due) {
        const qint64 atMs = occurrence.time.toMSecsSinceEpoch();
        const QString key = occurrence.itemId + u'@' + QString::number(atMs);
        if (m_fired.contains(key))
            continue;
        // Recorded before the lateness check and the show, so an occurrence that is dropped, fails
        // or is still being shown is not tried again.
        m_fired.insert(key, atMs);
        if (nowMs - atMs > latenessLimitMs)
            continue;
        // Copies: the show may outlive this object, which the error handler belongs to.
        const ErrorHandler onError = m_onError;
        try {
            co_await m_show(occurrence);
        } catch (const std::exception& e) {
            onError(occurrence, QString::fromUtf8(e.what()));
        }
        // The object may have been destroyed during the await; past this point the loop would
        // touch its members.
        if (!self)
            co_return;
    }
}
