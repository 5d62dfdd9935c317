/*
 * Runs the application's D-Bus service as a separate process and checks its replies, its log lines
 * and the bytes of its data file. The fixture fills a temporary HOME with a small database, writes
 * an activation file, starts a daemon and connects to it, in that order, because the service finds
 * its data through the environment the daemon hands on. Tests then send messages over Qt's
 * blocking call or through a gdbus child process on the same address. Where an item has to be
 * shown, the test also starts the application itself and waits for its log to report the request.
 */
#include "data/database/app_database.h"
#include "data/database/database_connection.h"
#include "foundation/app_paths.h"
#include "foundation/sqlite.h"
#include "support/async.h"

#include <QCryptographicHash>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

// The session-bus service as the desktop reaches it: a private dbus-daemon started by the test, which
// starts `orvanti --dbus-service` from an activation file on the first call, exactly as the installed
// one does. Calls go through Qt DBus (scripts) and gdbus (as the desktop's shell would call them).
namespace {

// The bus name and the interface name have the same text but different roles: kService picks the
// process that gets the message, kApi the interface within it. The search and runner objects lie
// on paths below kApiPath.
const QString kService = QStringLiteral("org.orvanti.Orvanti");
const QString kApiPath = QStringLiteral("/org/orvanti/Orvanti");
const QString kApi = QStringLiteral("org.orvanti.Orvanti");

// gtest builds a new fixture for each test, so each has its own HOME, database, daemon and
// service, and no test sees another's changes. A fatal failure in SetUp skips the test body but
// still runs TearDown, which therefore has to cope with processes that were not started.
class DesktopBus : public ::testing::Test {
protected:
    void SetUp() override
    {
        // List replies with the D-Bus type aa{sv}, which this C++ type stands for. Registering it
        // again for the next test does no harm.
        qDBusRegisterMetaType<QList<QVariantMap>>();
        ASSERT_TRUE(m_home.isValid());
        QDir home(m_home.path());
        home.mkpath(QStringLiteral("run"));
        // This folder becomes XDG_RUNTIME_DIR, which is expected to be open to its owner alone.
        QFile::setPermissions(m_home.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        {
            // The first path is the folder that holds orvanti.sqlite, the file databaseHash()
            // reads later.
            FixedAppPaths paths(m_home.filePath(QStringLiteral("Documents")), m_home.path());
            AppDatabase db(openAppDatabaseConnection(paths));
            waitFor(db.run([](sql::Connection& c) {
                // item_sequence has to agree with the codes used here: it is 2 because HOME-001
                // and HOME-002 are taken, so the next item gets HOME-003. Items belong to a space
                // through their source ('sh' to 'home'). The entry 'Boiler descaler' lets a search
                // for "boil" find the list as well as the task.
                c.exec(QStringLiteral(
                    "INSERT INTO spaces (id, name, code, item_sequence, created_at, updated_at) VALUES "
                    "('home', 'Home', 'HOME', 2, 0, 0);"
                    "INSERT INTO sources (id, space_id, name) VALUES ('sh', 'home', 'Local');"
                    "INSERT INTO space_items (id, source_id, item_type, code_id, title, status, details, "
                    "created_at, updated_at) VALUES "
                    "('t1', 'sh', 'task', 'HOME-001', 'Fix the boiler', 'newItem', "
                    "'{\"taskStatus\":\"todo\"}', 0, 0), "
                    "('l1', 'sh', 'itemList', 'HOME-002', 'Groceries', 'newItem', NULL, 0, 0);"
                    "INSERT INTO list_entries (id, list_item_id, title, created_at, updated_at) VALUES "
                    "('e1', 'l1', 'Boiler descaler', 0, 0);"));
            }));
            // Closed before the daemon exists, so the service process opens a finished file that
            // this process no longer uses.
            db.close();
        }
        // The session configuration looks for activation files under $XDG_DATA_HOME/dbus-1/services,
        // and in nothing else here (XDG_DATA_DIRS points at an empty folder).
        home.mkpath(QStringLiteral(".local/share/dbus-1/services"));
        // The Name has to equal kService, or a call to that name would start nothing. %1 becomes
        // the path of the application binary, a string literal set by the build.
        writeFile(QStringLiteral(".local/share/dbus-1/services/org.orvanti.Orvanti.service"),
                  QStringLiteral("[D-BUS Service]\nName=org.orvanti.Orvanti\nExec=%1 --dbus-service\n")
                      .arg(QStringLiteral(ORVANTI_APP_BINARY)));
        // What the daemon passes on to the service it starts: this HOME, so this data file.
        m_daemon.setProcessEnvironment(environment());
        // With --nofork the QProcess is the daemon itself, so killing it in TearDown ends the bus.
        // --print-address writes the address the daemon chose to its standard output, where the
        // next lines read it.
        m_daemon.start(
            QStringLiteral("dbus-daemon"),
            {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        ASSERT_TRUE(m_daemon.waitForStarted());
        // Output may arrive in pieces, so this waits for a whole line. The wait gives up after ten
        // seconds without output or when the daemon exits; readLine() then has no address to
        // return and the assertion below reports it.
        while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(10000)) {
        }
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        ASSERT_FALSE(m_address.isEmpty());
        // The connection can be made only once the address is known, hence the pointer. Its name
        // has to be the one TearDown disconnects, since Qt keeps connections in a table by name.
        m_bus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(m_address, QStringLiteral("orvanti-test")));
        ASSERT_TRUE(m_bus->isConnected()) << m_bus->lastError().message().toStdString();
    }

    void TearDown() override
    {
        // Our reference goes first: Qt closes a named connection only after the last
        // QDBusConnection object that refers to it is gone.
        m_bus.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("orvanti-test"));
        // The application goes before the daemon. m_app runs only in tests that call startApp(),
        // so the state is checked first. Waiting after the kill means the process has ended before
        // its QProcess and the temporary folder are destroyed.
        for (QProcess* p : {&m_app, &m_daemon}) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished();
            }
        }
    }

    // The name is relative to the temporary HOME, and its folder must exist already because QFile
    // creates none. A failed ASSERT returns from this helper alone, not from its caller.
    void writeFile(const QString& name, const QString& text)
    {
        QFile f(m_home.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }

    // The environment for the daemon, gdbus and the application. It starts from the caller's, so
    // PATH still finds the tools, then points the home and XDG folders into m_home so that the
    // children agree on where data and runtime files lie.
    [[nodiscard]] QProcessEnvironment environment() const
    {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral(".local/share")));
        env.insert(QStringLiteral("XDG_DATA_DIRS"), m_home.filePath(QStringLiteral("no-data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("ORVANTI_SERVICE_IDLE_SECONDS"), QStringLiteral("60"));
        // Together with the offscreen platform above, this keeps the children off the user's
        // screen. Without the bus address they cannot pick up the user's own session bus either;
        // gdbus gets the private address as an argument instead.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        // A caller's own ASAN_OPTIONS are kept. Otherwise leak detection is turned off, so that
        // leaks reported at exit do not change a child's exit code or output in a sanitizer build.
        if (!env.contains(QStringLiteral("ASAN_OPTIONS")))
            env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        return env;
    }

    // Blocks for up to 60 seconds, since the first call in a test also includes starting the
    // service. A failure comes back as a message of type ErrorMessage, so callers have to look at
    // type() before they rely on the arguments.
    QDBusMessage call(const QString& path, const QString& interface, const QString& method,
                      const QVariantList& arguments)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(kService, path, interface, method);
        message.setArguments(arguments);
        return m_bus->call(message, QDBus::Block, 60000);
    }

    QDBusMessage api(const QString& method, const QVariantList& arguments)
    {
        return call(kApiPath, kApi, method, arguments);
    }

    // Qt leaves a nested type such as aa{sv} undecoded in a QDBusArgument, so the cast at the end
    // does the unpacking. A reply without arguments gives an empty list, because first() must not
    // be called on an empty one.
    QList<QVariantMap> listed(const QVariantMap& options)
    {
        const QDBusMessage reply = api(QStringLiteral("List"), {options});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        if (reply.arguments().isEmpty())
            return {};
        return qdbus_cast<QList<QVariantMap>>(reply.arguments().first().value<QDBusArgument>());
    }

    // gdbus on the private bus: what it printed, and its exit code.
    std::pair<QString, int> gdbus(const QString& path, const QString& method, const QStringList& arguments)
    {
        QProcess run;
        run.setProcessEnvironment(environment());
        run.start(QStringLiteral("gdbus"),
                  QStringList{QStringLiteral("call"), QStringLiteral("--address"), m_address,
                              QStringLiteral("--dest"), kService, QStringLiteral("--object-path"), path,
                              QStringLiteral("--method"), method} +
                      arguments);
        EXPECT_TRUE(run.waitForFinished(60000));
        // Both channels are joined, output first, because gdbus prints a reply on one and a D-Bus
        // error on the other; tests can search this one text for either.
        return {QString::fromUtf8(run.readAllStandardOutput() + run.readAllStandardError()).trimmed(),
                run.exitCode()};
    }

    // Hashes the bytes of the whole file, so a changed row shows up without the test having to
    // know which table to look in. A file that cannot be opened gives an empty array.
    [[nodiscard]] QByteArray databaseHash() const
    {
        QFile f(m_home.filePath(QStringLiteral("Documents/orvanti.sqlite")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

    // Returns only after the log says the application is listening; a request sent earlier could
    // find nobody to take it. The logging rule turns on the category these tests look for, and the
    // merged channels bring Qt's log, which goes to standard error, into m_appOutput.
    void startApp()
    {
        QProcessEnvironment env = environment();
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("orvanti.app.debug=true"));
        m_app.setProcessEnvironment(env);
        m_app.setProcessChannelMode(QProcess::MergedChannels);
        m_app.start(QStringLiteral(ORVANTI_APP_BINARY), {});
        ASSERT_TRUE(m_app.waitForStarted());
        ASSERT_TRUE(appPrinted(QStringLiteral("Listening for later starts on"))) << m_appOutput.toStdString();
    }

    // Collects output until the text appears, the application exits or 600 rounds of at most 100
    // ms have passed, so it waits about a minute at the longest. The output is kept between calls:
    // text printed before the call counts as found, and the search also works when a line arrives
    // in two pieces.
    bool appPrinted(const QString& text)
    {
        for (int i = 0; i < 600 && !m_appOutput.contains(text) && m_app.state() != QProcess::NotRunning;
             ++i) {
            m_app.waitForReadyRead(100);
            m_appOutput += QString::fromUtf8(m_app.readAll());
        }
        return m_appOutput.contains(text);
    }

    // Members are destroyed in reverse order, so the folder, declared first, is removed after the
    // processes that use it.
    QTemporaryDir m_home;
    QProcess m_daemon;
    QProcess m_app;
    QString m_appOutput;
    QString m_address;
    std::unique_ptr<QDBusConnection> m_bus;
};

// The methods of `interface` in an introspection document: name → its arguments as
// "direction name type", in order.
QMap<QString, QStringList> methodsOf(const QString& xml, const QString& interface)
{
    QMap<QString, QStringList> methods;
    QXmlStreamReader reader(xml);
    // The parser's state: the interface opened last, and the method whose element is open.
    // Clearing the method at its end tag keeps the arguments of a following signal from being
    // added to it.
    QString current;
    QString method;
    while (!reader.atEnd()) {
        reader.readNext();
        // The assignment inside methods[...] creates the entry as soon as the method opens, so a
        // method without arguments is listed too, with an empty list.
        if (reader.isStartElement() && reader.name() == QLatin1String("interface"))
            current = reader.attributes().value(QStringLiteral("name")).toString();
        else if (reader.isStartElement() && reader.name() == QLatin1String("method") && current == interface)
            methods[method = reader.attributes().value(QStringLiteral("name")).toString()];
        else if (reader.isStartElement() && reader.name() == QLatin1String("arg") && current == interface &&
                 !method.isEmpty()) {
            const auto a = reader.attributes();
            // For example, direction "in", name "options" and type "a{sv}" give "in options
            // a{sv}". A missing name leaves two spaces in a row, so the type is still the third
            // field when the text is split at spaces.
            methods[method] << QStringLiteral("%1 %2 %3")
                                   .arg(a.value(QStringLiteral("direction")).toString(),
                                        a.value(QStringLiteral("name")).toString(),
                                        a.value(QStringLiteral("type")).toString());
        } else if (reader.isEndElement() && reader.name() == QLatin1String("method"))
            method.clear();
    }
    // A syntax error also makes atEnd() true and ends the loop, so it has to be asked for
    // separately from a normal end.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return methods;
}

} // namespace

// One run in which later steps build on earlier ones: the task added first is listed, then marked
// done, and the entry added to the list is then ticked.
TEST_F(DesktopBus, TheInterfaceDoesWhatTheCommandLineDoes)
{
    const QDBusMessage added =
        api(QStringLiteral("Add"), {QStringLiteral("Call the plumber"),
                                    QVariantMap{{QStringLiteral("space"), QStringLiteral("home")},
                                                {QStringLiteral("due"), QStringLiteral("2099-12-20")},
                                                {QStringLiteral("priority"), QStringLiteral("high")}}});
    ASSERT_EQ(added.type(), QDBusMessage::ReplyMessage) << added.errorMessage().toStdString();
    EXPECT_EQ(added.arguments().value(0).toString(), QStringLiteral("HOME-003"));
    // Adding to a list returns the list's code, not a new one. An entry takes no number from the
    // space, which is why the task added at the end of this test gets HOME-004.
    const QDBusMessage entry =
        api(QStringLiteral("Add"),
            {QStringLiteral("Milk"), QVariantMap{{QStringLiteral("list"), QStringLiteral("Groceries")}}});
    EXPECT_EQ(entry.arguments().value(0).toString(), QStringLiteral("HOME-002"))
        << entry.errorMessage().toStdString();

    const QList<QVariantMap> items = listed({{QStringLiteral("space"), QStringLiteral("HOME")}});
    // Three items, since Milk is an entry within Groceries and not an item. Tasks come before
    // lists, so the new task is at index 1 and HOME-002 at index 2. The space was given as "home"
    // when adding and as "HOME" here, and both are accepted.
    ASSERT_EQ(items.size(), 3);
    const QVariantMap plumber = items.at(1);
    EXPECT_EQ(plumber.value(QStringLiteral("code")).toString(), "HOME-003");
    EXPECT_EQ(plumber.value(QStringLiteral("title")).toString(), "Call the plumber");
    EXPECT_EQ(plumber.value(QStringLiteral("status")).toString(), "todo");
    EXPECT_EQ(plumber.value(QStringLiteral("due")).toString(), "2099-12-20");
    EXPECT_EQ(plumber.value(QStringLiteral("priority")).toString(), "high");
    EXPECT_EQ(plumber.value(QStringLiteral("spaceCode")).toString(), "HOME");
    EXPECT_FALSE(plumber.contains(QStringLiteral("parent"))) << "a field without a value is left out";
    EXPECT_EQ(items.at(2).value(QStringLiteral("kind")).toString(), "itemList");

    // Codes are matched without regard to case or leading zeros: "home-3" finds HOME-003. The
    // entry text "milk" below likewise finds "Milk".
    const QDBusMessage done = api(QStringLiteral("Done"), {QStringLiteral("home-3"), QVariantMap{}});
    EXPECT_EQ(done.arguments().value(0).toString(), QStringLiteral("Marked HOME-003 done: Call the plumber"))
        << done.errorMessage().toStdString();
    const QDBusMessage ticked =
        api(QStringLiteral("Done"),
            {QStringLiteral("HOME-2"), QVariantMap{{QStringLiteral("entry"), QStringLiteral("milk")}}});
    EXPECT_EQ(ticked.arguments().value(0).toString(), QStringLiteral("Ticked \"Milk\" on HOME-002 Groceries"))
        << ticked.errorMessage().toStdString();
    // A finished task is asked for with "all" here, and it keeps its place at index 1.
    EXPECT_EQ(listed({{QStringLiteral("all"), true}}).at(1).value(QStringLiteral("status")).toString(),
              "done");

    // gdbus, as a script would call it.
    const auto [printed, exitCode] =
        gdbus(kApiPath, QStringLiteral("org.orvanti.Orvanti.Add"),
              {QStringLiteral("Water the plants"), QStringLiteral("{'priority': <'low'>}")});
    EXPECT_EQ(exitCode, 0);
    // gdbus prints the reply as a tuple; one with a single value ends in a comma.
    EXPECT_EQ(printed, QStringLiteral("('HOME-004',)"));
}

// Sends calls that have to fail, with the hash taken before the first one. The successful Add has
// to come after the loop, since it changes the file that the hash is compared with.
TEST_F(DesktopBus, WrongCallsGetADBusErrorAndChangeNothing)
{
    const QByteArray before = databaseHash();
    const QString invalid = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");
    // The message is compared as a prefix, so an empty one accepts whatever text Qt supplies for a
    // call that matches no method signature.
    struct Case {
        QString method;
        QVariantList arguments;
        QString error;
        QString message;
    };
    // Input that cannot be read gives InvalidArgs, while a well-formed request for something
    // absent gives one of the service's own errors: "--help" is no item code at all, but HOME-99
    // is one that no item has.
    const Case cases[] = {
        {"Add",
         {"X", QVariantMap{{"space", QVariant::fromValue(QDBusVariant(42))}}},
         invalid,
         "The option \"space\" must be a string"},
        {"Add",
         {"X", QVariantMap{{"colour", "red"}}},
         invalid,
         "Unknown option \"colour\" (known: space, due, priority, list)"},
        {"Add",
         {"X", QVariantMap{{"due", "someday"}}},
         invalid,
         "The due day \"someday\" does not read as YYYY-MM-DD, today or tomorrow"},
        {"Add", {"  ", QVariantMap{}}, invalid, "Title is required"},
        {"Add",
         {"X", QVariantMap{{"space", "NOPE"}}},
         "org.orvanti.Orvanti.Error.Failed",
         "No space NOPE (the spaces are HOME)"},
        {"Done", {"HOME-99", QVariantMap{}}, "org.orvanti.Orvanti.Error.NoItem", "No item HOME-99"},
        {"Done",
         {"HOME-1", QVariantMap{{"withSubtasks", "yes"}}},
         invalid,
         "The option \"withSubtasks\" must be a boolean"},
        {"Done", {"--help", QVariantMap{}}, invalid, "\"--help\" is not an item code (like HOME-12)"},
        {"Open", {"HOME-99"}, "org.orvanti.Orvanti.Error.NoItem", "No item HOME-99"},
        {"List", {QVariantMap{{"all", "yes"}}}, invalid, "The option \"all\" must be a boolean"},
        // Arguments of the wrong types never reach the service's code.
        {"Add", {42, 43}, "org.freedesktop.DBus.Error.UnknownMethod", ""},
        {"Done", {}, "org.freedesktop.DBus.Error.UnknownMethod", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method.toStdString() + " " + c.message.toStdString());
        const QDBusMessage reply = api(c.method, c.arguments);
        ASSERT_EQ(reply.type(), QDBusMessage::ErrorMessage);
        EXPECT_EQ(reply.errorName(), c.error);
        EXPECT_TRUE(reply.errorMessage().startsWith(c.message)) << reply.errorMessage().toStdString();
        // Compared after each call, so the trace names the call that wrote to the file.
        EXPECT_EQ(databaseHash(), before);
    }
    // The service is still there, and a title that looks like an option is a title.
    const QDBusMessage added =
        api(QStringLiteral("Add"), {QStringLiteral("--space=NOPE --help"), QVariantMap{}});
    // Still HOME-003: the refused calls used up no number.
    EXPECT_EQ(added.arguments().value(0).toString(), QStringLiteral("HOME-003"))
        << added.errorMessage().toStdString();
    EXPECT_EQ(listed({}).at(1).value(QStringLiteral("title")).toString(),
              QStringLiteral("--space=NOPE --help"));
}

// Compares the interface file with what the running service reports about itself, so that a change
// to one without the other fails.
TEST_F(DesktopBus, TheIntrospectionFileDescribesTheService)
{
    QFile file(QStringLiteral(ORVANTI_DBUS_INTERFACE_XML));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QMap<QString, QStringList> described = methodsOf(QString::fromUtf8(file.readAll()), kApi);
    // QMap sorts its keys, so the order of the methods in the file does not matter.
    ASSERT_EQ(described.keys(), (QStringList{"Add", "Done", "List", "Open"}));
    const QDBusMessage reply = call(kApiPath, QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                    QStringLiteral("Introspect"), {});
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    const QMap<QString, QStringList> served = methodsOf(reply.arguments().value(0).toString(), kApi);
    // The types of the inputs and of the outputs, each in order, are the contract (the signature); Qt
    // names the outputs itself and lists them first.
    const auto signature = [](const QStringList& args) {
        // Splits the arguments by direction and keeps their types, so neither names nor the place
        // of outputs among inputs counts. For List, "in options a{sv}" and "out items aa{sv}" give
        // "(a{sv}) -> (aa{sv})" in whichever order they come.
        QStringList in;
        QStringList out;
        for (const QString& arg : args)
            (arg.startsWith(QLatin1String("out ")) ? out : in) << arg.section(u' ', 2);
        return QStringLiteral("(%1) -> (%2)").arg(in.join(u','), out.join(u','));
    };
    for (auto it = described.begin(); it != described.end(); ++it)
        EXPECT_EQ(signature(served.value(it.key())), signature(it.value())) << it.key().toStdString();
    // A fixed value, so that the comparison above cannot pass merely because both sides were read
    // as empty.
    EXPECT_EQ(signature(described.value(QStringLiteral("List"))), QStringLiteral("(a{sv}) -> (aa{sv})"));
    // The loop visits described methods only; this also catches a method that is served but not
    // described.
    EXPECT_EQ(served.keys(), described.keys());
}

// Plays the desktop shell's part in a search: first results, narrower results, details, then
// opening one of them.
TEST_F(DesktopBus, TheShellsSearchProviderFindsAndOpens)
{
    const QString path = QStringLiteral("/org/orvanti/Orvanti/SearchProvider");
    const QString iface = QStringLiteral("org.gnome.Shell.SearchProvider2.");
    auto [initial, code] =
        gdbus(path, iface + QStringLiteral("GetInitialResultSet"), {QStringLiteral("['boil']")});
    EXPECT_EQ(code, 0);
    // "boil" finds HOME-001 by its title and HOME-002 through its entry "Boiler descaler".
    EXPECT_EQ(initial, QStringLiteral("(['HOME-001', 'HOME-002'],)"));
    auto [narrower, subCode] =
        gdbus(path, iface + QStringLiteral("GetSubsearchResultSet"),
              {QStringLiteral("['HOME-001', 'HOME-002']"), QStringLiteral("['boiler', 'desc']")});
    // Both words have to match. HOME-001 has "boiler" but not "desc", so only the list is left.
    EXPECT_EQ(narrower, QStringLiteral("(['HOME-002'],)"));
    auto [metas, metaCode] =
        gdbus(path, iface + QStringLiteral("GetResultMetas"), {QStringLiteral("['HOME-002', 'HOME-001']")});
    EXPECT_EQ(metaCode, 0);
    // Keys in the order the bus sends a{sv}.
    EXPECT_EQ(metas,
              QStringLiteral("([{'description': <'HOME-002 · Home · Boiler descaler'>, "
                             "'gicon': <'org.orvanti.Orvanti'>, 'id': <'HOME-002'>, 'name': <'Groceries'>}, "
                             "{'description': <'HOME-001 · Home'>, 'gicon': <'org.orvanti.Orvanti'>, "
                             "'id': <'HOME-001'>, 'name': <'Fix the boiler'>}],)"));
    auto [nothing, nothingCode] =
        gdbus(path, iface + QStringLiteral("GetInitialResultSet"), {QStringLiteral("['zebra']")});
    // gdbus writes the type before an empty array, because the brackets alone would not show it.
    EXPECT_EQ(nothing, QStringLiteral("(@as [],)"));

    // Started only now, because the searches above need no application. ActivateResult does: the
    // service hands the request on, and the application logs it with the item's id, t1, not its
    // code.
    startApp();
    auto [activated, activateCode] =
        gdbus(path, iface + QStringLiteral("ActivateResult"),
              {QStringLiteral("HOME-001"), QStringLiteral("['boil']"), QStringLiteral("0")});
    EXPECT_EQ(activateCode, 0) << activated.toStdString();
    EXPECT_TRUE(appPrinted(QStringLiteral("Showing item t1 asked for by another start")))
        << m_appOutput.toStdString();
    auto [missing, missingCode] =
        gdbus(path, iface + QStringLiteral("ActivateResult"),
              {QStringLiteral("HOME-099"), QStringLiteral("[]"), QStringLiteral("0")});
    EXPECT_NE(missingCode, 0);
    // The error name is in what gdbus wrote to standard error, which the helper appends to the
    // output.
    EXPECT_TRUE(missing.contains(QStringLiteral("org.orvanti.Orvanti.Error.NoItem")))
        << missing.toStdString();
}

// The same items through the runner interface: Match finds them and Run opens one by the id that
// Match returned.
TEST_F(DesktopBus, TheRunnerMatchesAndRuns)
{
    const QString path = QStringLiteral("/org/orvanti/Orvanti/Runner");
    auto [actions, actionsCode] = gdbus(path, QStringLiteral("org.kde.krunner1.Actions"), {});
    EXPECT_EQ(actions, QStringLiteral("(@a(sss) [],)"));
    // A code may be typed with a space in place of the hyphen: "home 1" finds HOME-001.
    auto [matched, code] = gdbus(path, QStringLiteral("org.kde.krunner1.Match"), {QStringLiteral("home 1")});
    EXPECT_EQ(code, 0);
    // A typed code is an exact match, first.
    EXPECT_TRUE(matched.startsWith(
        QStringLiteral("([('HOME-001', 'Fix the boiler', 'org.orvanti.Orvanti', 100, 1.0, ")))
        << matched.toStdString();
    auto [words, wordsCode] =
        gdbus(path, QStringLiteral("org.kde.krunner1.Match"), {QStringLiteral("descaler")});
    // A word found in an entry gives 30 where the typed code gave 100. The text goes on to the
    // closing bracket, so a second match would fail the test.
    EXPECT_TRUE(words.startsWith(QStringLiteral("([('HOME-002', 'Groceries', 'org.orvanti.Orvanti', 30, 1.0, "
                                                "{'subtext': <'HOME-002 · Home · Boiler descaler'>})],)")))
        << words.toStdString();
    auto [tooShort, shortCode] = gdbus(path, QStringLiteral("org.kde.krunner1.Match"), {QStringLiteral("b")});
    // A single letter gives no matches, though "b" occurs in "Fix the boiler".
    EXPECT_EQ(tooShort, QStringLiteral("(@a(sssida{sv}) [],)"));

    startApp();
    auto [ran, runCode] =
        gdbus(path, QStringLiteral("org.kde.krunner1.Run"), {QStringLiteral("HOME-002"), QString()});
    EXPECT_EQ(runCode, 0) << ran.toStdString();
    // A list is opened in the same way as a task; l1 is the id of HOME-002.
    EXPECT_TRUE(appPrinted(QStringLiteral("Showing item l1 asked for by another start")))
        << m_appOutput.toStdString();
}
