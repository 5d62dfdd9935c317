/*
 * Checks the colour tables of both schemes and the theme object that serves them. The first test
 * reads the tables directly and measures contrast pair by pair. The second sends the space colours
 * through legibleForeground and measures the results against the dark table. The third switches a
 * colour source it shares with the theme and watches for the changed signal. A theme without a
 * source is enough for the second test, because the bool argument says whether the background is
 * dark.
 */
#include "foundation/color_scheme.h"
#include "ui/controls/app_theme.h"
#include "ui/controls/space_colors.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Every pairing of text (or icon) and background the views use, by role.
struct Pairing {
    const char* name;
    // Pointers to members, not colours, so one table serves both schemes: colors.*p.text picks the
    // role out of whichever scheme the loop is on.
    QColor ThemeColors::*text;
    QColor ThemeColors::*background;
};
constexpr Pairing kPairings[] = {
    {"onSurface on surface", &ThemeColors::onSurface, &ThemeColors::surface},
    {"onSurface on surfaceContainerLow", &ThemeColors::onSurface, &ThemeColors::surfaceContainerLow},
    {"onSurfaceVariant on surface", &ThemeColors::onSurfaceVariant, &ThemeColors::surface},
    {"onSurfaceVariant on surfaceContainerLow", &ThemeColors::onSurfaceVariant,
     &ThemeColors::surfaceContainerLow},
    {"primary on surface", &ThemeColors::primary, &ThemeColors::surface},
    {"primary on surfaceContainerLow", &ThemeColors::primary, &ThemeColors::surfaceContainerLow},
    {"error on surface", &ThemeColors::error, &ThemeColors::surface},
    {"onPrimary on primary", &ThemeColors::onPrimary, &ThemeColors::primary},
    {"onPrimaryContainer on primaryContainer", &ThemeColors::onPrimaryContainer,
     &ThemeColors::primaryContainer},
    {"onSurface on primaryContainer", &ThemeColors::onSurface, &ThemeColors::primaryContainer},
    {"onSecondaryContainer on secondaryContainer", &ThemeColors::onSecondaryContainer,
     &ThemeColors::secondaryContainer},
    {"onSurface on secondaryContainer", &ThemeColors::onSurface, &ThemeColors::secondaryContainer},
    {"inverseOnSurface on inverseSurface", &ThemeColors::inverseOnSurface, &ThemeColors::inverseSurface},
};

} // namespace

TEST(AppThemeTest, EveryTextRoleReadsOnItsBackgroundInBothSchemes)
{
    for (const ColorScheme scheme : {ColorScheme::Light, ColorScheme::Dark}) {
        const ThemeColors& colors = themeColors(scheme);
        for (const Pairing& p : kPairings) {
            const double ratio = contrastRatio(colors.*p.text, colors.*p.background);
            // A role has to reach 4.5 on each background it is paired with. Changing onSurface
            // alone, for example, affects four pairs in each scheme.
            EXPECT_GE(ratio, 4.5) << (scheme == ColorScheme::Dark ? "dark: " : "light: ") << p.name;
        }
    }
    // The dark scheme is dark and keeps an indigo accent.
    const ThemeColors& dark = themeColors(ColorScheme::Dark);
    EXPECT_LT(relativeLuminance(dark.surface.rgb()), 0.02);
    // Hues run from 0 to 1 here, so 0.03 lets the two accents lie about 11 degrees apart; their
    // lightness may differ freely.
    EXPECT_NEAR(dark.primary.hslHueF(), themeColors(ColorScheme::Light).primary.hslHueF(), 0.03);
}

TEST(AppThemeTest, SpaceColoursReadOnTheDarkSurfaceAndStayAsTheyAreOnTheLightOne)
{
    const AppTheme theme(nullptr);
    for (const SpaceColorChoice& choice : spaceColorChoices()) {
        SCOPED_TRACE(choice.label.toStdString());
        const QColor space = QColor::fromRgba(choice.argb);
        const QColor shown = theme.legibleForeground(space, true);
        // The same adjusted colour must read on both dark surfaces, since legibleForeground is not
        // told which one it will be drawn on.
        EXPECT_GE(contrastRatio(shown, themeColors(ColorScheme::Dark).surfaceContainerLow), 4.5);
        EXPECT_GE(contrastRatio(shown, themeColors(ColorScheme::Dark).surface), 4.5);
        // Still the space's colour: the hue stays (greys have none to keep).
        if (space.hslSaturationF() > 0.2)
            EXPECT_NEAR(shown.hslHueF(), space.hslHueF(), 0.02);
    }
    // Light colours that already read are left alone.
    EXPECT_EQ(theme.legibleForeground(QColor(0xff, 0xc1, 0x07), true), QColor(0xff, 0xc1, 0x07));
    EXPECT_EQ(theme.legibleForeground(QColor(0x3f, 0x51, 0xb5), false), QColor(0x3f, 0x51, 0xb5));
}

TEST(AppThemeTest, FollowsTheDesktopPreferenceLive)
{
    // Shared, so that the test can still switch the scheme after handing the source to the theme.
    const auto scheme = std::make_shared<FixedColorScheme>(ColorScheme::Light);
    AppTheme theme(scheme);
    QSignalSpy changed(&theme, &AppTheme::changed);
    EXPECT_FALSE(theme.dark());
    EXPECT_EQ(theme.surface(), themeColors(ColorScheme::Light).surface);

    scheme->setColorScheme(ColorScheme::Dark);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(theme.dark());
    EXPECT_EQ(theme.surface(), themeColors(ColorScheme::Dark).surface);
    EXPECT_EQ(theme.onSurface(), themeColors(ColorScheme::Dark).onSurface);

    // Setting the scheme that already holds is no change, so the signal count has to stay at 1.
    scheme->setColorScheme(ColorScheme::Dark);
    EXPECT_EQ(changed.count(), 1);

    // Without a source (no services), the theme is light.
    EXPECT_FALSE(AppTheme(nullptr).dark());
}
