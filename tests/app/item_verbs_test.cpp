/*
 * Runs the application binary once per command and checks its exit code, both output channels and
 * the effect on the data file. The fixture puts a small database into a temporary HOME, and later
 * commands see what earlier ones stored there. Three tests work without a running application; the
 * last starts one first and checks that the commands reach it while their output stays the same.
 * Changes are mostly confirmed by a separate list command, which reads back what was stored, and
 * refusals by an unchanged hash of the file.
 */
#include "data/database/app_database.h"
#include "data/database/database_connection.h"
#include "foundation/app_paths.h"
#include "foundation/sqlite.h"
#include "support/async.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// `orvanti add`, `list`, `done` and `open`, run as a shell runs them: a private HOME (so a private
// data file), no display; with the app running beside them, the app does the work.
namespace {

// Each test gets a new fixture and so a new HOME and database; the numbers in the expected codes
// depend on that. Commands run one at a time and end inside orvanti(), while m_app may go on
// running until TearDown.
class ItemVerbs : public ::testing::Test {
protected:
    // What one command left behind. A code of -1 means there was no normal exit, so a crash cannot
    // pass for one of the exit codes the tests expect.
    struct Run {
        int code = -1;
        QString out;
        QString err;
    };

    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        QDir(m_home.path()).mkpath(QStringLiteral("run"));
        QFile::setPermissions(m_home.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        FixedAppPaths paths(m_home.filePath(QStringLiteral("Documents")), m_home.path());
        AppDatabase db(openAppDatabaseConnection(paths));
        // HOME: a task with an open subtask and a subtask that is an idea, a list with two entries.
        // GOALS takes no tasks.
        waitFor(db.run([](sql::Connection& c) {
            // item_sequence is 4 because four codes are taken, so the next item is HOME-005. HOME
            // leaves tasks_enabled at the table's default, while GOALS sets it to 0. Of the
            // entries, Eggs starts out ticked, which the tests need for the text list and for the
            // refusal to tick it again.
            c.exec(QStringLiteral(
                "INSERT INTO spaces (id, name, code, item_sequence, created_at, updated_at) VALUES "
                "('home', 'Home', 'HOME', 4, 0, 0);"
                "INSERT INTO spaces (id, name, code, tasks_enabled, created_at, updated_at) VALUES "
                "('goals', 'Goals', 'GOALS', 0, 0, 0);"
                "INSERT INTO sources (id, space_id, name) VALUES ('sh', 'home', 'Local'), ('sg', 'goals', "
                "'Local');"
                "INSERT INTO space_items (id, source_id, item_type, parent_id, code_id, title, status, "
                "details, "
                "created_at, updated_at) VALUES "
                "('t1', 'sh', 'task', NULL, 'HOME-001', 'Fix the boiler', 'newItem', "
                "'{\"taskStatus\":\"todo\"}', 0, 0), "
                "('t2', 'sh', 'task', 't1', 'HOME-002', 'Buy a valve', 'newItem', "
                "'{\"taskStatus\":\"todo\"}', 0, 0), "
                "('t3', 'sh', 'task', 't1', 'HOME-003', 'Maybe a new boiler', 'newItem', "
                "'{\"taskStatus\":\"idea\"}', 0, 0), "
                "('l1', 'sh', 'itemList', NULL, 'HOME-004', 'Groceries', 'newItem', NULL, 0, 0);"
                "INSERT INTO list_entries (id, list_item_id, title, checked, sort_order, created_at, "
                "updated_at) VALUES "
                "('e1', 'l1', 'Bread', 0, 0, 0, 0), ('e2', 'l1', 'Eggs', 1, 1, 0, 0);"));
        }));
        // Closed before a command runs, since each command is another process that opens the same
        // file.
        db.close();
    }

    // Ends the application if a test started it, and waits, so that it is gone before the
    // temporary folder is removed.
    void TearDown() override
    {
        if (m_app.state() != QProcess::NotRunning) {
            m_app.kill();
            m_app.waitForFinished();
        }
    }

    // Shared by the commands and the application, so both find the same database and the same
    // runtime folder. It leaves the display variables alone; orvanti() removes them, and
    // startApp() chooses the offscreen platform instead.
    [[nodiscard]] QProcessEnvironment environment() const
    {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral(".local/share")));
        // The same runtime folder as the app's, where a running app listens.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.filePath(QStringLiteral("run")));
        // Keeps the children from taking the address of the user's own session bus out of the
        // environment.
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        if (!env.contains(QStringLiteral("ASAN_OPTIONS")))
            env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        return env;
    }

    // Runs one command to its end, with a limit of 60 seconds. The arguments go to the process as
    // a list without a shell, so a title with spaces remains one argument. The two channels stay
    // apart, which lets tests check that a refusal prints nothing to standard output.
    Run orvanti(const QStringList& arguments)
    {
        QProcess run;
        QProcessEnvironment env = environment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        run.setProcessEnvironment(env);
        run.start(QStringLiteral(ORVANTI_APP_BINARY), arguments);
        EXPECT_TRUE(run.waitForFinished(60000));
        // exitCode() has a meaning only after a normal exit, so the status is checked first.
        return {run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1,
                QString::fromUtf8(run.readAllStandardOutput()),
                QString::fromUtf8(run.readAllStandardError())};
    }

    // Reads the items back through the program itself, as a further process. If the output is not
    // a JSON array, the expectation reports it and the caller gets an empty array.
    QJsonArray listed(const QStringList& extra = {})
    {
        const Run r = orvanti(QStringList{QStringLiteral("list"), QStringLiteral("--json")} + extra);
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        const QJsonDocument json = QJsonDocument::fromJson(r.out.toUtf8());
        EXPECT_TRUE(json.isArray()) << r.out.toStdString();
        return json.array();
    }

    // Returns the first item with the code, or an empty object. Values read from an empty object
    // are undefined and turn into empty strings, so a missing item fails the caller's comparison
    // and does not stop the test.
    static QJsonObject withCode(const QJsonArray& items, const QString& code)
    {
        for (const QJsonValue& item : items) {
            if (item.toObject().value(QStringLiteral("code")).toString() == code)
                return item.toObject();
        }
        return {};
    }

    // Equal hashes before and after a command show that it left the bytes of the file as they
    // were, whichever table it might have touched. An unreadable file gives an empty array.
    [[nodiscard]] QByteArray databaseHash() const
    {
        QFile f(m_home.filePath(QStringLiteral("Documents/orvanti.sqlite")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

    // Waits for the line that says the application is listening; a command started sooner could
    // find nobody to hand over to and do the work itself. The logging rule makes these lines
    // appear, and merging the channels puts them into m_appOutput.
    void startApp()
    {
        QProcessEnvironment env = environment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("orvanti.app.debug=true"));
        env.insert(QStringLiteral("ORVANTI_COLOR_SCHEME"), QStringLiteral("light"));
        m_app.setProcessEnvironment(env);
        m_app.setProcessChannelMode(QProcess::MergedChannels);
        m_app.start(QStringLiteral(ORVANTI_APP_BINARY), {});
        ASSERT_TRUE(m_app.waitForStarted());
        ASSERT_TRUE(appPrinted(QStringLiteral("Listening for later starts on"))) << m_appOutput.toStdString();
    }

    // Reads until the text turns up, the application ends or 600 waits of up to 100 ms are used
    // up. Earlier output is kept, so a line that was already printed is found at once; a text
    // meant to prove a new event must therefore not have been printed before.
    bool appPrinted(const QString& text)
    {
        for (int i = 0; i < 600 && !m_appOutput.contains(text) && m_app.state() != QProcess::NotRunning;
             ++i) {
            m_app.waitForReadyRead(100);
            m_appOutput += QString::fromUtf8(m_app.readAll());
        }
        return m_appOutput.contains(text);
    }

    // Declared before m_app and so destroyed after it: the folder outlasts the process that works
    // in it.
    QTemporaryDir m_home;
    QProcess m_app;
    QString m_appOutput;
};

// Goes through adding and listing with no application running, so the commands work on the file
// themselves. The listings depend on the three additions before them.
TEST_F(ItemVerbs, AddThenListOnTheFileWithoutTheApp)
{
    const Run help = orvanti({QStringLiteral("add"), QStringLiteral("--help")});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: orvanti add [options] TITLE\n")))
        << help.out.toStdString();
    EXPECT_TRUE(orvanti({QStringLiteral("--help")})
                    .out.contains(QStringLiteral("orvanti done CODE [--with-subtasks]")));

    const Run added =
        orvanti({QStringLiteral("add"), QStringLiteral("Call the plumber"), QStringLiteral("--space"),
                 QStringLiteral("home"), QStringLiteral("--due"), QStringLiteral("2099-12-20"),
                 QStringLiteral("--priority"), QStringLiteral("high")});
    ASSERT_EQ(added.code, 0) << added.err.toStdString();
    // The space was given in lower case, but the answer uses its stored name. The number follows
    // the sequence of 4 in the database.
    EXPECT_EQ(added.out, QStringLiteral("Added HOME-005 to Home: Call the plumber\n"));

    // Without --space: the first space that takes tasks; "tomorrow" is the day after today.
    const Run tomorrow =
        orvanti({QStringLiteral("add"), QStringLiteral("Water the plants"), QStringLiteral("--due"),
                 QStringLiteral("tomorrow"), QStringLiteral("--json")});
    ASSERT_EQ(tomorrow.code, 0) << tomorrow.err.toStdString();
    // With --json, add prints one object, where list prints an array.
    const QJsonObject made = QJsonDocument::fromJson(tomorrow.out.toUtf8()).object();
    EXPECT_EQ(made.value(QStringLiteral("code")).toString(), "HOME-006");
    EXPECT_EQ(made.value(QStringLiteral("due")).toString(),
              QDate::currentDate().addDays(1).toString(Qt::ISODate));
    EXPECT_EQ(made.value(QStringLiteral("priority")).toString(), "medium") << "the form's default";

    // Finds the list by its title without regard to case. The answer shows the stored title and
    // the list's code; the entry gets no code of its own, so the space's sequence stays at 6.
    const Run entry = orvanti({QStringLiteral("add"), QStringLiteral("--list"), QStringLiteral("groceries"),
                               QStringLiteral("--entry"), QStringLiteral("Milk")});
    ASSERT_EQ(entry.code, 0) << entry.err.toStdString();
    EXPECT_EQ(entry.out, QStringLiteral("Added \"Milk\" to HOME-004 Groceries\n"));

    const QJsonArray items = listed();
    QStringList codes;
    for (const QJsonValue& item : items)
        codes << item.toObject().value(QStringLiteral("code")).toString();
    // Tasks in tree order (a subtask after its parent), then the space's lists.
    EXPECT_EQ(codes, (QStringList{"HOME-001", "HOME-002", "HOME-003", "HOME-005", "HOME-006", "HOME-004"}));
    const QJsonObject plumber = withCode(items, QStringLiteral("HOME-005"));
    // Compared as a whole, so an extra or missing field fails too. Fields without a value are
    // present as null. The id differs from run to run, so it is copied from the result here and
    // its length is checked on its own.
    const QJsonObject expected{{"code", "HOME-005"},          {"kind", "task"},
                               {"title", "Call the plumber"}, {"status", "todo"},
                               {"due", "2099-12-20"},         {"priority", "high"},
                               {"parent", QJsonValue()},      {"space", "Home"},
                               {"spaceCode", "HOME"},         {"id", plumber.value(QStringLiteral("id"))},
                               {"entries", QJsonValue()}};
    EXPECT_EQ(plumber, expected);
    // 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(plumber.value(QStringLiteral("id")).toString().size(), 36) << "a UUID";
    // The parent is given by its code, although the database links the two rows by id.
    EXPECT_EQ(withCode(items, QStringLiteral("HOME-002")).value(QStringLiteral("parent")).toString(),
              "HOME-001");
    const QJsonArray entries =
        withCode(items, QStringLiteral("HOME-004")).value(QStringLiteral("entries")).toArray();
    // JSON includes ticked entries and marks them as such. The new entry comes after those already
    // there.
    EXPECT_EQ(entries, (QJsonArray{QJsonObject{{"title", "Bread"}, {"checked", false}},
                                   QJsonObject{{"title", "Eggs"}, {"checked", true}},
                                   QJsonObject{{"title", "Milk"}, {"checked", false}}}));

    // --due keeps tasks due on or before the day; the lines are for people, tab-separated.
    const Run due = orvanti({QStringLiteral("list"), QStringLiteral("--due"), QStringLiteral("2099-12-31")});
    EXPECT_EQ(due.code, 0);
    // The tasks keep their order in the list and are not sorted by day: 2099 comes before
    // tomorrow. HOME-001 to HOME-003 have no due day and are left out, and so is the list.
    EXPECT_EQ(due.out, QStringLiteral("HOME-005\ttodo\t2099-12-20\thigh\tCall the plumber\tHome\n"
                                      "HOME-006\ttodo\t%1\tmedium\tWater the plants\tHome\n")
                           .arg(QDate::currentDate().addDays(1).toString(Qt::ISODate)));
    const Run groceries =
        orvanti({QStringLiteral("list"), QStringLiteral("--space"), QStringLiteral("HOME")});
    // The two empty columns are the due day and the priority, which a list does not have. Eggs is
    // missing because it is ticked: the text form leaves ticked entries out, unlike the JSON
    // above.
    EXPECT_TRUE(groceries.out.endsWith(
        QStringLiteral("HOME-004\tnewItem\t\t\tGroceries\tHome\n  [ ] Bread\n  [ ] Milk\n")))
        << groceries.out.toStdString();
}

// Follows one task from a refusal to done and on to a second attempt, then ticks an entry. The
// order matters, because each listing shows the state the earlier commands left.
TEST_F(ItemVerbs, DoneMarksATaskDoneAsItsStatusButtonDoes)
{
    const QByteArray untouched = databaseHash();
    // An open subtask needs the word the window's dialog asks for.
    const Run refused = orvanti({QStringLiteral("done"), QStringLiteral("HOME-1")});
    EXPECT_EQ(refused.code, 1);
    // The count is 1, not 2, because HOME-003 is an idea and does not hold its parent back. The
    // message gives the code in its full form, though it was typed as HOME-1.
    EXPECT_EQ(refused.err,
              QStringLiteral("HOME-001 has 1 incomplete subtask (HOME-002); nothing was changed. "
                             "Add --with-subtasks to mark them done too\n"));
    // Refusing has to come before writing: the parent must not be marked done while its subtask
    // stays open.
    EXPECT_EQ(databaseHash(), untouched);

    const Run done =
        orvanti({QStringLiteral("done"), QStringLiteral("home-001"), QStringLiteral("--with-subtasks")});
    EXPECT_EQ(done.code, 0) << done.err.toStdString();
    EXPECT_EQ(done.out, QStringLiteral("Marked HOME-001 done: Fix the boiler (and 1 subtask)\n"));
    // Finished tasks are asked for with --all, since the default list leaves them out.
    const QJsonArray all = listed({QStringLiteral("--all")});
    EXPECT_EQ(withCode(all, QStringLiteral("HOME-001")).value(QStringLiteral("status")).toString(), "done");
    EXPECT_EQ(withCode(all, QStringLiteral("HOME-002")).value(QStringLiteral("status")).toString(), "done");
    EXPECT_EQ(withCode(all, QStringLiteral("HOME-003")).value(QStringLiteral("status")).toString(), "idea")
        << "an idea is not open and keeps its status";
    // Done tasks leave the default list; the idea stays.
    QStringList open;
    for (const QJsonValue& item : listed())
        open << item.toObject().value(QStringLiteral("code")).toString();
    // HOME-003 is still listed although its parent HOME-001 no longer is.
    EXPECT_EQ(open, (QStringList{"HOME-003", "HOME-004"}));

    const Run again = orvanti({QStringLiteral("done"), QStringLiteral("HOME-001")});
    // Marking a finished task again counts as success with a different message, so a script may
    // repeat the command without treating it as an error.
    EXPECT_EQ(again.code, 0);
    EXPECT_EQ(again.out, QStringLiteral("HOME-001 is already done: Fix the boiler\n"));

    // A list's entry is ticked by its text.
    const Run ticked = orvanti({QStringLiteral("done"), QStringLiteral("HOME-4"), QStringLiteral("--entry"),
                                QStringLiteral("bread")});
    EXPECT_EQ(ticked.code, 0) << ticked.err.toStdString();
    EXPECT_EQ(ticked.out, QStringLiteral("Ticked \"Bread\" on HOME-004 Groceries\n"));
    const QJsonArray entries =
        withCode(listed(), QStringLiteral("HOME-004")).value(QStringLiteral("entries")).toArray();
    // Bread has sort order 0 and so comes first. The default JSON list still shows it after the
    // tick.
    EXPECT_TRUE(entries.at(0).toObject().value(QStringLiteral("checked")).toBool());
}

// The refusals come first and share one hash; the two additions after the loop do change the file,
// so they have to follow it.
TEST_F(ItemVerbs, BadInputGivesItsExitCodeAndMessageAndChangesNothing)
{
    const QByteArray before = databaseHash();
    // Code 2 stands for input that cannot be accepted as written, such as an unknown option or a
    // bad date; code 1 for a well-formed request that the data does not allow, such as an unknown
    // space or an idea to be marked done. The message may be a part of the error text, and a
    // trailing \n in it also checks that the line ends there.
    struct Case {
        QStringList args;
        int code;
        const char* message;
    };
    // Some rows differ by one detail: 2026-02-30 has the right form but is no real day, while
    // 2001-01-01 is a real day in the past and gets the message about the range. "Eggs" is on the
    // list but already ticked, so it is not found among the unticked entries.
    const Case cases[] = {
        {{"add", "Call the plumber", "--colour", "red"}, 2, "Unknown option 'colour'."},
        {{"add", "Call the plumber", "--space", "NOPE"}, 1, "No space NOPE (the spaces are HOME, GOALS)\n"},
        {{"add", "Call the plumber", "--space", "GOALS"}, 1, "Space GOALS does not take tasks\n"},
        {{"add", "Call the plumber", "--due", "2026-02-30"},
         2,
         "The due day \"2026-02-30\" does not read as YYYY-MM-DD, today or tomorrow\n"},
        {{"add", "Call the plumber", "--due", "someday"}, 2, "does not read as YYYY-MM-DD"},
        {{"add", "Call the plumber", "--due", "2001-01-01"},
         2,
         "The due day must be between today and 2100-01-01\n"},
        {{"add", "Call the plumber", "--priority", "urgent"},
         2,
         "The priority \"urgent\" is not one of very-low, low, medium, high, very-high\n"},
        {{"add", "   "}, 2, "Title is required\n"},
        {{"add", "Call", "the plumber"}, 2, "Give the title as one argument"},
        {{"add", "--list", "Hardware", "--entry", "Nails"}, 1, "No list \"Hardware\"\n"},
        {{"add", "--list", "Groceries", "--entry", "Milk", "--due", "today"},
         2,
         "A list entry has no due day or priority\n"},
        {{"add", "--entry", "Milk"}, 2, "--entry needs --list"},
        {{"done", "HOME-99"}, 1, "No item HOME-99\n"},
        {{"done", "HOME-3"}, 1, "HOME-003 is an idea: ideas and notes are not marked done"},
        {{"done", "HOME-4"}, 1, "HOME-004 is a list: name the entry to tick"},
        {{"done", "HOME-4", "--entry", "Eggs"}, 1, "No unticked entry \"Eggs\" on HOME-004 Groceries\n"},
        {{"done", "boiler"}, 2, "\"boiler\" is not an item code (like HOME-12)\n"},
        {{"done"}, 2, "Usage: orvanti done CODE"},
        {{"open", "HOME-99"}, 1, "No item HOME-99\n"},
        {{"list", "--space", "NOPE"}, 1, "No space NOPE"},
        {{"list", "--due", "13/12/2026"}, 2, "does not read as YYYY-MM-DD"},
    };
    // Each command starts from the same unchanged file, so a row does not depend on those before
    // it, and the trace names the command that failed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const Run r = orvanti(c.args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        // Errors go to standard error alone, so a script that reads the output gets nothing it
        // could take for a result.
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_EQ(databaseHash(), before);
    }

    // The window's forms take a title of any length (trimmed, not empty), and so does the command line:
    // stored whole, not cut.
    const QString longTitle = QString(10000, u'x');
    const Run long10k = orvanti({QStringLiteral("add"), longTitle, QStringLiteral("--json")});
    EXPECT_EQ(long10k.code, 0) << long10k.err.toStdString();
    // Read back through a second process, so this checks the stored title and not an echo of the
    // argument. The code HOME-005 also shows that the refused additions used up no number.
    EXPECT_EQ(withCode(listed(), QStringLiteral("HOME-005")).value(QStringLiteral("title")).toString(),
              longTitle);
    // A title that looks like an option goes after "--".
    const Run dashed =
        orvanti({QStringLiteral("add"), QStringLiteral("--"), QStringLiteral("--verbose flag")});
    EXPECT_EQ(dashed.code, 0) << dashed.err.toStdString();
    // The "--" itself is not part of the title; what follows it is taken as it stands, hyphens
    // included.
    EXPECT_EQ(dashed.out, QStringLiteral("Added HOME-006 to Home: --verbose flag\n"));
}

// Repeats the commands with the application already running. Their output and exit codes have to
// be what they are without it, while its log shows who handled them.
TEST_F(ItemVerbs, WhileTheAppRunsItDoesTheWork)
{
    startApp();
    const Run added = orvanti({QStringLiteral("add"), QStringLiteral("Call the plumber"),
                               QStringLiteral("--priority"), QStringLiteral("very-high")});
    EXPECT_EQ(added.code, 0) << added.err.toStdString();
    // The same text as without the application.
    EXPECT_EQ(added.out, QStringLiteral("Added HOME-005 to Home: Call the plumber\n"));
    // The log joins the arguments with spaces, so the title's bounds cannot be seen in it.
    EXPECT_TRUE(
        appPrinted(QStringLiteral("Another start handed over: add Call the plumber --priority very-high")))
        << m_appOutput.toStdString();

    const QJsonObject plumber = withCode(listed(), QStringLiteral("HOME-005"));
    // The command line spells the value "very-high"; JSON gives the stored form "veryHigh".
    EXPECT_EQ(plumber.value(QStringLiteral("priority")).toString(), "veryHigh");
    // This was the list command that listed() ran just above.
    EXPECT_TRUE(appPrinted(QStringLiteral("Another start handed over: list --json")));

    const Run done = orvanti({QStringLiteral("done"), QStringLiteral("HOME-5")});
    EXPECT_EQ(done.code, 0) << done.err.toStdString();
    EXPECT_EQ(done.out, QStringLiteral("Marked HOME-005 done: Call the plumber\n"));
    const Run missing = orvanti({QStringLiteral("done"), QStringLiteral("HOME-99")});
    // A refusal comes back to the command in full: the exit code and the text on standard error
    // are those of a command that works on the file itself.
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.err, QStringLiteral("No item HOME-99\n"));

    const Run opened = orvanti({QStringLiteral("open"), QStringLiteral("HOME-1")});
    EXPECT_EQ(opened.code, 0) << opened.err.toStdString();
    EXPECT_EQ(opened.out, QStringLiteral("Opening HOME-001 Fix the boiler\n"));
    // The command answers with the code and title, the application logs the id: t1 is HOME-001.
    // Waiting for the line is needed because the command may end before the item is shown.
    EXPECT_TRUE(appPrinted(QStringLiteral("Showing item t1"))) << m_appOutput.toStdString();
    // The app stays the only one on the file.
    EXPECT_EQ(m_app.state(), QProcess::Running);
}

} // namespace
