#pragma once

#include <QString>
#include <optional>
#include <variant>

// An icon of the Material palette, by its icon name (for example "park").
struct MaterialIcon {
    QString name;
    bool operator==(const MaterialIcon&) const = default;
};

// One or more emoji characters.
struct EmojiIcon {
    QString emoji;
    bool operator==(const EmojiIcon&) const = default;
};

// A space's icon. Stored as "material:" or "emoji:" followed by the value.
class AppIcon {
public:
    using Kind = std::variant<MaterialIcon, EmojiIcon>;

    AppIcon(MaterialIcon icon) : m_kind(std::move(icon)) {}
    AppIcon(EmojiIcon icon) : m_kind(std::move(icon)) {}

    // "emoji:…" gives an emoji icon, else "material:…" a material icon; anything else, or no text, no icon.
    [[nodiscard]] static std::optional<AppIcon> fromString(const std::optional<QString>& text);

    // The stored text form.
    [[nodiscard]] QString toString() const;

    [[nodiscard]] const Kind& kind() const { return m_kind; }
    [[nodiscard]] const MaterialIcon* material() const { return std::get_if<MaterialIcon>(&m_kind); }
    [[nodiscard]] const EmojiIcon* emoji() const { return std::get_if<EmojiIcon>(&m_kind); }

    bool operator==(const AppIcon&) const = default;

private:
    Kind m_kind;
};
