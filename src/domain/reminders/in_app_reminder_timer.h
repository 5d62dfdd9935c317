#pragma once

#include "domain/reminders/reminder_occurrence.h"
#include "foundation/task.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <functional>
#include <memory>

class Clock;
class Timer;
class TimerFactory;

// Keeps the current plan and shows each occurrence once it is due: checked at every replace and then
// every 30 seconds while anything is pending, so an occurrence shows at most 30 seconds late while the
// app runs. One more than two hours late (after the machine slept) is dropped unshown. An occurrence is
// handled once: a newer plan that still holds it does not show it again.
class InAppReminderTimer : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 tickMs = 30'000;
    static constexpr qint64 latenessLimitMs = 2LL * 60 * 60 * 1000;

    using Show = std::function<Task<void>(ReminderOccurrence)>;
    using ErrorHandler = std::function<void(const ReminderOccurrence&, const QString& error)>;

    // By default a failed show is written to the debug log.
    InAppReminderTimer(Show show, std::shared_ptr<Clock> clock, TimerFactory& timers,
                       ErrorHandler onError = {}, QObject* parent = nullptr);
    ~InAppReminderTimer() override;

    // The plan replaces the pending occurrences; what is due is shown at once.
    void replace(QList<ReminderOccurrence> occurrences);
    // Shows what is due now and keeps the ticker running only while anything is pending.
    Task<void> tick();

    [[nodiscard]] const QList<ReminderOccurrence>& pending() const { return m_pending; }
    [[nodiscard]] bool tickerRunning() const;

private:
    Show m_show;
    ErrorHandler m_onError;
    std::shared_ptr<Clock> m_clock;
    std::unique_ptr<Timer> m_ticker;
    QList<ReminderOccurrence> m_pending;
    // "{itemId}@{millis}" of every occurrence handled, with its time in milliseconds.
    QHash<QString, qint64> m_fired;
};
