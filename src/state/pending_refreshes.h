#pragma once

namespace state {

// How many refreshes scheduled with invalidateAfterFrame have neither run nor been dropped (their
// container gone). Tests wait for this to reach 0 to know the screens have caught up.
[[nodiscard]] int pendingAfterFrameActions();

} // namespace state
