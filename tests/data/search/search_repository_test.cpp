/*
 * Checks the text search from rows to results. SQL writes fill the item, comment and list tables,
 * triggers mark what changed, and SearchRepository brings the index up to date and answers; find
 * then groups the hits by space and shortens them to "CODE:field". Further tests damage the index,
 * drop an outdated search and look at the marks around matched words. Writes are waited for before
 * a search starts, so a result reflects all the rows planted so far.
 */
#include "data/search/search_index.h"
#include "data/search/search_repository.h"
#include "domain/search/search_query.h"
#include "domain/search/search_results.h"
#include "foundation/sqlite.h"
#include "support/async.h"
#include "support/temp_db.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Two spaces (HOME, WORK) whose rows are written with plain SQL, as any program may write the file:
// the index must follow through its triggers alone.
class SearchFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Spaces come first because the sources refer to them. Each space gets one source, which
        // is where item() puts its rows.
        exec(QStringLiteral("INSERT INTO spaces (id, name, code, created_at, updated_at) VALUES "
                            "('home', 'Home', 'HOME', 0, 0), ('work', 'Work', 'WORK', 0, 0)"));
        exec(QStringLiteral("INSERT INTO sources (id, space_id, name) VALUES "
                            "('src-home', 'home', 'Local'), ('src-work', 'work', 'Local')"));
    }

    template <typename... Args> void exec(const QString& statement, const Args&... args)
    {
        // The statement and its arguments are captured by copy, so the job handed to the database
        // holds no references to the caller's values. Waiting for it here keeps consecutive calls
        // in order.
        waitFor(t.db->run([=](sql::Connection& c) { c.prepare(statement).bindAll(args...).run(); }));
    }

    // An item whose id is its code; the space comes from the code.
    void item(const QString& code, const QString& title, const std::optional<QString>& description = {},
              const QString& status = QStringLiteral("newItem"), const QString& type = QStringLiteral("task"),
              const std::optional<QString>& flagged = {}, const std::optional<QString>& details = {})
    {
        // The code is bound twice, as id and as code_id. This is why comments, entries and SQL
        // conditions in the tests can name an item by its code. Any code that does not start with
        // WORK lands in the home source.
        exec(QStringLiteral("INSERT INTO space_items (id, source_id, item_type, code_id, title, description, "
                            "status, flagged, details, created_at, updated_at) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0)"),
             code,
             code.startsWith(QStringLiteral("WORK")) ? QStringLiteral("src-work")
                                                     : QStringLiteral("src-home"),
             type, code, title, description, status, flagged, details);
    }
    void comment(const QString& id, const QString& itemCode, const QString& body)
    {
        exec(QStringLiteral("INSERT INTO comments (id, space_item_id, body, created_at, updated_at) "
                            "VALUES (?, ?, ?, 0, 0)"),
             id, itemCode, body);
    }
    void entry(const QString& id, const QString& listCode, const QString& title)
    {
        exec(QStringLiteral("INSERT INTO list_entries (id, list_item_id, title, created_at, updated_at) "
                            "VALUES (?, ?, ?, 0, 0)"),
             id, listCode, title);
    }

    // "CODE:field" for each hit, in the order quick find shows them.
    QStringList find(const QString& text)
    {
        // Searches without a ticket, so a result is expected; value() would throw if the search
        // had been dropped.
        const auto hits = waitFor(repository.find(searchRequestFor(text)));
        QStringList out;
        for (const SearchHit& hit : groupedBySpace(hits.value()))
            out << hit.codeId + u':' + searchFieldName(hit.field);
        return out;
    }

    // Has to be declared before the repository, which is initialised from its database. Members
    // are destroyed in reverse order, so the repository also goes first.
    TempDatabase t;
    SearchRepository repository{*t.db};
};

} // namespace

TEST_F(SearchFixture, FindsByEveryTextInRankOrder)
{
    item("HOME-1", "Boiler service", "Yearly check");
    item("HOME-2", "Call the plumber", "Ask about the **boiler** pressure");
    item("HOME-3", "Heating");
    comment("c1", "HOME-3", "The boiler made a noise again");
    // This title holds the searched word just as HOME-1 does, but the item is done. It must
    // therefore rank below even a comment on an open item of the same space.
    item("HOME-4", "Old boiler manual", {}, "done");
    item("HOME-5", "Küche streichen", "Farbe: *Weiß*");
    item("HOME-6", "Shopping", {}, "newItem", "itemList");
    entry("e1", "HOME-6", "Lightbulbs for the hall");
    item("HOME-7", "Renew passport", {}, "newItem", "task", QStringLiteral("onFire"));
    // The reminder's label is dug out of the details and becomes searchable text, reported under
    // the field "label".
    item(
        "HOME-8", "Dentist", {}, "newItem", "task", {},
        QStringLiteral(
            R"({"taskStatus":"todo","reminder":{"type":"daily","hour":9,"minute":0,"label":"Floss first"}})"));
    item("HOME-9", "Reading list", "Read [the guide](https://example.com/secretpath)");
    item("HOME-10", "Archived boiler quote", {}, "archived");
    item("WORK-1", "Keys");
    comment("c2", "WORK-1", "For the boiler room");
    item("HOME-12", "Groceries");
    // Holds both "12" and "home" as words, so it follows HOME-12 when either "HOME-12" or "home
    // 12" is typed. "home12" is a single word that this title lacks, which leaves the code match
    // alone.
    item("HOME-13", "12 home repairs");
    // This title and the next contain words that are also operators of the query language. They
    // show that a typed NEAR or OR is looked up as a plain word.
    item("HOME-14", "Near the station");
    item("HOME-15", "Kettle or heater");
    item("HOME-042", "Gutters");

    struct Case {
        const char* text;
        QStringList expected;
    };
    // All words typed must be found in the item. "NEAR(boiler service" thus finds nothing, since
    // HOME-1 has boiler and service but not near, and "-service" finds HOME-1 because the minus
    // does not exclude. In the first case WORK-1 comes last although its item is open: the hits of
    // HOME stay together, closed ones included.
    const Case cases[] = {
        // Titles before descriptions before comments, open before done and archived; grouped by space
        // in the order of each space's best hit.
        {"boiler",
         {"HOME-1:title", "HOME-2:description", "HOME-3:comment", "HOME-10:title", "HOME-4:title",
          "WORK-1:comment"}},
        // Prefixes, any word order, case.
        {"boil",
         {"HOME-1:title", "HOME-2:description", "HOME-3:comment", "HOME-10:title", "HOME-4:title",
          "WORK-1:comment"}},
        {"SERVICE boil", {"HOME-1:title"}},
        {"noise boiler", {"HOME-3:comment"}},
        // Accents are ignored both ways; Markdown marks are not part of the words.
        {"kuche", {"HOME-5:title"}},
        {"KÜCHE", {"HOME-5:title"}},
        {"farbe", {"HOME-5:description"}},
        {"pressure", {"HOME-2:description"}},
        // A link's address is not text a reader sees.
        {"secretpath", {}},
        {"guide", {"HOME-9:description"}},
        // List entries and labels (a flag's name, a reminder's own title).
        {"lightb", {"HOME-6:entry"}},
        {"fire", {"HOME-7:label"}},
        {"floss", {"HOME-8:label"}},
        // A typed code puts its item first, however it is written.
        {"HOME-12", {"HOME-12:code", "HOME-13:title"}},
        {"home 12", {"HOME-12:code", "HOME-13:title"}},
        {"home12", {"HOME-12:code"}},
        {"work-1", {"WORK-1:code"}},
        {"HOME-99", {}},
        // Codes are stored with their number padded with zeros; typed with or without them.
        {"home 42", {"HOME-042:code"}},
        {"HOME-042", {"HOME-042:code"}},
        {"home042", {"HOME-042:code"}},
        // Query syntax typed as text: searched as words, never an error.
        {"\"boiler\"",
         {"HOME-1:title", "HOME-2:description", "HOME-3:comment", "HOME-10:title", "HOME-4:title",
          "WORK-1:comment"}},
        {"-service", {"HOME-1:title"}},
        {"boiler*service", {"HOME-1:title"}},
        {"NEAR", {"HOME-14:title"}},
        {"NEAR(boiler service", {}},
        {"kettle OR heater", {"HOME-15:title"}},
        {"\"kettle heater", {"HOME-15:title"}},
        {"(boiler AND", {}},
        {"room)", {"WORK-1:comment"}},
        {"boiler:",
         {"HOME-1:title", "HOME-2:description", "HOME-3:comment", "HOME-10:title", "HOME-4:title",
          "WORK-1:comment"}},
        {"{title}: x", {}},
        {"🔥", {}},
        {"🔥boiler🔥 room", {"WORK-1:comment"}},
        {"", {}},
    };
    // The texts are read as UTF-8 because some hold umlauts or emoji. All cases run against the
    // same rows, and a mismatch does not stop the rest.
    for (const Case& c : cases)
        EXPECT_EQ(find(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST_F(SearchFixture, AnItemWrittenElsewhereEntersOrLeavesTheResultsAtOnce)
{
    item("HOME-1", "Boiler service");
    item("HOME-2", "Shopping", {}, "newItem", "itemList");
    ASSERT_EQ(find("boiler"), QStringList{"HOME-1:title"});

    // The old word has to leave the index as well as the new one enter it, so both are searched
    // for after the change.
    exec(QStringLiteral("UPDATE space_items SET title = 'Heat pump service' WHERE id = 'HOME-1'"));
    EXPECT_EQ(find("boiler"), QStringList{});
    EXPECT_EQ(find("heat pump"), QStringList{"HOME-1:title"});

    // The title no longer says boiler, so the hit can come from nothing but the comment. It is
    // still reported under the code of its item.
    comment("c1", "HOME-1", "Boiler replaced by the heat pump");
    EXPECT_EQ(find("boiler"), QStringList{"HOME-1:comment"});
    exec(QStringLiteral("UPDATE comments SET body = 'Done' WHERE id = 'c1'"));
    EXPECT_EQ(find("boiler"), QStringList{});

    entry("e1", "HOME-2", "Boiler descaler");
    EXPECT_EQ(find("descaler"), QStringList{"HOME-2:entry"});
    exec(QStringLiteral("DELETE FROM list_entries WHERE id = 'e1'"));
    EXPECT_EQ(find("descaler"), QStringList{});

    // HOME-1 is now titled "Heat pump service" and done. Both items match by title, so the new,
    // still open HOME-3 has to come first.
    exec(QStringLiteral("UPDATE space_items SET status = 'done' WHERE id = 'HOME-1'"));
    item("HOME-3", "Service the bike");
    EXPECT_EQ(find("service"), (QStringList{"HOME-3:title", "HOME-1:title"}));

    // Deleting the space deletes its items by cascade.
    exec(QStringLiteral("DELETE FROM spaces WHERE id = 'home'"));
    EXPECT_EQ(find("service"), QStringList{});
    // An empty result alone would not show entries left behind for deleted items, so the two index
    // tables are counted directly.
    EXPECT_EQ(waitFor(t.db->run([](sql::Connection& c) {
                  return std::pair(c.queryInt(QStringLiteral("SELECT count(*) FROM search_docs")),
                                   c.queryInt(QStringLiteral("SELECT count(*) FROM search_index")));
              })),
              std::pair(std::int64_t{0}, std::int64_t{0}));
}

TEST_F(SearchFixture, AMissingOrDamagedIndexIsBuiltAgain)
{
    item("HOME-1", "Boiler service");
    ASSERT_EQ(find("boiler"), QStringList{"HOME-1:title"});

    // Dropped while the app runs: the next search builds it again.
    exec(QStringLiteral("DROP TABLE search_index"));
    EXPECT_EQ(find("boiler"), QStringList{"HOME-1:title"});

    // Its stored segments overwritten: the search fails, the index is built again, the search runs again.
    exec(QStringLiteral("UPDATE search_index_data SET block = x'00ff00ff00ff00ff' WHERE id > 10"));
    EXPECT_EQ(find("boiler"), QStringList{"HOME-1:title"});

    // Tables and triggers removed while the app was closed: the next open restores them and, since
    // writes may have gone unnoted, rebuilds.
    const QString path = t.filePath();
    // The path is fetched first and the database closed before the file is opened by hand, so the
    // changes below happen without the app's connection.
    t.db->close();
    {
        // The inner block ends this connection before the app opens the file again.
        sql::Connection c(path);
        c.exec(QStringLiteral("DROP TABLE search_dirty; DROP TRIGGER search_items_inserted"));
        // Inserted after the trigger is gone, so nothing records this row for the index. Finding
        // HOME-2 later proves a full rebuild; an update of noted changes would miss it.
        c.exec(QStringLiteral("INSERT INTO space_items (id, source_id, item_type, code_id, title, status, "
                              "created_at, updated_at) VALUES ('HOME-2', 'src-home', 'task', 'HOME-2', "
                              "'Boiler pressure', 'newItem', 0, 0)"));
    }
    FixedAppPaths paths(QFileInfo(path).absolutePath(), t.dir.path());
    AppDatabase reopened(openAppDatabaseConnection(paths));
    // A repository on the reopened database is needed, as the fixture's own one still refers to
    // the closed one.
    SearchRepository again(reopened);
    const auto hits = waitFor(again.find(searchRequestFor(QStringLiteral("boiler"))));
    QStringList codes;
    for (const SearchHit& hit : hits.value())
        codes << hit.codeId;
    EXPECT_EQ(codes, (QStringList{"HOME-2", "HOME-1"}));
    // Restoring the search tables must leave the file at schema version 4.
    EXPECT_EQ(waitFor(reopened.run(
                  [](sql::Connection& c) { return c.queryInt(QStringLiteral("PRAGMA user_version")); })),
              4);
}

TEST_F(SearchFixture, MarksTheMatchedWordsWhereTheyCameFrom)
{
    item("HOME-1", "Fix the boiler <now>", "Call **Boilerworks** & ask about the boiler's pressure valve");
    const auto hits = waitFor(repository.find(searchRequestFor(QStringLiteral("boil"))));
    // Title and description both contain words starting with "boil", yet the item gives a single
    // hit, and it is reported for the title.
    ASSERT_EQ(hits->size(), 1);
    const QString open(SearchHit::kMarkOpen);
    const QString close(SearchHit::kMarkClose);
    // The mark covers the whole word and not just the typed "boil". The rest of the title, "<now>"
    // included, is passed on unchanged.
    EXPECT_EQ(hits->at(0).markedTitle, "Fix the " + open + "boiler" + close + " <now>");
    // A hit in the title needs no excerpt, so the snippet stays empty; the search for "pressure"
    // below matches in the description and does have one.
    EXPECT_EQ(hits->at(0).markedSnippet, QString());

    const auto byDescription = waitFor(repository.find(searchRequestFor(QStringLiteral("pressure"))));
    ASSERT_EQ(byDescription->size(), 1);
    EXPECT_EQ(byDescription->at(0).field, search_index::Column::description);
    EXPECT_TRUE(byDescription->at(0).markedSnippet.contains(open + "pressure" + close))
        << byDescription->at(0).markedSnippet.toStdString();
    EXPECT_FALSE(byDescription->at(0).markedSnippet.contains(QStringLiteral("**")));
}

TEST_F(SearchFixture, ASupersededSearchIsDroppedBeforeItRuns)
{
    item("HOME-1", "Boiler service");
    // The counter holds the number of the newest search and is shared with each ticket. With 2
    // stored, ticket 1 is outdated and ticket 2 is current. It is atomic so that it can be raised
    // while a search waits on another thread.
    auto latest = std::make_shared<std::atomic<std::uint64_t>>(2);
    const SearchRequest request = searchRequestFor(QStringLiteral("boiler"));
    const auto stale = waitFor(repository.find(request, SearchTicket{latest, 1}));
    const auto current = waitFor(repository.find(request, SearchTicket{latest, 2}));
    // A dropped search gives an empty optional, which differs from a search that ran and found
    // nothing. Callers can thus keep the results on screen and not clear them.
    EXPECT_FALSE(stale.has_value());
    ASSERT_TRUE(current.has_value());
    EXPECT_EQ(current->size(), 1);
}

// marked() is static and works on plain text, so no database is set up for it.
TEST(SearchMarksTest, MarksWordsStartingWithAQueryWordIgnoringCaseAndAccents)
{
    // Swaps the marks for brackets to make the expected texts readable. The text is taken by value
    // because replace() changes it in place.
    const auto shown = [](QString marked) {
        marked.replace(SearchHit::kMarkOpen, u'[');
        marked.replace(SearchHit::kMarkClose, u']');
        return marked;
    };
    // With aroundFirst unset the full text comes back with its marks; with it set the text is cut
    // to a snippet around the first match.
    struct Case {
        const char* text;
        QStringList words;
        bool aroundFirst;
        const char* expected;
    };
    // "kuche" marks both Küche and Kuchen, since accents are dropped and the start of a word is
    // enough. In the first snippet, boiler is word 15 of 16: one word follows it, so ten are shown
    // before it to make up twelve. With more text on both sides it is three before, the match and
    // eight after. A text shorter than twelve words gets no ellipsis.
    const Case cases[] = {
        {"Die Küche und die Kuchen", {"kuche"}, false, "Die [Küche] und die [Kuchen]"},
        {"Fix the boiler, call Boilerworks",
         {"BOIL", "fix"},
         false,
         "[Fix] the [boiler], call [Boilerworks]"},
        {"No match here", {"zebra"}, false, "No match here"},
        // A snippet: three words before the first match, a dozen in all (more before it near the end),
        // cut ends shown.
        {"one two three four five six seven eight nine ten eleven twelve thirteen fourteen boiler end",
         {"boil"},
         true,
         "\u2026five six seven eight nine ten eleven twelve thirteen fourteen [boiler] end"},
        {"a b c d e f g h i j k l m n o p boiler q r s t u v w x y z",
         {"boil"},
         true,
         "\u2026n o p [boiler] q r s t u v w x\u2026"},
        {"boiler at the start", {"boil"}, true, "[boiler] at the start"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(SearchRepository::marked(QString::fromUtf8(c.text), c.words, c.aroundFirst)),
                  QString::fromUtf8(c.expected))
            << c.text;
}
