/*
 * Holds the fixed list of icon names offered for spaces and reduces any stored icon to a name that
 * can be drawn. The list is the single source for membership: a name is accepted only if it occurs
 * there, and the space lookup goes through the same check. Whatever fails it ends in one fallback
 * name.
 */
#include "ui/controls/icon_palette.h"

const QStringList& iconPaletteNames()
{
    // Built at the first call and kept for the life of the program, so the returned reference
    // stays valid. Removing a name here also makes spaces that already use it show the fallback.
    static const QStringList names{
        QStringLiteral("home"),
        QStringLiteral("work"),
        QStringLiteral("school"),
        QStringLiteral("book"),
        QStringLiteral("code"),
        QStringLiteral("palette"),
        QStringLiteral("music_note"),
        QStringLiteral("favorite"),
        QStringLiteral("star"),
        QStringLiteral("flag"),
        QStringLiteral("rocket_launch"),
        QStringLiteral("science"),
        QStringLiteral("fitness_center"),
        QStringLiteral("sports_soccer"),
        QStringLiteral("restaurant"),
        QStringLiteral("coffee"),
        QStringLiteral("shopping_cart"),
        QStringLiteral("directions_car"),
        QStringLiteral("directions_bike"),
        QStringLiteral("flight"),
        QStringLiteral("travel_explore"),
        QStringLiteral("map"),
        QStringLiteral("local_hospital"),
        QStringLiteral("self_improvement"),
        QStringLiteral("spa"),
        QStringLiteral("psychology"),
        QStringLiteral("savings"),
        QStringLiteral("account_balance"),
        QStringLiteral("calculate"),
        QStringLiteral("local_library"),
        QStringLiteral("park"),
        QStringLiteral("eco"),
        QStringLiteral("emoji_nature"),
        QStringLiteral("pets"),
        QStringLiteral("beach_access"),
        QStringLiteral("hiking"),
        QStringLiteral("construction"),
        QStringLiteral("dashboard"),
        QStringLiteral("event"),
        QStringLiteral("checklist"),
        QStringLiteral("note_alt"),
        QStringLiteral("create"),
        QStringLiteral("lightbulb"),
        QStringLiteral("bolt"),
        QStringLiteral("camera_alt"),
        QStringLiteral("movie"),
        QStringLiteral("headphones"),
        QStringLiteral("sports_esports"),
        QStringLiteral("groups"),
        QStringLiteral("language"),
    };
    return names;
}

std::optional<QString> iconDataForName(const QString& name)
{
    // An exact, case-sensitive comparison along the list: "home" is found, "Home" and
    // "home_outlined" are not.
    if (iconPaletteNames().contains(name))
        return name;
    return std::nullopt;
}

QString spaceMaterialIconName(const std::optional<AppIcon>& icon)
{
    if (icon) {
        // material() gives null when the icon is of another kind, so that case falls through to
        // the fallback just like a missing icon or a name outside the palette.
        if (const MaterialIcon* material = icon->material()) {
            if (auto known = iconDataForName(material->name))
                return *known;
        }
    }
    // "category" is not in the palette itself, so this result cannot be mistaken for a choice from
    // the list.
    return QStringLiteral("category");
}
