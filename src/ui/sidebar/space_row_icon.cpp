/*
 * Chooses the kind and text that lead a space's row, from its icon if it has one and from its name
 * otherwise, and gives the kind's name for QML.
 */
#include "ui/sidebar/space_row_icon.h"

#include "ui/controls/icon_palette.h"

SpaceRowIcon spaceRowIcon(const Space& space)
{
    if (!space.icon) {
        // The first character, a surrogate pair kept whole.
        const QString letter = space.name.isEmpty()
                                   ? QStringLiteral("?")
                                   : space.name.left(space.name.at(0).isHighSurrogate() ? 2 : 1).toUpper();
        return {SpaceRowIcon::Kind::Letter, letter};
    }
    return std::visit(
        [](const auto& icon) -> SpaceRowIcon {
            using T = std::decay_t<decltype(icon)>;
            // An alternative other than the emoji takes the else branch and so must have a `name`;
            // an icon type without one would not compile here.
            if constexpr (std::is_same_v<T, EmojiIcon>)
                return {SpaceRowIcon::Kind::Emoji, icon.emoji};
            else
                return {SpaceRowIcon::Kind::Material,
                        iconDataForName(icon.name).value_or(QStringLiteral("category"))};
        },
        space.icon->kind());
}

QString spaceRowIconKindName(SpaceRowIcon::Kind kind)
{
    switch (kind) {
    case SpaceRowIcon::Kind::Emoji:
        return QStringLiteral("emoji");
    case SpaceRowIcon::Kind::Material:
        return QStringLiteral("material");
    case SpaceRowIcon::Kind::Letter:
        return QStringLiteral("letter");
    }
    // Reached only by a value outside the enum, as the switch covers its three kinds.
    return QStringLiteral("letter");
}
