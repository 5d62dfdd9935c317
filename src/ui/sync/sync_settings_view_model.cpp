/*
 * Drives the sync settings page: it reads the stored account, links and spaces, asks the server
 * for its calendars and folds both into one row of link choices per space. connectTo, discover and
 * chooseLink return at once while m_busy is set; otherwise each starts a coroutine that raises the
 * flag and reports its outcome through finish(). Connecting and linking write to the repository
 * first, then have the SyncController reload, then run loadTask so that the rows match what was
 * stored. The engine's tasks can outlive the page, so the coroutines check a QPointer to it after
 * awaiting them.
 */
#include "ui/sync/sync_settings_view_model.h"

#include "state/async_value.h"

#include "data/database/app_database.h"
#include "data/sync/sync_secrets.h"
#include "domain/providers/repository_providers.h"
#include "domain/providers/space_providers.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "state/seams.h"
#include "ui/shell/app_services.h"
#include "ui/sync/sync_controller.h"

#include <QColor>
#include <QPointer>
#include <QVariantMap>

namespace {

// A server typed without its scheme is reached over https.
QString withScheme(const QString& url)
{
    const QString trimmed = url.trimmed();
    return trimmed.contains(QLatin1String("://")) ? trimmed : QStringLiteral("https://") + trimmed;
}

} // namespace

SyncSettingsViewModel::SyncSettingsViewModel(QObject* parent) : ViewModel(parent) {}

void SyncSettingsViewModel::componentComplete()
{
    ViewModel::componentComplete();
    // An account or a link changed elsewhere (a handed-over `orvanti sync --link`): read them again.
    if (SyncController* s = sync())
        connect(s, &SyncController::reloaded, this, [this] {
            // connectTask and linkTask call reload() on the controller and then await loadTask
            // themselves, so a reload announced while one of them runs needs no second load from
            // here.
            if (!m_busy) {
                [[maybe_unused]] Task<void> task = loadTask();
            }
        });
}

// Null when no AppServices is found for this object; callers have to check before using it.
SyncController* SyncSettingsViewModel::sync() const
{
    AppServices* services = AppServices::of(this);
    return services ? &services->sync() : nullptr;
}

// Runs again whenever the watched spaces change. The watched value itself is dropped, because
// loadTask reads the spaces from the repository together with the account and the links.
void SyncSettingsViewModel::build(BuildRef& ref)
{
    // The spaces as the sidebar has them: a space added, renamed or removed shows here too.
    (void)ref.watch(activeSpaces);
    [[maybe_unused]] Task<void> task = loadTask();
}

// The name is passed on as the server gave it and may be empty; the fallback to the address is
// made in updateRows, for the choices only.
QVariantList SyncSettingsViewModel::calendars() const
{
    QVariantList list;
    for (const RemoteCalendar& c : m_calendars)
        list << QVariantMap{{QStringLiteral("name"), c.displayName}, {QStringLiteral("url"), c.url}};
    return list;
}

bool SyncSettingsViewModel::needsPlainHttpConsent(const QString& url) const
{
    // The address goes through withScheme as in connectTo, so the answer fits the URL that will be
    // used: a bare "myserver" counts as https and needs no consent.
    const QUrl parsed(withScheme(url));
    return parsed.scheme().toLower() == QLatin1String("http") && !DavClient::isSafeUrl(parsed);
}

void SyncSettingsViewModel::connectTo(const QString& url, const QString& userName, const QString& password,
                                      bool allowPlainHttp)
{
    if (m_busy)
        return;
    // The user name is tested and passed on trimmed, the password as typed, since spaces may be
    // part of it. The failure goes through finish(), which replaces any earlier message.
    if (url.trimmed().isEmpty() || userName.trimmed().isEmpty() || password.isEmpty()) {
        finish(tr("Fill in the server, the user name and the password"), true);
        return;
    }
    [[maybe_unused]] Task<void> task =
        connectTask(withScheme(url), userName.trimmed(), password, allowPlainHttp);
}

void SyncSettingsViewModel::discover()
{
    if (m_busy || !m_account)
        return;
    [[maybe_unused]] Task<void> task = discoverTask();
}

void SyncSettingsViewModel::chooseLink(const QString& spaceCode, int index)
{
    if (m_busy)
        return;
    // Further checks on the account, the space and the index are made in linkTask, which ends
    // without a message when one of them does not hold.
    [[maybe_unused]] Task<void> task = linkTask(spaceCode, index);
}

void SyncSettingsViewModel::syncNow()
{
    if (SyncController* s = sync())
        s->syncNow();
}

// Common end of an operation: it releases m_busy, sets the message and notifies once for all of
// it. An empty message clears the text left by the step before, as after a successful discovery.
void SyncSettingsViewModel::finish(const QString& message, bool failed)
{
    m_busy = false;
    m_message = message;
    m_failed = failed;
    Q_EMIT stateChanged();
}

// Reads the stored state into the members and rebuilds the rows; it never raises m_busy itself. It
// also runs inside connectTask, where m_busy is set: m_discoveredOnce is then used up without
// starting a discovery, which is fine because connectTask has just filled m_calendars.
Task<void> SyncSettingsViewModel::loadTask()
{
    state::Container* c = container();
    if (!c)
        co_return;
    const auto db = c->read(dbProvider);
    SyncRepository repository(*db, *c->read(state::idGeneratorProvider));
    try {
        m_account = co_await awaitOn(repository.account(), this);
        m_links = co_await awaitOn(repository.links(), this);
        m_spaces = co_await awaitOn(repository.spaceHeads(), this);
    } catch (const CanceledError&) {
        co_return;
    } catch (...) {
        finish(tr("Could not read the sync settings: %1").arg(state::errorText(std::current_exception())), true);
        co_return;
    }
    updateRows();
    Q_EMIT stateChanged();
    // The page opened on an account set up before: its calendars are asked for once.
    if (m_account && !std::exchange(m_discoveredOnce, true) && !m_busy)
        discover();
}

// Rebuilds the rows from m_spaces, m_calendars and m_links without touching the database or the
// server, so it has to be called after a change to any of them for the page to show it. It emits
// nothing; the caller signals stateChanged afterwards.
void SyncSettingsViewModel::updateRows()
{
    m_spaceRows.clear();
    for (const SyncSpaceHead& space : std::as_const(m_spaces)) {
        // choices and urls run in parallel, so an index picked in the view can be looked up in
        // urls by linkTask. The first two entries have no calendar yet and hold empty addresses.
        QStringList choices{tr("Stays on this machine"), tr("New calendar “%1”").arg(space.name)};
        QStringList urls{QString(), QString()};
        for (const RemoteCalendar& c : std::as_const(m_calendars)) {
            choices << (c.displayName.isEmpty() ? c.url : c.displayName);
            urls << c.url;
        }
        int current = 0;
        for (const SyncLink& link : std::as_const(m_links)) {
            if (link.spaceId != space.id)
                continue;
            // The search starts at 2 to skip the two fixed entries. With calendars A and B, urls
            // is {"", "", A, B}: a link to B gives 3, and a link to an unlisted C gives -1, is
            // appended below and becomes 4. A space without a link keeps 0.
            current = static_cast<int>(urls.indexOf(link.calendarUrl, 2));
            if (current < 0) {
                // Linked to a calendar discovery has not listed (yet): shown by its address.
                choices << link.calendarUrl;
                urls << link.calendarUrl;
                current = static_cast<int>(urls.size() - 1);
            }
        }
        // A stored color is an ARGB number, and name() leaves out the alpha: 0xFF336699 becomes
        // "#336699". A space without a color gets an empty string.
        m_spaceRows << QVariantMap{
            {QStringLiteral("code"), space.code},
            {QStringLiteral("name"), space.name},
            {QStringLiteral("color"),
             space.color ? QColor::fromRgba(static_cast<QRgb>(*space.color)).name() : QString()},
            {QStringLiteral("linked"), current > 0},
            {QStringLiteral("choices"), choices},
            {QStringLiteral("urls"), urls},
            {QStringLiteral("current"), current},
        };
    }
}

// The strings are taken by value because the coroutine goes on after connectTo has returned, when
// references to its arguments would dangle.
Task<void> SyncSettingsViewModel::connectTask(QString url, QString userName, QString password,
                                              bool allowPlainHttp)
{
    m_busy = true;
    m_message = tr("Connecting to %1…").arg(QUrl(url).host());
    m_failed = false;
    Q_EMIT stateChanged();
    state::Container* c = container();
    SyncController* controller = sync();
    if (!c || !controller)
        co_return;
    QPointer<SyncSettingsViewModel> self(this);
    const auto db = c->read(dbProvider);
    const auto ids = c->read(state::idGeneratorProvider);
    SyncRepository repository(*db, *ids);
    DavSettings settings;
    settings.userName = userName;
    settings.password = password;
    settings.allowPlainHttp = allowPlainHttp;
    // The controller adjusts the settings before the engine is built from them.
    controller->tune(settings);
    SyncEngine engine(*db, *ids, *c->read(state::clockProvider), settings);
    try {
        Task<DiscoveredAccount> discovery = engine.discover(QUrl(url));
        const DiscoveredAccount found = co_await discovery;
        // The page may have been closed during discovery; no member may be touched before this
        // check.
        if (!self)
            co_return;
        SyncAccount account;
        account.serverUrl = url;
        account.userName = userName;
        account.allowPlainHttp = allowPlainHttp;
        account.principalUrl = found.principalUrl;
        account.homeUrl = found.homeUrl;
        // A secret store that fails does not stop the connection. The controller is told that the
        // store is missing and is handed the password in either case, so it does not depend on the
        // store for it.
        bool stored = true;
        try {
            co_await awaitOn(sync_secrets::write(sync_secrets::keyOf(url, userName), password), this);
        } catch (const StateError&) {
            stored = false;
        }
        controller->setSecretStoreMissing(!stored);
        controller->rememberPassword(password);
        // The account is saved only after discovery has succeeded, so a wrong address or password
        // leaves the account stored before in place.
        co_await awaitOn(repository.saveAccount(account), this);
        // Set before loadTask runs, because updateRows builds the choices from it.
        m_calendars = found.calendars;
        controller->reload();
        co_await loadTask();
        finish(
            tr("Connected as %1: %n calendar(s) for tasks", nullptr, static_cast<int>(found.calendars.size()))
                .arg(userName),
            false);
    } catch (const CanceledError&) {
        co_return;
    } catch (...) {
        if (self)
            finish(tr("Could not connect: %1").arg(state::errorText(std::current_exception())), true);
    }
}

// Lists the calendars of the stored account, with the password obtained through the controller. It
// leaves the account and the links alone, so updateRows is enough and nothing is reloaded.
Task<void> SyncSettingsViewModel::discoverTask()
{
    state::Container* c = container();
    SyncController* controller = sync();
    if (!c || !controller || !m_account)
        co_return;
    QPointer<SyncSettingsViewModel> self(this);
    m_busy = true;
    Q_EMIT stateChanged();
    const auto db = c->read(dbProvider);
    try {
        Task<std::optional<DavSettings>> reading = controller->settingsFor(*m_account);
        const std::optional<DavSettings> settings = co_await reading;
        if (!self)
            co_return;
        // No settings means that no password is at hand: the calendars listed so far stay, and the
        // message asks for it.
        if (!settings) {
            finish(tr("The password is needed to list the calendars"), true);
            co_return;
        }
        SyncEngine engine(*db, *c->read(state::idGeneratorProvider), *c->read(state::clockProvider),
                          *settings);
        Task<DiscoveredAccount> discovery = engine.discover(QUrl(m_account->serverUrl));
        const DiscoveredAccount found = co_await discovery;
        if (!self)
            co_return;
        m_calendars = found.calendars;
        updateRows();
        finish(QString(), false);
    } catch (const CanceledError&) {
        co_return;
    } catch (...) {
        if (self)
            finish(tr("Could not list the calendars: %1").arg(state::errorText(std::current_exception())), true);
    }
}

// Index 0 removes the link, 1 makes a calendar on the server and links to it, and 2 or more links
// to the address at that index.
Task<void> SyncSettingsViewModel::linkTask(QString spaceCode, int index)
{
    state::Container* c = container();
    SyncController* controller = sync();
    const auto row = std::find_if(m_spaceRows.cbegin(), m_spaceRows.cend(), [&](const QVariant& r) {
        return r.toMap().value(QStringLiteral("code")).toString() == spaceCode;
    });
    if (!c || !controller || !m_account || row == m_spaceRows.cend())
        co_return;
    // A copy, because updateRows clears m_spaceRows during the awaits below and would leave the
    // iterator dangling.
    const QVariantMap space = row->toMap();
    const QStringList urls = space.value(QStringLiteral("urls")).toStringList();
    // Picking the current choice again writes nothing and starts no sync.
    if (index < 0 || index >= urls.size() || index == space.value(QStringLiteral("current")).toInt())
        co_return;
    QPointer<SyncSettingsViewModel> self(this);
    m_busy = true;
    m_message.clear();
    Q_EMIT stateChanged();
    const auto db = c->read(dbProvider);
    const auto ids = c->read(state::idGeneratorProvider);
    SyncRepository repository(*db, *ids);
    const QString name = space.value(QStringLiteral("name")).toString();
    try {
        if (index == 0) {
            co_await awaitOn(repository.unlink(spaceCode), this);
            controller->reload();
            co_await loadTask();
            finish(tr("%1 stays on this machine now").arg(name), false);
            co_return;
        }
        QString url = urls.at(index);
        // Entry 1 holds an empty address; the real one is known only once the server has made the
        // calendar.
        if (index == 1) {
            Task<std::optional<DavSettings>> reading = controller->settingsFor(*m_account);
            const std::optional<DavSettings> settings = co_await reading;
            if (!self)
                co_return;
            if (!settings) {
                finish(tr("The password is needed to make a calendar"), true);
                co_return;
            }
            const auto head = std::find_if(m_spaces.cbegin(), m_spaces.cend(),
                                           [&](const SyncSpaceHead& s) { return s.code == spaceCode; });
            // Taken from m_spaces because the row carries the color only as text, while
            // createCalendar takes the stored number.
            const std::optional<qint64> color = head != m_spaces.cend() ? head->color : std::nullopt;
            SyncEngine engine(*db, *ids, *c->read(state::clockProvider), *settings);
            Task<QString> making = engine.createCalendar(QUrl(m_account->homeUrl), name, color);
            url = co_await making;
            if (!self)
                co_return;
            // Added to the list so that updateRows finds the new address there and shows the
            // calendar by its name instead of appending the bare address.
            m_calendars << RemoteCalendar{url, name, QString()};
        }
        co_await awaitOn(repository.link(spaceCode, url), this);
        // The link is stored before the controller reloads, and the sync is asked for last, once
        // the page is no longer busy.
        controller->reload();
        co_await loadTask();
        finish(tr("%1 is linked; it syncs now").arg(name), false);
        controller->syncNow();
    } catch (const CanceledError&) {
        co_return;
    } catch (...) {
        if (self) {
            // If the calendar was made but storing the link failed, it is already in m_calendars;
            // rebuilding offers it as an ordinary choice, so a retry need not make a second one.
            updateRows();
            finish(tr("Could not link %1: %2").arg(name, state::errorText(std::current_exception())), true);
        }
    }
}
