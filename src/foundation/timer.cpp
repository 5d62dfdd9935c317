/*
 * Provides timers driven by Qt's event loop and fake ones driven by a settable clock, behind the
 * same interface. Each fake timer registers a pointer to its entry in a list it shares with its
 * factory. advance() and jumpTo() move the clock, pick due entries from that list and pass them to
 * fire(), which updates the entry before running its callback.
 */
#include "foundation/timer.h"

#include <QTimer>
#include <algorithm>

namespace {

class QtTimer final : public Timer {
public:
    QtTimer(bool repeating, std::function<void()> onTimeout)
    {
        m_timer.setSingleShot(!repeating);
        // Coarse timers may be off by about 5%, so a 1000 ms interval can end some 50 ms early or
        // late.
        m_timer.setTimerType(Qt::CoarseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [callback = std::move(onTimeout)] { callback(); });
    }
    void start(qint64 intervalMs) override { m_timer.start(static_cast<int>(intervalMs)); }
    void stop() override { m_timer.stop(); }
    [[nodiscard]] bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

} // namespace

std::unique_ptr<Timer> QtTimerFactory::create(bool repeating, std::function<void()> onTimeout)
{
    return std::make_unique<QtTimer>(repeating, std::move(onTimeout));
}

struct FakeTimers::Entry {
    bool repeating = false;
    std::function<void()> onTimeout;
    bool active = false;
    qint64 intervalMs = 0;
    // In milliseconds since the epoch on the fake clock, meaningful only while active.
    qint64 deadlineMs = 0;
    // Creation number, which breaks ties and identifies the timer in jumpTo().
    quint64 order = 0;
};

class FakeTimers::FakeTimer final : public Timer {
public:
    FakeTimer(std::shared_ptr<FakeClock> clock, std::shared_ptr<std::vector<Entry*>> entries, Entry entry)
        : m_clock(std::move(clock)), m_entries(std::move(entries)), m_entry(std::move(entry))
    {
        // The list holds this member's address, so the destructor has to take it out again.
        // Sharing the list lets a timer outlive its factory.
        m_entries->push_back(&m_entry);
    }
    ~FakeTimer() override { std::erase(*m_entries, &m_entry); }

    void start(qint64 intervalMs) override
    {
        m_entry.active = true;
        // At least 1 ms: a repeating timer with interval 0 would stay due at the same instant and
        // advance() would never end.
        m_entry.intervalMs = std::max<qint64>(intervalMs, 1);
        m_entry.deadlineMs = m_clock->now().toMSecsSinceEpoch() + m_entry.intervalMs;
    }
    void stop() override { m_entry.active = false; }
    [[nodiscard]] bool isActive() const override { return m_entry.active; }

private:
    std::shared_ptr<FakeClock> m_clock;
    std::shared_ptr<std::vector<Entry*>> m_entries;
    Entry m_entry;
};

FakeTimers::FakeTimers(std::shared_ptr<FakeClock> clock)
    : m_clock(std::move(clock)), m_entries(std::make_shared<std::vector<Entry*>>())
{
}

FakeTimers::~FakeTimers() = default;

std::unique_ptr<Timer> FakeTimers::create(bool repeating, std::function<void()> onTimeout)
{
    static quint64 created = 0;
    Entry entry;
    entry.repeating = repeating;
    entry.onTimeout = std::move(onTimeout);
    entry.order = ++created;
    return std::make_unique<FakeTimer>(m_clock, m_entries, std::move(entry));
}

FakeTimers::Entry* FakeTimers::nextDue(qint64 limitMs) const
{
    Entry* best = nullptr;
    for (Entry* e : *m_entries) {
        if (!e->active || e->deadlineMs > limitMs)
            continue;
        if (!best || e->deadlineMs < best->deadlineMs ||
            (e->deadlineMs == best->deadlineMs && e->order < best->order))
            best = e;
    }
    return best;
}

void FakeTimers::fire(Entry& entry, qint64 nextFromMs)
{
    // Done before the callback, so that a stop or restart made inside it has the last word.
    if (entry.repeating)
        entry.deadlineMs = nextFromMs + entry.intervalMs;
    else
        entry.active = false;
    // The callback may stop, restart or destroy this timer or others.
    const std::function<void()> callback = entry.onTimeout;
    // The copy keeps the function alive if the callback destroys its own timer; `entry` may be
    // gone after this call.
    callback();
}

void FakeTimers::advance(qint64 ms)
{
    const qint64 targetMs = m_clock->now().toMSecsSinceEpoch() + ms;
    // Searched anew each round, so timers that a callback started, stopped or destroyed are taken
    // into account. With a repeating 100 ms timer just started, advance(350) fires at 100, 200 and
    // 300 and leaves the next deadline at 400.
    while (Entry* due = nextDue(targetMs)) {
        // The callback sees its own deadline as the current time, and a timer it starts counts
        // from there.
        m_clock->set(QDateTime::fromMSecsSinceEpoch(due->deadlineMs));
        fire(*due, due->deadlineMs);
    }
    m_clock->set(QDateTime::fromMSecsSinceEpoch(targetMs));
}

void FakeTimers::jumpTo(const QDateTime& to)
{
    m_clock->set(to);
    const qint64 nowMs = to.toMSecsSinceEpoch();
    // Numbers rather than pointers, since a callback may destroy a timer further down the list.
    std::vector<quint64> due;
    for (const Entry* e : *m_entries) {
        if (e->active && e->deadlineMs <= nowMs)
            due.push_back(e->order);
    }
    // Oldest timer first, whatever the deadlines were.
    std::sort(due.begin(), due.end());
    for (const quint64 order : due) {
        // An earlier callback may have stopped or destroyed it.
        const auto it = std::find_if(m_entries->begin(), m_entries->end(),
                                     [order](const Entry* e) { return e->order == order; });
        // Counting from the new time skips missed intervals: a 100 ms timer started at 0 and
        // jumped to 350 fires once, then is due at 450.
        if (it != m_entries->end() && (*it)->active)
            fire(**it, nowMs);
    }
}

int FakeTimers::activeCount() const
{
    return static_cast<int>(
        std::count_if(m_entries->begin(), m_entries->end(), [](const Entry* e) { return e->active; }));
}
