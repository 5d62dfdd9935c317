#pragma once

#include <QObject>
#include <QString>
#include <QStringView>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace icons {

// The codepoint of a Material icon name. A name ending in "_outlined" or "_outline" that the font
// lacks falls back to its base name; an unknown name gives none.
[[nodiscard]] std::optional<char32_t> codepoint(QStringView name);

// The text that draws `name` in the icon font; empty for an unknown name, which is logged once,
// and silently empty for an empty name.
[[nodiscard]] QString glyph(const QString& name);

// The family of the embedded icon font, registered with the font database on first use.
[[nodiscard]] QString fontFamily();

} // namespace icons

// The icon font for QML: `MaterialIcon` draws `IconFont.glyph(name)` in `IconFont.family`.
class IconFont : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString family READ family CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] QString family() const { return icons::fontFamily(); }
    [[nodiscard]] Q_INVOKABLE QString glyph(const QString& name) const { return icons::glyph(name); }
};
