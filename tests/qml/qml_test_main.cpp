// Qt Quick Test runner for tests/qml/tst_*.qml. Every test file gets an engine set up as the app
// sets up its own (same import path, style and icon font) with fake seams, reachable from the
// tests as `testServices`. Each test fails on warnings (failOnWarning in init); QML warnings outside
// test functions fail the run.

#include "app/application.h"
#include "app/translations.h"
#include "foundation/app_paths.h"
#include "foundation/clock.h"
#include "foundation/color_scheme.h"
#include "foundation/id_generator.h"
#include "foundation/preferences.h"
#include "foundation/url_launcher.h"
#include "foundation/version_info.h"
#include "qml/support/item_test_data.h"
#include "qml/support/network_log.h"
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

class QmlTestSetup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("OrvantiTests"));
        QCoreApplication::setApplicationName(QStringLiteral("OrvantiQmlTests"));
        configureQuickStyle();
        // The tests read the English texts, whatever the language of the shell that runs them.
        installTranslations(*QCoreApplication::instance(), {QStringLiteral("en")});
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
