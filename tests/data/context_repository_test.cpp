/*
 * Tests how contexts are stored, renamed, deleted and linked to spaces, using repositories and SQL
 * helpers from a shared fixture. Results are checked partly through the repositories and partly by
 * direct queries, so that columns and link rows the repositories do not return are covered too.
 * The membership tests set a known state first, then make a call that must either replace it whole
 * or fail and leave it alone. Change notices arrive as posted events, so they must be delivered
 * before they are counted.
 */
#include "data/space_fixture.h"

#include <QSet>

using ContextRepositoryTest = SpaceFixture;

namespace {

QStringList names(const QList<Context>& list)
{
    QStringList out;
    for (const Context& c : list)
        out << c.name;
    return out;
}

} // namespace

TEST_F(ContextRepositoryTest, CreateUpdateAndDeleteContexts)
{
    const Context work = waitFor(contexts.create(QStringLiteral("Work")));
    const Context home = waitFor(contexts.create(QStringLiteral("Home")));
    // The first id the fixture's generator hands out is id-1, which the SQL below relies on as
    // well.
    EXPECT_EQ(work, (Context{QStringLiteral("id-1"), QStringLiteral("Work")}));
    // Only id and name are written; the other columns stay NULL.
    EXPECT_EQ(texts(QStringLiteral(
                  "SELECT ifnull(schedule_json, 'N') || ifnull(location_name, 'N') || "
                  "ifnull(latitude, 'N') || ifnull(longitude, 'N') FROM contexts WHERE id = 'id-1'")),
              QStringList{QStringLiteral("NNNN")});
    // The list is in order of creation, not by name, since Home would otherwise come first. The
    // rename below must not move the entry.
    EXPECT_EQ(names(waitFor(contexts.getAll())), (QStringList{"Work", "Home"}));

    waitFor(contexts.update(work.id, QStringLiteral("Office")));
    EXPECT_EQ(names(waitFor(contexts.getAll())), (QStringList{"Office", "Home"}));

    waitFor(contexts.remove(home.id));
    EXPECT_EQ(waitFor(contexts.getAll()), (QList<Context>{{work.id, QStringLiteral("Office")}}));
}

TEST_F(ContextRepositoryTest, DeletingAContextKeepsItsSpacesAndItems)
{
    const Space home = createSpace(QStringLiteral("HOME"));
    const Context ctx = waitFor(contexts.create(QStringLiteral("Evenings")));
    const Context other = waitFor(contexts.create(QStringLiteral("Weekend")));
    waitFor(contexts.setSpaceIds(ctx.id, {home.id}));
    // The second link to the same space is there to survive: deleting one context must take away
    // its own link row only.
    waitFor(contexts.setSpaceIds(other.id, {home.id}));
    insertItem(QStringLiteral("task"), sourceId(home.sources.first()));
    // No WHERE is needed, as the task is the only item.
    exec(QStringLiteral("UPDATE space_items SET context_id = '%1'").arg(ctx.id));

    waitFor(contexts.remove(ctx.id));

    const Space kept = *waitFor(spaces.get(home.id));
    EXPECT_EQ(kept.contextIds, QStringList{other.id});
    // Joining text with NULL gives NULL in SQL, so ifnull is needed to make the cleared context
    // visible in the result.
    EXPECT_EQ(texts(QStringLiteral("SELECT id || ' ' || ifnull(context_id, 'NULL') FROM space_items")),
              QStringList{QStringLiteral("task NULL")});
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM space_contexts")), 1);
}

TEST_F(ContextRepositoryTest, SetSpaceIdsReplacesTheMembersOrRollsBackEntirely)
{
    const Space a = createSpace(QStringLiteral("AAA"));
    const Space b = createSpace(QStringLiteral("BBB"));
    const Space c = createSpace(QStringLiteral("CCC"));
    const Context ctx = waitFor(contexts.create(QStringLiteral("Work")));
    const Context other = waitFor(contexts.create(QStringLiteral("Home")));
    waitFor(contexts.setSpaceIds(other.id, {b.id}));
    // Reads the link rows directly, by rowid and so in the order of insertion, which lets the
    // checks compare the order of the given ids too.
    const auto members = [&] {
        return texts(
            QStringLiteral("SELECT space_id FROM space_contexts WHERE context_id = '%1' ORDER BY rowid")
                .arg(ctx.id));
    };

    waitFor(contexts.setSpaceIds(ctx.id, {a.id, b.id}));
    EXPECT_EQ(members(), (QStringList{a.id, b.id}));
    // Space a is in both the old and the new set, so its old row must be gone before it is added
    // again, or the primary key would refuse it.
    waitFor(contexts.setSpaceIds(ctx.id, {c.id, a.id}));
    EXPECT_EQ(members(), (QStringList{c.id, a.id}));

    // A repeated id breaks the primary key, an unknown id the foreign key: the old members stay.
    EXPECT_THROW(waitFor(contexts.setSpaceIds(ctx.id, {b.id, b.id})), sql::SqliteError);
    // The first b is valid on its own and only the second fails, so finding c and a unchanged
    // shows that partial work was undone.
    EXPECT_EQ(members(), (QStringList{c.id, a.id}));
    EXPECT_THROW(waitFor(contexts.setSpaceIds(ctx.id, {b.id, QStringLiteral("missing")})), sql::SqliteError);
    EXPECT_EQ(members(), (QStringList{c.id, a.id}));

    // An empty list is a valid set and removes the members; it does not mean "leave as is".
    waitFor(contexts.setSpaceIds(ctx.id, {}));
    EXPECT_TRUE(members().isEmpty());
    // Another context's members are never touched.
    EXPECT_EQ(waitFor(spaces.getByContextId(other.id)), QList<Space>{b});
}

TEST_F(ContextRepositoryTest, SetSpaceIdsIsAnnouncedOnceAndARolledBackOneNotAtAll)
{
    const Space a = createSpace(QStringLiteral("AAA"));
    const Space b = createSpace(QStringLiteral("BBB"));
    const Context ctx = waitFor(contexts.create(QStringLiteral("Work")));
    // Gives the context a member before anyone listens, so the announced call replaces an existing
    // set and does not merely fill an empty one.
    waitFor(contexts.setSpaceIds(ctx.id, {a.id}));
    QList<QSet<QString>> notices;
    // Declared after notices, so it is destroyed first and the callback cannot outlive the list it
    // writes to.
    QObject receiver;
    t.db->onTablesChanged(&receiver, {QStringLiteral("space_contexts")},
                          [&](const QSet<QString>& tables) { notices << tables; });

    waitFor(contexts.setSpaceIds(ctx.id, {a.id, b.id}));
    deliverPostedEvents();
    // Two spaces are linked in the call, yet one notice is expected, because the notice belongs to
    // the whole change and not to single rows.
    EXPECT_EQ(notices, (QList<QSet<QString>>{{QStringLiteral("space_contexts")}}));

    EXPECT_THROW(waitFor(contexts.setSpaceIds(ctx.id, {b.id, b.id})), sql::SqliteError);
    // Without this a notice wrongly sent for the failed call would still be waiting, and the count
    // below would miss it.
    deliverPostedEvents();
    EXPECT_EQ(notices.size(), 1);
}

TEST_F(ContextRepositoryTest, AStoredScheduleMustBeReadableForContextsToLoad)
{
    const Context ctx = waitFor(contexts.create(QStringLiteral("Work")));
    // A null schedule is the normal case in the other tests. Here an empty rule list and a weekly
    // rule load, while a rule of type daily and text that is not JSON are refused.
    const struct {
        const char* json;
        bool loads;
    } cases[] = {
        {R"({"rules":[]})", true},
        {R"({"rules":[{"type":"weekly","days":["monday","friday"],"start":{"h":9,"m":0},"end":{"h":17,"m":30}}]})",
         true},
        {R"({"rules":[{"type":"daily","hour":9,"minute":0}]})", false},
        {"not json", false},
    };
    for (const auto& c : cases) {
        // Written with SQL because the create and update calls used here take only a name. Each
        // case overwrites the same row, so no earlier schedule is left to affect the next.
        waitFor(t.db->run([&](sql::Connection& conn) {
            conn.prepare(QStringLiteral("UPDATE contexts SET schedule_json = ? WHERE id = ?"))
                .bindAll(QString::fromUtf8(c.json), ctx.id)
                .run();
        }));
        // The loaded context equals the one first created, since the schedule is not part of the
        // comparison. One unreadable schedule makes the whole getAll fail, not just its own row.
        if (c.loads)
            EXPECT_EQ(waitFor(contexts.getAll()), QList<Context>{ctx}) << c.json;
        else
            EXPECT_THROW(waitFor(contexts.getAll()), FormatError) << c.json;
    }
}
