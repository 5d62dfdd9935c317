#pragma once

#include "foundation/clock.h"

#include <QDateTime>
#include <functional>
#include <memory>
#include <vector>

// Timers as a seam, so that what waits for time can be tested without waiting: the app uses Qt's
// timers, tests a fake that fires as a fake clock moves.
class Timer {
public:
    virtual ~Timer() = default;
    // (Re)starts the countdown; a running timer starts over.
    virtual void start(qint64 intervalMs) = 0;
    virtual void stop() = 0;
    [[nodiscard]] virtual bool isActive() const = 0;
};

class TimerFactory {
public:
    virtual ~TimerFactory() = default;
    // A repeating timer fires every interval until stopped; a single-shot one once per start.
    // `onTimeout` runs on the thread that made the timer, never after the timer is gone.
    [[nodiscard]] virtual std::unique_ptr<Timer> create(bool repeating, std::function<void()> onTimeout) = 0;
};

class QtTimerFactory final : public TimerFactory {
public:
    [[nodiscard]] std::unique_ptr<Timer> create(bool repeating, std::function<void()> onTimeout) override;
};

// Timers that fire only when a test moves the fake clock through them.
class FakeTimers final : public TimerFactory {
public:
    explicit FakeTimers(std::shared_ptr<FakeClock> clock);
    ~FakeTimers() override;

    [[nodiscard]] std::unique_ptr<Timer> create(bool repeating, std::function<void()> onTimeout) override;

    // Moves the clock forward by `ms`, stopping at every deadline on the way (in time order) to fire
    // the timer that is due then.
    void advance(qint64 ms);
    // Sets the clock to `to` at once, as a machine that wakes from sleep: every timer whose deadline
    // passed fires once, and a repeating one counts its next interval from `to`.
    void jumpTo(const QDateTime& to);
    // Timers that are running.
    [[nodiscard]] int activeCount() const;

    struct Entry;

private:
    class FakeTimer;
    // The running timer with the earliest deadline not after `limitMs`; ties go to the older timer.
    [[nodiscard]] Entry* nextDue(qint64 limitMs) const;
    void fire(Entry& entry, qint64 nextFromMs);

    std::shared_ptr<FakeClock> m_clock;
    std::shared_ptr<std::vector<Entry*>> m_entries;
};
