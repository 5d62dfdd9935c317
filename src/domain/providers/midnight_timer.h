#pragma once

#include <QDate>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

class Clock;

// Calls `onNewDay` once when the clock's local date has moved past the date it was created on.
// It wakes at the next local midnight, and at least hourly, so a suspended machine or a changed
// system clock is noticed too.
class MidnightTimer : public QObject {
    Q_OBJECT
public:
    MidnightTimer(std::shared_ptr<Clock> clock, std::function<void()> onNewDay, QObject* parent = nullptr);

private:
    void arm();
    void check();

    std::shared_ptr<Clock> m_clock;
    std::function<void()> m_onNewDay;
    QDate m_day;
    QTimer m_timer;
    bool m_fired = false;
};
