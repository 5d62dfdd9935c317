/*
 * Holds the platform services of a run and makes them available in two ways: through direct
 * accessors, and as overrides in the reactive container, so both sides work with the same objects.
 * installInto() stores a pointer to the services on the QML engine, and of() finds it again from
 * an object of that engine. The sync controller is created on first use and must be gone before
 * the container is disposed.
 */
#include "ui/shell/app_services.h"

#include "data/notifications/dbus_desktop_notifier.h"
#include "domain/reminders/reminder_providers.h"
#include "foundation/app_paths.h"
#include "foundation/clock.h"
#include "foundation/color_scheme.h"
#include "foundation/id_generator.h"
#include "foundation/preferences.h"
#include "foundation/url_launcher.h"
#include "foundation/version_info.h"
#include "state/seams.h"
#include "ui/shell/window_frame_signal.h"
#include "ui/shell/write_failures.h"
#include "ui/sync/sync_controller.h"

#include <QQmlEngine>
#include <utility>

namespace {
// The property name is the only link between installInto() and of().
constexpr const char* kEngineProperty = "orvantiServices";
}

AppServices::AppServices(std::shared_ptr<Clock> clock, std::shared_ptr<IdGenerator> ids,
                         std::shared_ptr<Preferences> preferences, std::shared_ptr<AppPaths> paths,
                         QObject* parent)
    : AppServices(std::move(clock), std::move(ids), std::move(preferences), std::move(paths),
                  std::make_shared<RecordingUrlLauncher>(), std::make_shared<FixedVersionInfo>(), parent)
{
}

AppServices::AppServices(std::shared_ptr<Clock> clock, std::shared_ptr<IdGenerator> ids,
                         std::shared_ptr<Preferences> preferences, std::shared_ptr<AppPaths> paths,
                         std::shared_ptr<UrlLauncher> urlLauncher, std::shared_ptr<VersionInfo> versionInfo,
                         QObject* parent)
    : QObject(parent), m_clock(std::move(clock)), m_ids(std::move(ids)),
      m_preferences(std::move(preferences)), m_paths(std::move(paths)), m_urlLauncher(std::move(urlLauncher)),
      m_versionInfo(std::move(versionInfo)), m_colorScheme(std::make_shared<FixedColorScheme>()),
      m_writeFailures(std::make_shared<WriteFailures>()),
      m_container(std::make_unique<state::Container>())
{
    // The overrides are set before the constructor returns, so no caller can read the container
    // without them.
    m_container->overrideWith(state::clockProvider, m_clock);
    m_container->overrideWith(state::idGeneratorProvider, m_ids);
    m_container->overrideWith(state::preferencesProvider, m_preferences);
    m_container->overrideWith(state::appPathsProvider, m_paths);
    m_container->overrideWith(state::frameSignalProvider,
                              std::shared_ptr<state::FrameSignal>(std::make_shared<WindowFrameSignal>()));
    // A null notifier stands in until setDesktopNotifier() overrides it again.
    m_container->overrideWith(desktopNotifierProvider, std::shared_ptr<DesktopNotifier>());
    // The container reports into the same object that writeFailures() returns.
    m_container->overrideWith(state::writeFailureSinkProvider,
                              std::shared_ptr<state::WriteFailureSink>(m_writeFailures));
}

// The sync is also a QObject child, but the base class deletes children only after the members,
// including the container, are destroyed. It is therefore deleted explicitly here, and both steps
// run while all members still exist.
AppServices::~AppServices()
{
    // The sync reads the container: it goes first.
    delete std::exchange(m_sync, nullptr);
    m_container->dispose();
}

SyncController& AppServices::sync()
{
    // The container is passed by reference, which is why the destructor's order matters. Later
    // calls return the same controller.
    if (!m_sync)
        m_sync = new SyncController(*m_container, this);
    return *m_sync;
}

std::unique_ptr<AppServices> AppServices::createDefault()
{
    auto services = std::make_unique<AppServices>(
        std::make_shared<SystemClock>(), std::make_shared<UuidGenerator>(),
        std::make_shared<SettingsPreferences>(), std::make_shared<StandardAppPaths>(),
        std::make_shared<DesktopUrlLauncher>(), std::make_shared<ApplicationVersionInfo>());
    // The notifier and the colour scheme are not constructor parameters, so they replace the
    // constructor's defaults afterwards.
    services->setDesktopNotifier(std::make_shared<DBusDesktopNotifier>());
    services->setColorSchemeSource(makeDesktopColorScheme());
    return services;
}

void AppServices::setDesktopNotifier(std::shared_ptr<DesktopNotifier> notifier)
{
    m_container->overrideWith(desktopNotifierProvider, std::move(notifier));
}

void AppServices::setColorSchemeSource(std::shared_ptr<ColorSchemeSource> source)
{
    m_colorScheme = std::move(source);
}

void AppServices::installInto(QQmlEngine& engine)
{
    // Stored as a plain QObject pointer, the type of() reads back. The engine takes no ownership,
    // so the services must outlive every lookup made through it.
    engine.setProperty(kEngineProperty, QVariant::fromValue(static_cast<QObject*>(this)));
}

AppServices* AppServices::of(const QObject* qmlObject)
{
    // qmlEngine() returns null for an object that does not belong to a QML engine, and the
    // overload below passes that on.
    return of(qmlObject ? qmlEngine(qmlObject) : nullptr);
}

AppServices* AppServices::of(const QQmlEngine* engine)
{
    if (!engine)
        return nullptr;
    // A property that was never set converts to a null pointer, and the cast keeps it null.
    return qobject_cast<AppServices*>(engine->property(kEngineProperty).value<QObject*>());
}
