#pragma once

namespace state {
class Container;
}

// After an import or a restore: every provider that shows spaces, items or comments reads again (after
// the current frame); a restore also renews contexts and tracker data.
void refreshAfterTransfer(state::Container& container, bool everything);
