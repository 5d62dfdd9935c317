/*
 * Runs the real `orvanti search` against a seeded database and compares its output with fixed text
 * and with the results of the search code used directly. `SetUp` writes the data, `run` starts the
 * program on the same HOME, and `expectedLines` asks the repository and formats its hits as the
 * program should. The tab-separated and JSON outputs are both covered.
 */
#include "data/database/app_database.h"
#include "data/search/search_repository.h"
#include "domain/search/search_query.h"
#include "domain/search/search_results.h"
#include "foundation/app_paths.h"
#include "foundation/sqlite.h"
#include "support/async.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// `orvanti search` run as a program over a file in a temporary HOME's documents folder.
class SearchCommandTest : public ::testing::Test {
protected:
    // The word "boiler" sits in a title, a list entry and a description, so each kind of match has
    // an item. The space name "Work\tplace" holds a real tab, which the two output formats treat
    // differently. The database object is local, so it is gone before a test starts the program.
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        FixedAppPaths paths(docs(), m_home.path());
        AppDatabase db(openAppDatabaseConnection(paths));
        waitFor(db.run([](sql::Connection& c) {
            c.exec(QStringLiteral(
                "INSERT INTO spaces (id, name, code, created_at, updated_at) VALUES "
                "('home', 'Home', 'HOME', 0, 0), ('work', 'Work\tplace', 'WORK', 0, 0);"
                "INSERT INTO sources (id, space_id, name) VALUES ('sh', 'home', 'Local'), ('sw', 'work', "
                "'Local');"
                "INSERT INTO space_items (id, source_id, item_type, code_id, title, description, status, "
                "created_at, updated_at) VALUES "
                "('a', 'sh', 'task', 'HOME-1', 'Fix the boiler', NULL, 'newItem', 0, 0), "
                "('b', 'sh', 'itemList', 'HOME-12', 'Shopping', NULL, 'newItem', 0, 0), "
                "('c', 'sw', 'goalBasic', 'WORK-3', 'Boiler checks', 'Every *Monday*', 'done', 0, 0), "
                "('d', 'sw', 'task', 'WORK-4', 'Keys', 'For the boiler room', 'newItem', 0, 0);"
                "INSERT INTO list_entries (id, list_item_id, title, created_at, updated_at) VALUES "
                "('e', 'b', 'Boiler descaler', 0, 0);"));
        }));
    }

    // Seeding and `expectedLines` open the database here, and the program must arrive at the same
    // folder from HOME alone.
    [[nodiscard]] QString docs() const { return m_home.filePath(QStringLiteral("Documents")); }

    // What the program printed on its standard output, and its exit code.
    std::pair<QString, int> run(const QStringList& arguments)
    {
        QProcess process;
        auto env = QProcessEnvironment::systemEnvironment();
        // The XDG variables take precedence over HOME, so all three are set; otherwise values from
        // the developer's session would lead the program out of the temporary folder.
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral(".local/share")));
        // In a sanitizer build a leak report would change the exit code under test. Options set by
        // the caller are kept.
        if (!env.contains(QStringLiteral("ASAN_OPTIONS")))
            env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(ORVANTI_APP_BINARY), QStringList{QStringLiteral("search")} + arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return {QString::fromUtf8(process.readAllStandardOutput()), process.exitCode()};
    }

    // The lines the command should print: the repository's hits, grouped as the find field shows them.
    QString expectedLines(const QString& text)
    {
        FixedAppPaths paths(docs(), m_home.path());
        AppDatabase db(openAppDatabaseConnection(paths));
        SearchRepository repository(db);
        const auto hits = waitFor(repository.find(searchRequestFor(text)));
        QString out;
        // A tab separates the five columns, so a tab inside a space name is printed as a space;
        // "Work\tplace" would otherwise make six columns.
        for (const SearchHit& hit : groupedBySpace(hits.value()))
            out += QStringList{hit.itemType, hit.codeId, hit.title,
                               QString(hit.spaceName).replace(u'\t', u' '), searchFieldName(hit.field)}
                       .join(u'\t') +
                   u'\n';
        return out;
    }

    // GoogleTest builds a new fixture for each test, so every test starts from its own folder,
    // removed with the fixture.
    QTemporaryDir m_home;
};

} // namespace

TEST_F(SearchCommandTest, PrintsTheFindFieldsResultsInItsOrder)
{
    struct Case {
        const char* text;
        const char* printed;
    };
    // "boil" matches as the start of a word, "monday" ignores case and the asterisks around the
    // word, and "home 12" finds the code HOME-12. The `NEAR(` row looks like full-text query
    // syntax with an open quote: it must be taken as typed text and end in no hits, not in an
    // error.
    const Case cases[] = {
        {"boil", "task\tHOME-1\tFix the boiler\tHome\ttitle\n"
                 "itemList\tHOME-12\tShopping\tHome\tentry\n"
                 "task\tWORK-4\tKeys\tWork place\tdescription\n"
                 "goalBasic\tWORK-3\tBoiler checks\tWork place\ttitle\n"},
        {"home 12", "itemList\tHOME-12\tShopping\tHome\tcode\n"},
        {"monday", "goalBasic\tWORK-3\tBoiler checks\tWork place\tdescription\n"},
        {"NEAR(\"boiler -", ""},
        {"zebra", ""},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const auto [printed, exitCode] = run({text});
        EXPECT_EQ(exitCode, 0) << c.text;
        EXPECT_EQ(printed, QString::fromUtf8(c.printed)) << c.text;
        // The fixed text alone would not show the program drifting from the shared search code;
        // this second comparison does.
        EXPECT_EQ(printed, expectedLines(text)) << c.text;
    }
}

TEST_F(SearchCommandTest, PrintsJsonForScripts)
{
    // The two words arrive as separate arguments and form one query, so only the item with both,
    // WORK-4, is found.
    const auto [printed, exitCode] =
        run({QStringLiteral("boiler"), QStringLiteral("room"), QStringLiteral("--json")});
    ASSERT_EQ(exitCode, 0);
    const QJsonDocument json = QJsonDocument::fromJson(printed.toUtf8());
    ASSERT_TRUE(json.isArray()) << printed.toStdString();
    ASSERT_EQ(json.array().size(), 1);
    const QJsonObject hit = json.array().first().toObject();
    EXPECT_EQ(hit.value(QStringLiteral("kind")).toString(), "task");
    EXPECT_EQ(hit.value(QStringLiteral("code")).toString(), "WORK-4");
    EXPECT_EQ(hit.value(QStringLiteral("title")).toString(), "Keys");
    // JSON has no column separator to protect, so the tab in the name stays.
    EXPECT_EQ(hit.value(QStringLiteral("space")).toString(), "Work\tplace");
    EXPECT_EQ(hit.value(QStringLiteral("matched")).toString(), "description");
    EXPECT_EQ(hit.value(QStringLiteral("snippet")).toString(), "For the boiler room");

    // Finding nothing is a normal result for a script, so the exit code remains 0.
    const auto [none, noneExit] = run({QStringLiteral("zebra"), QStringLiteral("--json")});
    EXPECT_EQ(noneExit, 0);
    EXPECT_EQ(QJsonDocument::fromJson(none.toUtf8()).array().size(), 0);
}
