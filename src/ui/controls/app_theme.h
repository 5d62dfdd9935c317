#pragma once

#include "foundation/color_scheme.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QJSEngine;
class QQmlEngine;

// The colour roles of one Material scheme generated from the seed colour indigo.
struct ThemeColors {
    QColor primary;
    QColor onPrimary;
    QColor primaryContainer;
    QColor onPrimaryContainer;
    QColor secondaryContainer;
    QColor onSecondaryContainer;
    QColor surface;
    QColor surfaceContainerLow;
    QColor surfaceContainerHighest;
    QColor onSurface;
    QColor onSurfaceVariant;
    QColor outline;
    QColor outlineVariant;
    QColor inverseSurface;
    QColor inverseOnSurface;
    QColor error;
    QColor scrim;
    // What a modal dialog or sheet lays over the window behind it.
    QColor modalScrim;
};

// The light and the dark scheme.
[[nodiscard]] const ThemeColors& themeColors(ColorScheme scheme);

// The WCAG contrast ratio of two opaque colours (1 … 21).
[[nodiscard]] double contrastRatio(const QColor& a, const QColor& b);

// `color` mixed towards white just enough to reach `minRatio` against the dark `background`; the
// colour itself when it already does.
[[nodiscard]] QColor lightenedForContrast(const QColor& color, const QColor& background, double minRatio);

// The app's Material theme, light or dark as the desktop prefers, switched live when the desktop's
// preference changes. The controls themselves use the Material style with these roles as primary
// and accent; views take the roles the style has no name for (containers, variants) from here.
// Every colour a view draws with comes from here or from the data (space and chip colours).
class AppTheme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    Q_PROPERTY(QColor primary READ primary NOTIFY changed)
    Q_PROPERTY(QColor onPrimary READ onPrimary NOTIFY changed)
    Q_PROPERTY(QColor primaryContainer READ primaryContainer NOTIFY changed)
    Q_PROPERTY(QColor onPrimaryContainer READ onPrimaryContainer NOTIFY changed)
    Q_PROPERTY(QColor secondaryContainer READ secondaryContainer NOTIFY changed)
    Q_PROPERTY(QColor onSecondaryContainer READ onSecondaryContainer NOTIFY changed)
    Q_PROPERTY(QColor surface READ surface NOTIFY changed)
    Q_PROPERTY(QColor surfaceContainerLow READ surfaceContainerLow NOTIFY changed)
    Q_PROPERTY(QColor surfaceContainerHighest READ surfaceContainerHighest NOTIFY changed)
    Q_PROPERTY(QColor onSurface READ onSurface NOTIFY changed)
    Q_PROPERTY(QColor onSurfaceVariant READ onSurfaceVariant NOTIFY changed)
    Q_PROPERTY(QColor outline READ outline NOTIFY changed)
    Q_PROPERTY(QColor outlineVariant READ outlineVariant NOTIFY changed)
    Q_PROPERTY(QColor inverseSurface READ inverseSurface NOTIFY changed)
    Q_PROPERTY(QColor inverseOnSurface READ inverseOnSurface NOTIFY changed)
    Q_PROPERTY(QColor error READ error NOTIFY changed)
    Q_PROPERTY(QColor scrim READ scrim NOTIFY changed)
    Q_PROPERTY(QColor modalScrim READ modalScrim NOTIFY changed)
    // The tint laid over a hovered row: on-surface at a low opacity.
    Q_PROPERTY(QColor hoverLayer READ hoverLayer NOTIFY changed)

public:
    // Without a source (no services installed), the theme is light. There is no default
    // constructor: QML would prefer it to create().
    explicit AppTheme(std::shared_ptr<ColorSchemeSource> source, QObject* parent = nullptr);
    // The engine's instance follows the colour scheme of the engine's services.
    static AppTheme* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    [[nodiscard]] bool dark() const { return m_scheme == ColorScheme::Dark; }
    [[nodiscard]] QColor primary() const { return colors().primary; }
    [[nodiscard]] QColor onPrimary() const { return colors().onPrimary; }
    [[nodiscard]] QColor primaryContainer() const { return colors().primaryContainer; }
    [[nodiscard]] QColor onPrimaryContainer() const { return colors().onPrimaryContainer; }
    [[nodiscard]] QColor secondaryContainer() const { return colors().secondaryContainer; }
    [[nodiscard]] QColor onSecondaryContainer() const { return colors().onSecondaryContainer; }
    [[nodiscard]] QColor surface() const { return colors().surface; }
    [[nodiscard]] QColor surfaceContainerLow() const { return colors().surfaceContainerLow; }
    [[nodiscard]] QColor surfaceContainerHighest() const { return colors().surfaceContainerHighest; }
    [[nodiscard]] QColor onSurface() const { return colors().onSurface; }
    [[nodiscard]] QColor onSurfaceVariant() const { return colors().onSurfaceVariant; }
    [[nodiscard]] QColor outline() const { return colors().outline; }
    [[nodiscard]] QColor outlineVariant() const { return colors().outlineVariant; }
    [[nodiscard]] QColor inverseSurface() const { return colors().inverseSurface; }
    [[nodiscard]] QColor inverseOnSurface() const { return colors().inverseOnSurface; }
    [[nodiscard]] QColor error() const { return colors().error; }
    [[nodiscard]] QColor scrim() const { return colors().scrim; }
    [[nodiscard]] QColor modalScrim() const { return colors().modalScrim; }
    [[nodiscard]] QColor hoverLayer() const;

    // A colour from the data (a space's, a flag's) as the colour of an icon or text: the colour
    // itself on the light surface; on the dark one lightened until it reads as well as body text.
    // Views pass `AppTheme.dark`, so their binding runs again when the scheme changes.
    Q_INVOKABLE [[nodiscard]] QColor legibleForeground(const QColor& spaceColor, bool dark) const;

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] const ThemeColors& colors() const { return themeColors(m_scheme); }
    void follow();

    std::shared_ptr<ColorSchemeSource> m_source;
    ColorScheme m_scheme = ColorScheme::Light;
};
