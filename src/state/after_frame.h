#pragma once

#include "foundation/task.h"
#include "state/container.h"
#include "state/write_failure_sink.h"

#include <QFuture>
#include <QMetaObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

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

namespace detail {

template <typename T, typename Write>
Task<T> writeThenRunImpl(QPointer<Container> container, Write write, std::function<void(Container&)> refresh)
{
    std::exception_ptr failure;
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> result;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await write;
            result.emplace(true);
        } else {
            T value = co_await write;
            result.emplace(std::move(value));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (container) {
        Container* c = container.data();
        invalidateAfterFrame(*c, [c, refresh = std::move(refresh)] { refresh(*c); });
    }
    if (failure) {
        reportWriteFailure(container.data(), failure);
        std::rethrow_exception(failure);
    }
    if constexpr (!std::is_void_v<T>)
        co_return std::move(*result);
}

} // namespace detail

// The one way to write and then refresh: awaits the write (one stored change, or a task of several
// steps) and, unless the container went meanwhile, runs `refresh` after the frame. A failed write is
// reported to the run's write-failure sink (the shell shows it), still refreshes, so the screens show
// what is stored rather than what was asked for (a write of several steps may have stored some), and
// then throws to the caller.
template <typename T>
Task<T> writeThenRun(QPointer<Container> container, QFuture<T> write, std::function<void(Container&)> refresh)
{
    return detail::writeThenRunImpl<T>(std::move(container), std::move(write), std::move(refresh));
}

template <typename T>
Task<T> writeThenRun(QPointer<Container> container, Task<T> write, std::function<void(Container&)> refresh)
{
    return detail::writeThenRunImpl<T>(std::move(container), std::move(write), std::move(refresh));
}

// The usual refresh: invalidate each provider after the frame. Providers are passed by address: they
// outlive every step.
template <typename Write, typename... P>
auto writeThenRefresh(QPointer<Container> container, Write write, const P*... providers)
{
    return writeThenRun(std::move(container), std::move(write),
                        [providers...](Container& c) { (c.invalidate(*providers), ...); });
}

} // namespace state
