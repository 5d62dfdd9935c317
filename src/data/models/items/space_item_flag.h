#pragma once

#include <QList>
#include <QString>
#include <optional>

// The flag the user pins on an item; it raises or lowers the item's rank.
enum class SpaceItemFlag { none, pinned, onFire, hot, flag, star, down, cold, dropped };

// The stored name; `none` is stored as "none".
[[nodiscard]] QString spaceItemFlagName(SpaceItemFlag flag);
// The flag whose name equals the text; any other text, an empty one or none gives `none`. Never throws.
[[nodiscard]] SpaceItemFlag parseSpaceItemFlag(const std::optional<QString>& text);

[[nodiscard]] QString spaceItemFlagLabel(SpaceItemFlag flag);
// Material icon name.
[[nodiscard]] QString spaceItemFlagIcon(SpaceItemFlag flag);
// What the flag adds to the ranking score.
[[nodiscard]] int spaceItemFlagBonus(SpaceItemFlag flag);
// The flags in the order of the flag picker (Star stands before Flag there).
[[nodiscard]] const QList<SpaceItemFlag>& spaceItemFlagPickerOrder();
