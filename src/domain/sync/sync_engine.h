#pragma once

#include "data/sync/dav_client.h"
#include "data/sync/sync_store.h"
#include "foundation/task.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

class AppDatabase;
class Clock;
class IdGenerator;

// A calendar of the account that can hold tasks.
struct RemoteCalendar {
    QString url;
    QString displayName;
    QString color;
};

// What discovery found: where the user's calendars live, and those that hold VTODOs.
struct DiscoveredAccount {
    QString principalUrl;
    QString homeUrl;
    QList<RemoteCalendar> calendars;
};

// What one sync did.
struct SyncReport {
    int downloaded = 0;
    int uploaded = 0;
    int deletedHere = 0;
    int deletedThere = 0;
    int conflicts = 0;
    // One line each: a calendar object left out and why.
    QStringList skipped;
    // One line each: what else the sync wants said (a part of an object our items cannot hold).
    QStringList notes;
    [[nodiscard]] QString text() const;
};

// Two-way sync of the linked spaces with their CalDAV calendars. Discovery as clients do it
// (/.well-known/caldav, current-user-principal, calendar-home-set), incremental listing with
// sync-collection where the server offers it (else ETags), uploads with If-Match / If-None-Match, and a
// 412 answered by fetching, merging and trying again. Local changes come from the notes the file keeps;
// nothing here waits for the server while the app writes.
class SyncEngine : public QObject {
    Q_OBJECT
public:
    SyncEngine(AppDatabase& db, IdGenerator& ids, const Clock& clock, DavSettings settings,
               QObject* parent = nullptr);

    [[nodiscard]] Task<DiscoveredAccount> discover(QUrl serverUrl);
    // Makes a calendar for tasks under the home set, named and coloured after a space; gives its URL.
    [[nodiscard]] Task<QString> createCalendar(QUrl homeUrl, QString name, std::optional<qint64> color);
    // Syncs every linked space, one after the other; the first failure stops and is thrown (SyncError).
    [[nodiscard]] Task<SyncReport> syncAll();
    [[nodiscard]] Task<SyncReport> syncSpace(SyncLink link);

    [[nodiscard]] DavClient& client() { return *m_client; }

    // Test seams: called after the server's changes are in and before the first upload, and after each
    // accepted upload (with how many so far).
    void setBeforeUpload(std::function<void()> hook) { m_beforeUpload = std::move(hook); }
    void setAfterUpload(std::function<void(int)> hook) { m_afterUpload = std::move(hook); }

private:
    [[nodiscard]] Task<std::optional<QString>> principalAt(QUrl url);
    // Syncs one space; a space where nothing changed on either side is added to `quietSpaces` (when
    // given) instead of having its time of sync written at once.
    [[nodiscard]] Task<SyncReport> syncLinked(SyncLink link, QStringList* quietSpaces);

    std::function<void()> m_beforeUpload;
    std::function<void(int)> m_afterUpload;
    AppDatabase& m_db;
    IdGenerator& m_ids;
    const Clock& m_clock;
    SyncRepository m_repository;
    DavClient* m_client;
};
