#pragma once

#include <QDBusConnection>
#include <QObject>
#include <memory>
#include <optional>

class QDBusVariant;

// The desktop's light or dark preference.
enum class ColorScheme { Light, Dark };

// Where the app learns the desktop's preference, and hears when the user changes it.
class ColorSchemeSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    [[nodiscard]] virtual ColorScheme colorScheme() const = 0;

Q_SIGNALS:
    void colorSchemeChanged();
};

// A preference set by hand: tests, and the ORVANTI_COLOR_SCHEME override.
class FixedColorScheme final : public ColorSchemeSource {
    Q_OBJECT
public:
    explicit FixedColorScheme(ColorScheme scheme = ColorScheme::Light, QObject* parent = nullptr)
        : ColorSchemeSource(parent), m_scheme(scheme)
    {
    }
    [[nodiscard]] ColorScheme colorScheme() const override { return m_scheme; }
    void setColorScheme(ColorScheme scheme);

private:
    ColorScheme m_scheme;
};

// The freedesktop appearance setting ("org.freedesktop.appearance" / "color-scheme") as the desktop
// portal reports it on the session bus, followed live through the portal's SettingChanged signal.
// With no bus, no portal, or no preference stated, the scheme is light.
class PortalColorScheme final : public ColorSchemeSource {
    Q_OBJECT
public:
    explicit PortalColorScheme(QDBusConnection bus = QDBusConnection::sessionBus(),
                               QObject* parent = nullptr);
    [[nodiscard]] ColorScheme colorScheme() const override { return m_scheme; }

    // The scheme a portal value stands for: 1 prefers dark; 0 (no preference), 2 (prefers light)
    // and anything unknown are light. Values may come wrapped in one or more D-Bus variants.
    [[nodiscard]] static ColorScheme fromPortalValue(const QVariant& value);

private Q_SLOTS:
    void onSettingChanged(const QString& ns, const QString& key, const QDBusVariant& value);

private:
    void readCurrent();
    void apply(ColorScheme scheme);

    QDBusConnection m_bus;
    ColorScheme m_scheme = ColorScheme::Light;
};

// The source the app uses: ORVANTI_COLOR_SCHEME=dark or =light fixes the scheme (screenshots,
// tests); otherwise the desktop portal decides.
[[nodiscard]] std::shared_ptr<ColorSchemeSource> makeDesktopColorScheme();

// The scheme ORVANTI_COLOR_SCHEME names, if it names one.
[[nodiscard]] std::optional<ColorScheme> colorSchemeOverride();
