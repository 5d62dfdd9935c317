/*
 * Supplies the colours of the light and dark schemes and adjusts colours for contrast. AppTheme
 * takes the scheme from its source when built, then follows the source's signal and emits
 * changed() only when the scheme really differs. Colours of spaces are lightened against the dark
 * palette when asked for dark, and returned untouched otherwise.
 */
#include "ui/controls/app_theme.h"

#include "ui/controls/space_colors.h"
#include "ui/shell/app_services.h"

#include <QQmlEngine>
#include <algorithm>

const ThemeColors& themeColors(ColorScheme scheme)
{
    // The light scheme keeps the seed itself as primary. The dark one takes the lighter tones of the
    // same indigo, so the accent stays indigo and text on every surface keeps its contrast.
    static const ThemeColors light{
        .primary{0x3f, 0x51, 0xb5},
        .onPrimary{0xff, 0xff, 0xff},
        .primaryContainer{0xde, 0xe0, 0xff},
        .onPrimaryContainer{0x00, 0x10, 0x5c},
        .secondaryContainer{0xe0, 0xe1, 0xf9},
        .onSecondaryContainer{0x18, 0x1a, 0x2c},
        .surface{0xfe, 0xfb, 0xff},
        .surfaceContainerLow{0xf5, 0xf2, 0xfa},
        .surfaceContainerHighest{0xe4, 0xe1, 0xe9},
        .onSurface{0x1b, 0x1b, 0x1f},
        .onSurfaceVariant{0x46, 0x46, 0x4f},
        .outline{0x76, 0x76, 0x80},
        .outlineVariant{0xc6, 0xc5, 0xd0},
        .inverseSurface{0x31, 0x30, 0x33},
        .inverseOnSurface{0xf4, 0xef, 0xf4},
        .error{0xba, 0x1a, 0x1a},
        .scrim{0x00, 0x00, 0x00},
        // The Material style's own dimming.
        .modalScrim{QColor::fromRgba(0x99303030)},
    };
    static const ThemeColors dark{
        .primary{0xba, 0xc3, 0xff},
        .onPrimary{0x08, 0x21, 0x8a},
        .primaryContainer{0x29, 0x3c, 0xa0},
        .onPrimaryContainer{0xde, 0xe0, 0xff},
        .secondaryContainer{0x42, 0x45, 0x5c},
        .onSecondaryContainer{0xe0, 0xe1, 0xf9},
        .surface{0x13, 0x13, 0x18},
        .surfaceContainerLow{0x1b, 0x1b, 0x21},
        .surfaceContainerHighest{0x35, 0x34, 0x3a},
        .onSurface{0xe4, 0xe1, 0xe9},
        .onSurfaceVariant{0xc6, 0xc5, 0xd0},
        .outline{0x90, 0x90, 0x9a},
        .outlineVariant{0x46, 0x46, 0x4f},
        .inverseSurface{0xe4, 0xe1, 0xe9},
        .inverseOnSurface{0x30, 0x30, 0x36},
        .error{0xff, 0xb4, 0xab},
        .scrim{0x00, 0x00, 0x00},
        // Darkens what is behind, where the style's dark theme would lighten it.
        .modalScrim{QColor::fromRgba(0x99000000)},
    };
    // Both palettes are static, so the reference stays valid after the return. Any scheme other
    // than Dark gets the light one.
    return scheme == ColorScheme::Dark ? dark : light;
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a.rgb());
    const double lb = relativeLuminance(b.rgb());
    // The lighter colour goes on top, so the order of the arguments does not matter. Equal
    // luminances give 1; luminances 1 and 0 give 1.05 / 0.05 = 21. The added 0.05 also keeps black
    // from dividing by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor lightenedForContrast(const QColor& color, const QColor& background, double minRatio)
{
    QColor mixed = color;
    // Each step adds 5% of white and the loop ends at the first mix that reaches the ratio, so a
    // colour that already does comes back unchanged. Step 20 is pure white, which is returned even
    // if it falls short.
    for (int step = 1; step <= 20 && contrastRatio(mixed, background) < minRatio; ++step) {
        const double white = step / 20.0;
        // Mixed from the original colour, not from the last mix, so the steps stay even: red 0.2
        // at step 5 becomes 0.2 + 0.8 * 0.25 = 0.4.
        mixed = QColor::fromRgbF(static_cast<float>(color.redF() + (1 - color.redF()) * white),
                                 static_cast<float>(color.greenF() + (1 - color.greenF()) * white),
                                 static_cast<float>(color.blueF() + (1 - color.blueF()) * white));
    }
    return mixed;
}

AppTheme::AppTheme(std::shared_ptr<ColorSchemeSource> source, QObject* parent)
    : QObject(parent), m_source(std::move(source))
{
    // Without a source the scheme keeps its initial value. follow() is not connected then, which
    // is why it can use m_source unchecked.
    if (!m_source)
        return;
    m_scheme = m_source->colorScheme();
    connect(m_source.get(), &ColorSchemeSource::colorSchemeChanged, this, &AppTheme::follow);
}

AppTheme* AppTheme::create(QQmlEngine* engine, QJSEngine*)
{
    // An engine without services still gets a theme, one that has no source to follow.
    AppServices* services = AppServices::of(engine);
    return new AppTheme(services ? services->colorSchemeSource() : nullptr);
}

QColor AppTheme::hoverLayer() const
{
    // The text colour at low opacity: it darkens a light surface and lightens a dark one.
    QColor layer = colors().onSurface;
    layer.setAlphaF(dark() ? 0.08F : 0.04F);
    return layer;
}

void AppTheme::follow()
{
    const ColorScheme scheme = m_source->colorScheme();
    // A signal that brings the same scheme stops here, so bindings are not evaluated again for
    // nothing.
    if (scheme == m_scheme)
        return;
    m_scheme = scheme;
    Q_EMIT changed();
}

// The parameter decides, not the theme's current scheme, so a caller can ask for either.
QColor AppTheme::legibleForeground(const QColor& spaceColor, bool dark) const
{
    if (!dark)
        return spaceColor;
    // Body text's ratio, against the lightest surface a space's icon or name is drawn on.
    return lightenedForContrast(spaceColor, themeColors(ColorScheme::Dark).surfaceContainerLow, 4.5);
}
