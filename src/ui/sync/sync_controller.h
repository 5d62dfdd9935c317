#pragma once

#include "data/sync/dav_client.h"
#include "data/sync/sync_store.h"
#include "domain/sync/sync_engine.h"
#include "foundation/task.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

class Timer;
namespace state {
class Container;
}

// How one sync ended: the exit code and text `orvanti sync` prints for it.
struct SyncOutcome {
    int code = 1;
    QString text;
};

// The run's sync with the CalDAV server. It runs the sync engine on the UI thread (every step of it waits
// on the network or the database worker, so the window never waits): at start when spaces are linked, a
// few seconds after a local change, every few minutes, when the network comes back and when asked. Never
// two at once; a request during a sync runs one more after it. After a sync that brought changes every
// screen reads again.
class SyncController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The run's sync belongs to the app; SyncStatusModel finds it")
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    // An account is set up (the sidebar shows the status only then).
    Q_PROPERTY(bool active READ active NOTIFY statusChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    // Why the last sync failed.
    Q_PROPERTY(QString failure READ failure NOTIFY statusChanged)
    // The password is not known to this run: the window asks for it.
    Q_PROPERTY(bool passwordNeeded READ passwordNeeded NOTIFY statusChanged)
    // The desktop has no secret store; the password is asked for once per run.
    Q_PROPERTY(bool secretStoreMissing READ secretStoreMissing NOTIFY statusChanged)
public:
    enum class Status {
        // No account: nothing syncs.
        NotSetUp,
        // Set up, nothing done yet in this run (or no space is linked).
        Idle,
        Synced,
        Syncing,
        Offline,
        Failed,
    };
    Q_ENUM(Status)

    struct Intervals {
        // From the last local change to the sync.
        qint64 debounceMs = 3000;
        qint64 periodMs = 5 * 60 * 1000;
    };

    explicit SyncController(state::Container& container, QObject* parent = nullptr);
    ~SyncController() override;

    // Reads the account and starts the timers; syncs at once when spaces are linked.
    void start();
    // Reads the account and the links again (after the Sync page or a handed-over command changed them).
    void reload();

    // "Sync now" and "Retry". `done` hears how the sync that runs for this request ended.
    Q_INVOKABLE void syncNow();
    void requestSync(std::function<void(const SyncOutcome&)> done = {});
    // The password typed into the window; kept in memory for this run only.
    Q_INVOKABLE void providePassword(const QString& password);
    Q_INVOKABLE void declinePassword();
    // Keeps the password the Sync page just connected with, without starting a sync.
    void rememberPassword(const QString& password) { m_runPassword = password; }
    // Applies this run's timeouts and retries to settings made elsewhere (discovery on the Sync page).
    void tune(DavSettings& settings) const;
    void setSecretStoreMissing(bool missing);
    // What the platform says of the network: lost shows "Offline"; back syncs at once after an offline
    // spell or a failure.
    void setNetworkReachable(bool reachable);

    // The connection settings for the account, password included: from its command, this run's memory or
    // the secret store. None when the password is not known (passwordNeeded is then set).
    [[nodiscard]] Task<std::optional<DavSettings>> settingsFor(SyncAccount account);

    // Tests shorten the waits.
    void setIntervals(Intervals intervals) { m_intervals = intervals; }
    void setDavTuning(int timeoutMs, int retries, int firstRetryDelayMs);

    [[nodiscard]] Status status() const { return m_status; }
    [[nodiscard]] bool active() const { return m_account.has_value(); }
    [[nodiscard]] QString statusText() const;
    [[nodiscard]] QString failure() const { return m_failure; }
    [[nodiscard]] bool passwordNeeded() const { return m_passwordNeeded; }
    [[nodiscard]] bool secretStoreMissing() const { return m_secretStoreMissing; }
    [[nodiscard]] bool running() const { return m_running; }
    [[nodiscard]] const std::optional<SyncAccount>& account() const { return m_account; }

Q_SIGNALS:
    void statusChanged();
    void syncStarted();
    void syncFinished(const SyncOutcome& outcome);
    // The account or the links were read again.
    void reloaded();

private:
    Task<void> reloadTask();
    Task<void> runTask();
    void setStatus(Status status, const QString& failure = {});
    void localChange();

    state::Container& m_container;
    Intervals m_intervals;
    int m_timeoutMs = 30000;
    int m_retries = 2;
    int m_firstRetryDelayMs = 1000;
    std::unique_ptr<Timer> m_debounce;
    std::unique_ptr<Timer> m_periodic;
    std::optional<SyncAccount> m_account;
    int m_linkCount = 0;
    bool m_started = false;
    bool m_running = false;
    bool m_again = false;
    // Waiting for the sync that runs now, and for the one after it.
    QList<std::function<void(const SyncOutcome&)>> m_waitingNow;
    QList<std::function<void(const SyncOutcome&)>> m_waitingNext;
    Status m_status = Status::NotSetUp;
    QString m_failure;
    QDateTime m_lastSynced;
    std::optional<QString> m_runPassword;
    bool m_passwordNeeded = false;
    bool m_secretStoreMissing = false;
};
