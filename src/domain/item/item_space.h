#pragma once

#include "data/models/items/space_item_common.h"
#include "data/models/space.h"
#include "foundation/task.h"
#include "state/build_ref.h"

#include <QPointer>
#include <optional>

// The space that owns an item's source, watched: none while it loads, when the read failed or when
// no space owns the source. Whoever asks rebuilds when it changes.
[[nodiscard]] std::optional<Space> getSpace(const BuildRef& ref, const SpaceItemBase& item);

// The same space read once, for operations that write (logging, adding sub-goals). Rethrows a
// failed read; fails with CanceledError once the container is gone.
Task<std::optional<Space>> resolveSpace(QPointer<state::Container> container, QString sourceId);
