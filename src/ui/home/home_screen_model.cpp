/*
 * Feeds the home screen from the current selection. build() watches the selection, the spaces and
 * the contexts, derives the title, entries and shown key, and passes the selection's items to
 * showList(). choose() only writes the new selection to its notifier; the shown values change when
 * build() next reads it.
 */
#include "ui/home/home_screen_model.h"

#include "domain/providers/home_title.h"
#include "domain/providers/space_item_lists.h"
#include "domain/providers/space_providers.h"
#include "state/home_selection.h"

QVariantList HomeScreenModel::filterEntries() const
{
    QVariantList list;
    for (const HomeFilterEntry& e : m_entries)
        list.append(QVariantMap{{QStringLiteral("key"), e.key},
                                {QStringLiteral("text"), e.text},
                                {QStringLiteral("header"), e.header}});
    return list;
}

int HomeScreenModel::shownIndex() const
{
    // Without a match, as before the first build, the result is 0, the place of "home" in a built
    // list.
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (!m_entries.at(i).header && m_entries.at(i).key == m_shownKey)
            return static_cast<int>(i);
    }
    return 0;
}

void HomeScreenModel::choose(const QString& key)
{
    if (!container())
        return;
    // Only a header's key is turned away; a key that no entry has still goes on to fromKey().
    for (const HomeFilterEntry& e : m_entries) {
        if (e.key == key && e.header)
            return;
    }
    HomeSelectionNotifier(*container()).set(HomeSelectionBuilder::fromKey(key));
}

void HomeScreenModel::build(BuildRef& ref)
{
    const HomeSelection selection = ref.watch(homeSelectionProvider);
    m_title = getTitle(ref, selection);

    const auto spaces = ref.watch(activeSpaces);
    const auto contexts = ref.watch(contextsProvider);
    const QList<Space> spaceList = spaces.value().value_or(QList<Space>{});
    // Spaces that are still loading or failed to load also give an empty spaceList, so both cases
    // are ruled out before it counts as "none".
    m_noSpaces = !spaces.hasError() && spaces.value() && spaceList.isEmpty();
    QList<HomeFilterEntry> entries =
        homeFilterEntries(contexts.value().value_or(QList<Context>{}), spaceList);
    if (entries != m_entries) {
        m_entries = std::move(entries);
        Q_EMIT filterEntriesChanged();
    }
    // Checked against the entries just stored, so a selection whose entry has gone shows as "home"
    // in this same build.
    m_shownKey = shownHomeFilterKey(m_entries, selectionKey(selection));

    showList(ref.watch(spaceItemsForHomeScreen(selection)));
}
