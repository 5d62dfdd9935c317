/*
 * Flattens contexts and spaces into one list of keyed entries and checks a selection's key against
 * that list. The prefixes "ctx:" and "space:" keep the two kinds apart, so a context and a space
 * with the same id still get different keys.
 */
#include "ui/home/home_filter_entries.h"

#include "foundation/translated_texts.h"

#include <algorithm>

namespace {
HomeFilterEntry header(const QString& word)
{
    return {QStringLiteral("header:") + word, word, true};
}
} // namespace

QList<HomeFilterEntry> homeFilterEntries(const QList<Context>& contexts, const QList<Space>& spaces)
{
    QList<HomeFilterEntry> entries{{QStringLiteral("home"), SpaceTexts::tr("All of Me"), false}};
    if (!contexts.isEmpty()) {
        entries.append(header(SpaceTexts::tr("Contexts")));
        for (const Context& context : contexts)
            entries.append({QStringLiteral("ctx:") + context.id, context.name, false});
    }
    if (!spaces.isEmpty()) {
        entries.append(header(SpaceTexts::tr("Spaces")));
        for (const Space& space : spaces)
            entries.append({QStringLiteral("space:") + space.id, space.name, false});
    }
    return entries;
}

QString shownHomeFilterKey(const QList<HomeFilterEntry>& entries, const QString& selectionKey)
{
    // Headers are skipped here, so a selection key equal to a header's key also falls back to
    // "home".
    const bool listed = std::any_of(entries.begin(), entries.end(), [&](const HomeFilterEntry& e) {
        return !e.header && e.key == selectionKey;
    });
    return listed ? selectionKey : QStringLiteral("home");
}
