/*
 * Keeps linked spaces and their CalDAV calendars in step, and finds or creates such calendars.
 * Syncing a space runs in a fixed order: list the server's changes, stop early if neither side has
 * news, fetch and merge what changed, then send local changes and deletions. Notes with a stamp
 * mark what changed locally. A stored object's ETag guards writes against overwriting newer
 * versions, and its stored text is the base for merges. LocalState indexes a database snapshot for
 * this and is rebuilt after incoming writes, so uploads start from the merged state.
 */
#include "domain/sync/sync_engine.h"

#include "data/database/app_database.h"
#include "data/interchange/ical_mapping.h"
#include "data/sync/calendar_object.h"
#include "domain/sync/record_merge.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "foundation/log_categories.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>
#include <algorithm>

namespace {

// The texts of this file, in the translators' "SyncEngine" context.
struct SyncEngineTexts {
    // Gives the struct a static tr(), so that free functions and coroutines can translate without
    // a QObject of their own.
    Q_DECLARE_TR_FUNCTIONS(SyncEngine)
};

const QByteArray kXmlHead = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

// Keeps the request body well formed when a name holds markup characters: an ampersand in a
// calendar name, for example, is written as an entity.
QByteArray escapeXml(const QString& text)
{
    return text.toHtmlEscaped().toUtf8();
}

// Reduces a full URL and a bare path to the same decoded form, so that "/cal/a%20b.ics" becomes
// "/cal/a b.ics". Listings and stored addresses are compared in this form, and multigetBody
// encodes it again.
QString pathOf(const QString& href)
{
    return QUrl(href).path();
}

// Changes the path but keeps the scheme, host, port and user information of `base`. An href from a
// server answer therefore supplies just a path and cannot move a request to another host.
QUrl urlOf(const QUrl& base, const QString& path)
{
    QUrl url = base;
    url.setPath(path);
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

// Lets "/cal" and "/cal/" compare as equal, and lets a resource name be appended to a collection's
// path directly.
QString withSlash(QString path)
{
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

// A key for an object of the file: its kind and local id.
QString keyOf(SyncKind kind, const QString& localId)
{
    // The kind is part of the key because items and entries share the same maps. byUid uses this
    // function with a UID in place of the local id, so the two sorts of key look alike and must
    // not be mixed.
    return syncKindName(kind) + QLatin1Char(':') + localId;
}

QString colorText(const std::optional<qint64>& argb)
{
    // The mask drops the alpha byte and the padding keeps leading zeros: 0xFF00000A becomes
    // "#00000A". No colour gives empty text.
    if (!argb)
        return {};
    return QStringLiteral("#%1")
        .arg(static_cast<quint32>(*argb) & 0xFFFFFFu, 6, 16, QLatin1Char('0'))
        .toUpper();
}

// A name for a new object's resource: its UID where that is safe in a path, else a fresh one.
QString resourceName(const QString& uid)
{
    // A UID such as "a1b2-c3" becomes "a1b2-c3.ics". One with a slash, an @ sign or more than 200
    // characters is replaced by a random UUID, so the resource name need not match the UID inside
    // the object.
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9._-]{1,200}$"));
    const QString base =
        safe.match(uid).hasMatch() ? uid : QUuid::createUuid().toString(QUuid::WithoutBraces);
    return base + QStringLiteral(".ics");
}

// What the file holds for one space, indexed for the sync.
struct LocalState {
    QHash<QString, TodoRecord> items;                      // local id -> item (local ids)
    QHash<QString, std::pair<QString, TodoEntry>> entries; // entry id -> (list id, entry)
    QHash<QString, SyncObject> objects;                    // key -> object
    QHash<QString, QString> byHref;                        // href -> key
    QHash<QString, QString> byUid;                         // kind:uid -> key
    QHash<QString, qint64> notes;                          // key -> stamp

    explicit LocalState(const SyncSnapshot& snap)
    {
        for (const TodoRecord& r : snap.records) {
            items.insert(r.uid, r);
            for (const TodoEntry& e : r.entries)
                entries.insert(e.uid, {r.uid, e});
        }
        for (const SyncObject& o : snap.objects) {
            // The object is filed under its local id, and byUid leads from the server's UID to the
            // same key, since the two ids may differ.
            const QString key = keyOf(o.kind, o.localId);
            objects.insert(key, o);
            byHref.insert(o.href, key);
            byUid.insert(keyOf(o.kind, o.uid), key);
        }
        for (const SyncNote& n : snap.notes)
            notes.insert(keyOf(n.kind, n.localId), n.stamp);
    }

    [[nodiscard]] bool exists(SyncKind kind, const QString& id) const
    {
        // An object that is stored but does not exist here is one that was deleted locally; the
        // merge and the deletion steps both rely on this.
        return kind == SyncKind::item ? items.contains(id) : entries.contains(id);
    }

    // The UID the server knows an item or entry by.
    [[nodiscard]] QString uidOf(SyncKind kind, const QString& localId) const
    {
        // An object the server does not know yet has no stored UID, so its local id serves as the
        // UID for its first upload.
        const auto it = objects.constFind(keyOf(kind, localId));
        return it == objects.cend() ? localId : it->uid;
    }

    // The record as the server would hold it: its UID and its parent's, written and read through the
    // mapping so that it compares field by field with what the server sends.
    [[nodiscard]] TodoRecord serverForm(SyncKind kind, const QString& localId) const
    {
        if (kind == SyncKind::entry) {
            // value() returns a temporary, which this const reference keeps alive to the end of
            // the block.
            const auto& [listId, entry] = entries.value(localId);
            TodoEntry e = entry;
            e.uid = uidOf(SyncKind::entry, localId);
            return calendar_object::entryRecord(uidOf(SyncKind::item, listId), e);
        }
        TodoRecord r = items.value(localId);
        r.uid = uidOf(SyncKind::item, localId);
        // The parent's local id has to be translated as well, or the uploaded child would point at
        // a UID the server may not know.
        if (r.parentUid)
            r.parentUid = uidOf(SyncKind::item, *r.parentUid);
        // Entries go to the server as objects of their own, with their own keys and notes, so the
        // list's record leaves them out.
        r.entries.clear();
        return calendar_object::normalized(r);
    }

    [[nodiscard]] QByteArray icsOf(const TodoRecord& serverRecord) const
    {
        // Expects a record in server form, as serverForm and the merge return it; a local id left
        // in it would be written out as a UID.
        if (ical_mapping::isListEntry(serverRecord))
            return calendar_object::entryIcs(serverRecord.parentUid.value_or(QString()),
                                             serverRecord.entries.value(0));
        return calendar_object::itemIcs(serverRecord);
    }

    // Depth of an item below its top-level ancestor, so parents are written and uploaded first.
    [[nodiscard]] int depthOf(const QString& id) const
    {
        int depth = 0;
        QString at = id;
        // The limit ends the walk if parent links form a loop. With A above B above C, C gets 2
        // and A gets 0; a parent missing from the space still counts as one level.
        while (depth < 100) {
            const auto it = items.constFind(at);
            if (it == items.cend() || !it->parentUid)
                break;
            at = *it->parentUid;
            ++depth;
        }
        return depth;
    }
};

std::optional<TodoRecord> baseOf(const SyncObject& object)
{
    // Empty or unreadable text gives no base. A merge then takes any field that differs as changed
    // on both sides, and the upload does not take the record for unchanged.
    if (object.base.isEmpty())
        return std::nullopt;
    try {
        return calendar_object::read(object.base, object.href).record;
    } catch (const AppError&) {
        return std::nullopt;
    }
}

// A child of a list made by another program is an entry of that list.
TodoRecord asEntry(TodoRecord record, qint64 place)
{
    record.itemType = QStringLiteral("listEntry");
    // The entry is built from the record's own title, status and times, and only the status "done"
    // makes it checked. A record that already has an entry keeps it.
    if (record.entries.isEmpty())
        record.entries << TodoEntry{
            record.uid, record.common.title,     record.common.status == QLatin1String("done"),
            place,      record.common.createdAt, record.common.updatedAt};
    return record;
}

struct RemoteObject {
    QString href;
    QString etag;
    QByteArray ics;
};

// With `full` set, `members` is the calendar's whole content, and a known object missing from it
// can be taken as removed. Otherwise `members` holds the changes since the token, and absence says
// nothing; removals are then named in `removed`.
struct Listing {
    bool full = false;
    QHash<QString, QString> members; // href -> etag
    QStringList removed;
    std::optional<QString> token;
};

// An empty token asks the server for a complete first listing. Level 1 limits the answer to the
// calendar's direct members, and ETags alone are requested, since the contents are fetched later
// for objects that need it.
QByteArray syncCollectionBody(const QString& token)
{
    return kXmlHead + "<d:sync-collection xmlns:d=\"DAV:\"><d:sync-token>" + escapeXml(token) +
           "</d:sync-token><d:sync-level>1</d:sync-level><d:prop><d:getetag/></d:prop></d:sync-collection>";
}

const QList<int> kMultistatus{207};
const QString kGetEtag = QStringLiteral("getetag");
const QString kCalendarData = QStringLiteral("calendar-data");

QString keptComment()
{
    return SyncEngineTexts::tr("Deleted on one device while it was changed on another; kept with the change");
}

TodoComment syncComment(const QString& id, const QString& body, const QDateTime& at)
{
    return TodoComment{id, body, QStringLiteral("user"), at};
}
const QList<int> kCreated{200, 201};

// Requests are built outside the coroutines: GCC 12 miscompiles braced lists of string literals in a
// coroutine's body ("array used as initializer").
DavRequest davRequest(const char* method, const QUrl& url, const QByteArray& body = {},
                      const char* depth = nullptr)
{
    DavRequest request;
    request.method = method;
    request.url = url;
    request.body = body;
    // The header is left out when no depth is given. A PROPFIND should pass one, because a missing
    // Depth means the whole tree there.
    if (depth)
        request.headers.append(std::make_pair(QByteArray("Depth"), QByteArray(depth)));
    return request;
}

DavRequest putRequest(const QUrl& url, const QByteArray& ics, const std::optional<QString>& etag)
{
    DavRequest request = davRequest("PUT", url, ics);
    request.headers.append(
        std::make_pair(QByteArray("Content-Type"), QByteArray("text/calendar; charset=utf-8")));
    // With a tag, the write succeeds only if the server still holds that version; without one,
    // only if nothing exists at the address yet. A clash is answered with 412, which the upload
    // loop resolves by merging instead of overwriting.
    if (etag)
        request.headers.append(std::make_pair(QByteArray("If-Match"), etag->toUtf8()));
    else
        request.headers.append(std::make_pair(QByteArray("If-None-Match"), QByteArray("*")));
    return request;
}

DavRequest deleteRequest(const QUrl& url, const std::optional<QString>& etag)
{
    DavRequest request = davRequest("DELETE", url);
    // With a tag, an object changed since it was last seen is not deleted but answered with 412.
    // Without a tag the deletion is unconditional.
    if (etag)
        request.headers.append(std::make_pair(QByteArray("If-Match"), etag->toUtf8()));
    return request;
}

QByteArray multigetBody(const QStringList& paths)
{
    QByteArray body = kXmlHead +
                      "<c:calendar-multiget xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\">"
                      "<d:prop><d:getetag/><c:calendar-data/></d:prop>";
    // Paths are held decoded, so they are percent-encoded again here with the slashes kept, and
    // then escaped for XML.
    for (const QString& path : paths)
        body += "<d:href>" + escapeXml(QString::fromUtf8(QUrl::toPercentEncoding(path, "/"))) + "</d:href>";
    body += "</c:calendar-multiget>";
    return body;
}

// Checks for an ETag and does not look at the content type. Objects that hold no task are sorted
// out after they have been fetched and read.
bool isCalendarData(const DavResource& r)
{
    return r.properties.contains(kGetEtag);
}

} // namespace

QString SyncReport::text() const
{
    QString line = SyncEngineTexts::tr("%1 received, %2 sent, %3 deleted here, %4 deleted on the server, %5 conflicts")
                       .arg(downloaded)
                       .arg(uploaded)
                       .arg(deletedHere)
                       .arg(deletedThere)
                       .arg(conflicts);
    for (const QString& s : skipped)
        line += QLatin1Char('\n') + SyncEngineTexts::tr("Skipped: %1").arg(s);
    for (const QString& s : notes)
        line += QLatin1Char('\n') + SyncEngineTexts::tr("Note: %1").arg(s);
    return line;
}

// The client is a child object, so QObject deletes it together with the engine.
SyncEngine::SyncEngine(AppDatabase& db, IdGenerator& ids, const Clock& clock, DavSettings settings,
                       QObject* parent)
    : QObject(parent), m_db(db), m_ids(ids), m_clock(clock), m_repository(db, ids),
      m_client(new DavClient(std::move(settings), this))
{
}

// Asks one address for the signed-in user's principal. A 401 is thrown at once, while any other
// status but 207 gives no value, which lets discover() try its next address. The URL is taken by
// value so that it lives in the coroutine across suspensions.
Task<std::optional<QString>> SyncEngine::principalAt(QUrl url)
{
    const QByteArray body =
        kXmlHead + "<d:propfind xmlns:d=\"DAV:\"><d:prop><d:current-user-principal/></d:prop></d:propfind>";
    const DavResponse r = co_await m_client->send(davRequest("PROPFIND", url, body, "0"));
    if (r.status == 401)
        throw SyncError(SyncError::Kind::unauthorized,
                        SyncEngineTexts::tr("%1 did not accept the user name or password").arg(url.host()), 401);
    if (r.status != 207)
        co_return std::nullopt;
    for (const DavResource& res : parseMultistatus(r.body, url).resources) {
        const auto p = res.properties.constFind(QStringLiteral("current-user-principal"));
        if (p != res.properties.cend() && !p->hrefs.isEmpty())
            co_return pathOf(p->hrefs.first());
    }
    co_return std::nullopt;
}

// Follows the CalDAV chain: the user's principal, then the principal's calendar home, then the
// collections one level below that home. Each step needs the path found by the one before, so a
// missing link ends the search with badAnswer.
Task<DiscoveredAccount> SyncEngine::discover(QUrl serverUrl)
{
    DiscoveredAccount account;
    // The well-known address first (at the server's root), then the address as given.
    QUrl wellKnown = serverUrl;
    wellKnown.setPath(QStringLiteral("/.well-known/caldav"));
    std::optional<QString> principal;
    try {
        principal = co_await principalAt(wellKnown);
    } catch (const SyncError& e) {
        // An answer that cannot be understood is passed over, since the address as given may still
        // work. Other errors, such as a refused login, go to the caller.
        if (e.kind() != SyncError::Kind::badAnswer)
            throw;
    }
    if (!principal)
        principal = co_await principalAt(serverUrl);
    if (!principal)
        throw SyncError(SyncError::Kind::badAnswer,
                        SyncEngineTexts::tr("%1 does not look like a CalDAV server (no current-user-principal)")
                            .arg(serverUrl.toDisplayString(QUrl::RemoveUserInfo)));
    // The found path is put on the address as given, so scheme, host and port stay the ones the
    // caller chose.
    account.principalUrl = urlOf(serverUrl, *principal).toString();

    const QByteArray homeBody = kXmlHead +
                                "<d:propfind xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\">"
                                "<d:prop><c:calendar-home-set/></d:prop></d:propfind>";
    const QUrl principalUrl = urlOf(serverUrl, *principal);
    const DavResponse homeReply =
        co_await m_client->expect(davRequest("PROPFIND", principalUrl, homeBody, "0"), kMultistatus);
    QString home;
    for (const DavResource& res : parseMultistatus(homeReply.body, principalUrl).resources) {
        const auto p = res.properties.constFind(QStringLiteral("calendar-home-set"));
        if (p != res.properties.cend() && !p->hrefs.isEmpty())
            home = pathOf(p->hrefs.first());
    }
    if (home.isEmpty())
        throw SyncError(SyncError::Kind::badAnswer,
                        SyncEngineTexts::tr("%1 names no calendar-home-set").arg(principalUrl.toDisplayString()));
    const QUrl homeUrl = urlOf(serverUrl, withSlash(home));
    account.homeUrl = homeUrl.toString();

    const QByteArray listBody =
        kXmlHead + "<d:propfind xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\" "
                   "xmlns:a=\"http://apple.com/ns/ical/\"><d:prop><d:resourcetype/><d:displayname/>"
                   "<c:supported-calendar-component-set/><a:calendar-color/></d:prop></d:propfind>";
    const DavResponse list =
        co_await m_client->expect(davRequest("PROPFIND", homeUrl, listBody, "1"), kMultistatus);
    for (const DavResource& res : parseMultistatus(list.body, homeUrl).resources) {
        // A listing of depth 1 also returns the home itself and may hold other collections; just
        // those whose type includes "calendar" go on.
        const auto type = res.properties.constFind(QStringLiteral("resourcetype"));
        if (type == res.properties.cend() || !type->children.contains(QStringLiteral("calendar")))
            continue;
        // A calendar that names its component kinds must include VTODO, so one for events alone is
        // left out. One that names none is accepted.
        const auto comps = res.properties.constFind(QStringLiteral("supported-calendar-component-set"));
        if (comps != res.properties.cend() && !comps->components.isEmpty() &&
            !comps->components.contains(QStringLiteral("VTODO")))
            continue;
        account.calendars << RemoteCalendar{
            urlOf(serverUrl, withSlash(pathOf(res.href))).toString(),
            res.properties.value(QStringLiteral("displayname")).text.trimmed(),
            res.properties.value(QStringLiteral("calendar-color")).text.trimmed()};
    }
    co_return account;
}

// The address gets a random UUID and the name is just a display property, so two calendars may
// share a name and the name may hold characters that do not suit a path. The new calendar is
// declared to hold tasks only.
Task<QString> SyncEngine::createCalendar(QUrl homeUrl, QString name, std::optional<qint64> color)
{
    const QUrl url =
        urlOf(homeUrl, withSlash(homeUrl.path()) + QUuid::createUuid().toString(QUuid::WithoutBraces) +
                           QLatin1Char('/'));
    QByteArray body = kXmlHead +
                      "<c:mkcalendar xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\" "
                      "xmlns:a=\"http://apple.com/ns/ical/\"><d:set><d:prop><d:displayname>" +
                      escapeXml(name) + "</d:displayname>";
    if (color)
        body += "<a:calendar-color>" + escapeXml(colorText(color)) + "</a:calendar-color>";
    body +=
        "<c:supported-calendar-component-set><c:comp name=\"VTODO\"/></c:supported-calendar-component-set>"
        "</d:prop></d:set></c:mkcalendar>";
    co_await m_client->expect(davRequest("MKCALENDAR", url, body), kCreated);
    co_return url.toString();
}

Task<SyncReport> SyncEngine::syncAll()
{
    const QList<SyncLink> links = co_await m_repository.links();
    SyncReport total;
    // Spaces where nothing changed on either side get their time of sync in one write at the end.
    QStringList quiet;
    // The spaces are synced one after another. An error in one leaves the loop, so the later
    // spaces are not synced in this run and the quiet ones are not stamped.
    for (const SyncLink& link : links) {
        const SyncReport r = co_await syncLinked(link, &quiet);
        total.downloaded += r.downloaded;
        total.uploaded += r.uploaded;
        total.deletedHere += r.deletedHere;
        total.deletedThere += r.deletedThere;
        total.conflicts += r.conflicts;
        for (const QString& s : r.skipped)
            total.skipped << QStringLiteral("%1: %2").arg(link.spaceCode, s);
        for (const QString& s : r.notes)
            total.notes << QStringLiteral("%1: %2").arg(link.spaceCode, s);
    }
    if (!quiet.isEmpty())
        co_await m_repository.touch(quiet, m_clock.now());
    co_return total;
}

Task<SyncReport> SyncEngine::syncSpace(SyncLink link)
{
    // This is no coroutine itself: it hands on syncLinked's task. The null list makes a quiet
    // space write its time of sync directly instead of leaving it to a shared write at the end.
    return syncLinked(std::move(link), nullptr);
}

// Runs one sync of a space in both directions. The server's changes are written before anything is
// sent, so that uploads already contain the merges. A non-null `quietSpaces` must outlive the
// task, as syncAll ensures by awaiting it.
Task<SyncReport> SyncEngine::syncLinked(SyncLink link, QStringList* quietSpaces)
{
    SyncReport report;
    const QUrl calendarUrl(link.calendarUrl);
    const QString calendarPath = withSlash(calendarUrl.path());
    const auto newId = [this]() { return m_ids.newId(); };

    // ---- what changed on the server ----
    Listing listing;
    {
        std::optional<QString> token = link.syncToken;
        bool listed = false;
        // A second round follows only when the server rejects the stored token; it asks again
        // without one and so yields a full listing. If that is refused as well, the loop ends and
        // the PROPFIND below takes over.
        for (int round = 0; round < 2 && !listed; ++round) {
            const DavResponse r = co_await m_client->send(
                davRequest("REPORT", calendarUrl, syncCollectionBody(token.value_or(QString())), "0"));
            if (r.status == 207) {
                const Multistatus ms = parseMultistatus(r.body, calendarUrl);
                // Without a token the server lists everything, so absence from this answer means
                // that an object is gone.
                listing.full = !token;
                for (const DavResource& res : ms.resources) {
                    const QString path = pathOf(res.href);
                    // The answer may include the calendar itself, which is no member. Both paths
                    // get a final slash, as servers differ in writing it.
                    if (withSlash(path) == calendarPath)
                        continue;
                    // A removed member: its own 404, or (Xandikos) no properties found.
                    if (res.status == 404 || (res.status == 0 && res.properties.isEmpty()))
                        listing.removed << path;
                    else if (isCalendarData(res))
                        listing.members.insert(path, res.properties.value(kGetEtag).text.trimmed());
                }
                // The token is just remembered here and goes to the repository later, together
                // with the changes it covers. A sync that fails before that asks for the same
                // changes again.
                if (!ms.syncToken.isEmpty())
                    listing.token = ms.syncToken;
                listed = true;
            } else if (r.status == 401) {
                throw SyncError(SyncError::Kind::unauthorized,
                                SyncEngineTexts::tr("%1 did not accept the user name or password").arg(calendarUrl.host()),
                                401);
            } else if (r.status == 507) {
                throw SyncError(SyncError::Kind::refused, httpStatusText(507), 507);
            } else if (token && (r.status == 403 || r.status == 409 || r.status == 400)) {
                token.reset(); // the token expired: list everything once
            } else {
                break; // no sync-collection here: compare ETags
            }
        }
        // Asks for the ETags of all direct members instead. This listing counts as full and
        // carries no token, so changes and removals are found by comparing it with the stored
        // objects.
        if (!listed) {
            const QByteArray body = kXmlHead +
                                    "<d:propfind xmlns:d=\"DAV:\"><d:prop><d:getetag/><d:resourcetype/>"
                                    "</d:prop></d:propfind>";
            const DavResponse r =
                co_await m_client->expect(davRequest("PROPFIND", calendarUrl, body, "1"), kMultistatus);
            listing.full = true;
            for (const DavResource& res : parseMultistatus(r.body, calendarUrl).resources) {
                const QString path = pathOf(res.href);
                if (withSlash(path) != calendarPath && isCalendarData(res))
                    listing.members.insert(path, res.properties.value(kGetEtag).text.trimmed());
            }
        }
    }

    // Nothing new on the server and nothing waiting here: the space is not read at all (the usual
    // case, and the one a sync every few minutes must make cheap).
    {
        const bool listedAnything = listing.full || !listing.members.isEmpty() || !listing.removed.isEmpty();
        const SyncPending pending = co_await m_repository.pending(link.spaceId, listedAnything);
        if (!pending.changedHere) {
            // The space stays quiet if every listed member has the ETag already stored, no removed
            // path is a known one, and a full listing misses no object stored with a tag. An
            // upload from the last sync, listed now with the tag stored for it, is thus recognised
            // as old news. A member without an ETag cannot be compared and ends the quiet case.
            bool quiet = true;
            for (auto it = listing.members.cbegin(); quiet && it != listing.members.cend(); ++it) {
                const auto known = pending.etags.constFind(it.key());
                quiet = known != pending.etags.cend() && !it.value().isEmpty() && *known == it.value();
            }
            for (const QString& path : std::as_const(listing.removed))
                quiet = quiet && !pending.etags.contains(path);
            if (listing.full)
                for (auto it = pending.etags.cbegin(); quiet && it != pending.etags.cend(); ++it)
                    quiet = it.value().isEmpty() || listing.members.contains(it.key());
            if (quiet) {
                QStringList self;
                self << link.spaceId;
                // A new token has to be stored even though nothing else changed, or the next
                // listing would start from the old one. With an unchanged token only the time of
                // sync is left to write, here or in syncAll's shared write.
                if (listing.token && listing.token != link.syncToken)
                    co_await m_repository.apply(link.spaceId, QList<SyncWrite>(), listing.token,
                                                m_clock.now());
                else if (quietSpaces)
                    *quietSpaces << link.spaceId;
                else
                    co_await m_repository.touch(self, m_clock.now());
                co_return report;
            }
        }
    }
    const SyncSnapshot before = co_await m_repository.snapshot(link.spaceId);
    LocalState state(before);
    if (listing.full) {
        // In a full listing, removals show by absence. An object without an ETag is not counted:
        // it may be one kept after its deletion on the server and still waiting to be sent again.
        for (const SyncObject& o : state.objects)
            if (!o.href.isEmpty() && o.etag && !listing.members.contains(o.href))
                listing.removed << o.href;
    }

    // ---- fetch what we do not have ----
    QStringList wanted;
    for (auto it = listing.members.cbegin(); it != listing.members.cend(); ++it) {
        const auto known = state.byHref.constFind(it.key());
        // Fetches what is unknown, has another ETag than the stored one, or comes without an ETag,
        // since then nothing shows that it is unchanged.
        if (known == state.byHref.cend() || state.objects.value(*known).etag != it.value() ||
            it.value().isEmpty())
            wanted << it.key();
    }
    QList<RemoteObject> fetched;
    // Limits the size of one request: 450 wanted objects are asked for as 200, 200 and 50.
    for (qsizetype at = 0; at < wanted.size(); at += 200) {
        const QByteArray body = multigetBody(wanted.mid(at, 200));
        const DavResponse r =
            co_await m_client->expect(davRequest("REPORT", calendarUrl, body, "1"), kMultistatus);
        for (const DavResource& res : parseMultistatus(r.body, calendarUrl).resources) {
            // An object that vanished after the listing comes back without data and is passed
            // over.
            const auto data = res.properties.constFind(kCalendarData);
            if (data == res.properties.cend())
                continue;
            fetched << RemoteObject{pathOf(res.href), res.properties.value(kGetEtag).text.trimmed(),
                                    data->text.toUtf8()};
        }
    }

    // ---- bring the server's changes in, merging where both sides changed ----
    struct Incoming {
        RemoteObject object;
        TodoRecord record;
        SyncKind kind;
    };
    QList<Incoming> incoming;
    QSet<QString> incomingLists;
    for (const RemoteObject& o : fetched) {
        // The try block covers a single object, so one that cannot be read is reported as skipped
        // while the others still come in.
        try {
            calendar_object::ReadObject read = calendar_object::read(o.ics, o.href);
            if (!read.record)
                continue; // an event or a journal entry: not ours to show
            report.notes << read.notes;
            const TodoRecord& r = *read.record;
            if (todo_record::isGoalType(r.itemType))
                continue; // goals stay on their machine
            // A list and its children may arrive in the same sync, before the list exists here, so
            // the UIDs of incoming lists are noted for isListUid.
            if (r.itemType == QLatin1String(ItemListItem::itemType))
                incomingLists.insert(r.uid);
            incoming << Incoming{o, r, ical_mapping::isListEntry(r) ? SyncKind::entry : SyncKind::item};
        } catch (const AppError& e) {
            report.skipped << e.message();
        }
    }
    // A child of a list made elsewhere is an entry; items before entries, parents before children.
    const auto isListUid = [&](const QString& uid) {
        if (incomingLists.contains(uid))
            return true;
        // Translates the UID to a local key, or takes the UID itself as the local id if no object
        // is stored. mid(5) then cuts off the kind and the colon, which relies on the item kind's
        // name having four characters.
        const QString key = state.byUid.value(keyOf(SyncKind::item, uid), keyOf(SyncKind::item, uid));
        const QString id = key.mid(5);
        return state.items.value(id).itemType == QLatin1String(ItemListItem::itemType);
    };
    // This needs a pass of its own after reading, since a child can come before its list in the
    // server's answer.
    for (Incoming& in : incoming) {
        if (in.kind == SyncKind::item && in.record.parentUid && isListUid(*in.record.parentUid)) {
            in.record = asEntry(in.record, 1000 + incoming.size());
            in.kind = SyncKind::entry;
        }
    }
    QHash<QString, int> incomingDepth;
    {
        // Counts how many incoming ancestors an item has; parents already stored here need no
        // place in the order. The limit of 100 ends a loop of parent links, and the 1000 given to
        // entries puts them behind the deepest item.
        QHash<QString, QString> parentOf;
        for (const Incoming& in : incoming)
            if (in.kind == SyncKind::item && in.record.parentUid)
                parentOf.insert(in.record.uid, *in.record.parentUid);
        for (const Incoming& in : incoming) {
            int depth = 0;
            QString at = in.record.uid;
            while (parentOf.contains(at) && depth < 100) {
                at = parentOf.value(at);
                ++depth;
            }
            incomingDepth.insert(in.record.uid, in.kind == SyncKind::entry ? 1000 : depth);
        }
    }
    std::stable_sort(incoming.begin(), incoming.end(), [&](const Incoming& a, const Incoming& b) {
        return incomingDepth.value(a.record.uid) < incomingDepth.value(b.record.uid);
    });

    QList<SyncWrite> writes;
    const QDateTime now = m_clock.now();
    for (const Incoming& in : incoming) {
        // Looks for the local counterpart by address first, then by UID, and last by a local id
        // equal to the UID. The last case finds an item that exists here but has no stored object
        // yet, which avoids creating it twice.
        const QString byHref = state.byHref.value(in.object.href);
        QString key = !byHref.isEmpty() ? byHref : state.byUid.value(keyOf(in.kind, in.record.uid));
        std::optional<SyncObject> object;
        if (!key.isEmpty())
            object = state.objects.value(key);
        std::optional<QString> localId = object ? std::optional<QString>(object->localId) : std::nullopt;
        if (!localId && state.exists(in.kind, in.record.uid))
            localId = in.record.uid;
        key = localId ? keyOf(in.kind, *localId) : QString();
        const bool exists = localId && state.exists(in.kind, *localId);
        const auto note = localId ? std::optional<qint64>(state.notes.value(key)) : std::nullopt;
        const bool changedHere = localId && state.notes.contains(key);
        SyncWrite w{SyncWrite::Action::put,
                    in.kind,
                    localId,
                    in.record,
                    in.object.href,
                    in.object.etag,
                    in.object.ics,
                    changedHere ? note : std::nullopt,
                    false};
        if (!exists && changedHere && object) {
            // Deleted here, changed there: the change wins, and says what happened.
            if (in.kind == SyncKind::item)
                w.record.comments << syncComment(newId(), keptComment(), now);
            // The added comment makes the item differ from the server's version, so its note stays
            // and the item is uploaded further down. An entry gets no comment and has nothing to
            // send back.
            w.keepNote = in.kind == SyncKind::item;
            w.settlesStamp = note;
            ++report.conflicts;
        } else if (exists && changedHere) {
            // The local side is compared in server form, with UIDs and after a pass through the
            // same mapping, so that differences of notation do not look like changes.
            const TodoRecord local = state.serverForm(in.kind, *localId);
            const record_merge::Outcome merged =
                record_merge::merge(object ? baseOf(*object) : std::nullopt, local, in.record, newId, now);
            w.record = merged.merged;
            // The note survives only if the merge holds something the server lacks; it then brings
            // the record into the upload step below.
            w.keepNote = merged.differsFromRemote;
            report.conflicts += static_cast<int>(merged.conflicts.size());
        }
        ++report.downloaded;
        writes << w;
    }
    for (const QString& path : listing.removed) {
        const QString key = state.byHref.value(path);
        // The path was never stored here, so its removal needs no action.
        if (key.isEmpty())
            continue;
        const SyncObject object = state.objects.value(key);
        const bool exists = state.exists(object.kind, object.localId);
        const bool changedHere = state.notes.contains(key);
        if (exists && changedHere) {
            // Deleted there, changed here: kept, sent again as a new object, with a comment.
            TodoRecord kept = state.serverForm(object.kind, object.localId);
            if (object.kind == SyncKind::item)
                kept.comments << syncComment(newId(), keptComment(), now);
            // The missing ETag and empty base make the upload treat it as a new object: there is
            // no base to find it unchanged against, and the request asks that nothing exist at the
            // address.
            writes << SyncWrite{SyncWrite::Action::put, object.kind,  object.localId,         kept, path,
                                std::nullopt,           QByteArray(), state.notes.value(key), true};
            ++report.conflicts;
        } else if (exists) {
            writes << SyncWrite{SyncWrite::Action::remove,
                                object.kind,
                                object.localId,
                                {},
                                path,
                                std::nullopt,
                                QByteArray(),
                                std::nullopt,
                                false};
            ++report.deletedHere;
        } else {
            // It is gone on both sides, so just the stored object is dropped, along with the note
            // if there is one.
            writes << SyncWrite{SyncWrite::Action::forget,
                                object.kind,
                                object.localId,
                                {},
                                path,
                                std::nullopt,
                                QByteArray(),
                                state.notes.contains(key) ? std::optional<qint64>(state.notes.value(key))
                                                          : std::nullopt,
                                false};
        }
    }
    // The changes and the token that covers them are handed over in one call, and before any
    // upload, so a later upload error does not require fetching them again.
    co_await m_repository.apply(link.spaceId, writes, listing.token, now);

    // ---- send what changed here ----
    if (m_beforeUpload)
        m_beforeUpload();
    // Read again only when the server's changes were written: otherwise the first read still holds (a
    // change made since is noted and goes up at the next sync).
    SyncSnapshot after = before;
    if (!writes.isEmpty())
        after = co_await m_repository.snapshot(link.spaceId);
    LocalState local(after);
    struct Outgoing {
        SyncKind kind;
        QString localId;
        int order;
    };
    QList<Outgoing> outgoing;
    for (auto it = local.items.cbegin(); it != local.items.cend(); ++it) {
        const QString key = keyOf(SyncKind::item, it.key());
        // Takes what is noted as changed and also what has no stored object, so a space's first
        // sync uploads all its items and entries.
        if (local.notes.contains(key) || !local.objects.contains(key))
            outgoing << Outgoing{SyncKind::item, it.key(), local.depthOf(it.key())};
    }
    for (auto it = local.entries.cbegin(); it != local.entries.cend(); ++it) {
        const QString key = keyOf(SyncKind::entry, it.key());
        if (local.notes.contains(key) || !local.objects.contains(key))
            outgoing << Outgoing{SyncKind::entry, it.key(), 1000};
    }
    // Sorts parents before their children, with entries last, so that a child's parent is sent
    // before the child. The sort is stable and leaves equal depths as they were.
    std::stable_sort(outgoing.begin(), outgoing.end(),
                     [](const Outgoing& a, const Outgoing& b) { return a.order < b.order; });

    // Collects what the server is now known to hold. It is written in batches, and std::exchange
    // empties the list as it is handed over, so that no write is applied twice.
    QList<SyncWrite> settled;
    for (const Outgoing& out : outgoing) {
        const QString key = keyOf(out.kind, out.localId);
        const std::optional<SyncObject> object =
            local.objects.contains(key) ? std::optional<SyncObject>(local.objects.value(key)) : std::nullopt;
        const std::optional<qint64> note =
            local.notes.contains(key) ? std::optional<qint64>(local.notes.value(key)) : std::nullopt;
        TodoRecord record = local.serverForm(out.kind, out.localId);
        std::optional<TodoRecord> base = object ? baseOf(*object) : std::nullopt;
        // Both the ETag and the base are required: an item kept after its deletion on the server
        // has neither and must be sent.
        if (object && object->etag && base && record_merge::sameContent(record, *base)) {
            // Noted, but the same as on the server (our own write of the server's version, or undone).
            settled << SyncWrite{SyncWrite::Action::remember,
                                 out.kind,
                                 out.localId,
                                 record,
                                 object->href,
                                 object->etag,
                                 object->base,
                                 note,
                                 false};
            continue;
        }
        // A known object keeps its address, even if its name does not follow from the UID. A new
        // one gets a name inside this calendar.
        QString href =
            object && !object->href.isEmpty() ? object->href : calendarPath + resourceName(record.uid);
        std::optional<QString> etag = object ? object->etag : std::nullopt;
        // The server's object as we last saw it: what another program added to it goes up again.
        QByteArray serverIcs = object ? object->base : QByteArray();
        bool done = false;
        // A 412 leads to a GET, a merge and another PUT with the tag just read. If the object
        // keeps changing through four attempts, the loop ends without a `remember` write, so the
        // change is left for a later sync.
        for (int attempt = 0; attempt < 4 && !done; ++attempt) {
            const QByteArray ours = local.icsOf(record);
            const QByteArray ics = serverIcs.isEmpty() ? ours : calendar_object::carriedOver(serverIcs, ours);
            const DavResponse r = co_await m_client->send(putRequest(urlOf(calendarUrl, href), ics, etag));
            if (r.status >= 200 && r.status < 300) {
                // Some servers send no ETag after a PUT. The tag is then stored as absent, and the
                // next listing of this object leads to a fetch, which brings the current one.
                const QByteArray newTag = r.header("etag");
                settled << SyncWrite{SyncWrite::Action::remember,
                                     out.kind,
                                     out.localId,
                                     record,
                                     href,
                                     newTag.isEmpty() ? std::nullopt
                                                      : std::optional<QString>(QString::fromUtf8(newTag)),
                                     ics,
                                     note,
                                     false};
                ++report.uploaded;
                done = true;
                if (m_afterUpload)
                    m_afterUpload(report.uploaded);
            } else if (r.status == 412) {
                // Changed meanwhile: fetch, merge, try again.
                const DavResponse current =
                    co_await m_client->send(davRequest("GET", urlOf(calendarUrl, href)));
                if (current.status == 404) {
                    // Deleted there while changed here: kept, with a comment, and sent as new.
                    etag.reset();
                    // The tag was cleared above, so the next attempt asks to create the object. An
                    // item is also written here, with its note kept, so that both sides hold the
                    // comment. An entry has no comment to carry and is simply sent again.
                    if (out.kind == SyncKind::item) {
                        record.comments << syncComment(newId(), keptComment(), m_clock.now());
                        ++report.conflicts;
                        QList<SyncWrite> keptHere;
                        keptHere << SyncWrite{SyncWrite::Action::put, out.kind,     out.localId, record, href,
                                              std::nullopt,           QByteArray(), note,        true};
                        co_await m_repository.apply(link.spaceId, keptHere, std::nullopt, m_clock.now());
                    }
                    continue;
                }
                if (current.status != 200)
                    throw SyncError(SyncError::Kind::refused,
                                    SyncEngineTexts::tr("GET %1: %2").arg(href, httpStatusText(current.status)),
                                    current.status);
                calendar_object::ReadObject theirs = calendar_object::read(current.body, href);
                if (!theirs.record)
                    throw SyncError(SyncError::Kind::badAnswer, SyncEngineTexts::tr("%1 no longer holds a task").arg(href));
                const record_merge::Outcome merged =
                    record_merge::merge(base, record, *theirs.record, newId, m_clock.now());
                report.conflicts += static_cast<int>(merged.conflicts.size());
                const QByteArray theirTag = current.header("etag");
                // From here on the fetched version is the ground to build on: its tag is the next
                // precondition, its record the next merge base and its text the source for
                // carrying over foreign properties. These must move together, or another 412 would
                // be merged against an outdated version.
                etag =
                    theirTag.isEmpty() ? std::nullopt : std::optional<QString>(QString::fromUtf8(theirTag));
                base = theirs.record;
                serverIcs = current.body;
                record = merged.merged;
                if (merged.differsFromLocal) {
                    // Write the merge here first; the note stays until it is on the server too.
                    if (!settled.isEmpty())
                        co_await m_repository.apply(link.spaceId, std::exchange(settled, {}), std::nullopt,
                                                    m_clock.now());
                    QList<SyncWrite> mergedHere;
                    mergedHere << SyncWrite{SyncWrite::Action::put, out.kind, out.localId, record, href, etag,
                                            current.body,           note,     true};
                    co_await m_repository.apply(link.spaceId, mergedHere, std::nullopt, m_clock.now());
                }
                // The merge came out equal to the server's version, so the fetched text and tag
                // are recorded and no further PUT is needed.
                if (!merged.differsFromRemote) {
                    settled << SyncWrite{SyncWrite::Action::remember,
                                         out.kind,
                                         out.localId,
                                         record,
                                         href,
                                         etag,
                                         current.body,
                                         note,
                                         false};
                    done = true;
                }
            } else if (r.status == 401) {
                throw SyncError(SyncError::Kind::unauthorized,
                                SyncEngineTexts::tr("%1 did not accept the user name or password").arg(calendarUrl.host()),
                                401);
            } else if (r.status == 507 || r.status >= 500) {
                // Records the uploads that succeeded before the error leaves, so the next sync
                // does not have to work through them again.
                if (!settled.isEmpty())
                    co_await m_repository.apply(link.spaceId, std::exchange(settled, {}), std::nullopt,
                                                m_clock.now());
                throw SyncError(SyncError::Kind::refused,
                                SyncEngineTexts::tr("PUT %1: %2").arg(href, httpStatusText(r.status)), r.status);
            } else {
                // A refusal of this one object, such as a 403, is reported and the others go on.
                // Nothing is settled for it, so it is tried again at the next sync.
                report.skipped << SyncEngineTexts::tr("%1 \"%2\" was not accepted: %3")
                                      .arg(href, record.common.title, httpStatusText(r.status));
                done = true;
            }
        }
        // Writes in batches of 100, so that a long first upload that breaks off loses the record
        // of few objects.
        if (settled.size() >= 100)
            if (!settled.isEmpty())
                co_await m_repository.apply(link.spaceId, std::exchange(settled, {}), std::nullopt,
                                            m_clock.now());
    }

    // ---- deletions made here ----
    for (auto it = local.notes.cbegin(); it != local.notes.cend(); ++it) {
        const QString key = it.key();
        const auto object = local.objects.constFind(key);
        // A note together with a stored object that no longer exists here means a local deletion.
        // Without a stored object there is no address to delete at, and an object that still
        // exists was dealt with by the uploads above.
        if (object == local.objects.cend() || local.exists(object->kind, object->localId))
            continue;
        const DavResponse r =
            co_await m_client->send(deleteRequest(urlOf(calendarUrl, object->href), object->etag));
        // An object already gone (404 or 410) is the wanted result too, so it is forgotten and
        // counted like one deleted just now.
        if ((r.status >= 200 && r.status < 300) || r.status == 404 || r.status == 410) {
            settled << SyncWrite{SyncWrite::Action::forget,
                                 object->kind,
                                 object->localId,
                                 {},
                                 object->href,
                                 std::nullopt,
                                 QByteArray(),
                                 it.value(),
                                 false};
            ++report.deletedThere;
        } else if (r.status == 412) {
            // Deleted here, changed there: fetched and kept at the next listing (its ETag differs).
            report.notes
                << SyncEngineTexts::tr("%1 was changed on another device after it was deleted here; kept").arg(object->href);
        } else if (r.status == 401) {
            throw SyncError(SyncError::Kind::unauthorized,
                            SyncEngineTexts::tr("%1 did not accept the user name or password").arg(calendarUrl.host()), 401);
        } else {
            // As with a failed upload, finished work is written first. The remaining deletions
            // keep their notes for the next sync.
            if (!settled.isEmpty())
                co_await m_repository.apply(link.spaceId, std::exchange(settled, {}), std::nullopt,
                                            m_clock.now());
            throw SyncError(SyncError::Kind::refused,
                            SyncEngineTexts::tr("DELETE %1: %2").arg(object->href, httpStatusText(r.status)), r.status);
        }
    }
    // Writes what is left of the last batch; without this, the final uploads and deletions would
    // be repeated at the next sync.
    if (!settled.isEmpty())
        co_await m_repository.apply(link.spaceId, std::exchange(settled, {}), std::nullopt, m_clock.now());
    co_return report;
}
