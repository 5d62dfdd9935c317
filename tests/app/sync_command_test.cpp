/*
 * Runs `orvanti sync` as separate processes against CalDAV servers and checks exit codes, messages
 * and the data that arrives. `Home` gives each simulated user a folder with its own settings and
 * data, which `seed` fills by import and `exported` reads back. One test uses a real Radicale
 * between two homes, one a scripted server in this process that sends broken objects, and one a
 * server with an untrusted certificate. In each, setup comes before linking and linking before
 * syncing, because a later command relies on what the earlier one stored.
 */
#include "domain/sync/scripted_dav_server.h"
#include "domain/sync/sync_servers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <QRegularExpression>

// `orvanti sync` as a script runs it: two private HOMEs (two data files) set up against one Radicale
// started here, the password from a command, one sync each way, and a clear failure without a server.
namespace {

// Everything that must last between two `orvanti` calls lives in files under `dir`, as each call
// is a new process. Two objects of this type share nothing but the server they talk to.
struct Home {
    QTemporaryDir dir;

    struct Result {
        // Stays apart from every normal exit code; `orvanti` also returns it for a run that
        // crashed, whose `exitCode` would mean nothing.
        int code = -1;
        QString out;
        QString err;
    };

    // `input` becomes the program's standard input, which is then closed. A program that asks for
    // more gets an end of file and does not wait for a user.
    Result orvanti(const QStringList& args, const QByteArray& input = {})
    {
        QProcess run;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral(".config")));
        // Done on every call, which is harmless: `mkpath` also succeeds when the folder is already
        // there.
        QDir(dir.path()).mkpath(QStringLiteral("run"));
        QFile::setPermissions(dir.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("run")));
        // Without a display and a session bus the program runs as it would from a scheduler, and
        // it cannot reach the desktop's secret store.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        if (!env.contains(QStringLiteral("ASAN_OPTIONS")))
            env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        run.setProcessEnvironment(env);
        run.setWorkingDirectory(dir.path());
        run.start(QStringLiteral(ORVANTI_APP_BINARY), args);
        run.write(input);
        run.closeWriteChannel();
        // Events keep flowing meanwhile: a server of the test may be answering the program.
        QDeadlineTimer deadline(60000);
        // `waitForFinished` would block this thread. A scripted server living in it could then not
        // reply, and the program would wait for it until the time ran out.
        while (run.state() != QProcess::NotRunning && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        EXPECT_EQ(run.state(), QProcess::NotRunning);
        return {run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1,
                QString::fromUtf8(run.readAllStandardOutput()),
                QString::fromUtf8(run.readAllStandardError())};
    }

    // A space "Home" (code HOME) with the given tasks, made by importing a calendar.
    void seed(const QByteArray& todos)
    {
        const QString path = dir.filePath(QStringLiteral("seed.ics"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\nX-WR-CALNAME:Home\r\n"
                   "X-ORVANTI-SPACE-CODE:HOME\r\n" +
                   todos + "END:VCALENDAR\r\n");
        // Closing flushes the text to disk before another process reads the file.
        file.close();
        const Result r = orvanti({QStringLiteral("import"), path, QStringLiteral("--yes")});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
    }

    // Reads the data back through the program itself. It uses EXPECT because ASSERT needs a
    // function that returns nothing.
    QString exported()
    {
        const QString path = dir.filePath(QStringLiteral("out.ics"));
        const Result r = orvanti({QStringLiteral("export"), QStringLiteral("--space"), QStringLiteral("HOME"),
                                  QStringLiteral("--output"), path});
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    }

    // The raw bytes allow two checks that the program's own commands could not give: that a text
    // is nowhere in the file, and that nothing in it changed.
    QByteArray dataFile()
    {
        QFile file(dir.filePath(QStringLiteral("Documents/orvanti.sqlite")));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
};

TEST(SyncCommand, TwoHomesSyncThroughOneServerWithThePasswordFromACommand)
{
    if (CalDavServer::program(CalDavServer::Kind::radicale).isEmpty())
        GTEST_SKIP() << "Radicale is not installed";
    CalDavServer server(CalDavServer::Kind::radicale);
    // The quotes keep a path with spaces in one piece when the command is run.
    const QString passwordCommand = QStringLiteral("cat '%1'").arg(server.passwordFile());
    Home a;
    Home b;
    // The first home holds a task and its subtask, the second one unrelated task, so after syncing
    // both ways each should hold three.
    a.seed("BEGIN:VTODO\r\nUID:fix-bike\r\nSUMMARY:Fix the bike\r\nEND:VTODO\r\n"
           "BEGIN:VTODO\r\nUID:buy-tube\r\nSUMMARY:Buy a tube\r\nRELATED-TO:fix-bike\r\nEND:VTODO\r\n");
    b.seed("BEGIN:VTODO\r\nUID:stamps\r\nSUMMARY:Buy stamps\r\nEND:VTODO\r\n");

    for (Home* home : {&a, &b}) {
        const Home::Result setup =
            home->orvanti({QStringLiteral("sync"), QStringLiteral("--setup"), server.url(),
                           QStringLiteral("--user"), QString::fromLatin1(CalDavServer::kUser),
                           QStringLiteral("--password-command"), passwordCommand});
        ASSERT_EQ(setup.code, 0) << setup.err.toStdString();
        EXPECT_TRUE(setup.out.contains(QStringLiteral("Connected as alice"))) << setup.out.toStdString();
    }
    const Home::Result linked =
        a.orvanti({QStringLiteral("sync"), QStringLiteral("--link"), QStringLiteral("HOME")});
    ASSERT_EQ(linked.code, 0) << linked.err.toStdString();
    // Linking without `--calendar` prints the address of the calendar chosen for the space. The
    // second home needs that very address: both spaces have the code HOME, but they are separate
    // spaces in separate files.
    const QRegularExpressionMatch url =
        QRegularExpression(QStringLiteral("HOME is linked to (\\S+)")).match(linked.out);
    ASSERT_TRUE(url.hasMatch()) << linked.out.toStdString();
    const Home::Result alsoLinked =
        b.orvanti({QStringLiteral("sync"), QStringLiteral("--link"), QStringLiteral("HOME"),
                   QStringLiteral("--calendar"), url.captured(1)});
    ASSERT_EQ(alsoLinked.code, 0) << alsoLinked.err.toStdString();

    // The counts follow from the seeds: the first home sends its 2 tasks, then the second receives
    // those 2 and sends its own 1.
    const Home::Result first = a.orvanti({QStringLiteral("sync")});
    EXPECT_EQ(first.code, 0) << first.err.toStdString();
    EXPECT_TRUE(first.out.contains(QStringLiteral("2 sent"))) << first.out.toStdString();
    const Home::Result second = b.orvanti({QStringLiteral("sync")});
    EXPECT_EQ(second.code, 0) << second.err.toStdString();
    EXPECT_TRUE(second.out.contains(QStringLiteral("2 received, 1 sent"))) << second.out.toStdString();
    // "Buy stamps" reached the server only in the second home's run, so the first must sync once
    // more to get it before the exports are compared.
    EXPECT_EQ(a.orvanti({QStringLiteral("sync")}).code, 0);

    for (Home* home : {&a, &b}) {
        const QString calendar = home->exported();
        for (const char* title : {"SUMMARY:Fix the bike", "SUMMARY:Buy a tube", "SUMMARY:Buy stamps"})
            EXPECT_TRUE(calendar.contains(QLatin1String(title))) << title;
        // The subtask still hangs under its task.
        EXPECT_EQ(calendar.count(QStringLiteral("RELATED-TO")), 1) << calendar.toStdString();
        // The password went nowhere but to the server.
        EXPECT_FALSE(home->dataFile().contains(CalDavServer::kPassword));
    }

    // Without a secret store (no session bus here) a typed password has nowhere to go: it says so.
    Home c;
    // The password comes on standard input with a line end, as if typed, and no
    // `--password-command` is given. The error must name that option, as it is the way out on such
    // a machine.
    const Home::Result noStore =
        c.orvanti({QStringLiteral("sync"), QStringLiteral("--setup"), server.url(), QStringLiteral("--user"),
                   QString::fromLatin1(CalDavServer::kUser)},
                  QByteArray(CalDavServer::kPassword) + '\n');
    EXPECT_EQ(noStore.code, 1);
    EXPECT_TRUE(noStore.err.contains(QStringLiteral("secret store"))) << noStore.err.toStdString();
    EXPECT_TRUE(noStore.err.contains(QStringLiteral("--password-command"))) << noStore.err.toStdString();

    // The server stops only after the first home is set up and linked, so the missing connection
    // is the one thing that can fail.
    server.stop();
    const Home::Result offline = a.orvanti({QStringLiteral("sync")});
    EXPECT_EQ(offline.code, 1);
    EXPECT_TRUE(offline.err.startsWith(QStringLiteral("Sync failed: "))) << offline.err.toStdString();
    EXPECT_TRUE(offline.err.contains(QStringLiteral("127.0.0.1"))) << offline.err.toStdString();
}

// Broken objects from the server (one without UID, one with a huge description) are left out, each
// named with its reason, and `orvanti sync` says so with a failure code while the rest arrives.
TEST(SyncCommand, ObjectsLeftOutAreNamedAndTheSyncExitsWithOne)
{
    using Request = ScriptedDavServer::Request;
    using Reply = ScriptedDavServer::Reply;
    // `props` holds complete property lines, each with its own CRLF, since the END line follows
    // directly.
    const auto vtodo = [](const QByteArray& props) {
        return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\nBEGIN:VTODO\r\n" + props +
               "END:VTODO\r\nEND:VCALENDAR\r\n";
    };
    // One good object stands among two that must be refused. The description has 1,500,000 bytes
    // and the limit in the message is 1024 KB, that is 1,048,576 bytes, so the object is too large
    // even without its other lines.
    const QList<std::pair<QByteArray, QByteArray>> objects{
        {"/cal/good.ics", vtodo("UID:good-1\r\nSUMMARY:Fix the fence\r\n")},
        {"/cal/nouid.ics", vtodo("SUMMARY:No UID here\r\n")},
        {"/cal/huge.ics",
         vtodo("UID:huge-1\r\nSUMMARY:Huge\r\nDESCRIPTION:" + QByteArray(1500000, 'x') + "\r\n")},
    };
    const auto response = [](const QByteArray& href, const QByteArray& props) {
        return "<d:response><d:href>" + href + "</d:href><d:propstat><d:prop>" + props +
               "</d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>";
    };
    // WebDAV answers with status 207 and one `response` per resource. The sync token is the same
    // in each reply, as the test needs no second round of changes.
    const auto multistatus = [](const QByteArray& responses) {
        return Reply{207,
                     {{"Content-Type", "application/xml"}},
                     "<?xml version=\"1.0\"?><d:multistatus xmlns:d=\"DAV:\" "
                     "xmlns:c=\"urn:ietf:params:xml:ns:caldav\">" +
                         responses + "<d:sync-token>tok-1</d:sync-token></d:multistatus>"};
    };
    // The handler captures `objects` and the helpers by reference. They are declared before the
    // server and so outlive it.
    ScriptedDavServer server([&](const Request& r) {
        // One reply serves every discovery step: `/cal/` is at once the user's principal, the
        // calendar home and the calendar itself, so whichever property the client asks for leads
        // back there.
        if (r.method == "PROPFIND")
            return multistatus(response(
                "/cal/", "<d:current-user-principal><d:href>/cal/</d:href></d:current-user-principal>"
                         "<c:calendar-home-set><d:href>/cal/</d:href></c:calendar-home-set>"
                         "<d:resourcetype><d:collection/><c:calendar/></d:resourcetype>"));
        if (r.method == "REPORT") {
            QByteArray found;
            for (const auto& [href, ics] : objects) {
                // Built from the path alone, so both kinds of report give an object the same ETag
                // and it does not seem to change between them.
                const QByteArray etag = "<d:getetag>\"e-" + href + "\"</d:getetag>";
                // A sync-collection report lists every object by path and ETag without its
                // content. Any other report gets content just for the paths named in its body. The
                // calendar text is escaped because it travels inside XML.
                if (r.body.contains("sync-collection"))
                    found += response(href, etag);
                else if (r.body.contains(href))
                    found += response(href, etag + "<c:calendar-data>" +
                                                QString::fromUtf8(ics).toHtmlEscaped().toUtf8() +
                                                "</c:calendar-data>");
            }
            return multistatus(found);
        }
        // The upload is acknowledged but not stored; the 201 is enough for the client to count the
        // task as sent.
        if (r.method == "PUT")
            return Reply{201, {{"ETag", "\"new\""}}, {}};
        return Reply{404, {}, {}};
    });
    Home a;
    a.seed("BEGIN:VTODO\r\nUID:fix-bike\r\nSUMMARY:Fix the bike\r\nEND:VTODO\r\n");
    // The handler never looks at credentials, so any output of the password command will do.
    const Home::Result setup =
        a.orvanti({QStringLiteral("sync"), QStringLiteral("--setup"), server.url(), QStringLiteral("--user"),
                   QStringLiteral("alice"), QStringLiteral("--password-command"), QStringLiteral("echo pw")});
    ASSERT_EQ(setup.code, 0) << setup.err.toStdString();
    const Home::Result linked =
        a.orvanti({QStringLiteral("sync"), QStringLiteral("--link"), QStringLiteral("HOME"),
                   QStringLiteral("--calendar"), server.url(QStringLiteral("/cal/"))});
    ASSERT_EQ(linked.code, 0) << linked.err.toStdString();

    const Home::Result synced = a.orvanti({QStringLiteral("sync")});
    // An incomplete sync is a failure for a script: everything it says goes to the error stream.
    EXPECT_EQ(synced.code, 1) << synced.out.toStdString();
    // Received is the good object and sent is the seeded "Fix the bike"; the two refused objects
    // are in neither count.
    EXPECT_TRUE(synced.err.contains(QStringLiteral("1 received, 1 sent"))) << synced.err.toStdString();
    EXPECT_TRUE(synced.err.startsWith(QStringLiteral("Sync incomplete: "))) << synced.err.toStdString();
    for (const char* reason : {"/cal/nouid.ics: the task has no UID", "/cal/huge.ics: larger than 1024 KB"})
        EXPECT_TRUE(synced.err.contains(QLatin1String(reason)))
            << reason << " not in " << synced.err.toStdString();
    // The failure code does not undo the rest: the good task is stored in the space.
    EXPECT_TRUE(a.exported().contains(QStringLiteral("SUMMARY:Fix the fence")));
}

// Set up against a server with a certificate nothing trusts: `orvanti sync` fails with the server's
// name and the certificate's problem, and the data file is not touched.
TEST(SyncCommand, AnUntrustedCertificateFailsWithTheServerAndTheReason)
{
    if (CalDavServer::program(CalDavServer::Kind::radicale).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
        GTEST_SKIP() << "radicale or openssl is not installed";
    CalDavServer server(CalDavServer::Kind::radicale, true);
    Home a;
    a.seed("BEGIN:VTODO\r\nUID:fix-bike\r\nSUMMARY:Fix the bike\r\nEND:VTODO\r\n");
    // Taken after the import and before the setup, so any difference at the end comes from the
    // setup.
    const QByteArray before = a.dataFile();
    const Home::Result setup =
        a.orvanti({QStringLiteral("sync"), QStringLiteral("--setup"), server.url(), QStringLiteral("--user"),
                   QString::fromLatin1(CalDavServer::kUser), QStringLiteral("--password-command"),
                   QStringLiteral("cat '%1'").arg(server.passwordFile())});
    // Setup already contacts the server, so the certificate is refused here and no later sync is
    // needed to show it.
    EXPECT_EQ(setup.code, 1);
    EXPECT_TRUE(setup.err.startsWith(QStringLiteral("Sync failed: "))) << setup.err.toStdString();
    EXPECT_TRUE(setup.err.contains(QStringLiteral("certificate of 127.0.0.1"))) << setup.err.toStdString();
    // OpenSSL releases differ in the hyphen, so either spelling is accepted.
    EXPECT_TRUE(setup.err.contains(QStringLiteral("self-signed"), Qt::CaseInsensitive) ||
                setup.err.contains(QStringLiteral("self signed"), Qt::CaseInsensitive))
        << setup.err.toStdString();
    EXPECT_EQ(a.dataFile(), before);
}

} // namespace
