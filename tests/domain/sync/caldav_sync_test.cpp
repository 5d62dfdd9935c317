#include "domain/sync/record_merge.h"
#include "sync_servers.h"

#include <QRegularExpression>

// Two data files sync through one real CalDAV server (Radicale with htpasswd, and Xandikos), started
// by the test: what one makes, edits and deletes reaches the other, edits made on both while the server
// was down are merged with nothing lost, and trees of subtasks and list entries arrive whole.
namespace {

using Kind = CalDavServer::Kind;

class CalDavSync : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override
    {
        if (CalDavServer::program(GetParam()).isEmpty())
            GTEST_SKIP() << "the CalDAV server is not installed";
        server = std::make_unique<CalDavServer>(GetParam());
        found = runTask(a.engine.discover(QUrl(server->url())));
        calendarUrl =
            runTask(a.engine.createCalendar(QUrl(found.homeUrl), QStringLiteral("Home"), 0xFF3F51B5));
        waitFor(a.sync.link(QStringLiteral("HOME"), calendarUrl));
        waitFor(b.sync.link(QStringLiteral("HOME"), calendarUrl));
    }

    std::unique_ptr<CalDavServer> server;
    Device a;
    Device b;
    DiscoveredAccount found;
    QString calendarUrl;
};

TEST_P(CalDavSync, DiscoveryFindsTheHomeAndTheNewCalendarWithItsName)
{
    const DiscoveredAccount again = runTask(a.engine.discover(QUrl(server->url())));
    EXPECT_EQ(again.homeUrl, found.homeUrl);
    bool listed = false;
    for (const RemoteCalendar& c : again.calendars)
        if (c.url == calendarUrl) {
            listed = true;
            EXPECT_EQ(c.displayName, QStringLiteral("Home"));
        }
    EXPECT_TRUE(listed) << calendarUrl.toStdString();
}

TEST_P(CalDavSync, TreesAndListsTravelAndEditsOnBothSidesAreMergedAfterAnOutage)
{
    // Made on A: a task with two levels of subtasks and details, a list with entries.
    const QString trip = a.task(QStringLiteral("Plan trip"));
    const QString flights = a.task(QStringLiteral("Book flights"), trip);
    const QString seats = a.task(QStringLiteral("Choose seats"), flights);
    TaskChanges details;
    details.description = QStringLiteral("Ask **Sam** about dates");
    details.dueBy = QDateTime(QDate(2026, 4, 1), QTime(0, 0));
    details.priority = 3;
    // Its reminder is kept as JSON; commas, a semicolon and a percent sign must not cut it on the way.
    details.reminder = DailyReminder{{7, 45}, QStringLiteral("Pack, then check in; 100% sure")};
    a.edit(trip, details);
    const QString list = waitFor(a.lists.create(
        NewItemList{QStringLiteral("Groceries"), std::nullopt, std::nullopt, a.sourceId(), a.space.id}));
    const QString milk = waitFor(a.lists.addNewEntry(list, QStringLiteral("Milk")));
    const QString eggs = waitFor(a.lists.addNewEntry(list, QStringLiteral("Eggs")));
    waitFor(a.lists.setChecked(list, eggs, true));

    const SyncReport first = a.syncNow();
    EXPECT_EQ(first.uploaded, 6) << first.text().toStdString();
    const SyncReport arrived = b.syncNow();
    EXPECT_EQ(arrived.downloaded, 6) << arrived.text().toStdString();
    EXPECT_TRUE(arrived.skipped.isEmpty()) << arrived.text().toStdString();

    const TodoRecord* bTrip = b.byTitle(QStringLiteral("Plan trip"));
    ASSERT_TRUE(bTrip);
    EXPECT_EQ(bTrip->uid, trip);
    EXPECT_EQ(bTrip->common.description, details.description);
    EXPECT_EQ(bTrip->common.dueBy, details.dueBy);
    EXPECT_EQ(bTrip->common.priority, details.priority);
    ASSERT_TRUE(a.byTitle(QStringLiteral("Plan trip")));
    EXPECT_EQ(bTrip->details, a.byTitle(QStringLiteral("Plan trip"))->details) << bTrip->details.dump();
    EXPECT_TRUE(bTrip->details.contains("reminder")) << bTrip->details.dump();
    ASSERT_TRUE(b.byTitle(QStringLiteral("Book flights")));
    EXPECT_EQ(b.byTitle(QStringLiteral("Book flights"))->parentUid, trip);
    EXPECT_EQ(b.byTitle(QStringLiteral("Choose seats"))->parentUid, flights);
    const TodoRecord* bList = b.byTitle(QStringLiteral("Groceries"));
    ASSERT_TRUE(bList);
    ASSERT_EQ(bList->entries.size(), 2);
    EXPECT_EQ(bList->entries[0].title, QStringLiteral("Milk"));
    EXPECT_FALSE(bList->entries[0].checked);
    EXPECT_EQ(bList->entries[1].title, QStringLiteral("Eggs"));
    EXPECT_TRUE(bList->entries[1].checked);

    // Nothing changed: nothing moves.
    const SyncReport idle = a.syncNow();
    EXPECT_EQ(idle.uploaded + idle.downloaded + idle.deletedHere + idle.deletedThere, 0)
        << idle.text().toStdString();

    // The server goes away; both sides edit.
    server->stop();
    a.clock.set(QDateTime(QDate(2026, 3, 6), QTime(9, 0)));
    b.clock.set(QDateTime(QDate(2026, 3, 6), QTime(9, 30)));
    TaskChanges onA;
    onA.title = QStringLiteral("Plan the trip");
    onA.taskStatus = TaskStatus::inProgress;
    a.edit(trip, onA);
    waitFor(a.lists.setChecked(list, milk, true));
    TaskChanges onB;
    onB.title = QStringLiteral("Plan the holiday");
    onB.dueBy = QDateTime(QDate(2026, 4, 10), QTime(0, 0));
    b.edit(trip, onB);
    waitFor(b.lists.addNewEntry(list, QStringLiteral("Bread")));
    try {
        a.syncNow();
        ADD_FAILURE() << "a sync without a server succeeded";
    } catch (const SyncError& e) {
        EXPECT_EQ(e.kind(), SyncError::Kind::offline) << e.message().toStdString();
    }

    server->start();
    a.syncNow();
    const SyncReport merged = b.syncNow();
    EXPECT_EQ(merged.conflicts, 1) << merged.text().toStdString();
    a.syncNow();

    for (Device* d : {&a, &b}) {
        const QList<TodoRecord> records = d->records();
        const auto find = [&records](const QString& uid) {
            return std::find_if(records.cbegin(), records.cend(),
                                [&uid](const TodoRecord& r) { return r.uid == uid; });
        };
        const auto t = find(trip);
        ASSERT_NE(t, records.cend());
        // Both renamed it: B's is newer and wins, A's is kept as a comment. A's status and B's date each
        // changed on one side only, so both stay.
        EXPECT_EQ(t->common.title, QStringLiteral("Plan the holiday"));
        EXPECT_EQ(item_details::readText(t->details, "taskStatus"), QStringLiteral("inProgress"));
        EXPECT_EQ(t->common.dueBy, onB.dueBy);
        QStringList comments;
        for (const TodoComment& c : t->comments)
            comments << c.body;
        EXPECT_EQ(comments, QStringList{record_merge::conflictComment(QStringLiteral("title"),
                                                                      QStringLiteral("Plan the trip"))});
        const auto l = find(list);
        ASSERT_NE(l, records.cend());
        QStringList entries;
        for (const TodoEntry& e : l->entries)
            entries << e.title + (e.checked ? QStringLiteral(" [x]") : QString());
        EXPECT_EQ(entries, (QStringList{QStringLiteral("Milk [x]"), QStringLiteral("Eggs [x]"),
                                        QStringLiteral("Bread")}));
        EXPECT_NE(find(seats), records.cend());
    }

    // Deleted on B: gone on A, with its subtree.
    waitFor(b.tasks.remove(flights));
    b.syncNow();
    const SyncReport gone = a.syncNow();
    EXPECT_EQ(gone.deletedHere, 2) << gone.text().toStdString();
    EXPECT_FALSE(a.byTitle(QStringLiteral("Book flights")));
    EXPECT_FALSE(a.byTitle(QStringLiteral("Choose seats")));
    EXPECT_TRUE(a.byTitle(QStringLiteral("Plan the holiday")));
}

TEST_P(CalDavSync, AnItemDeletedOnOneSideAndEditedOnTheOtherIsKeptWithAComment)
{
    const QString keep = a.task(QStringLiteral("Renew passport"));
    const QString other = a.task(QStringLiteral("Water plants"));
    a.syncNow();
    b.syncNow();

    // A deletes what B edits, and B deletes what A edits.
    waitFor(a.tasks.remove(keep));
    b.clock.set(QDateTime(QDate(2026, 3, 6), QTime(9, 0)));
    TaskChanges rename;
    rename.title = QStringLiteral("Renew passport before May");
    b.edit(keep, rename);
    waitFor(b.tasks.remove(other));
    TaskChanges later;
    later.title = QStringLiteral("Water the plants");
    a.edit(other, later);

    b.syncNow();
    a.syncNow();
    b.syncNow();
    for (Device* d : {&a, &b}) {
        const TodoRecord* kept = d->byTitle(QStringLiteral("Renew passport before May"));
        ASSERT_TRUE(kept);
        ASSERT_EQ(kept->comments.size(), 1);
        EXPECT_TRUE(kept->comments[0].body.startsWith(QStringLiteral("Deleted on one device")))
            << kept->comments[0].body.toStdString();
        const TodoRecord* watered = d->byTitle(QStringLiteral("Water the plants"));
        ASSERT_TRUE(watered);
        ASSERT_EQ(watered->comments.size(), 1);
        EXPECT_TRUE(watered->comments[0].body.startsWith(QStringLiteral("Deleted on one device")))
            << watered->comments[0].body.toStdString();
    }
}

// Another program adds what we do not map (a location, its own property, an alarm we cannot read as a
// reminder, an attachment) and we then rename the task: the server keeps all of it beside our new title,
// whether we upload over the object we last saw or over one changed between our read and our write (a 412).
TEST_P(CalDavSync, WhatAnotherProgramAddedSurvivesOurUploads)
{
    const QString plants = a.task(QStringLiteral("Water plants"));
    a.syncNow();
    const SyncSnapshot snap = waitFor(a.sync.snapshot(a.space.id));
    ASSERT_EQ(snap.objects.size(), 1);
    const QUrl objectUrl = QUrl(server->url()).resolved(QUrl(snap.objects.first().href));

    const auto get = [&] {
        DavRequest request;
        request.method = "GET";
        request.url = objectUrl;
        const DavResponse r = waitFor(a.engine.client().send(request));
        EXPECT_EQ(r.status, 200);
        return r;
    };
    // Another program's edit: lines added to the task, sent with the ETag it read.
    const auto addFromElsewhere = [&](const QByteArray& lines) {
        const DavResponse current = get();
        DavRequest put;
        put.method = "PUT";
        put.url = objectUrl;
        put.body = QByteArray(current.body).replace("END:VTODO", lines + "END:VTODO");
        put.headers = {{"Content-Type", "text/calendar; charset=utf-8"},
                       {"If-Match", current.header("etag")}};
        const DavResponse r = waitFor(a.engine.client().send(put));
        EXPECT_TRUE(r.status >= 200 && r.status < 300) << r.status;
    };
    const QByteArray foreign = "LOCATION:Greenhouse\r\nX-FOO:kept by another app\r\n"
                               "ATTACH:https://example.invalid/plan.pdf\r\n"
                               "BEGIN:VALARM\r\nACTION:AUDIO\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n";
    const auto unfolded = [](QByteArray ics) { return ics.replace("\r\n ", "").replace("\r\n", "\n"); };

    addFromElsewhere(foreign);
    EXPECT_EQ(a.syncNow().downloaded, 1);
    TaskChanges rename;
    rename.title = QStringLiteral("Water the plants");
    a.edit(plants, rename);
    EXPECT_EQ(a.syncNow().uploaded, 1);
    QByteArray onServer = unfolded(get().body);
    for (const char* line :
         {"SUMMARY:Water the plants\n", "LOCATION:Greenhouse\n", "X-FOO:kept by another app\n",
          "ATTACH:https://example.invalid/plan.pdf\n", "ACTION:AUDIO\n", "TRIGGER:-PT15M\n"})
        EXPECT_TRUE(onServer.contains(line)) << line << " missing from\n" << onServer.toStdString();
    EXPECT_FALSE(onServer.contains("SUMMARY:Water plants\n")) << onServer.toStdString();
    // Their alarm (without a due date it is no reminder of ours) once, and nothing doubled or added.
    EXPECT_EQ(onServer.count("BEGIN:VALARM"), 1) << onServer.toStdString();
    EXPECT_EQ(onServer.count("SUMMARY:"), 1) << onServer.toStdString();
    EXPECT_FALSE(onServer.contains("X-LIC-ERROR")) << onServer.toStdString();

    // Changed between our read and our write: the 412 path starts from that newer object.
    rename.title = QStringLiteral("Water the plants on Sunday");
    a.edit(plants, rename);
    a.engine.setBeforeUpload([&] { addFromElsewhere("X-RACE:added between our read and our write\r\n"); });
    const SyncReport raced = a.syncNow();
    a.engine.setBeforeUpload({});
    EXPECT_EQ(raced.uploaded, 1) << raced.text().toStdString();
    onServer = unfolded(get().body);
    for (const char* line :
         {"SUMMARY:Water the plants on Sunday\n", "X-RACE:added between our read and our write\n",
          "LOCATION:Greenhouse\n", "X-FOO:kept by another app\n", "ACTION:AUDIO\n"})
        EXPECT_TRUE(onServer.contains(line)) << line << " missing from\n" << onServer.toStdString();
    EXPECT_EQ(onServer.count("BEGIN:VALARM"), 1) << onServer.toStdString();
    EXPECT_EQ(a.taskById(plants).title, QStringLiteral("Water the plants on Sunday"));
}

TEST_P(CalDavSync, AWrongPasswordFailsWithItsReasonAndChangesNothing)
{
    a.task(QStringLiteral("Secret task"));
    SyncEngine wrong(*a.t.db, a.ids, a.clock, testSettings(QStringLiteral("not-it")));
    if (GetParam() == Kind::xandikos)
        GTEST_SKIP() << "Xandikos serves without authentication";
    try {
        runTask(wrong.syncAll());
        ADD_FAILURE() << "a sync with a wrong password succeeded";
    } catch (const SyncError& e) {
        EXPECT_EQ(e.kind(), SyncError::Kind::unauthorized) << e.message().toStdString();
    }
    EXPECT_EQ(a.syncNow().uploaded, 1);
}

INSTANTIATE_TEST_SUITE_P(Servers, CalDavSync, ::testing::Values(Kind::radicale, Kind::xandikos),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                             return info.param == Kind::radicale ? std::string("Radicale")
                                                                 : std::string("Xandikos");
                         });

} // namespace
