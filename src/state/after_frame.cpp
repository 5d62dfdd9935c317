#include "state/after_frame.h"
#include "state/pending_refreshes.h"

#include <QPointer>
#include <QTimer>

namespace state {

namespace {
constexpr int kGraceMs = 100;

// Refreshes scheduled on the UI thread and not yet run or dropped.
int pendingActions = 0;

// One scheduled refresh: counted while it waits, until it runs or its last copy is dropped.
struct Scheduled {
    Scheduled() { ++pendingActions; }
    ~Scheduled() { finish(); }
    Scheduled(const Scheduled&) = delete;
    Scheduled& operator=(const Scheduled&) = delete;
    // True the first time only.
    bool finish()
    {
        if (done)
            return false;
        done = true;
        --pendingActions;
        return true;
    }
    bool done = false;
};
} // namespace

int pendingAfterFrameActions()
{
    return pendingActions;
}

void invalidateAfterFrame(Container& container, std::function<void()> action)
{
    QPointer<Container> guard(&container);
    auto scheduled = std::make_shared<Scheduled>();
    auto runOnce = [guard, scheduled, action = std::move(action)] {
        if (!scheduled->finish() || !guard || guard->isDisposed())
            return;
        action();
    };

    const std::shared_ptr<FrameSignal> frames =
        container.isDisposed() ? nullptr : container.read(frameSignalProvider);
    auto connection = std::make_shared<QMetaObject::Connection>();
    if (frames)
        *connection = frames->afterNextFrame(&container, [runOnce, connection] {
            QObject::disconnect(*connection);
            runOnce();
        });
    if (!*connection) {
        QTimer::singleShot(0, &container, runOnce);
        return;
    }
    QTimer::singleShot(kGraceMs, &container, [runOnce, connection] {
        QObject::disconnect(*connection);
        runOnce();
    });
}

} // namespace state
