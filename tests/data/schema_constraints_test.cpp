/*
 * Tries single INSERT statements directly against the tables and checks which ones SQLite refuses.
 * A list of cases names each statement and the expected outcome; a loop runs them one by one, and
 * row counts at the end confirm what was kept. The cases share one database, so an accepted row
 * stays there for those after it.
 */
#include "data/space_fixture.h"

using SchemaConstraintsTest = SpaceFixture;

// Constraints of the tables that no repository checks first: each case is run on its own after a
// small fixture (spaces S1 and S2 with sources, an item list, a tracker named T in S1).
TEST_F(SchemaConstraintsTest, RefusesRowsThatBreakAConstraintAndAcceptsTheirNeighbours)
{
    // Owners come before the rows that refer to them: spaces before sources and trackers, and the
    // source before the list item.
    exec(QStringLiteral(
        "INSERT INTO spaces (id, name, code, created_at, updated_at) VALUES ('s1', 'One', 'ONE', 0, 0);"
        "INSERT INTO spaces (id, name, code, created_at, updated_at) VALUES ('s2', 'Two', 'TWO', 0, 0);"
        "INSERT INTO sources (id, space_id, name) VALUES ('src1', 's1', 'Local');"
        "INSERT INTO contexts (id, name) VALUES ('c1', 'Work');"
        "INSERT INTO space_items (id, source_id, item_type, code_id, title, status, created_at, updated_at) "
        "VALUES ('list', 'src1', 'itemList', 'ONE-001', 'Shopping', 'todo', 0, 0);"
        "INSERT INTO trackers (id, space_id, name, type, created_at) VALUES ('t1', 's1', 'T', 'int', 0);"));
    // Refused and accepted statements are paired where possible, so a refusal can be put down to
    // the one value that differs. The name T is refused a second time in s1 but accepted in s2;
    // checked takes 1 but neither 2 nor -1.
    const struct {
        const char* what;
        const char* sql;
        bool accepted;
    } cases[] = {
        {"same tracker name in one space",
         "INSERT INTO trackers (id, space_id, name, type, created_at) VALUES ('t2', 's1', 'T', 'int', 0)",
         false},
        {"same tracker name in another space",
         "INSERT INTO trackers (id, space_id, name, type, created_at) VALUES ('t3', 's2', 'T', 'int', 0)",
         true},
        {"checked 2",
         "INSERT INTO list_entries (id, list_item_id, title, checked, created_at, updated_at) "
         "VALUES ('e1', 'list', 'Milk', 2, 0, 0)",
         false},
        {"checked -1",
         "INSERT INTO list_entries (id, list_item_id, title, checked, created_at, updated_at) "
         "VALUES ('e2', 'list', 'Milk', -1, 0, 0)",
         false},
        {"checked 1",
         "INSERT INTO list_entries (id, list_item_id, title, checked, created_at, updated_at) "
         "VALUES ('e3', 'list', 'Milk', 1, 0, 0)",
         true},
        {"membership of a missing space",
         "INSERT INTO space_contexts (space_id, context_id) VALUES ('nope', 'c1')", false},
        {"membership in a missing context",
         "INSERT INTO space_contexts (space_id, context_id) VALUES ('s1', 'nope')", false},
        {"membership", "INSERT INTO space_contexts (space_id, context_id) VALUES ('s1', 'c1')", true},
        {"tasks_enabled 2",
         "INSERT INTO spaces (id, name, code, tasks_enabled, created_at, updated_at) "
         "VALUES ('s3', 'Three', 'THR', 2, 0, 0)",
         false},
        {"space without created_at",
         "INSERT INTO spaces (id, name, code, updated_at) VALUES ('s4', 'F', 'FOU', 0)", false},
    };
    for (const auto& c : cases) {
        // This variable shares its name with the namespace. sql::SqliteError below still resolves,
        // because a name before :: is not looked up among variables.
        const QString sql = QString::fromUtf8(c.sql);
        if (c.accepted)
            EXPECT_NO_THROW(exec(sql)) << c.what;
        else
            EXPECT_THROW(exec(sql), sql::SqliteError) << c.what;
    }
    // Two trackers are t1 from the setup and t3 from the cases. The other counts likewise include
    // the accepted rows alone, so a refused statement has left nothing behind.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM trackers")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM list_entries")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM space_contexts")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM spaces")), 2);
}
