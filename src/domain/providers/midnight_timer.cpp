/*
 * Watches for a change of date with a single-shot timer that is armed again after each wake-up
 * that finds the same day. The remembered day is never updated, so one object reports at most one
 * change.
 */
#include "domain/providers/midnight_timer.h"

#include "foundation/clock.h"

#include <algorithm>

namespace {
constexpr qint64 kLongestWaitMs = 60 * 60 * 1000;
}

MidnightTimer::MidnightTimer(std::shared_ptr<Clock> clock, std::function<void()> onNewDay, QObject* parent)
    : QObject(parent), m_clock(std::move(clock)), m_onNewDay(std::move(onNewDay)),
      m_day(m_clock->now().date())
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &MidnightTimer::check);
    arm();
}

void MidnightTimer::arm()
{
    const QDateTime now = m_clock->now();
    const QDateTime nextMidnight(m_day.addDays(1), QTime(0, 0));
    // At 23:30 this waits 30 minutes, at 10:00 the full hour, and past midnight 0.
    const qint64 wait = std::clamp<qint64>(now.msecsTo(nextMidnight), 0, kLongestWaitMs);
    m_timer.start(static_cast<int>(wait));
}

void MidnightTimer::check()
{
    if (m_fired)
        return;
    if (m_clock->now().date() != m_day) {
        m_fired = true;
        m_onNewDay();
        return;
    }
    arm();
}
