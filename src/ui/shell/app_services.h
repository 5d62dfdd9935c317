#pragma once

#include <QObject>
#include <memory>

class AppPaths;
class Clock;
class DesktopNotifier;
class ColorSchemeSource;
class IdGenerator;
class Preferences;
class QQmlEngine;
class SyncController;
namespace state {
class Container;
}
class UrlLauncher;
class VersionInfo;
class WriteFailures;

// The platform seams and shared services of one run. `main` builds one with the real
// implementations; tests build one with fakes. QML-facing objects find it through their engine.
class AppServices : public QObject {
    Q_OBJECT
public:
    // Without a URL launcher and version information given, nothing is opened and the version is
    // unavailable, so a test never starts a browser by accident.
    AppServices(std::shared_ptr<Clock> clock, std::shared_ptr<IdGenerator> ids,
                std::shared_ptr<Preferences> preferences, std::shared_ptr<AppPaths> paths,
                QObject* parent = nullptr);
    AppServices(std::shared_ptr<Clock> clock, std::shared_ptr<IdGenerator> ids,
                std::shared_ptr<Preferences> preferences, std::shared_ptr<AppPaths> paths,
                std::shared_ptr<UrlLauncher> urlLauncher, std::shared_ptr<VersionInfo> versionInfo,
                QObject* parent = nullptr);
    ~AppServices() override;

    // The real seams: system clock, UUIDs, QSettings, the standard folders, the desktop's URL
    // handler, the application's own name and version, and the desktop's notification service.
    [[nodiscard]] static std::unique_ptr<AppServices> createDefault();

    // Reminders are shown through `notifier`. Without one (the default, so that no test shows a
    // desktop notification by accident) reminders are not delivered. Call before the first window loads.
    void setDesktopNotifier(std::shared_ptr<DesktopNotifier> notifier);

    [[nodiscard]] Clock& clock() const { return *m_clock; }
    [[nodiscard]] IdGenerator& ids() const { return *m_ids; }
    [[nodiscard]] Preferences& preferences() const { return *m_preferences; }
    [[nodiscard]] AppPaths& paths() const { return *m_paths; }
    // The run's reactive container, with these seams as its seam providers. It is disposed (and
    // the database closed) when the services go.
    [[nodiscard]] state::Container& container() const { return *m_container; }
    [[nodiscard]] UrlLauncher& urlLauncher() const { return *m_urlLauncher; }
    [[nodiscard]] VersionInfo& versionInfo() const { return *m_versionInfo; }
    // The desktop's light or dark preference; a fixed light one unless set.
    [[nodiscard]] const std::shared_ptr<ColorSchemeSource>& colorSchemeSource() const
    {
        return m_colorScheme;
    }
    // Set before the first QML is loaded: the theme reads it once, when it is created.
    void setColorSchemeSource(std::shared_ptr<ColorSchemeSource> source);
    // Where failed writes of the run are reported; the window's toast shows them.
    [[nodiscard]] WriteFailures& writeFailures() const { return *m_writeFailures; }
    // The run's sync with a CalDAV server; made when first asked for, started by the app (tests start it
    // themselves).
    [[nodiscard]] SyncController& sync();

    // Makes these services reachable from every object created by `engine`.
    void installInto(QQmlEngine& engine);
    // The services of the engine that created `qmlObject`; nullptr outside QML or before install.
    [[nodiscard]] static AppServices* of(const QObject* qmlObject);
    [[nodiscard]] static AppServices* of(const QQmlEngine* engine);

Q_SIGNALS:
    // Something outside the window (`orvanti open`, a desktop search result) asks to show this item.
    void openItemRequested(const QString& itemId);

private:
    std::shared_ptr<Clock> m_clock;
    std::shared_ptr<IdGenerator> m_ids;
    std::shared_ptr<Preferences> m_preferences;
    std::shared_ptr<AppPaths> m_paths;
    std::shared_ptr<UrlLauncher> m_urlLauncher;
    std::shared_ptr<VersionInfo> m_versionInfo;
    std::shared_ptr<ColorSchemeSource> m_colorScheme;
    std::shared_ptr<WriteFailures> m_writeFailures;
    std::unique_ptr<state::Container> m_container;
    SyncController* m_sync = nullptr;
};
