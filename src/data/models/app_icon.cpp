/*
 * Turns an icon into prefixed text and back. Both directions use the same two prefixes, so
 * changing one makes icons already stored under it read as no icon.
 */
#include "data/models/app_icon.h"

namespace {

const QString kEmojiPrefix = QStringLiteral("emoji:");
const QString kMaterialPrefix = QStringLiteral("material:");

} // namespace

std::optional<AppIcon> AppIcon::fromString(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    // A bare "emoji:" still gives an icon, one with empty text.
    if (text->startsWith(kEmojiPrefix))
        return AppIcon(EmojiIcon{text->mid(kEmojiPrefix.size())});
    if (text->startsWith(kMaterialPrefix))
        return AppIcon(MaterialIcon{text->mid(kMaterialPrefix.size())});
    return std::nullopt;
}

QString AppIcon::toString() const
{
    return std::visit(
        [](const auto& icon) -> QString {
            using T = std::decay_t<decltype(icon)>;
            // Must be decided at compile time, because EmojiIcon has no name member and
            // MaterialIcon no emoji.
            if constexpr (std::is_same_v<T, MaterialIcon>)
                return kMaterialPrefix + icon.name;
            else
                return kEmojiPrefix + icon.emoji;
        },
        m_kind);
}
