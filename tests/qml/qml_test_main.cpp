// Qt Quick Test runner for tests/qml/tst_*.qml. Every test file gets an engine set up as the app
// sets up its own (same import path, style and icon font) with fake seams, reachable from the
// tests as `testServices`. Each test fails on warnings (failOnWarning in init); QML warnings outside
// test functions fail the run.

#include "app/application.h"
#include "data/database/app_database.h"
#include "data/repositories/context_repository.h"
#include "data/repositories/space_repository.h"
#include "data/repositories/task_item_repository.h"
#include "domain/providers/repository_providers.h"
#include "domain/providers/space_providers.h"
#include "foundation/app_paths.h"
#include "foundation/clock.h"
#include "foundation/color_scheme.h"
#include "foundation/id_generator.h"
#include "foundation/preferences.h"
#include "foundation/url_launcher.h"
#include "foundation/version_info.h"
#include "qml/support/home_test_data.h"
#include "qml/support/item_test_data.h"
#include "qml/support/network_log.h"
#include "state/app_context.h"
#include "state/seams.h"
#include "support/test_environment.h"
#include "ui/shell/app_services.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(OrvantiPlugin)

namespace {

// QML warnings of every test engine: a broken binding outside a test function (while a test file
// loads, say) is not seen by failOnWarning, so the run fails on these afterwards.
QStringList qmlWarnings;

class SwitchableVersionInfo final : public VersionInfo {
public:
    [[nodiscard]] QFuture<std::optional<AppVersion>> load() const override
    {
        return QtFuture::makeReadyFuture(m_version);
    }
    std::optional<AppVersion> m_version =
        AppVersion{QStringLiteral("Orvanti"), QStringLiteral(ORVANTI_VERSION)};
};

} // namespace

// The fakes behind one test file's engine, for the tests to arrange and inspect.
class QmlTestServices : public QObject {
    Q_OBJECT

public:
    explicit QmlTestServices(QObject* parent) : QObject(parent) {}

    std::shared_ptr<MemoryPreferences> preferences = std::make_shared<MemoryPreferences>();
    std::shared_ptr<RecordingUrlLauncher> launcher = std::make_shared<RecordingUrlLauncher>();
    std::shared_ptr<SwitchableVersionInfo> version = std::make_shared<SwitchableVersionInfo>();
    std::shared_ptr<FixedColorScheme> colorScheme = std::make_shared<FixedColorScheme>();

    Q_INVOKABLE void clearPreferences() { preferences->clear(); }
    Q_INVOKABLE void setPreference(const QString& key, double value) { preferences->writeDouble(key, value); }
    // The stored number, or undefined when nothing is stored.
    Q_INVOKABLE QVariant preference(const QString& key) const
    {
        const auto value = preferences->readDouble(key);
        return value ? QVariant(*value) : QVariant();
    }
    Q_INVOKABLE QStringList openedUrls() const
    {
        QStringList urls;
        for (const QUrl& url : launcher->opened())
            urls << url.toString();
        return urls;
    }
    Q_INVOKABLE void clearOpenedUrls() { launcher->clear(); }
    Q_INVOKABLE void setVersion(const QString& name, const QString& version)
    {
        this->version->m_version = AppVersion{name, version};
    }
    Q_INVOKABLE void setVersionUnavailable() { version->m_version.reset(); }
    // The desktop's preference as the theme hears it, changed live.
    Q_INVOKABLE void setDarkScheme(bool dark)
    {
        colorScheme->setColorScheme(dark ? ColorScheme::Dark : ColorScheme::Light);
    }
};

// Seeds spaces, items and contexts through the repositories of the engine's container, and reads
// back what the screens stored. Every call waits for its database work.
class QmlTestData : public QObject {
    Q_OBJECT

public:
    QmlTestData(state::Container& container, QObject* parent) : QObject(parent), m_container(container) {}

    // Removes every space and context.
    Q_INVOKABLE void reset()
    {
        for (const Space& s : wait(spaces().getAll()))
            wait(spaces().remove(s.id));
        for (const Context& c : wait(contexts().getAll()))
            wait(contexts().remove(c.id));
        m_container.set(activeContextIdProvider, QStringLiteral("home"));
        AppContextNotifier(m_container).showHome();
        refresh();
    }
    // `icon` in its stored form ("material:park", "emoji:…") or empty; `color` ARGB or 0 for none.
    Q_INVOKABLE QString createSpace(const QString& name, const QString& code, const QString& icon = {},
                                    double color = 0)
    {
        const Space space = wait(spaces().create(NewSpace{
            .name = name,
            .code = code,
            .icon = AppIcon::fromString(icon.isEmpty() ? std::nullopt : std::optional<QString>(icon)),
            .color =
                color > 0 ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(color)) : std::nullopt,
        }));
        refresh();
        return space.id;
    }
    // One task in the space.
    Q_INVOKABLE void addItem(const QString& spaceId)
    {
        const auto space = wait(spaces().get(spaceId));
        TaskItemRepository tasks(*m_container.read(dbProvider), *m_container.read(state::idGeneratorProvider),
                                 *m_container.read(state::clockProvider));
        wait(tasks.create(NewTask{.title = QStringLiteral("A task"),
                                  .sourceId = std::get<LocalSource>(space->sources.first()).id,
                                  .spaceId = spaceId}));
    }
    Q_INVOKABLE QString createContext(const QString& name, const QStringList& spaceIds)
    {
        const Context context = wait(contexts().create(name));
        wait(contexts().setSpaceIds(context.id, spaceIds));
        refresh();
        return context.id;
    }
    // [{id, name, code, color, icon}] of the stored spaces.
    Q_INVOKABLE QVariantList storedSpaces()
    {
        QVariantList list;
        for (const Space& s : wait(spaces().getAll())) {
            list << QVariantMap{{QStringLiteral("id"), s.id},
                                {QStringLiteral("name"), s.name},
                                {QStringLiteral("code"), s.code},
                                {QStringLiteral("hasColor"), s.color.has_value()},
                                {QStringLiteral("icon"), s.icon ? s.icon->toString() : QString()},
                                {QStringLiteral("allowSubtasks"), s.allowSubtasks},
                                {QStringLiteral("hasMaxTaskDepth"), s.maxTaskDepth.has_value()}};
        }
        return list;
    }
    // [{id, name, spaceIds}] of the stored contexts.
    Q_INVOKABLE QVariantList storedContexts()
    {
        QVariantList list;
        for (const Context& c : wait(contexts().getAll())) {
            QStringList ids;
            for (const Space& s : wait(spaces().getByContextId(c.id)))
                ids << s.id;
            list << QVariantMap{{QStringLiteral("id"), c.id},
                                {QStringLiteral("name"), c.name},
                                {QStringLiteral("spaceIds"), ids}};
        }
        return list;
    }
    Q_INVOKABLE QString activeContextId() const { return m_container.read(activeContextIdProvider); }
    Q_INVOKABLE void setActiveContextId(const QString& id) { m_container.set(activeContextIdProvider, id); }

private:
    SpaceRepository& spaces() { return *m_container.read(spaceRepositoryProvider); }
    ContextRepository& contexts() { return *m_container.read(contextRepositoryProvider); }
    void refresh()
    {
        m_container.invalidate(activeSpaces);
        m_container.invalidate(contextsProvider);
    }
    template <typename T> static T wait(QFuture<T> future)
    {
        while (!future.isFinished())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if constexpr (std::is_void_v<T>)
            future.waitForFinished();
        else
            return future.result();
    }

    state::Container& m_container;
};

class QmlTestSetup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("OrvantiTests"));
        QCoreApplication::setApplicationName(QStringLiteral("OrvantiQmlTests"));
        configureQuickStyle();
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        QObject::connect(engine, &QQmlEngine::warnings, engine, [](const QList<QQmlError>& warnings) {
            for (const QQmlError& w : warnings)
                qmlWarnings.append(w.toString());
        });
        // Every network request of the engine is noted (and answered locally).
        auto* network = new NetworkLog(engine);
        engine->setNetworkAccessManagerFactory(network);
        engine->rootContext()->setContextProperty(QStringLiteral("networkLog"), network);
        auto* fakes = new QmlTestServices(engine);
        auto* services = new AppServices(
            std::make_shared<FakeClock>(QDateTime(QDate(2025, 3, 12), QTime(15, 0))),
            std::make_shared<SequentialIdGenerator>(), fakes->preferences,
            std::make_shared<FixedAppPaths>(m_dir.path() + QStringLiteral("/docs"), m_dir.path()),
            fakes->launcher, fakes->version, engine);
        services->setColorSchemeSource(fakes->colorScheme);
        setUpEngine(*engine, *services);
        engine->rootContext()->setContextProperty(QStringLiteral("testServices"), fakes);
        engine->rootContext()->setContextProperty(QStringLiteral("testData"),
                                                  new QmlTestData(services->container(), engine));
        // Seeds items of every kind for the home and space screen tests.
        engine->rootContext()->setContextProperty(QStringLiteral("homeData"),
                                                  new HomeTestData(services->container(), engine));
        // Single items read, edited and deleted as other screens would.
        engine->rootContext()->setContextProperty(QStringLiteral("itemData"),
                                                  new ItemTestData(services->container(), engine));
    }

private:
    QTemporaryDir m_dir;
};

int main(int argc, char** argv)
{
    test_support::setTestEnvironment();
    QTEST_SET_MAIN_SOURCE_PATH
    QmlTestSetup setup;
    const int result = quick_test_main_with_setup(argc, argv, "orvanti_qml", QUICK_TEST_SOURCE_DIR, &setup);
    if (result == 0 && !qmlWarnings.isEmpty()) {
        std::fprintf(stderr, "FAIL: %lld QML warning(s) during the tests:\n",
                     static_cast<long long>(qmlWarnings.size()));
        for (const QString& w : std::as_const(qmlWarnings))
            std::fprintf(stderr, "  %s\n", qPrintable(w));
        return 1;
    }
    return result;
}

#include "qml_test_main.moc"
