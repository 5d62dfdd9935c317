#pragma once

#include "data/models/items/space_item.h"

#include <QString>

// The name of the detail screen that shows the item, one per kind.
[[nodiscard]] QString spaceItemScreen(const SpaceItem& item);
