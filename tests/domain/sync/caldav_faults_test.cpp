/*
 * Runs whole syncs against servers that answer wrongly, vanish or lack a feature, and compares the
 * device's records before and after. Most cases script the server: a function gets each request
 * and returns the reply, built from the small XML and iCalendar helpers below. Two tests start a
 * real Radicale and are skipped where it isn't installed. The usual path is to link a space to a
 * calendar address, sync, and then look at the report, or at the SyncError, and at what the device
 * still holds.
 */
#include "scripted_dav_server.h"
#include "sync_servers.h"

// What a sync does when the server misbehaves: it stops or skips with a message that names the
// problem, never crashes, and never loses what the file holds; the next sync finishes the job.
namespace {

using Request = ScriptedDavServer::Request;
using Reply = ScriptedDavServer::Reply;

const QByteArray kCalendarPath = "/cal/";

// An empty token leaves the sync-token element out altogether, as a server without sync-collection
// would answer.
QByteArray multistatus(const QByteArray& responses, const QByteArray& token = "tok-1")
{
    return "<?xml version=\"1.0\"?><d:multistatus xmlns:d=\"DAV:\" "
           "xmlns:c=\"urn:ietf:params:xml:ns:caldav\">" +
           responses + (token.isEmpty() ? QByteArray() : "<d:sync-token>" + token + "</d:sync-token>") +
           "</d:multistatus>";
}

// An entry of a listing: address and ETag without the object itself, so the client has to fetch
// the data in a further request.
QByteArray member(const QByteArray& href, const QByteArray& etag)
{
    return "<d:response><d:href>" + href + "</d:href><d:propstat><d:prop><d:getetag>" + etag +
           "</d:getetag></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>";
}

// The iCalendar text is escaped because it travels inside XML. Without a given ETag it gets one
// made from the address, the same that calendarOfBadObjects puts in its listing, so listing and
// fetched data agree.
QByteArray withData(const QByteArray& href, const QByteArray& ics, const QByteArray& etag = {})
{
    return "<d:response><d:href>" + href + "</d:href><d:propstat><d:prop><d:getetag>" +
           (etag.isEmpty() ? "\"e-" + href + "\"" : etag) + "</d:getetag><c:calendar-data>" +
           QString::fromUtf8(ics).toHtmlEscaped().toUtf8() +
           "</c:calendar-data></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>";
}

// The closing line is appended directly, so props has to end with a line break of its own.
QByteArray vtodo(const QByteArray& props)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\nBEGIN:VTODO\r\n" + props +
           "END:VTODO\r\nEND:VCALENDAR\r\n";
}

// Objects of another program, good and bad, in one calendar; PUTs are accepted.
Reply calendarOfBadObjects(const Request& r)
{
    // One good object stands among four that can't be taken over: no iCalendar, no UID, a
    // description of 1.5 million characters, and a date with month 13 and day 99. The list is
    // static so that the large text is built once rather than for each request.
    static const QList<std::pair<QByteArray, QByteArray>> objects{
        {"/cal/good.ics", vtodo("UID:good-1\r\nSUMMARY:Fix the fence\r\n")},
        {"/cal/broken.ics", "BEGIN:VCALENDAR\r\nthis is not iCalendar at all"},
        {"/cal/nouid.ics", vtodo("SUMMARY:No UID here\r\n")},
        {"/cal/huge.ics",
         vtodo("UID:huge-1\r\nSUMMARY:Huge\r\nDESCRIPTION:" + QByteArray(1500000, 'x') + "\r\n")},
        {"/cal/baddate.ics", vtodo("UID:date-1\r\nSUMMARY:Bad date\r\nDUE:20261399T999999\r\n")},
    };
    // This test has to come before the general one below, because the listing and the fetching of
    // objects both arrive as REPORT.
    if (r.method == "REPORT" && r.body.contains("sync-collection")) {
        QByteArray members;
        for (const auto& [href, ics] : objects)
            members += member(href, "\"e-" + href + "\"");
        return {207, {{"Content-Type", "application/xml"}}, multistatus(members)};
    }
    // The fetch names the addresses it wants in its body, so an object is returned when its
    // address occurs there.
    if (r.method == "REPORT") {
        QByteArray data;
        for (const auto& [href, ics] : objects)
            if (r.body.contains(href))
                data += withData(href, ics);
        return {207, {{"Content-Type", "application/xml"}}, multistatus(data)};
    }
    // Accepting uploads lets the device's own task go out, so the bad objects are the one thing
    // wrong in this case.
    if (r.method == "PUT")
        return {201, {{"ETag", "\"new\""}}, {}};
    return {404, {}, {}};
}

struct FaultCase {
    const char* name;
    std::function<Reply(const Request&)> answer;
    // A failed sync's message contains this; empty when the sync succeeds.
    QString failure;
    // What the report's skipped lines name, when it succeeds.
    QStringList skippedNames;
};

TEST(CalDavFaults, BadAnswersStopOrSkipWithAMessageAndKeepTheLocalData)
{
    const QList<FaultCase> cases{
        {"a web page instead of WebDAV",
         [](const Request&) {
             return Reply{
                 200, {{"Content-Type", "text/html"}}, "<!DOCTYPE html><html><body>Log in</body></html>"};
         },
         QStringLiteral("web page"),
         {}},
        {"a redirect loop",
         [](const Request& r) {
             // The redirect points back at the path that was asked for, so following it would
             // never end.
             return Reply{301, {{"Location", r.path}}, {}};
         },
         QStringLiteral("redirect"),
         {}},
        {"a redirect to another server",
         [](const Request&) {
             return Reply{302, {{"Location", "http://127.0.0.2:1/cal/"}}, {}};
         },
         QStringLiteral("another server"),
         {}},
        {"500 on everything",
         [](const Request&) {
             return Reply{500, {}, "oops"};
         },
         QStringLiteral("500 Internal Server Error"),
         {}},
        {"507 storage full on upload",
         [](const Request& r) {
             // The listing succeeds and is empty, so the sync gets as far as its upload before the
             // storage error appears.
             if (r.method == "REPORT")
                 return Reply{207, {{"Content-Type", "application/xml"}}, multistatus({})};
             return Reply{507, {}, {}};
         },
         QStringLiteral("507 Insufficient Storage"),
         {}},
        {"malformed XML",
         [](const Request&) {
             // The elements are never closed, so the body is cut off in the middle although the
             // status says success.
             return Reply{
                 207, {{"Content-Type", "application/xml"}}, "<d:multistatus xmlns:d=\"DAV:\"><d:response>"};
         },
         QStringLiteral("malformed XML"),
         {}},
        {"broken calendar objects",
         &calendarOfBadObjects,
         QString(),
         {QStringLiteral("/cal/broken.ics"), QStringLiteral("/cal/nouid.ics"),
          QStringLiteral("/cal/huge.ics"), QStringLiteral("/cal/baddate.ics")}},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new server and a new device, so nothing left by one fault can affect
        // the next.
        ScriptedDavServer server(c.answer);
        Device d;
        d.task(QStringLiteral("Keep me"));
        waitFor(d.sync.link(QStringLiteral("HOME"), server.url(QString::fromLatin1(kCalendarPath))));
        // The count is taken with "Keep me" already stored, as the state that a failed sync has to
        // leave untouched.
        const int before = static_cast<int>(d.records().size());
        try {
            const SyncReport report = d.syncNow();
            EXPECT_TRUE(c.failure.isEmpty()) << "succeeded: " << report.text().toStdString();
            // A fatal assertion returns from the test function, so a wrong number of skipped
            // objects also ends the remaining cases. It has to be fatal because the sizes decide
            // what the loop below means.
            ASSERT_EQ(report.skipped.size(), c.skippedNames.size()) << report.text().toStdString();
            // The skipped lines are searched as one text, so their order and exact wording are
            // free as long as each address is named.
            for (qsizetype i = 0; i < c.skippedNames.size(); ++i)
                EXPECT_TRUE(report.skipped.join(u'\n').contains(c.skippedNames[i]))
                    << report.text().toStdString();
            EXPECT_TRUE(d.byTitle(QStringLiteral("Fix the fence")));
            // Just the good object is added to the records; the four skipped ones leave nothing
            // behind.
            EXPECT_EQ(d.records().size(), before + 1);
        } catch (const SyncError& e) {
            EXPECT_FALSE(c.failure.isEmpty()) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(c.failure)) << e.message().toStdString();
            // A sync that fails must neither add nor remove records, whatever point it had
            // reached.
            EXPECT_EQ(d.records().size(), before);
        }
        EXPECT_TRUE(d.byTitle(QStringLiteral("Keep me")));
    }
}

TEST(CalDavFaults, AFailedRequestIsTriedAgainWithBackOffBeforeTheSyncGivesUp)
{
    // The server's function changes this counter through a reference, so the counter is declared
    // first and outlives the server.
    int served = 0;
    ScriptedDavServer server([&served](const Request& r) {
        // The first answer fails; the retry finds the server well.
        if (++served == 1)
            return Reply{503, {}, {}};
        if (r.method == "REPORT")
            return Reply{207, {{"Content-Type", "application/xml"}}, multistatus({})};
        return Reply{201, {{"ETag", "\"1\""}}, {}};
    });
    Device d;
    d.task(QStringLiteral("Retry me"));
    waitFor(d.sync.link(QStringLiteral("HOME"), server.url(QString::fromLatin1(kCalendarPath))));
    const SyncReport report = d.syncNow();
    EXPECT_EQ(report.uploaded, 1);
    // Three requests are expected at least: the failed listing, its repetition, and the upload.
    // The check is fatal because the lines below index into the list.
    ASSERT_GE(server.requests.size(), 3);
    EXPECT_EQ(server.requests[0].method, "REPORT");
    EXPECT_EQ(server.requests[1].method, "REPORT");
    EXPECT_EQ(server.requests[2].method, "PUT");
    // With If-None-Match set to * the server stores the object only if nothing exists at that
    // address yet, so a first upload can't overwrite another object.
    EXPECT_EQ(server.requests[2].headers.value("if-none-match"), "*");
}

TEST(CalDavFaults, PlainHttpToAnotherMachineIsRefusedUnlessAllowed)
{
    Device d;
    // The address belongs to a range reserved for documentation, so no real machine is meant.
    // Linking it is accepted; the refusal comes when the sync is about to use it.
    waitFor(d.sync.link(QStringLiteral("HOME"), QStringLiteral("http://192.0.2.1/cal/")));
    try {
        d.syncNow();
        // Reaching this line means that the sync went through, and without the explicit failure
        // the test would then pass.
        ADD_FAILURE() << "plain http to another machine was used";
    } catch (const SyncError& e) {
        EXPECT_EQ(e.kind(), SyncError::Kind::insecure);
        EXPECT_TRUE(e.message().contains(QStringLiteral("192.0.2.1"))) << e.message().toStdString();
    }
}

// A server whose certificate nothing trusts (made by this test, self-signed): the sync stops with a
// message naming the server and what is wrong with its certificate, and the file stays as it was.
TEST(CalDavFaults, AnUntrustedCertificateStopsTheSyncNamingTheServer)
{
    if (CalDavServer::program(CalDavServer::Kind::radicale).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
        GTEST_SKIP() << "radicale or openssl is not installed";
    CalDavServer server(CalDavServer::Kind::radicale, true);
    Device d;
    d.task(QStringLiteral("Keep me"));
    waitFor(d.sync.link(QStringLiteral("HOME"),
                        server.url() + QString::fromLatin1(CalDavServer::kUser) + QStringLiteral("/cal/")));
    // Taken after linking, so a later difference in the notes could come from the failed sync
    // alone.
    const SyncSnapshot before = waitFor(d.sync.snapshot(d.space.id));
    try {
        d.syncNow();
        ADD_FAILURE() << "a sync through an untrusted certificate succeeded";
    } catch (const SyncError& e) {
        EXPECT_EQ(e.kind(), SyncError::Kind::certificate) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("127.0.0.1"))) << e.message().toStdString();
        // The wording comes from the TLS library and is spelled with or without a hyphen, so both
        // forms are accepted.
        EXPECT_TRUE(e.message().contains(QStringLiteral("self-signed"), Qt::CaseInsensitive) ||
                    e.message().contains(QStringLiteral("self signed"), Qt::CaseInsensitive))
            << e.message().toStdString();
    }
    const SyncSnapshot after = waitFor(d.sync.snapshot(d.space.id));
    EXPECT_EQ(after.records.size(), 1);
    // No object is recorded as known on the server and no sync token is kept, so the next sync
    // doesn't take anything for already exchanged.
    EXPECT_TRUE(after.objects.isEmpty());
    EXPECT_EQ(after.notes.size(), before.notes.size());
    EXPECT_FALSE(waitFor(d.sync.links()).first().syncToken);
}

// The server dies part way through a sync of many items: the next sync sends the rest and matches what
// already arrived, so nothing is lost or doubled.
TEST(CalDavFaults, AServerKilledMidSyncLeavesNothingDoubledOrLost)
{
    if (CalDavServer::program(CalDavServer::Kind::radicale).isEmpty())
        GTEST_SKIP() << "Radicale is not installed";
    CalDavServer server(CalDavServer::Kind::radicale);
    // Device a does the interrupted work. Device b stays out of it until the end and then shows
    // what the server really holds.
    Device a;
    Device b;
    const DiscoveredAccount found = runTask(a.engine.discover(QUrl(server.url())));
    const QString calendar =
        runTask(a.engine.createCalendar(QUrl(found.homeUrl), QStringLiteral("Home"), std::nullopt));
    waitFor(a.sync.link(QStringLiteral("HOME"), calendar));
    waitFor(b.sync.link(QStringLiteral("HOME"), calendar));
    for (int i = 0; i < 30; ++i)
        a.task(QStringLiteral("Task %1").arg(i));
    // The hook runs after uploads with the number sent so far. Stopping the server at 12 of 30
    // leaves some tasks on the server and the rest still to go.
    a.engine.setAfterUpload([&server](int sent) {
        if (sent == 12)
            server.stop();
    });
    EXPECT_THROW(a.syncNow(), SyncError);
    // Without clearing the hook, the resumed sync could stop the server again at its own twelfth
    // upload.
    a.engine.setAfterUpload({});
    server.start();
    const SyncReport resumed = a.syncNow();
    // Tasks that had already arrived must be recognised as the same ones, not reported as changed
    // on both sides.
    EXPECT_EQ(resumed.conflicts, 0) << resumed.text().toStdString();
    // A further sync with nothing to send shows that the resumed one recorded all of its uploads.
    EXPECT_EQ(a.syncNow().uploaded, 0);
    b.syncNow();
    const QList<TodoRecord> arrived = b.records();
    EXPECT_EQ(arrived.size(), 30);
    // Thirty records could still hide one task doubled and another lost. Thirty different titles
    // rule that out.
    QSet<QString> titles;
    for (const TodoRecord& r : arrived) {
        titles.insert(r.common.title);
        EXPECT_TRUE(r.comments.isEmpty()) << r.common.title.toStdString();
    }
    EXPECT_EQ(titles.size(), 30);
}

} // namespace

namespace {

// A server without sync-collection: the sync compares ETags from PROPFIND instead, fetches only what
// changed and sees what went.
TEST(CalDavFaults, WithoutSyncCollectionTheSyncComparesETags)
{
    // The server's whole content. The reply function reads and changes it by reference, so a later
    // sync sees earlier uploads, and the test can alter the calendar between syncs.
    QMap<QByteArray, std::pair<QByteArray, QByteArray>> objects; // href -> (etag, ics)
    objects.insert("/cal/two.ics", {"\"t1\"", vtodo("UID:two-1\r\nSUMMARY:From elsewhere\r\n")});
    int puts = 0;
    ScriptedDavServer server([&](const Request& r) {
        // The refusal names the report as unsupported, which tells the client to fall back on
        // listing ETags. It is checked before the general REPORT branch, which would otherwise
        // answer it.
        if (r.method == "REPORT" && r.body.contains("sync-collection"))
            return Reply{403, {}, "<d:error xmlns:d=\"DAV:\"><d:supported-report/></d:error>"};
        if (r.method == "PROPFIND") {
            QByteArray members;
            for (auto it = objects.cbegin(); it != objects.cend(); ++it)
                members += member(it.key(), it.value().first);
            // No token is sent, so the client has nothing to continue from and must compare the
            // ETags of this list on each sync.
            return Reply{207, {{"Content-Type", "application/xml"}}, multistatus(members, {})};
        }
        if (r.method == "REPORT") {
            QByteArray data;
            for (auto it = objects.cbegin(); it != objects.cend(); ++it)
                if (r.body.contains(it.key()))
                    data += withData(it.key(), it.value().second, it.value().first);
            return Reply{207, {{"Content-Type", "application/xml"}}, multistatus(data, {})};
        }
        if (r.method == "PUT") {
            // Each upload gets a new ETag, "p1", "p2" and so on. It is stored with the object and
            // returned in the reply, so the next listing shows the value that the client already
            // knows.
            const QByteArray etag = "\"p" + QByteArray::number(++puts) + '"';
            objects.insert(r.path, {etag, r.body});
            return Reply{201, {{"ETag", etag}}, {}};
        }
        return Reply{404, {}, {}};
    });
    Device d;
    d.task(QStringLiteral("From here"));
    waitFor(d.sync.link(QStringLiteral("HOME"), server.url(QString::fromLatin1(kCalendarPath))));

    const SyncReport first = d.syncNow();
    EXPECT_EQ(first.downloaded, 1) << first.text().toStdString();
    // One object went each way: the server's task came down and the device's own went up.
    EXPECT_EQ(first.uploaded, 1) << first.text().toStdString();
    EXPECT_TRUE(d.byTitle(QStringLiteral("From elsewhere")));

    // Forgetting the first sync's requests lets the loop below judge the second sync alone.
    server.requests.clear();
    const SyncReport idle = d.syncNow();
    EXPECT_EQ(idle.downloaded + idle.uploaded, 0) << idle.text().toStdString();
    for (const Request& r : server.requests)
        EXPECT_FALSE(r.body.contains("calendar-multiget")) << "fetched with nothing changed";

    // The object is taken off the server directly. The next listing no longer has its address, and
    // that absence is the sign that it was deleted there.
    objects.remove("/cal/two.ics");
    const SyncReport removed = d.syncNow();
    EXPECT_EQ(removed.deletedHere, 1) << removed.text().toStdString();
    EXPECT_FALSE(d.byTitle(QStringLiteral("From elsewhere")));
    // The device's own task is still listed on the server, so it must survive the removal of the
    // other.
    EXPECT_TRUE(d.byTitle(QStringLiteral("From here")));
}

} // namespace
