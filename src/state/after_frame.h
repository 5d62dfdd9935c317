#pragma once

#include "state/container.h"

#include <functional>

namespace state {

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

} // namespace state
