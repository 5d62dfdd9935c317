/*
 * Runs the space repository against a database and checks both what its calls return and what raw
 * SQL then finds in the tables. waitFor turns the asynchronous calls into plain ones, so a refused
 * write shows up as an exception in the test. The fixture is built anew for each test, which is
 * why ids can be counted from id-1 and whole tables counted without a filter. Items, trackers,
 * comments and extra sources go in by raw SQL, while contexts come from their own repository over
 * the same database. The suggestCode test needs no fixture.
 */
#include "data/space_fixture.h"

#include <QSet>

using SpaceRepositoryTest = SpaceFixture;

// One word gives up to its first five characters, two words give three characters of the first and
// one of the second, and three or more words give their initials, five at most. Characters outside
// A-Z and 0-9 drop out, and a result shorter than three is filled up with X.
TEST(SuggestCodeTest, MakesACodeFromTheName)
{
    // "#1 Fan" takes "#1" and "F", loses the "#" and is filled up to "1FX". A blank name gives
    // SPC, but a name whose characters all drop out gives XXX. Were the emoji counted as two
    // UTF-16 units, its case would take only "a" from the first word and end as "ACX".
    const struct {
        const char* name;
        const char* code;
    } cases[] = {
        {"", "SPC"},
        {"   \t ", "SPC"},
        {"Home", "HOME"},
        {"Health", "HEALT"},
        {"Me", "MEX"},
        {"a b", "ABX"},
        {"Side Project", "SIDP"},
        {"  Side \t  Project  ", "SIDP"},
        {"Garden Shed", "GARS"},
        {"My Side Projects", "MSP"},
        {"Work Health Side Project", "WHSP"},
        {"work health side project extra more", "WHSPE"},
        {"Café Noir", "CAFN"},
        {"#1 Fan", "1FX"},
        {"Ремонт Квартиры", "XXX"},
        {"日本 語", "XXX"},
        // A character outside the basic plane is one character of the first three.
        {"\U0001F600ab cd", "ABC"},
    };
    // The names hold UTF-8 bytes, so they are decoded before the call; the raw name is printed to
    // tell which row failed.
    for (const auto& c : cases)
        EXPECT_EQ(SpaceRepository::suggestCode(QString::fromUtf8(c.name)), QString::fromUtf8(c.code))
            << c.name;
}

TEST_F(SpaceRepositoryTest, CreateStoresTheSpaceWithOneLocalSourceAndReadsItBack)
{
    // The switches alternate on and off, so two neighbouring columns swapped in the insert or the
    // read would show up.
    const Space created = waitFor(spaces.create({.name = QStringLiteral("Home"),
                                                 .code = QStringLiteral("HOME"),
                                                 .icon = AppIcon(MaterialIcon{QStringLiteral("park")}),
                                                 .color = 0xFFF44336u,
                                                 .tasksEnabled = true,
                                                 .goalsEnabled = false,
                                                 .allowSubtasks = true,
                                                 .itemListsEnabled = false,
                                                 .maxTaskDepth = 3}));
    // The space draws its id from the generator before its source does, hence id-1 here and id-2
    // for the source below.
    EXPECT_EQ(created.id, QStringLiteral("id-1"));
    EXPECT_EQ(created.name, QStringLiteral("Home"));
    EXPECT_EQ(created.code, QStringLiteral("HOME"));
    EXPECT_EQ(created.icon, AppIcon(MaterialIcon{QStringLiteral("park")}));
    EXPECT_EQ(created.color, 0xFFF44336u);
    EXPECT_TRUE(created.tasksEnabled);
    EXPECT_FALSE(created.goalsEnabled);
    EXPECT_TRUE(created.allowSubtasks);
    EXPECT_FALSE(created.itemListsEnabled);
    EXPECT_EQ(created.maxTaskDepth, 3);
    EXPECT_EQ(created.sources, (QList<Source>{LocalSource{QStringLiteral("id-2")}}));
    EXPECT_TRUE(created.contextIds.isEmpty());

    // The clock stands still during the test, so created_at and updated_at must both equal this
    // value.
    const QString nowMs = QString::number(clock.now().toMSecsSinceEpoch());
    // In SQL, joining NULL to text gives NULL, so one unset column would turn the whole row into
    // "NULL". The colour 0xFFF44336 must be stored as the positive number 4294198070, which does
    // not fit a signed 32-bit integer. The sequence 0 and the view "card" are not passed to
    // create, so they show what a new space starts with.
    EXPECT_EQ(texts(QStringLiteral(
                  "SELECT id || '|' || name || '|' || icon || '|' || color || '|' || code || '|' || "
                  "item_sequence || '|' || task_list_view || '|' || tasks_enabled || goals_enabled || "
                  "allow_subtasks || item_lists_enabled || '|' || max_task_depth || '|' || created_at "
                  "|| '|' || updated_at FROM spaces")),
              QStringList{QStringLiteral("id-1|Home|material:park|4294198070|HOME|0|card|1010|3|") + nowMs +
                          QStringLiteral("|") + nowMs});
    // The icon of the local source is NULL, so it needs ifnull to keep the joined text from
    // becoming NULL as a whole.
    EXPECT_EQ(
        texts(QStringLiteral("SELECT id || '|' || space_id || '|' || name || '|' || ifnull(icon, 'NULL') || "
                             "'|' || source_type FROM sources")),
        QStringList{QStringLiteral("id-2|id-1|Local|NULL|local")});

    // Every read path finds the same space; unknown ids find none.
    const auto all = waitFor(spaces.getAll());
    // ASSERT ends the test here if the list is empty, before all[0] is read.
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].code, QStringLiteral("HOME"));
    EXPECT_EQ(waitFor(spaces.get(QStringLiteral("id-1")))->name, QStringLiteral("Home"));
    EXPECT_EQ(waitFor(spaces.getBySourceId(QStringLiteral("id-2")))->id, QStringLiteral("id-1"));
    EXPECT_FALSE(waitFor(spaces.get(QStringLiteral("nope"))).has_value());
    EXPECT_FALSE(waitFor(spaces.getBySourceId(QStringLiteral("nope"))).has_value());
}

TEST_F(SpaceRepositoryTest, ASpaceWithoutOptionalValuesStoresNulls)
{
    // The helper passes a name and a code only, which leaves icon, colour and depth unset.
    const Space plain = createSpace(QStringLiteral("PLN"));
    EXPECT_FALSE(plain.icon.has_value());
    EXPECT_FALSE(plain.color.has_value());
    EXPECT_FALSE(plain.maxTaskDepth.has_value());
    // ifnull tells a real NULL from a placeholder: a colour stored as 0 would give "NULL0NULL".
    EXPECT_EQ(texts(QStringLiteral("SELECT ifnull(icon, 'NULL') || ifnull(color, 'NULL') || "
                                   "ifnull(max_task_depth, 'NULL') FROM spaces")),
              QStringList{QStringLiteral("NULLNULLNULL")});
}

// The refusal is a DataError and not the SqliteError of a failed statement, so callers can tell a
// badly sized code from a repeated one.
TEST_F(SpaceRepositoryTest, CodesOutsideThreeToFiveCharactersAreRefusedBeforeAnythingIsWritten)
{
    // Both edges are tried from both sides: 2 and 6 characters are refused, 3 and 5 accepted.
    const struct {
        const char* code;
        bool accepted;
    } cases[] = {{"AB", false}, {"ABC", true}, {"ABCDE", true}, {"ABCDEF", false}, {"", false}};
    for (const auto& c : cases) {
        const QString code = QString::fromUtf8(c.code);
        // Accepted spaces stay in the table for the later rows, so the count is compared with the
        // one just before the call and not with a fixed number.
        const auto before = count(QStringLiteral("SELECT count(*) FROM spaces"));
        if (c.accepted) {
            EXPECT_EQ(createSpace(code).code, code);
            EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM spaces")), before + 1) << c.code;
        } else {
            EXPECT_THROW(createSpace(code), DataError) << c.code;
            EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM spaces")), before) << c.code;
        }
    }
    // ABC and ABCDE were accepted and brought one source each; a refused code that still wrote a
    // source would raise this above 2.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM sources")), 2);

    // An edit is checked the same way, and the refused edit changes nothing.
    const Space home = createSpace(QStringLiteral("HOME"));
    // The edit also carries a new name, so the check below can tell whether part of a refused edit
    // was written.
    for (const char* bad : {"HO", "HOMEST"}) {
        EXPECT_THROW(waitFor(spaces.update(
                         home.id, {.name = QStringLiteral("Renamed"), .code = QString::fromUtf8(bad)})),
                     DataError)
            << bad;
    }
    // The helper named the space "Space HOME", so name and code together read "Space HOME HOME".
    EXPECT_EQ(texts(QStringLiteral("SELECT name || ' ' || code FROM spaces WHERE code = 'HOME'")),
              QStringList{QStringLiteral("Space HOME HOME")});
}

// A repeated code has a valid length and is refused by the database itself, which is why the error
// is a SqliteError here.
TEST_F(SpaceRepositoryTest, ARepeatedCodeFailsOnTheUniqueConstraintAndLeavesNoSourceBehind)
{
    createSpace(QStringLiteral("HOME"));
    EXPECT_THROW(createSpace(QStringLiteral("HOME")), sql::SqliteError);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM spaces")), 1);
    // The one source belongs to the first space. A second one would mean that the failed create
    // had kept part of its work.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM sources")), 1);

    // Changing another space's code to a taken one fails the same way.
    const Space work = createSpace(QStringLiteral("WORK"));
    // HOME is still held by the first space, and WORK has no items, so the lock on codes plays no
    // part in this refusal.
    EXPECT_THROW(
        waitFor(spaces.update(work.id, {.name = QStringLiteral("Work"), .code = QStringLiteral("HOME")})),
        sql::SqliteError);
    EXPECT_EQ(waitFor(spaces.get(work.id))->code, QStringLiteral("WORK"));
}

// The source row is refused after the space row went in: the space row goes too.
TEST_F(SpaceRepositoryTest, ASpaceWhoseSourceCannotBeWrittenIsNotCreated)
{
    // A TEMP trigger exists only on the connection that made it, so this works because create
    // writes through that same connection. RAISE(ABORT) undoes the failing statement but leaves
    // earlier ones of the transaction in place. The space row therefore disappears only if the
    // whole transaction is rolled back.
    exec(QStringLiteral("CREATE TEMP TRIGGER refuse_source BEFORE INSERT ON main.sources "
                        "BEGIN SELECT RAISE(ABORT, 'no source'); END"));
    EXPECT_THROW(createSpace(QStringLiteral("HOME")), sql::SqliteError);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM spaces")), 0);
    exec(QStringLiteral("DROP TRIGGER refuse_source"));
    // With the trigger gone the same code goes through, so the failed attempt neither kept the
    // code nor left the connection stuck in a transaction.
    EXPECT_EQ(createSpace(QStringLiteral("HOME")).sources.size(), 1);
}

// An edit form can pass the id of the space being edited, so that its own code does not count as
// taken.
TEST_F(SpaceRepositoryTest, IsCodeTakenMatchesExactlyAndCanLeaveOneSpaceOut)
{
    const Space home = createSpace(QStringLiteral("HOME"));
    const Space work = createSpace(QStringLiteral("WORK"));
    // HOME is free only when its owner is left out; leaving out another or an unknown space
    // changes nothing. The match is on the whole code and its case, so "home" and "HOM" are not
    // taken.
    const struct {
        const char* code;
        std::optional<QString> except;
        bool taken;
    } cases[] = {
        {"HOME", std::nullopt, true},  {"HOME", home.id, false},
        {"HOME", work.id, true},       {"HOME", QStringLiteral("unknown"), true},
        {"home", std::nullopt, false}, {"HOM", std::nullopt, false},
        {"GYM", std::nullopt, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(waitFor(spaces.isCodeTaken(QString::fromUtf8(c.code), c.except)), c.taken)
            << c.code << " except " << c.except.value_or(QStringLiteral("-")).toStdString();
    }
}

TEST_F(SpaceRepositoryTest, HasAnyItemsCountsEveryKindOfItemOfTheSpaceOnly)
{
    const Space home = createSpace(QStringLiteral("HOME"));
    const Space work = createSpace(QStringLiteral("WORK"));
    // Item rows refer to a source and not to a space, so the source ids are needed to place items
    // in one space or the other.
    const QString homeSource = sourceId(home.sources.first());
    const QString workSource = sourceId(work.sources.first());
    // A space row without any source (not made by the repository).
    exec(QStringLiteral(
        "INSERT INTO spaces (id, name, code, created_at, updated_at) VALUES ('bare', 'Bare', 'BARE', 0, 0)"));

    // A source without items, a space without sources and an unknown id all answer false instead
    // of failing.
    EXPECT_FALSE(waitFor(spaces.hasAnyItems(home.id)));
    EXPECT_FALSE(waitFor(spaces.hasAnyItems(QStringLiteral("bare"))));
    EXPECT_FALSE(waitFor(spaces.hasAnyItems(QStringLiteral("unknown"))));

    // The only item of WORK is a subtask whose parent lives in HOME.
    insertItem(QStringLiteral("parent"), homeSource);
    // An item belongs to the space of its own source, wherever its parent is. A check that looked
    // at top-level items only, or followed the parent, would call WORK empty.
    insertItem(QStringLiteral("child"), workSource, QStringLiteral("task"), QStringLiteral("parent"));
    EXPECT_TRUE(waitFor(spaces.hasAnyItems(work.id)));
    EXPECT_TRUE(waitFor(spaces.hasAnyItems(home.id)));
    EXPECT_FALSE(waitFor(spaces.hasAnyItems(QStringLiteral("bare"))));

    // A second source of a space counts too.
    const Space gym = createSpace(QStringLiteral("GYM"));
    // The row gives no source_type and is still read back as a local source below.
    exec(QStringLiteral("INSERT INTO sources (id, space_id, name) VALUES ('gym2', '%1', 'Second')")
             .arg(gym.id));
    // The first source of GYM stays empty, so looking at that one alone would miss this goal.
    insertItem(QStringLiteral("goal"), QStringLiteral("gym2"), QStringLiteral("goalBasic"));
    EXPECT_TRUE(waitFor(spaces.hasAnyItems(gym.id)));
    // The source made with the space comes first although "gym2" sorts before its "id-" id, so the
    // list is not ordered by id.
    EXPECT_EQ(waitFor(spaces.get(gym.id))->sources,
              (QList<Source>{gym.sources.first(), LocalSource{QStringLiteral("gym2")}}));
}

// Giving a code at all is what the lock refuses, whether or not it differs. A caller that edits a
// space with items has to leave the code out.
TEST_F(SpaceRepositoryTest, TheCodeIsLockedOnceTheSpaceHasItems)
{
    const Space home = createSpace(QStringLiteral("HOME"), QStringLiteral("Home"));
    // Without items the code may change.
    waitFor(spaces.update(home.id, {.name = QStringLiteral("Home"), .code = QStringLiteral("HOUSE")}));
    EXPECT_EQ(waitFor(spaces.get(home.id))->code, QStringLiteral("HOUSE"));

    // One item is enough to lock the code.
    insertItem(QStringLiteral("task"), sourceId(home.sources.first()));
    // HOUSE is the code the space has now and HOME the one it had before; both are refused.
    for (const char* code : {"HOUSE", "HOME"}) {
        // EXPECT_THROW would check the type alone; catching the error lets the test compare its
        // message too.
        try {
            waitFor(
                spaces.update(home.id, {.name = QStringLiteral("Renamed"), .code = QString::fromUtf8(code)}));
            // Reached only when the update did not throw. It records the failure and lets the loop
            // try the next code.
            ADD_FAILURE() << "update with code " << code << " succeeded";
        } catch (const StateError& e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("Space code is locked once the space has items and cannot be changed."));
        }
    }
    // The refused edits carried the name "Renamed", so the old name shows that nothing of them was
    // written.
    const Space kept = *waitFor(spaces.get(home.id));
    EXPECT_EQ(kept.code, QStringLiteral("HOUSE"));
    EXPECT_EQ(kept.name, QStringLiteral("Home"));

    // Without a code the edit goes through and the code stays.
    waitFor(spaces.update(home.id, {.name = QStringLiteral("Renamed")}));
    const Space renamed = *waitFor(spaces.get(home.id));
    EXPECT_EQ(renamed.name, QStringLiteral("Renamed"));
    EXPECT_EQ(renamed.code, QStringLiteral("HOUSE"));
}

// For icon, colour and depth there are three outcomes: an unset value keeps what is stored, a
// given one replaces it, and a clear flag sets NULL even when a value is given as well.
TEST_F(SpaceRepositoryTest, UpdateWritesGivenValuesClearsFlaggedOnesAndKeepsTheRest)
{
    const Space start = waitFor(spaces.create({.name = QStringLiteral("Home"),
                                               .code = QStringLiteral("HOME"),
                                               .icon = AppIcon(EmojiIcon{QStringLiteral("🏠")}),
                                               .color = 0xFF2196F3u,
                                               .maxTaskDepth = 2}));
    // No edit carries a sequence, so a value other than the starting 0 is needed to see whether an
    // update resets it. The statement needs no WHERE because this is the only space.
    exec(QStringLiteral("UPDATE spaces SET item_sequence = 7"));
    const auto createdAt = count(QStringLiteral("SELECT created_at FROM spaces"));

    // Holds the edit with the icon, colour and depth expected after it. The name and switches are
    // compared with the edit itself, as they are written on every update.
    struct Case {
        const char* what;
        SpaceChanges changes;
        std::optional<AppIcon> icon;
        std::optional<std::uint32_t> color;
        std::optional<int> depth;
    };
    // The order matters, because the cases edit one space in turn. The last case expects no icon,
    // colour or depth because the case before it cleared them, which also shows that cleared
    // values stay cleared.
    const Case cases[] = {
        {"nothing optional given keeps all three",
         {.name = QStringLiteral("A")},
         AppIcon(EmojiIcon{QStringLiteral("🏠")}),
         0xFF2196F3u,
         2},
        {"given values replace",
         {.name = QStringLiteral("B"),
          .icon = AppIcon(MaterialIcon{QStringLiteral("work")}),
          .color = 0xFF4CAF50u,
          .maxTaskDepth = 5},
         AppIcon(MaterialIcon{QStringLiteral("work")}),
         0xFF4CAF50u,
         5},
        {"clear flags win over given values",
         {.name = QStringLiteral("C"),
          .icon = AppIcon(MaterialIcon{QStringLiteral("home")}),
          .color = 0xFF000000u,
          .maxTaskDepth = 1,
          .clearIcon = true,
          .clearColor = true,
          .clearMaxTaskDepth = true},
         std::nullopt,
         std::nullopt,
         std::nullopt},
        {"switches are always written",
         {.name = QStringLiteral("D"),
          .tasksEnabled = false,
          .goalsEnabled = false,
          .allowSubtasks = false,
          .itemListsEnabled = false},
         std::nullopt,
         std::nullopt,
         std::nullopt},
    };
    for (const Case& c : cases) {
        // Moving the clock before the edit gives each pass its own updated_at; otherwise a time
        // left over from the pass before would still match.
        clock.advance(60'000);
        waitFor(spaces.update(start.id, c.changes));
        const Space s = *waitFor(spaces.get(start.id));
        EXPECT_EQ(s.name, c.changes.name) << c.what;
        // None of the edits gives a code, so the first one has to stay.
        EXPECT_EQ(s.code, QStringLiteral("HOME")) << c.what;
        EXPECT_EQ(s.icon, c.icon) << c.what;
        EXPECT_EQ(s.color, c.color) << c.what;
        EXPECT_EQ(s.maxTaskDepth, c.depth) << c.what;
        // An edit that leaves the switches out writes the defaults of SpaceChanges, not the stored
        // values, so a caller has to pass the current switches to keep them.
        EXPECT_EQ(s.tasksEnabled, c.changes.tasksEnabled) << c.what;
        EXPECT_EQ(s.goalsEnabled, c.changes.goalsEnabled) << c.what;
        EXPECT_EQ(s.allowSubtasks, c.changes.allowSubtasks) << c.what;
        EXPECT_EQ(s.itemListsEnabled, c.changes.itemListsEnabled) << c.what;
        EXPECT_EQ(count(QStringLiteral("SELECT updated_at FROM spaces")), clock.now().toMSecsSinceEpoch())
            << c.what;
    }
    // The clock has moved four times by now, so an update that wrote created_at again would be
    // noticed.
    EXPECT_EQ(count(QStringLiteral("SELECT created_at FROM spaces")), createdAt);
    EXPECT_EQ(texts(QStringLiteral("SELECT item_sequence || task_list_view FROM spaces")),
              QStringList{QStringLiteral("7card")});
}

// Two spaces get the same set of rows and one is deleted, which shows both that nothing is left
// behind and that nothing too much is removed.
TEST_F(SpaceRepositoryTest, DeletingASpaceLeavesNoRowOfAnythingItOwned)
{
    const Space home = createSpace(QStringLiteral("HOME"));
    const Space keep = createSpace(QStringLiteral("KEEP"));
    const Context ctx = waitFor(contexts.create(QStringLiteral("Evenings")));
    // Both spaces share one context, so the deletion has to drop a single membership and leave the
    // context and the other membership alone.
    waitFor(contexts.setSpaceIds(ctx.id, {home.id, keep.id}));
    // Everything a space can own, for both spaces.
    for (const Space& s : {home, keep}) {
        // The code prefix keeps row ids of the two spaces apart, as in "HOME-task" and
        // "KEEP-task".
        const QString p = s.code + QStringLiteral("-");
        const QString src = sourceId(s.sources.first());
        insertItem(p + QStringLiteral("task"), src);
        insertItem(p + QStringLiteral("sub"), src, QStringLiteral("task"), p + QStringLiteral("task"));
        insertItem(p + QStringLiteral("list"), src, QStringLiteral("itemList"));
        insertItem(p + QStringLiteral("goal"), src, QStringLiteral("goalBasic"));
        // Here %1 is the row prefix and %2 the space id. One tracker hangs on the goal and the
        // "loose" one on the space alone, so removing trackers by way of their items would miss
        // the second. The comment sits on the subtask, the deepest item.
        exec(QStringLiteral("INSERT INTO list_entries (id, list_item_id, title, created_at, updated_at) "
                            "VALUES ('%1entry', '%1list', 'Milk', 0, 0);"
                            "INSERT INTO trackers (id, space_id, item_id, name, type, created_at) "
                            "VALUES ('%1tracker', '%2', '%1goal', 'G.main', 'int', 0);"
                            "INSERT INTO trackers (id, space_id, name, type, created_at) "
                            "VALUES ('%1loose', '%2', 'Loose', 'int', 0);"
                            "INSERT INTO tracker_entries (id, tracker_id, timestamp, value_type, value_int) "
                            "VALUES ('%1value', '%1tracker', 0, 'int', 1);"
                            "INSERT INTO tracker_entries (id, tracker_id, timestamp, value_type, value_int) "
                            "VALUES ('%1value2', '%1loose', 0, 'int', 1);"
                            "INSERT INTO comments (id, space_item_id, body, created_at, updated_at) "
                            "VALUES ('%1comment', '%1sub', 'Note', 0, 0);")
                 .arg(p, s.id));
    }

    waitFor(spaces.remove(home.id));

    const QStringList tables{QStringLiteral("spaces"),      QStringLiteral("sources"),
                             QStringLiteral("space_items"), QStringLiteral("list_entries"),
                             QStringLiteral("trackers"),    QStringLiteral("tracker_entries"),
                             QStringLiteral("comments"),    QStringLiteral("space_contexts")};
    // The other space keeps exactly what it had: one space, one source, four items, one list entry,
    // two trackers, two entries, one comment, one membership.
    const QList<std::int64_t> expected{1, 1, 4, 1, 2, 2, 1, 1};
    // Whole tables are counted without a join, so orphaned rows whose parent is gone would be
    // counted too.
    for (qsizetype i = 0; i < tables.size(); ++i)
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM %1").arg(tables[i])), expected[i])
            << tables[i].toStdString();
    // The count of four items alone would not tell whose they are; this makes sure that none is
    // from HOME.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM space_items WHERE id LIKE 'HOME-%'")), 0);
    EXPECT_EQ(waitFor(spaces.getAll()), QList<Space>{keep});
    // A context does not belong to a space and outlives the deleted one.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM contexts")), 1);
}

TEST_F(SpaceRepositoryTest, SpacesOfAContextComeInMembershipOrderWithoutDeletedOnes)
{
    const Space a = createSpace(QStringLiteral("AAA"));
    const Space b = createSpace(QStringLiteral("BBB"));
    const Space c = createSpace(QStringLiteral("CCC"));
    const Context ctx = waitFor(contexts.create(QStringLiteral("Work")));
    const Context other = waitFor(contexts.create(QStringLiteral("Home")));
    // The order C, A, B differs from both creation and alphabetical order, so the check below
    // cannot pass by accident.
    waitFor(contexts.setSpaceIds(ctx.id, {c.id, a.id, b.id}));
    waitFor(contexts.setSpaceIds(other.id, {a.id}));

    const auto codes = [](const QList<Space>& list) {
        QStringList out;
        for (const Space& s : list)
            out << s.code;
        return out;
    };
    EXPECT_EQ(codes(waitFor(spaces.getByContextId(ctx.id))), (QStringList{"CCC", "AAA", "BBB"}));
    EXPECT_EQ(codes(waitFor(spaces.getAll())), (QStringList{"AAA", "BBB", "CCC"}));
    // The link is read from the other side as well: the space lists the contexts it is in.
    EXPECT_EQ(waitFor(spaces.get(a.id))->contextIds, (QStringList{ctx.id, other.id}));

    waitFor(spaces.remove(a.id));
    // Removing AAA from the middle keeps the remaining two in their order.
    EXPECT_EQ(codes(waitFor(spaces.getByContextId(ctx.id))), (QStringList{"CCC", "BBB"}));
    // A context that has lost its last space gives an empty list, the same as an unknown context.
    EXPECT_TRUE(waitFor(spaces.getByContextId(other.id)).isEmpty());
    EXPECT_TRUE(waitFor(spaces.getByContextId(QStringLiteral("unknown"))).isEmpty());
}

TEST_F(SpaceRepositoryTest, EachWriteIsAnnouncedOnceWithTheTablesItWrote)
{
    QList<QSet<QString>> notices;
    QObject receiver;
    // The sets are kept one per notice, so a notice per table instead of one per write would show
    // up in the number of entries.
    t.db->onTablesChanged(&receiver, {QStringLiteral("spaces"), QStringLiteral("sources")},
                          [&](const QSet<QString>& tables) { notices << tables; });
    const Space home = createSpace(QStringLiteral("HOME"));
    // Notices arrive as posted events, so they are delivered before being counted; the ASSERT then
    // guards the index below.
    deliverPostedEvents();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0], (QSet<QString>{QStringLiteral("spaces"), QStringLiteral("sources")}));

    // One create fails inside the database and the other before it gets there. Neither may
    // announce anything, so the count stays at 1 after delivery.
    EXPECT_THROW(createSpace(QStringLiteral("HOME")), sql::SqliteError);
    EXPECT_THROW(createSpace(QStringLiteral("HO")), DataError);
    deliverPostedEvents();
    EXPECT_EQ(notices.size(), 1);

    waitFor(spaces.update(home.id, {.name = QStringLiteral("Home")}));
    waitFor(spaces.remove(home.id));
    deliverPostedEvents();
    // The update and the removal are delivered together but not merged into one notice: 1 + 2 = 3.
    ASSERT_EQ(notices.size(), 3);
    // The update changes nothing in sources, so listeners of that table alone are not told about
    // it.
    EXPECT_EQ(notices[1], QSet<QString>{QStringLiteral("spaces")});
    // The cascade's deletions are announced with the space's own.
    EXPECT_EQ(notices[2], (QSet<QString>{QStringLiteral("spaces"), QStringLiteral("sources")}));
}
