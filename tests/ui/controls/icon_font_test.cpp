/*
 * Checks the way from an icon name to a character of the embedded icon font. codepoint looks a
 * name up and gives nothing for an unknown one, while glyph turns the result into text to draw and
 * logs a name it cannot find. The first test covers the lookup rules, the second compares the
 * names the screens use with the font itself, and the third captures the log. A new icon name used
 * by a screen belongs in the list below, or the second test will not cover it.
 */
#include "support/message_log.h"
#include "ui/controls/icon_font.h"

#include <QFont>
#include <QFontMetrics>
#include <QRawFont>
#include <gtest/gtest.h>

namespace {

// Every Material icon name the app's screens use.
const QStringList kAppIconNames = {
    // frame, sidebar, About dialog
    "home_outlined", "add", "layers_outlined", "info_outline", "more_vert", "category", "dashboard_outlined",
    "local_cafe_outlined", "menu", "expand_more", "expand_less",
    // flags
    "star_outline", "push_pin", "local_fire_department", "whatshot", "flag", "star", "thumb_down", "ac_unit",
    "delete_forever",
    // task statuses and priorities
    "lightbulb_outline", "sticky_note_2_outlined", "radio_button_off", "timelapse", "cancel_outlined",
    "check_circle", "keyboard_double_arrow_down", "keyboard_arrow_down", "drag_handle", "keyboard_arrow_up",
    "keyboard_double_arrow_up",
    // menus, chips, forms, lists
    "subdirectory_arrow_right", "edit_outlined", "delete_outline", "playlist_remove", "calendar_today",
    "repeat", "chevron_right", "account_tree_outlined", "calendar_month", "clear", "check_box_outline_blank",
    "check_box", "access_time", "send_outlined", "close", "replay",
    // goals and the add-item flow
    "play_circle_outline", "stop_circle_outlined", "check", "add_comment_outlined", "queue",
    "check_circle_outline", "checklist", "add_chart", "trending_up", "stacked_line_chart", "flag_outlined",
    // reminders
    "notifications_none", "notifications_active_outlined", "schedule", "remove_circle_outline",
    "add_circle_outline",
    // the space icon palette
    "home", "work", "school", "book", "code", "palette", "music_note", "favorite", "star", "flag",
    "rocket_launch", "science", "fitness_center", "sports_soccer", "restaurant", "coffee", "shopping_cart",
    "directions_car", "directions_bike", "flight", "travel_explore", "map", "local_hospital",
    "self_improvement", "spa", "psychology", "savings", "account_balance", "calculate", "local_library",
    "park", "eco", "emoji_nature", "pets", "beach_access", "hiking", "construction", "dashboard", "event",
    "checklist", "note_alt", "create", "lightbulb", "bolt", "camera_alt", "movie", "headphones",
    "sports_esports", "groups", "language"};

} // namespace

TEST(IconFontTest, LooksUpNamesFallsBackFromOutlinedAndRejectsUnknownNames)
{
    struct Case {
        const char* name;
        // Empty when the lookup has to fail.
        std::optional<char32_t> expected;
    };
    // A name is tried as it stands before the base name is. Names are matched exactly, so a
    // capital letter or a trailing blank makes them unknown, and a bare suffix has no base name
    // left to fall back to.
    const Case cases[] = {
        {"home", 0xe88a},
        {"add", 0xe145},
        {"more_vert", 0xe5d4},
        // the font has these outline glyphs of their own
        {"info_outline", 0xe88f},
        {"star_outline", 0xf06f},
        // these it lacks, so they draw the base glyph
        {"home_outlined", 0xe88a},
        {"local_cafe_outlined", 0xe541},
        {"edit_outlined", 0xe3c9},
        // unknown
        {"no_such_icon", std::nullopt},
        {"no_such_icon_outlined", std::nullopt},
        {"_outlined", std::nullopt},
        {"_outline", std::nullopt},
        {"", std::nullopt},
        {"Home", std::nullopt},
        {"home ", std::nullopt},
        {"hömé", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(icons::codepoint(QString::fromUtf8(c.name)), c.expected) << c.name;
    // If the suffix were dropped too early, both names would give the same character and the
    // outline glyph would be lost.
    EXPECT_NE(icons::codepoint(u"info_outline"), icons::codepoint(u"info"));
}

TEST(IconFontTest, EveryIconTheAppUsesIsAGlyphOfTheEmbeddedFont)
{
    const QString family = icons::fontFamily();
    EXPECT_EQ(family, QStringLiteral("Material Icons"));
    // Read straight from the resource, so the check below asks this very file and no substitute
    // font can answer for a missing character.
    const QRawFont raw(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf"), 24);
    ASSERT_TRUE(raw.isValid());
    // Some names, such as "star" and "flag", stand in more than one group and are simply checked
    // twice.
    for (const QString& name : kAppIconNames) {
        const auto cp = icons::codepoint(name);
        // Has to stop the test on failure, because the lines below read the value.
        ASSERT_TRUE(cp.has_value()) << name.toStdString();
        EXPECT_TRUE(raw.supportsCharacter(static_cast<uint>(*cp))) << name.toStdString();
        const QString glyph = icons::glyph(name);
        // Compared as whole code points, so the result must be exactly one character, whether it
        // takes one or two UTF-16 units.
        EXPECT_EQ(glyph.toUcs4(), QList<uint>{static_cast<uint>(*cp)}) << name.toStdString();
    }
}

TEST(IconFontTest, AnUnknownNameDrawsNothingAndIsLoggedOnce)
{
    // Set up before the lookups, so that their warnings are captured.
    MessageLog log;
    // An empty name is no icon at all: nothing drawn and nothing logged.
    EXPECT_TRUE(icons::glyph(QString()).isEmpty());
    // An empty string that is not null must be treated like the null one above.
    EXPECT_TRUE(icons::glyph(QStringLiteral("")).isEmpty());
    EXPECT_TRUE(icons::glyph(QStringLiteral("not_an_icon_name")).isEmpty());
    EXPECT_TRUE(icons::glyph(QStringLiteral("not_an_icon_name")).isEmpty());
    // Neither this name nor its base "another_unknown" exists, and the warning must carry the full
    // name that was asked for.
    EXPECT_TRUE(icons::glyph(QStringLiteral("another_unknown_outlined")).isEmpty());
    EXPECT_EQ(log.count(QStringLiteral("not_an_icon_name")), 1);
    EXPECT_EQ(log.count(QStringLiteral("another_unknown_outlined")), 1);
    EXPECT_FALSE(icons::glyph(QStringLiteral("home")).isEmpty());
    // Two in total, one for each unknown name: the repeated lookup, the empty names and "home" add
    // none.
    EXPECT_EQ(log.warnings().size(), 2);
}
