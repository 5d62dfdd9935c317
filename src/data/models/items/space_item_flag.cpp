/*
 * Keeps each flag's stored name, label, icon and score bonus in one table. The accessors find a
 * row by the enumerator's value, while parsing searches the names and falls back to none. The
 * picker's order is a separate list.
 */
#include "data/models/items/space_item_flag.h"

#include "foundation/translated_texts.h"

#include <array>

namespace {
struct FlagInfo {
    SpaceItemFlag flag;
    const char* name;
    const char* label;
    const char* icon;
    // Signed: a negative bonus lowers the item's score.
    int bonus;
};

// Declaration order. The labels are stored in the search index as they are; the screens translate them.
constexpr std::array<FlagInfo, 9> kFlags{{
    {SpaceItemFlag::none, "none", QT_TRANSLATE_NOOP("ItemTexts", "None"), "star_outline", 0},
    {SpaceItemFlag::pinned, "pinned", QT_TRANSLATE_NOOP("ItemTexts", "Pinned"), "push_pin", 10},
    {SpaceItemFlag::onFire, "onFire", QT_TRANSLATE_NOOP("ItemTexts", "On Fire"), "local_fire_department", 5},
    {SpaceItemFlag::hot, "hot", QT_TRANSLATE_NOOP("ItemTexts", "Hot"), "whatshot", 3},
    {SpaceItemFlag::flag, "flag", QT_TRANSLATE_NOOP("ItemTexts", "Flag"), "flag", 1},
    {SpaceItemFlag::star, "star", QT_TRANSLATE_NOOP("ItemTexts", "Star"), "star", 2},
    {SpaceItemFlag::down, "down", QT_TRANSLATE_NOOP("ItemTexts", "Down"), "thumb_down", -2},
    {SpaceItemFlag::cold, "cold", QT_TRANSLATE_NOOP("ItemTexts", "Cold"), "ac_unit", -5},
    {SpaceItemFlag::dropped, "dropped", QT_TRANSLATE_NOOP("ItemTexts", "Dropped"), "delete_forever", -10},
}};

// The enumerator's value is the index and is not range-checked, so the rows must match the enum.
// For example, star has the value 5 and must stay at index 5, right after flag.
const FlagInfo& info(SpaceItemFlag flag)
{
    return kFlags[static_cast<std::size_t>(flag)];
}
} // namespace

QString spaceItemFlagName(SpaceItemFlag flag)
{
    return QString::fromLatin1(info(flag).name);
}

SpaceItemFlag parseSpaceItemFlag(const std::optional<QString>& text)
{
    if (!text)
        return SpaceItemFlag::none;
    // Every member but `none` is matched by name; "none" itself falls through to the default.
    for (std::size_t i = 1; i < kFlags.size(); ++i) {
        // The comparison is case-sensitive, so "onfire" does not match and reads as none.
        if (*text == QLatin1String(kFlags[i].name))
            return kFlags[i].flag;
    }
    return SpaceItemFlag::none;
}

// Returns the untranslated source text: QT_TRANSLATE_NOOP only marks the label for translation
// under the context "ItemTexts".
QString spaceItemFlagLabel(SpaceItemFlag flag)
{
    return QString::fromLatin1(info(flag).label);
}

QString spaceItemFlagIcon(SpaceItemFlag flag)
{
    return QString::fromLatin1(info(flag).icon);
}

int spaceItemFlagBonus(SpaceItemFlag flag)
{
    return info(flag).bonus;
}

// Kept by hand, so a new flag must be added here as well as to the table. After none, the order
// follows falling bonus: 10, 5, 3, 2, 1, -2, -5, -10. The list is built on the first call and
// shared afterwards.
const QList<SpaceItemFlag>& spaceItemFlagPickerOrder()
{
    static const QList<SpaceItemFlag> order{
        SpaceItemFlag::none, SpaceItemFlag::pinned, SpaceItemFlag::onFire,
        SpaceItemFlag::hot,  SpaceItemFlag::star,   SpaceItemFlag::flag,
        SpaceItemFlag::down, SpaceItemFlag::cold,   SpaceItemFlag::dropped};
    return order;
}
