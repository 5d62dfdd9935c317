/*
 * Turns Material icon names into text for an embedded icon font and supplies that font's family
 * name. Names are resolved by binary search in a sorted table fixed at compile time, with a second
 * attempt that drops an outline suffix. The glyph call builds on that search and turns a miss into
 * an empty string plus a single warning per name. The font is registered once, when its family is
 * first asked for.
 */
#include "ui/controls/icon_font.h"
#include "foundation/log_categories.h"

#include <QDebug>
#include <QFontDatabase>
#include <QMutex>
#include <QSet>
#include <algorithm>
#include <string_view>

namespace {

struct IconCodepoint {
    std::string_view name;
    char32_t codepoint;
};

constexpr IconCodepoint kIcons[] = {
#include "ui/core/material_icon_codepoints.inc"
};

// The binary search in lookup finds names only in a sorted table, so an entry out of order stops
// the build instead of making icons vanish at run time.
static_assert(std::ranges::is_sorted(kIcons, {}, &IconCodepoint::name),
              "the icon table must be sorted by name");

std::optional<char32_t> lookup(QStringView name)
{
    // Icon names are plain ASCII; anything else cannot be in the table.
    std::string key;
    key.reserve(name.size());
    for (const QChar c : name) {
        if (c.unicode() > 0x7f)
            return std::nullopt;
        key.push_back(static_cast<char>(c.unicode()));
    }
    const auto it = std::ranges::lower_bound(kIcons, std::string_view(key), {}, &IconCodepoint::name);
    // lower_bound gives the first name not less than the key, which may be a different name or the
    // end, so both must be ruled out.
    if (it == std::end(kIcons) || it->name != key)
        return std::nullopt;
    return it->codepoint;
}

} // namespace

namespace icons {

std::optional<char32_t> codepoint(QStringView name)
{
    if (const auto exact = lookup(name))
        return exact;
    // "home_outlined" without an entry of its own is cut by nine characters and looked up as
    // "home". The size check keeps a name that is nothing but the suffix from becoming an empty
    // key.
    for (const QStringView suffix : {QStringView(u"_outlined"), QStringView(u"_outline")}) {
        if (name.endsWith(suffix) && name.size() > suffix.size())
            return lookup(name.chopped(suffix.size()));
    }
    return std::nullopt;
}

QString glyph(const QString& name)
{
    // No name is no icon (a hidden icon whose name is bound to nothing): silent.
    if (name.isEmpty())
        return {};
    // The conversion goes through UCS-4 because a codepoint above U+FFFF needs two QChars.
    if (const auto cp = codepoint(name))
        return QString::fromUcs4(&*cp, 1);
    // The set of names already reported is shared by all callers, hence the lock; without the set,
    // each repeated call for an unknown name would log again.
    static QMutex mutex;
    static QSet<QString> reported;
    const QMutexLocker lock(&mutex);
    if (!reported.contains(name)) {
        reported.insert(name);
        qCWarning(lcUi).noquote() << "Unknown Material icon:" << name;
    }
    return {};
}

QString fontFamily()
{
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf"));
        // A failed load gives the id -1, for which the family list is empty, so the one check
        // below covers that too.
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty()) {
            qCWarning(lcUi).noquote() << "The embedded Material Icons font could not be loaded";
            return QStringLiteral("Material Icons");
        }
        return families.first();
    }();
    return family;
}

} // namespace icons
