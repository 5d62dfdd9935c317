/*
 * The tests check window placement twice: as a plain function over made-up screens, and inside a
 * real QML window. The first calls restoredGeometry with a stored rectangle, a list of screens and
 * a minimum size, and compares the rectangle that comes back, or the lack of one. The second opens
 * a window, moves and closes it, then opens others over the same in-memory preferences, so what
 * one window writes is what the next one reads.
 */
#include "ui/shell/window_placement.h"

#include "foundation/app_paths.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "foundation/preferences.h"
#include "ui/shell/app_services.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using window_placement::restoredGeometry;

TEST(WindowPlacementTest, AStoredPlaceIsUsedOnlyWhereAScreenShowsTheTitleBar)
{
    const QSize minimum(320, 400);
    const QRect laptop(0, 0, 1280, 800);
    // A second screen to the right, and one above it.
    const QList<QRect> twoScreens{laptop, QRect(1280, 0, 1920, 1080)};
    const QList<QRect> stacked{laptop, QRect(0, -1080, 1920, 1080)};
    struct Case {
        const char* name;
        std::optional<QRect> stored;
        QList<QRect> screens;
        std::optional<QRect> expected;
    };
    // The edge cases turn on 100 pixels of width. A window at x = -900 that is 1000 wide covers
    // -900 to 99, so columns 0 to 99 show, which is just enough; at -901 only 99 show. At x = 1180
    // it covers 1180 to 1279 of a 1280 wide screen, again 100. Height is judged by the top edge: y
    // = -20 is refused although most of the window would show.
    const Case cases[] = {
        {"nothing stored", std::nullopt, {laptop}, std::nullopt},
        {"inside the screen", QRect(100, 50, 1000, 700), {laptop}, QRect(100, 50, 1000, 700)},
        {"on the second screen", QRect(1500, 100, 1200, 800), twoScreens, QRect(1500, 100, 1200, 800)},
        {"on a screen that is gone", QRect(1500, 100, 1200, 800), {laptop}, std::nullopt},
        {"on the screen above", QRect(200, -900, 1000, 700), stacked, QRect(200, -900, 1000, 700)},
        {"above the only screen", QRect(200, -900, 1000, 700), {laptop}, std::nullopt},
        {"title bar just above the top edge", QRect(100, -20, 1000, 700), {laptop}, std::nullopt},
        {"partly off to the left, title bar grabbable",
         QRect(-900, 100, 1000, 700),
         {laptop},
         QRect(-900, 100, 1000, 700)},
        {"only 99 pixels of the title bar on screen", QRect(-901, 100, 1000, 700), {laptop}, std::nullopt},
        {"exactly 100 pixels on screen", QRect(1180, 100, 1000, 600), {laptop}, QRect(1180, 100, 1000, 600)},
        {"below the bottom edge", QRect(100, 790, 1000, 700), {laptop}, std::nullopt},
        {"larger than the screen it is on", QRect(0, 0, 2560, 1600), {laptop}, QRect(0, 0, 1280, 800)},
        {"smaller than the window allows", QRect(10, 10, 100, 100), {laptop}, QRect(10, 10, 320, 400)},
        {"empty", QRect(10, 10, 0, 0), {laptop}, std::nullopt},
        {"no screens", QRect(100, 50, 1000, 700), {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(restoredGeometry(c.stored, c.screens, minimum), c.expected);
    }
}

namespace {

// Members are built in the order written: services takes dir and prefs, so both come before it.
// The engine comes last and is therefore destroyed before the services installed into it.
struct PlacementFixture {
    QTemporaryDir dir;
    std::shared_ptr<MemoryPreferences> prefs = std::make_shared<MemoryPreferences>();
    AppServices services{std::make_shared<FakeClock>(), std::make_shared<SequentialIdGenerator>(), prefs,
                         std::make_shared<FixedAppPaths>(dir.path(), dir.path())};
    QQmlEngine engine;

    PlacementFixture()
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        services.installInto(engine);
    }

    // A window as the app's: the placement inside it, a default size of 500 × 450.
    std::unique_ptr<QQuickWindow> createWindow()
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Orvanti\n"
                          "Window { id: w; width: 500; height: 450; minimumWidth: 320; minimumHeight: 400\n"
                          "WindowPlacement { window: w } }",
                          QUrl());
        // create() hands the object to the caller, hence the unique_ptr. If the QML does not
        // compile or its root is no window, the result is null and the expectation prints the
        // component's errors.
        auto* window = qobject_cast<QQuickWindow*>(component.create());
        EXPECT_TRUE(window) << component.errorString().toStdString();
        return std::unique_ptr<QQuickWindow>(window);
    }
};

} // namespace

TEST(WindowPlacementTest, TheWindowReopensWhereItWasClosedUnlessThatIsOffScreen)
{
    PlacementFixture f;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    {
        const auto first = f.createWindow();
        EXPECT_EQ(first->size(), QSize(500, 450)) << "nothing stored: the default size";
        first->show();
        // 360 × 420 is above the minimum and differs from the default, so a window that ignored
        // the store could not pass.
        first->setGeometry(QRect(screen.topLeft() + QPoint(40, 30), QSize(360, 420)));
        first->close();
    }
    EXPECT_EQ(f.prefs->readRect(QStringLiteral("windowGeometry")),
              QRect(screen.topLeft() + QPoint(40, 30), QSize(360, 420)));
    EXPECT_EQ(f.createWindow()->geometry(), QRect(screen.topLeft() + QPoint(40, 30), QSize(360, 420)));

    // A place on a screen that is no longer there: the window opens as if nothing were stored.
    f.prefs->writeRect(QStringLiteral("windowGeometry"), QRect(screen.right() + 500, 30, 360, 420));
    // Only the size is compared, since the default names no position.
    EXPECT_EQ(f.createWindow()->size(), QSize(500, 450));
}
