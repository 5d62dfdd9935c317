#pragma once

#include <QString>

// An item's lifecycle status, stored by name in the item's status column.
enum class SpaceItemStatus { newItem, started, achieved, done, archived };

[[nodiscard]] QString spaceItemStatusName(SpaceItemStatus status);
// Exact name match; any other text throws FormatError.
[[nodiscard]] SpaceItemStatus parseSpaceItemStatus(const QString& name);
