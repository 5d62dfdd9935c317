/*
 * Runs the account's sync as a coroutine and turns its end into a status, a log line and answers
 * to whoever asked. Timers, table changes, the network signal and the user all end in
 * requestSync(), which starts runTask() or, while m_running is set, marks one more run through
 * m_again. runTask() reads the account, gets the connection settings from settingsFor(), lets a
 * SyncEngine do the work and then settles the shared state. reloadTask() keeps the account, link
 * count and periodic timer in step with the database. start() has to come first, since it creates
 * both timers.
 */
#include "ui/sync/sync_controller.h"

#include "data/database/app_database.h"
#include "data/sync/sync_secrets.h"
#include "domain/providers/repository_providers.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "foundation/log_categories.h"
#include "foundation/text_locale.h"
#include "foundation/timer.h"
#include "state/async_value.h"
#include "state/seams.h"
#include "state/timer_factory_provider.h"
#include "ui/interchange/transfer_refresh.h"

#include <QHostAddress>
#include <QNetworkInformation>
#include <QPointer>

namespace {

// No answer from the server while the network is known to be up, or from a server on this machine: the
// server is down, which is a failure to name, not "Offline".
bool serverIsDown(const std::optional<SyncAccount>& account)
{
    const QString host = account ? QUrl(account->serverUrl).host() : QString();
    if (host == QLatin1String("localhost") || QHostAddress(host).isLoopback())
        return true;
    // The instance is null until a backend has been loaded, which start() tries. Without one the
    // answer is false, so an unanswered sync shows as Offline.
    const QNetworkInformation* network = QNetworkInformation::instance();
    return network && network->reachability() == QNetworkInformation::Reachability::Online;
}

} // namespace

SyncController::SyncController(state::Container& container, QObject* parent)
    : QObject(parent), m_container(container)
{
}

SyncController::~SyncController() = default;

void SyncController::start()
{
    // A second call would create the timers again and connect the handlers twice.
    if (std::exchange(m_started, true))
        return;
    const auto timers = m_container.read(state::timerFactoryProvider);
    // The timer callbacks check this pointer, so one that fires after the controller is gone does
    // nothing.
    QPointer<SyncController> self(this);
    m_debounce = timers->create(false, [self] {
        if (self)
            self->requestSync();
    });
    m_periodic = timers->create(true, [self] {
        if (self)
            self->requestSync();
    });
    // A write of a task, list entry or comment, by the window or a handed-over command: the sync's notes
    // of it are already in the file; the sync follows a few seconds later, once the typing stops.
    m_container.read(dbProvider)
        ->onTablesChanged(
            this, {QStringLiteral("space_items"), QStringLiteral("list_entries"), QStringLiteral("comments")},
            [this](const QSet<QString>&) { localChange(); });
    // Where the platform tells reachability, a network that comes back syncs at once; elsewhere the
    // periodic sync catches up.
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this,
                [this](QNetworkInformation::Reachability r) {
                    // Site counts as reachable because the server may be on the local network.
                    // serverIsDown() is stricter: with Site, a remote server that does not answer
                    // still gives Offline, not Failed.
                    setNetworkReachable(r == QNetworkInformation::Reachability::Online ||
                                        r == QNetworkInformation::Reachability::Site);
                });
    }
    reload();
}

void SyncController::reload()
{
    [[maybe_unused]] Task<void> task = reloadTask();
}

Task<void> SyncController::reloadTask()
{
    QPointer<SyncController> self(this);
    const auto db = m_container.read(dbProvider);
    SyncRepository repository(*db, *m_container.read(state::idGeneratorProvider));
    try {
        const std::optional<SyncAccount> account = co_await awaitOn(repository.account(), this);
        const QList<SyncLink> links = co_await awaitOn(repository.links(), this);
        // Taken before m_account is overwritten: only the step from no account to an account syncs
        // at once. A later reload of a known account leaves the next sync to the timers or a
        // request.
        const bool first = !m_account && account;
        m_account = account;
        m_linkCount = static_cast<int>(links.size());
        for (const SyncLink& link : links) {
            // Keeps the newest time and never moves it back: links synced at 10:00, at 09:30 and
            // not yet give 10:00.
            if (link.lastSyncedAt && (!m_lastSynced.isValid() || *link.lastSyncedAt > m_lastSynced))
                m_lastSynced = *link.lastSyncedAt;
        }
        // With an account, only NotSetUp is replaced, so a reload during a sync or after a failure
        // leaves that status standing.
        if (!m_account)
            setStatus(Status::NotSetUp);
        else if (m_status == Status::NotSetUp)
            setStatus(m_lastSynced.isValid() ? Status::Synced : Status::Idle);
        if (m_periodic) {
            if (m_account && m_linkCount > 0)
                m_periodic->start(m_intervals.periodMs);
            else
                m_periodic->stop();
        }
        // Needed even when the status stayed the same, because the Idle text depends on the link
        // count and `active` on the account.
        Q_EMIT statusChanged();
        Q_EMIT reloaded();
        if (first && m_linkCount > 0)
            requestSync();
    } catch (const CanceledError&) {
    } catch (...) {
        if (self) {
            qCWarning(lcUi).noquote()
                << "Could not read the sync account:" << state::errorText(std::current_exception());
            Q_EMIT reloaded();
        }
    }
}

void SyncController::localChange()
{
    if (!m_account || m_linkCount == 0 || !m_debounce)
        return;
    m_debounce->start(m_intervals.debounceMs);
}

void SyncController::setNetworkReachable(bool reachable)
{
    // Without an account or linked spaces there is nothing to sync, so the status is not touched.
    if (!m_account || m_linkCount == 0)
        return;
    if (!reachable) {
        // A running sync finds out about the loss itself and sets its own final status.
        if (!m_running)
            setStatus(Status::Offline);
        return;
    }
    // Other statuses are left alone, so a change from Site to Online after a good sync does not
    // start another.
    if (m_status == Status::Offline || m_status == Status::Failed)
        requestSync();
}

void SyncController::syncNow()
{
    requestSync();
}

void SyncController::requestSync(std::function<void(const SyncOutcome&)> done)
{
    // The running sync may already be past the data this request is about, so its callback waits
    // for the following run. Three requests during one run lead to a single extra run that answers
    // all three.
    if (m_running) {
        m_again = true;
        if (done)
            m_waitingNext << std::move(done);
        return;
    }
    if (done)
        m_waitingNow << std::move(done);
    [[maybe_unused]] Task<void> task = runTask();
}

void SyncController::setDavTuning(int timeoutMs, int retries, int firstRetryDelayMs)
{
    m_timeoutMs = timeoutMs;
    m_retries = retries;
    m_firstRetryDelayMs = firstRetryDelayMs;
}

void SyncController::providePassword(const QString& password)
{
    // An empty password is ignored and the prompt stays up.
    if (password.isEmpty())
        return;
    m_runPassword = password;
    m_passwordNeeded = false;
    Q_EMIT statusChanged();
    requestSync();
}

void SyncController::declinePassword()
{
    // Only the prompt goes away; the next run that finds no password sets the flag again.
    m_passwordNeeded = false;
    Q_EMIT statusChanged();
}

void SyncController::setSecretStoreMissing(bool missing)
{
    if (m_secretStoreMissing == missing)
        return;
    m_secretStoreMissing = missing;
    Q_EMIT statusChanged();
}

void SyncController::tune(DavSettings& settings) const
{
    settings.timeoutMs = m_timeoutMs;
    settings.retries = m_retries;
    settings.firstRetryDelayMs = m_firstRetryDelayMs;
}

// The first source that applies wins: the account's command, then this run's password, then the
// secret store. The account is taken by value so that the coroutine owns its copy across the
// co_await.
Task<std::optional<DavSettings>> SyncController::settingsFor(SyncAccount account)
{
    DavSettings settings;
    settings.userName = account.userName;
    settings.allowPlainHttp = account.allowPlainHttp;
    tune(settings);
    if (account.passwordCommand) {
        settings.password = sync_secrets::fromCommand(*account.passwordCommand);
        co_return settings;
    }
    if (m_runPassword) {
        settings.password = *m_runPassword;
        co_return settings;
    }
    std::optional<QString> stored;
    try {
        stored = co_await awaitOn(
            sync_secrets::read(sync_secrets::keyOf(account.serverUrl, account.userName)), this);
    } catch (const StateError&) {
        // `stored` stays empty here, so a store that cannot be read leads to the same prompt as
        // one that holds no password.
        setSecretStoreMissing(true);
    }
    if (!stored) {
        m_passwordNeeded = true;
        Q_EMIT statusChanged();
        co_return std::nullopt;
    }
    settings.password = *stored;
    co_return settings;
}

Task<void> SyncController::runTask()
{
    // Set before the first co_await, so a request that arrives while this run is suspended queues
    // instead of starting a second engine.
    m_running = true;
    QPointer<SyncController> self(this);
    setStatus(Status::Syncing);
    Q_EMIT syncStarted();
    SyncOutcome outcome;
    bool changed = false;
    bool offline = false;
    bool unauthorized = false;
    bool completed = false;
    SyncEngine* engine = nullptr;
    try {
        const auto db = m_container.read(dbProvider);
        const auto ids = m_container.read(state::idGeneratorProvider);
        const auto clock = m_container.read(state::clockProvider);
        SyncRepository repository(*db, *ids);
        // Read from the database again, not taken from m_account, so the run uses the account as
        // it is now. m_account is updated because the error handling below consults it.
        const std::optional<SyncAccount> account = co_await awaitOn(repository.account(), this);
        if (!account)
            throw StateError(tr("no server yet; set one up on the Sync page"));
        m_account = account;
        Task<std::optional<DavSettings>> reading = settingsFor(*account);
        const std::optional<DavSettings> settings = co_await reading;
        if (!settings)
            throw StateError(tr("the password is needed"));
        // The parent deletes the engine if the controller goes first; otherwise the deleteLater()
        // below does, after success and failure alike.
        engine = new SyncEngine(*db, *ids, *clock, *settings, this);
        // Named, not a temporary: g++ 12 destroys a temporary twice when its co_await throws.
        Task<SyncReport> sync = engine->syncAll();
        const SyncReport report = co_await sync;
        // Counts only what altered local data; a run without such changes spares the screens a
        // refresh.
        changed = report.downloaded > 0 || report.deletedHere > 0 || report.conflicts > 0;
        m_lastSynced = clock->now();
        outcome = {0, tr("Synced: %1").arg(report.text())};
        completed = true;
        // Objects left out (named in the report) make a handed-over `orvanti sync` fail, as it does alone.
        if (!report.skipped.isEmpty())
            outcome.code = 1;
    } catch (const CanceledError&) {
        co_return;
    } catch (const SyncError& e) {
        // Offline is kept for a missing network. If the platform reports Online and the server
        // gives no answer, the run ends as Failed.
        offline = e.kind() == SyncError::Kind::offline && !serverIsDown(m_account);
        unauthorized = e.kind() == SyncError::Kind::unauthorized;
        outcome = {1, tr("Sync failed: %1").arg(e.message())};
        m_failure = e.message();
    } catch (...) {
        m_failure = state::errorText(std::current_exception());
        outcome = {1, tr("Sync failed: %1").arg(m_failure)};
    }
    // The controller may have been destroyed during a co_await; no member may be touched before
    // this check.
    if (!self)
        co_return;
    if (engine)
        engine->deleteLater();
    // A password typed in this run and refused is asked for again.
    if (unauthorized && m_runPassword && !m_account->passwordCommand) {
        // settingsFor() prefers this password to the secret store, so keeping it would send the
        // refused one again. Accounts with a password command never use it and are left out.
        m_runPassword.reset();
        m_passwordNeeded = true;
    }
    m_running = false;
    if (completed)
        setStatus(Status::Synced);
    else if (offline)
        setStatus(Status::Offline, m_failure);
    else
        setStatus(Status::Failed, m_failure);
    if (completed && outcome.code == 0)
        qCInfo(lcUi).noquote() << outcome.text;
    else
        qCWarning(lcUi).noquote() << outcome.text;
    if (changed)
        refreshAfterTransfer(m_container, false);
    // Emptied before the signal and the callbacks, so a request made from one of them is not
    // answered with this outcome and the list being walked does not change.
    const auto waiting = std::exchange(m_waitingNow, {});
    Q_EMIT syncFinished(outcome);
    for (const auto& done : waiting)
        done(outcome);
    if (std::exchange(m_again, false)) {
        // Callbacks queued during this run now belong to the one about to start.
        m_waitingNow = std::exchange(m_waitingNext, {});
        [[maybe_unused]] Task<void> next = runTask();
    }
}

void SyncController::setStatus(Status status, const QString& failure)
{
    // `failure` may refer to m_failure itself, as in the calls from runTask(), so the member must
    // not be cleared ahead of the assignment. A call without a text, as when the network is lost,
    // empties it.
    if (status != Status::Failed && status != Status::Offline)
        m_failure.clear();
    else
        m_failure = failure;
    m_status = status;
    Q_EMIT statusChanged();
}

QString SyncController::statusText() const
{
    switch (m_status) {
    case Status::NotSetUp:
        return {};
    case Status::Idle:
        return m_linkCount == 0 ? tr("No space is synced") : tr("Not synced yet");
    case Status::Synced: {
        // The day is compared at the time of the call: a sync at 23:50 shows only its time until
        // midnight, and a call at 00:05 gives the date too.
        const QDateTime now = m_container.read(state::clockProvider)->now();
        const QString when = m_lastSynced.date() == now.date()
                                 ? localDateTime(m_lastSynced, tr("HH:mm", "time of the last sync today"))
                                 : localDateTime(m_lastSynced, tr("MMM d, HH:mm", "date of the last sync"));
        return tr("Synced %1").arg(when);
    }
    case Status::Syncing:
        return tr("Syncing…");
    case Status::Offline:
        return tr("Offline");
    case Status::Failed:
        return tr("Sync failed: %1").arg(m_failure);
    }
    return {};
}
