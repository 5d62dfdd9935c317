#include "app/application.h"
#include "foundation/app_paths.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "foundation/preferences.h"
#include "foundation/url_launcher.h"
#include "foundation/version_info.h"
#include "support/async.h"
#include "support/message_log.h"
#include "ui/shell/app_services.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct AppFixture {
    QTemporaryDir dir;
    std::shared_ptr<MemoryPreferences> prefs = std::make_shared<MemoryPreferences>();
    AppServices services{std::make_shared<FakeClock>(),
                         std::make_shared<SequentialIdGenerator>(),
                         prefs,
                         std::make_shared<FixedAppPaths>(dir.path() + QStringLiteral("/docs"), dir.path()),
                         std::make_shared<RecordingUrlLauncher>(),
                         std::make_shared<FixedVersionInfo>(AppVersion{"Orvanti", ORVANTI_VERSION})};
};

QString describe(const QStringList& warnings)
{
    return warnings.join(QLatin1Char('\n'));
}

} // namespace

// Loads the whole application window exactly as the app does and fails on any warning or error
// (a broken binding or a missing module only prints, so it is caught here).
TEST(AppSmokeTest, TheApplicationWindowLoadsAndRendersWithoutWarnings)
{
    for (const int width : {1000, 500}) {
        AppFixture f;
        MessageLog log;
        QList<QQmlError> engineWarnings;
        {
            configureQuickStyle();
            QQmlApplicationEngine engine;
            setUpEngine(engine, f.services);
            QObject::connect(&engine, &QQmlEngine::warnings,
                             [&](const QList<QQmlError>& errors) { engineWarnings += errors; });
            engine.setInitialProperties({{QStringLiteral("width"), width}});
            engine.load(mainQmlUrl());
            ASSERT_EQ(engine.rootObjects().size(), 1) << describe(log.warnings()).toStdString();
            auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
            ASSERT_TRUE(window);
            EXPECT_EQ(window->title(), QStringLiteral("Orvanti"));

            bool framed = false;
            QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { framed = true; });
            EXPECT_TRUE(spinUntil([&] { return framed; })) << "no frame was drawn";
            deliverPostedEvents();

            const char* layout = width >= 600 ? "wideLayout" : "narrowLayout";
            const auto* layoutItem = window->findChild<QQuickItem*>(QString::fromLatin1(layout));
            EXPECT_TRUE(layoutItem && layoutItem->isVisible()) << layout;
            EXPECT_TRUE(window->findChild<QQuickItem*>(QStringLiteral("contentRouter"))) << width;
        }
        EXPECT_TRUE(log.warnings().isEmpty()) << width << ":\n" << describe(log.warnings()).toStdString();
        for (const QQmlError& e : engineWarnings)
            ADD_FAILURE() << e.toString().toStdString();
    }
}

// Creating a component reserves script stack for every object of every type its file names, inside
// components too, counted again at each place a file is used; files that name many screens, used in
// many places, multiply. The window has to fit well within the engine's default 4 MB, so it is
// loaded here with half of that (the engine reads the limit when it is made). Running out shows as a
// crash or a RangeError while the window is created.
TEST(AppSmokeTest, TheWindowLoadsWithHalfTheEnginesDefaultScriptStack)
{
    struct ScriptStackLimit {
        const bool wasSet = qEnvironmentVariableIsSet("QV4_JS_MAX_STACK_SIZE");
        const QByteArray previous = qgetenv("QV4_JS_MAX_STACK_SIZE");
        ScriptStackLimit() { qputenv("QV4_JS_MAX_STACK_SIZE", QByteArrayLiteral("2097152")); }
        ~ScriptStackLimit()
        {
            if (wasSet)
                qputenv("QV4_JS_MAX_STACK_SIZE", previous);
            else
                qunsetenv("QV4_JS_MAX_STACK_SIZE");
        }
    } limit;

    AppFixture f;
    MessageLog log;
    configureQuickStyle();
    QQmlApplicationEngine engine;
    setUpEngine(engine, f.services);
    engine.load(mainQmlUrl());
    ASSERT_EQ(engine.rootObjects().size(), 1) << describe(log.warnings()).toStdString();
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->findChild<QQuickItem*>(QStringLiteral("wideLayout")));
    EXPECT_TRUE(window->findChild<QQuickItem*>(QStringLiteral("contentRouter")));
    EXPECT_TRUE(log.warnings().isEmpty()) << describe(log.warnings()).toStdString();
}

TEST(AppSmokeTest, AMissingModuleFailsTheLoadWithAWarning)
{
    AppFixture f;
    MessageLog log;
    QQmlApplicationEngine engine;
    setUpEngine(engine, f.services);
    engine.loadData("import Orvanti.NoSuchModule\nimport QtQuick\nItem {}");
    EXPECT_TRUE(engine.rootObjects().isEmpty());
    EXPECT_FALSE(log.warnings().isEmpty());
}
