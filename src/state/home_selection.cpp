/*
 * Turns a home selection into a hash for keyed lookups and into a text key, and parses such a key
 * back.
 */
#include "state/home_selection.h"

namespace {
const QString kHomeKey = QStringLiteral("home");
const QString kContextPrefix = QStringLiteral("ctx:");
const QString kSpacePrefix = QStringLiteral("space:");
} // namespace

size_t qHash(const AllOfMeSelected&, size_t)
{
    // The type has no fields, so its values are all equal and must share one hash.
    return 0;
}

size_t qHash(const ContextSelected& s, size_t seed)
{
    return qHash(s.contextId, seed);
}

size_t qHash(const SpaceSelected& s, size_t seed)
{
    return qHash(s.spaceId, seed);
}

size_t qHash(const HomeSelection& s, size_t seed)
{
    // The kind does not enter the hash: context "7" and space "7" collide, and equality tells them
    // apart.
    return std::visit([seed](const auto& kind) { return qHash(kind, seed); }, s);
}

QString selectionKey(const HomeSelection& selection)
{
    struct Key {
        QString operator()(const AllOfMeSelected&) const { return kHomeKey; }
        QString operator()(const ContextSelected& s) const { return kContextPrefix + s.contextId; }
        QString operator()(const SpaceSelected& s) const { return kSpacePrefix + s.spaceId; }
    };
    return std::visit(Key{}, selection);
}

HomeSelection HomeSelectionBuilder::fromKey(const QString& key)
{
    // "ctx:7" gives context "7"; a bare "ctx:" gives a context with an empty id.
    if (key.startsWith(kContextPrefix))
        return ContextSelected{key.mid(kContextPrefix.size())};
    if (key.startsWith(kSpacePrefix))
        return SpaceSelected{key.mid(kSpacePrefix.size())};
    return AllOfMeSelected{};
}
