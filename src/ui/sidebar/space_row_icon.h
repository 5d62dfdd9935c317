#pragma once

#include "data/models/space.h"

#include <QString>

// What leads a space's sidebar row: its emoji, its palette icon ("category" for a name the
// palette does not know), or, without an icon, the first letter of its name ("?" for no name).
struct SpaceRowIcon {
    enum class Kind { Emoji, Material, Letter };
    Kind kind = Kind::Letter;
    QString text;
    bool operator==(const SpaceRowIcon&) const = default;
};

[[nodiscard]] SpaceRowIcon spaceRowIcon(const Space& space);

// The kind as QML reads it: "emoji", "material" or "letter".
[[nodiscard]] QString spaceRowIconKindName(SpaceRowIcon::Kind kind);
