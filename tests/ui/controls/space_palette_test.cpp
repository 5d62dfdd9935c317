/*
 * Checks the choices offered for a space's icon and colour, and how a space's stored icon becomes
 * something to draw. The palette tests fix the order and the exact lookup; the badge and the
 * sidebar row build on it but fall back differently. A badge shows "category" for anything outside
 * the palette, while a row can also show an emoji or the first letter of the name.
 */
#include "data/models/space.h"
#include "ui/controls/icon_palette.h"
#include "ui/controls/space_colors.h"
#include "ui/sidebar/space_row_icon.h"

#include <gtest/gtest.h>

TEST(IconPalette, HoldsFiftyDistinctIconsInOrder)
{
    const QStringList& names = iconPaletteNames();
    // Ends the test on a wrong size, since at(30) below needs that many names.
    ASSERT_EQ(names.size(), 50);
    EXPECT_EQ(names.first(), QStringLiteral("home"));
    EXPECT_EQ(names.at(30), QStringLiteral("park"));
    EXPECT_EQ(names.last(), QStringLiteral("language"));
    // A set drops duplicates, so an equal size proves the names distinct.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 50);
}

TEST(IconPalette, LooksUpOnlyPaletteNames)
{
    EXPECT_EQ(iconDataForName(QStringLiteral("park")), QStringLiteral("park"));
    // The fallback icon is not itself a palette entry, so looking it up gives nothing, just like
    // an unknown name.
    EXPECT_EQ(iconDataForName(QStringLiteral("category")), std::nullopt);
    EXPECT_EQ(iconDataForName(QStringLiteral("PARK")), std::nullopt);
    EXPECT_EQ(iconDataForName(QString()), std::nullopt);
}

TEST(IconPalette, BadgeIconFallsBackToCategory)
{
    struct Case {
        const char* tag;
        std::optional<AppIcon> icon;
        QString expected;
    };
    const Case cases[] = {
        {"palette icon", AppIcon(MaterialIcon{QStringLiteral("park")}), QStringLiteral("park")},
        {"unknown material name", AppIcon(MaterialIcon{QStringLiteral("rocket")}),
         QStringLiteral("category")},
        {"emoji", AppIcon(EmojiIcon{QStringLiteral("🌱")}), QStringLiteral("category")},
        {"no icon", std::nullopt, QStringLiteral("category")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(spaceMaterialIconName(c.icon), c.expected) << c.tag;
}

TEST(SpaceColors, SixteenChoicesWithTheirArgbValues)
{
    const auto& choices = spaceColorChoices();
    // Has to hold before the entries are read by index, up to 15.
    ASSERT_EQ(choices.size(), 16);
    EXPECT_EQ(choices[0].label, QStringLiteral("Red"));
    // The top byte is alpha, so 0xFF makes the colour opaque; the other three are red, green and
    // blue.
    EXPECT_EQ(choices[0].argb, 0xFFF44336u);
    EXPECT_EQ(choices[4].label, QStringLiteral("Indigo"));
    EXPECT_EQ(choices[4].argb, 0xFF3F51B5u);
    EXPECT_EQ(choices[11].label, QStringLiteral("Amber"));
    EXPECT_EQ(choices[11].argb, 0xFFFFC107u);
    EXPECT_EQ(choices[15].label, QStringLiteral("Blue Grey"));
    EXPECT_EQ(choices[15].argb, 0xFF607D8Bu);
}

TEST(SpaceColors, CheckMarkIsBlackOnlyOnLightColours)
{
    struct Case {
        std::uint32_t argb;
        // True when the check mark on this colour is to be black.
        bool dark;
    };
    const Case cases[] = {
        {0xFFFFFFFFu, true},  // white
        {0xFF000000u, false}, // black
        {0xFFFFC107u, true},  // amber
        {0xFF8BC34Au, true},  // light green
        {0xFF3F51B5u, false}, // indigo
        {0xFFF44336u, false}, // red
        {0xFF00BCD4u, true},  // cyan
    };
    for (const Case& c : cases)
        EXPECT_EQ(wantsDarkMark(c.argb), c.dark) << std::hex << c.argb;
    EXPECT_NEAR(relativeLuminance(0xFFFFFFFFu), 1.0, 1e-9);
    // Same white with an alpha of zero: the top byte must not enter the result.
    EXPECT_NEAR(relativeLuminance(0x00FFFFFFu), 1.0, 1e-9) << "alpha is ignored";
}

TEST(SpaceRowIcon, EmojiMaterialOrFirstLetter)
{
    struct Case {
        const char* tag;
        QString name;
        std::optional<AppIcon> icon;
        SpaceRowIcon expected;
    };
    using K = SpaceRowIcon::Kind;
    // An icon outside the palette gives "category", not the letter, which is kept for spaces with
    // no icon. The letter is put in upper case, so "garden" gives "G", and an empty name gives
    // "?". A leading emoji must come out whole although it takes two UTF-16 units.
    const Case cases[] = {
        {"emoji",
         QStringLiteral("Garden"),
         AppIcon(EmojiIcon{QStringLiteral("🌱")}),
         {K::Emoji, QStringLiteral("🌱")}},
        {"palette icon",
         QStringLiteral("Garden"),
         AppIcon(MaterialIcon{QStringLiteral("park")}),
         {K::Material, QStringLiteral("park")}},
        {"unknown icon",
         QStringLiteral("Garden"),
         AppIcon(MaterialIcon{QStringLiteral("nope")}),
         {K::Material, QStringLiteral("category")}},
        {"no icon", QStringLiteral("garden"), std::nullopt, {K::Letter, QStringLiteral("G")}},
        {"no icon, empty name", QString(), std::nullopt, {K::Letter, QStringLiteral("?")}},
        {"no icon, emoji first", QStringLiteral("🌱 Garden"), std::nullopt, {K::Letter, QStringLiteral("🌱")}},
    };
    for (const Case& c : cases) {
        Space space;
        space.id = QStringLiteral("s");
        space.name = c.name;
        space.icon = c.icon;
        // Compared with == inside EXPECT_TRUE, so the message adds the text that was actually
        // given.
        EXPECT_TRUE(spaceRowIcon(space) == c.expected)
            << c.tag << ": " << spaceRowIcon(space).text.toStdString();
    }
}
