/*
 * Checks that an icon and its stored text, a prefix for the kind followed by the value, convert
 * into each other without loss. Text that does not start with a known prefix, spelled exactly,
 * gives no icon.
 */
#include "data/models/app_icon.h"

#include <gtest/gtest.h>

TEST(AppIconTest, ReadsTheStoredTextForm)
{
    // A prefix with nothing after it still gives an icon, with an empty name. Capitals or a
    // leading space spoil the prefix, and a null string counts as no icon just like a missing one.
    const struct {
        std::optional<QString> text;
        std::optional<AppIcon> icon;
    } cases[] = {
        {QStringLiteral("material:park"), AppIcon(MaterialIcon{QStringLiteral("park")})},
        {QStringLiteral("emoji:🏡"), AppIcon(EmojiIcon{QStringLiteral("🏡")})},
        {QStringLiteral("emoji:👩‍💻🎧"), AppIcon(EmojiIcon{QStringLiteral("👩‍💻🎧")})},
        // The emoji prefix is looked at first, and only the first prefix is taken off.
        {QStringLiteral("emoji:material:x"), AppIcon(EmojiIcon{QStringLiteral("material:x")})},
        {QStringLiteral("material:"), AppIcon(MaterialIcon{QString()})},
        {QStringLiteral("park"), std::nullopt},
        {QStringLiteral("Material:park"), std::nullopt},
        {QStringLiteral(" emoji:🏡"), std::nullopt},
        {QString(), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppIcon::fromString(c.text), c.icon)
            << c.text.value_or(QStringLiteral("<none>")).toStdString();
}

TEST(AppIconTest, WritesTheStoredTextFormThatReadsBackEqual)
{
    for (const AppIcon& icon :
         {AppIcon(MaterialIcon{QStringLiteral("rocket_launch")}), AppIcon(EmojiIcon{QStringLiteral("🚀")})}) {
        EXPECT_EQ(AppIcon::fromString(icon.toString()), icon);
    }
    EXPECT_EQ(AppIcon(MaterialIcon{QStringLiteral("park")}).toString(), QStringLiteral("material:park"));
    EXPECT_EQ(AppIcon(EmojiIcon{QStringLiteral("🌳")}).toString(), QStringLiteral("emoji:🌳"));
    // The same value under two kinds is not equal, so a comparison has to look at the kind too.
    EXPECT_NE(AppIcon(MaterialIcon{QStringLiteral("park")}), AppIcon(EmojiIcon{QStringLiteral("park")}));
}
