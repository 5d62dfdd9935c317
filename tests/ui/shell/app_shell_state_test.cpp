/*
 * Checks the layout rules of the shell's sidebar, first as plain functions and then through the
 * state object that uses them. The state keeps a sidebar width and derives the shown width by
 * clamping it to what the window allows. Dragging changes the width in memory, and only the end of
 * the drag writes it to the preferences. The state is created by a QML engine whose services hold
 * in-memory preferences, so tests can store a width beforehand and read it back afterwards.
 */
#include "foundation/app_paths.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "foundation/preferences.h"
#include "ui/shell/app_services.h"
#include "ui/shell/app_shell_state.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace shell_layout;

TEST(ShellLayoutTest, WideFromSixHundredAndTheSidebarBounds)
{
    struct Case {
        double window;
        bool wide;
        double maxWidth;
    };
    // The upper bound is the window width less 320, held between 180 and 480. So 599.5 gives
    // 279.5, 1400 gives 480 instead of 1080, and 320 gives 180 instead of 0. Being wide is a
    // separate rule that starts at exactly 600.
    const Case cases[] = {
        {599, false, 279}, {599.5, false, 279.5}, {600, true, 280},  {700, true, 380},
        {800, true, 480},  {1400, true, 480},     {320, false, 180}, {0, false, 180},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isWide(c.window), c.wide) << c.window;
        EXPECT_EQ(maxSidebarWidth(c.window), c.maxWidth) << c.window;
    }
}

TEST(ShellLayoutTest, TheShownWidthIsTheStoredWidthClampedToTheBounds)
{
    struct Case {
        double stored;
        double window;
        double shown;
    };
    // The shown width is the stored one held between 180 and the window's upper bound. At 610 that
    // bound is 290 and cuts 300 down, while at 640 it is 320 and 300 fits.
    const Case cases[] = {
        {500, 600, 280}, {220, 600, 220}, {100, 1000, 180}, {500, 1000, 480},
        {300, 700, 300}, {300, 650, 300}, {300, 640, 300},  {300, 610, 290},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shownSidebarWidth(c.stored, c.window), c.shown) << c.stored << " in " << c.window;
}

TEST(ShellLayoutTest, DragsMoveFromTheShownWidthAndStopAtTheBounds)
{
    struct Case {
        double shown;
        double maxWidth;
        double dx;
        double result;
    };
    // The movement is added to the shown width and the sum is held between 180 and the given
    // maximum: 220 - 30 gives 190, but 220 - 1000 stops at 180.
    const Case cases[] = {
        {220, 480, 30, 250}, {220, 480, -30, 190}, {220, 480, -1000, 180}, {220, 480, 1000, 480},
        {280, 280, 5, 280},  {180, 280, -5, 180},  {250, 380, 0, 250},
    };
    for (const auto& c : cases)
        EXPECT_EQ(draggedSidebarWidth(c.shown, c.maxWidth, c.dx), c.result) << c.shown << " + " << c.dx;
}

namespace {

// An AppShellState created by a QML engine that carries services with in-memory preferences.
struct ShellStateFixture {
    QTemporaryDir dir;
    // Shared with the services, so that a test sees what the state writes and can plant a value
    // for it to read.
    std::shared_ptr<MemoryPreferences> prefs = std::make_shared<MemoryPreferences>();
    AppServices services{std::make_shared<FakeClock>(), std::make_shared<SequentialIdGenerator>(), prefs,
                         std::make_shared<FixedAppPaths>(dir.path(), dir.path())};
    QQmlEngine engine;

    ShellStateFixture()
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        services.installInto(engine);
    }

    // Tests that need a stored width write it to the preferences before calling this. The window
    // width is set only after creation.
    std::unique_ptr<AppShellState> create(double windowWidth)
    {
        QQmlComponent component(&engine);
        component.setData("import Orvanti\nAppShellState {}", QUrl());
        std::unique_ptr<QObject> object(component.create());
        EXPECT_TRUE(object) << component.errorString().toStdString();
        auto state = std::unique_ptr<AppShellState>(qobject_cast<AppShellState*>(object.release()));
        // Skipped for null, so that a failed creation reaches the caller's assertion instead of
        // crashing here.
        if (state)
            state->setWindowWidth(windowWidth);
        return state;
    }
};

} // namespace

TEST(AppShellStateTest, StartsAt220WithoutAStoredWidthAndWritesNothing)
{
    ShellStateFixture f;
    const auto state = f.create(1000);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->sidebarWidth(), 220);
    EXPECT_EQ(state->shownSidebarWidth(), 220);
    // Falling back to 220 is not stored, so the preference stays absent until a drag ends.
    EXPECT_FALSE(f.prefs->readDouble(QStringLiteral("sidebarWidth")).has_value());
}

TEST(AppShellStateTest, RestoresTheStoredWidthUnclampedAndShowsItClamped)
{
    ShellStateFixture f;
    f.prefs->writeDouble(QStringLiteral("sidebarWidth"), 500);
    const auto state = f.create(600);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->sidebarWidth(), 500);
    // A window of 600 allows at most 280, yet the stored 500 is kept and not overwritten. Widening
    // the window to 1000 therefore brings the sidebar to 480 without any drag.
    EXPECT_EQ(state->shownSidebarWidth(), 280);
    EXPECT_EQ(f.prefs->readDouble(QStringLiteral("sidebarWidth")), 500.0);
    state->setWindowWidth(1000);
    EXPECT_EQ(state->shownSidebarWidth(), 480);
}

TEST(AppShellStateTest, IgnoresAStoredWidthThatIsNotAFiniteNumber)
{
    for (const double stored :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        ShellStateFixture f;
        f.prefs->writeDouble(QStringLiteral("sidebarWidth"), stored);
        const auto state = f.create(1000);
        ASSERT_TRUE(state);
        // Showing 220 proves that the value is dropped and not clamped, as clamping infinity would
        // give the upper bound of 480.
        EXPECT_EQ(state->shownSidebarWidth(), 220) << stored;
    }
}

TEST(AppShellStateTest, ADragWritesTheClampedWidthWhenItEndsAndTheNextStartShowsIt)
{
    ShellStateFixture f;
    {
        const auto state = f.create(700);
        ASSERT_TRUE(state);
        QSignalSpy shown(state.get(), &AppShellState::shownSidebarWidthChanged);
        // At a window of 700 the bound is 380. The drag goes from 220 to 320, and the next one
        // would reach 820 but stops at 380.
        state->dragBy(100);
        EXPECT_EQ(state->shownSidebarWidth(), 320);
        EXPECT_FALSE(f.prefs->readDouble(QStringLiteral("sidebarWidth")).has_value())
            << "written before the end";
        state->dragBy(500);
        EXPECT_EQ(state->shownSidebarWidth(), 380);
        state->dragBy(10); // already at the bound: nothing changes
        EXPECT_EQ(shown.count(), 2);
        state->endDrag();
        EXPECT_EQ(f.prefs->readDouble(QStringLiteral("sidebarWidth")), 380.0);

        // Continues from 380 and stops at the lower bound of 180, from which the next drag of 45
        // reaches 225.
        state->dragBy(-1000);
        state->endDrag();
        EXPECT_EQ(f.prefs->readDouble(QStringLiteral("sidebarWidth")), 180.0);
        state->dragBy(45);
        state->endDrag();
    }
    // The first state is gone by now, so 225 can only come from the preferences.
    const auto next = f.create(1000);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->shownSidebarWidth(), 225);
}

TEST(AppShellStateTest, ADragStartsFromTheShownWidthNotTheStoredOne)
{
    ShellStateFixture f;
    f.prefs->writeDouble(QStringLiteral("sidebarWidth"), 500);
    const auto state = f.create(600);
    ASSERT_TRUE(state);
    // The window shows 280 of the stored 500, so moving by -10 gives 270. Counting from 500 would
    // give 490, which clamps back to 280, and the sidebar would seem stuck.
    state->dragBy(-10);
    EXPECT_EQ(state->sidebarWidth(), 270);
    state->endDrag();
    EXPECT_EQ(f.prefs->readDouble(QStringLiteral("sidebarWidth")), 270.0);
}

TEST(AppShellStateTest, LayoutSignalsFireOnlyWhenTheirValueChanges)
{
    ShellStateFixture f;
    const auto state = f.create(1000);
    ASSERT_TRUE(state);
    // The spies are attached after create() has set the first window width, so that change is not
    // counted.
    QSignalSpy wide(state.get(), &AppShellState::wideChanged);
    QSignalSpy max(state.get(), &AppShellState::maxSidebarWidthChanged);
    QSignalSpy shown(state.get(), &AppShellState::shownSidebarWidthChanged);
    state->setWindowWidth(900); // max stays 480
    EXPECT_EQ(max.count(), 0);
    // The bound falls from 480 to 280, but 600 still counts as wide.
    state->setWindowWidth(600);
    EXPECT_EQ(max.count(), 1);
    EXPECT_EQ(shown.count(), 0); // 220 fits in 280
    EXPECT_EQ(wide.count(), 0);
    state->setWindowWidth(599);
    EXPECT_EQ(wide.count(), 1);
    EXPECT_FALSE(state->wide());
    EXPECT_EQ(state->sidebarWidth(), 220) << "the width survives the narrow layout";
}
