#include "state/after_frame.h"

#include <QPointer>
#include <QTimer>

namespace state {

namespace {
constexpr int kGraceMs = 100;
} // namespace

void invalidateAfterFrame(Container& container, std::function<void()> action)
{
    QPointer<Container> guard(&container);
    auto done = std::make_shared<bool>(false);
    auto runOnce = [guard, done, action = std::move(action)] {
        if (std::exchange(*done, true) || !guard || guard->isDisposed())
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
