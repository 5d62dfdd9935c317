/*
 * Checks the entries the home filter offers, which of them counts as shown, and how item flags are
 * worded and coloured. The entries form one flat list: the home entry first, then contexts, then
 * spaces, with a header before a group that has members. A selection is resolved against that same
 * list, so a key that is no longer in it falls back to home.
 */
#include "ui/home/home_filter_entries.h"
#include "ui/items/flag_palette.h"

#include <gtest/gtest.h>

namespace {

Space space(const QString& id, const QString& name)
{
    Space s;
    s.id = id;
    s.name = name;
    return s;
}

// Reducing entries to their keys lets one list comparison catch a missing, extra or misplaced
// entry.
QStringList keys(const QList<HomeFilterEntry>& entries)
{
    QStringList out;
    for (const auto& e : entries)
        out << e.key;
    return out;
}

} // namespace

TEST(HomeFilterEntries, GroupsAppearOnlyWithMembersAndKeepProviderOrder)
{
    // Neither the ids nor the names are in ascending order here, so sorting by either one would
    // change the resulting keys and fail the cases below.
    const QList<Context> contexts{{QStringLiteral("c2"), QStringLiteral("Work")},
                                  {QStringLiteral("c1"), QStringLiteral("Family")}};
    const QList<Space> spaces{space(QStringLiteral("s9"), QStringLiteral("Zeta")),
                              space(QStringLiteral("s1"), QStringLiteral("Alpha"))};
    struct Case {
        const char* name;
        QList<Context> contexts;
        QList<Space> spaces;
        QStringList keys;
    };
    const Case cases[] = {
        {"nothing", {}, {}, {"home"}},
        {"spaces only", {}, spaces, {"home", "header:Spaces", "space:s9", "space:s1"}},
        {"contexts only", contexts, {}, {"home", "header:Contexts", "ctx:c2", "ctx:c1"}},
        {"both",
         contexts,
         spaces,
         {"home", "header:Contexts", "ctx:c2", "ctx:c1", "header:Spaces", "space:s9", "space:s1"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keys(homeFilterEntries(c.contexts, c.spaces)), c.keys) << c.name;

    // The keys are covered above, so this looks at texts and the header flag. With both groups
    // present the indexes are 0 home, 1 contexts header, 2 and 3 contexts, 4 spaces header.
    const auto entries = homeFilterEntries(contexts, spaces);
    EXPECT_EQ(entries.at(0), (HomeFilterEntry{"home", "All of Me", false}));
    EXPECT_EQ(entries.at(1), (HomeFilterEntry{"header:Contexts", "Contexts", true}));
    EXPECT_EQ(entries.at(2).text, QStringLiteral("Work"));
    EXPECT_EQ(entries.at(4), (HomeFilterEntry{"header:Spaces", "Spaces", true}));
}

TEST(HomeFilterEntries, ShownKeyFallsBackToAllOfMe)
{
    const auto entries = homeFilterEntries({{QStringLiteral("c1"), QStringLiteral("Work")}},
                                           {space(QStringLiteral("s1"), QStringLiteral("Home"))});
    const std::pair<QString, QString> cases[] = {
        {"home", "home"},
        {"ctx:c1", "ctx:c1"},
        {"space:s1", "space:s1"},
        {"ctx:deleted", "home"},
        {"space:deleted", "home"},
        // A header's key is never the shown value.
        {"header:Contexts", "home"},
    };
    for (const auto& [selection, shown] : cases)
        EXPECT_EQ(shownHomeFilterKey(entries, selection), shown) << selection.toStdString();
}

TEST(FlagPalette, TooltipsWriteTheSignedBonus)
{
    const std::pair<SpaceItemFlag, QString> cases[] = {
        {SpaceItemFlag::none, "None"},           {SpaceItemFlag::pinned, "Pinned (+10)"},
        {SpaceItemFlag::onFire, "On Fire (+5)"}, {SpaceItemFlag::flag, "Flag (+1)"},
        {SpaceItemFlag::down, "Down (-2)"},      {SpaceItemFlag::dropped, "Dropped (-10)"},
    };
    for (const auto& [flag, tooltip] : cases)
        EXPECT_EQ(flagTooltip(flag), tooltip);
    // Having no flag means having no colour at all, so callers must test the optional before
    // dereferencing it as the next line does for pinned.
    EXPECT_FALSE(flagColor(SpaceItemFlag::none).has_value());
    EXPECT_EQ(*flagColor(SpaceItemFlag::pinned), QColor(0x67, 0x3a, 0xb7));
}
