#pragma once

#include "foundation/task.h"
#include "state/container.h"

#include <QFuture>
#include <QMetaObject>
#include <QPointer>
#include <functional>
#include <memory>

namespace state {

// Tells when the frame the window is building or drawing is done. The app's window provides one;
// without one (tests, tools without a window) a refresh runs on the next event-loop turn.
class FrameSignal {
public:
    virtual ~FrameSignal() = default;
    // Connects `onFrame` (run on `context`'s thread) to the end of the next frame of a window on
    // screen; an invalid connection when no window is on screen.
    virtual QMetaObject::Connection afterNextFrame(QObject* context, std::function<void()> onFrame) = 0;
};

inline const Provider<std::shared_ptr<FrameSignal>> frameSignalProvider{
    [](Ref&) { return std::shared_ptr<FrameSignal>(); }};

// Runs `action` once on the UI thread right after the frame that the application's window is
// building or drawing, so a refresh never lands in the middle of a build. It does not ask for a
// frame itself; when no window is on screen it runs on the next event-loop turn, and when the
// window draws no frame within a short grace period it runs anyway, so a refresh is never lost.
// Nothing runs once `container` is gone.
void invalidateAfterFrame(Container& container, std::function<void()> action);

// The usual action: invalidate one provider after the frame.
template <typename P>
requires requires(const P& p, Container& c)
{
    p.nodeIn(c);
}
void invalidateAfterFrame(Container& container, const P& provider)
{
    invalidateAfterFrame(container, [&container, &provider] { container.invalidate(provider); });
}

// The one way to write and then refresh: awaits the write and, unless the container went meanwhile,
// invalidates each provider after the frame. A failed write throws to the caller and refreshes
// nothing. Providers are passed by address: they outlive every step.
template <typename T, typename... P>
Task<T> writeThenRefresh(QPointer<Container> container, QFuture<T> write, const P*... providers)
{
    if constexpr (std::is_void_v<T>) {
        co_await write;
        if (container)
            (invalidateAfterFrame(*container, *providers), ...);
    } else {
        T result = co_await write;
        if (container)
            (invalidateAfterFrame(*container, *providers), ...);
        co_return result;
    }
}

} // namespace state
