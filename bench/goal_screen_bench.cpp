// A goal's detail screen over the power-user dataset's goal with 20,000 tracker entries: opening the
// screen until its first frame that shows the goal's figures, against reading those figures alone
// through the goal's model view. Both start from tracker data invalidated as logging does, so both
// read the entries again. Then the same screen with the range "All": its first frame with every entry
// in the activity list, and one frame of scrolling that list.
//
//   build-bench/bench/goal_screen_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// Runs on the offscreen platform with Qt Quick's software renderer unless QT_QPA_PLATFORM says otherwise.

#include "app/application.h"
#include "bench_async.h"
#include "data/database/app_database.h"
#include "data/repositories/space_item_repository.h"
#include "data/repositories/space_repository.h"
#include "domain/providers/item_providers.h"
#include "domain/providers/repository_providers.h"
#include "foundation/app_paths.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "foundation/local_time_zone.h"
#include "foundation/preferences.h"
#include "power_user_dataset.h"
#include "state/build_ref.h"
#include "state/container.h"
#include "ui/goals/accumulate_goal_model_view.h"
#include "ui/items/space_item_list_model.h"
#include "ui/shell/app_services.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>
#include <stdexcept>

Q_IMPORT_QML_PLUGIN(OrvantiPlugin)

namespace {

// The dataset copied into a folder of this run, and the app's services over it with the pinned clock.
struct Run {
    QTemporaryDir dir;
    std::unique_ptr<AppServices> services;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    QObject* stack = nullptr;
    AccumulateGoalItem goal;

    Run()
    {
        const QString source = power_user::ensureDataset(QStringLiteral(ORVANTI_BENCH_CACHE_DIR));
        const QString docs = dir.path() + QStringLiteral("/docs");
        QDir().mkpath(docs);
        if (!QFile::copy(source, docs + QStringLiteral("/orvanti.sqlite")))
            throw std::runtime_error("could not copy the dataset");
        services = std::make_unique<AppServices>(
            std::make_shared<FakeClock>(power_user::now()), std::make_shared<UuidGenerator>(),
            std::make_shared<MemoryPreferences>(), std::make_shared<FixedAppPaths>(docs, dir.path()));
        setUpEngine(engine, *services);
        goal = findHeavyGoal();

        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport QtQuick.Controls\nimport Orvanti\n"
                          "ApplicationWindow { width: 1000; height: 800; visible: true\n"
                          "  property alias stack: stack\n"
                          "  StackView { id: stack; anchors.fill: parent; initialItem: Item {} } }\n",
                          QUrl(QStringLiteral("qrc:/bench/GoalScreenWindow.qml")));
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        if (!window)
            throw std::runtime_error(component.errorString().toStdString());
        stack = window->property("stack").value<QObject*>();
        bench::spinUntil([&] { return window->isExposed(); });
    }

    AccumulateGoalItem findHeavyGoal()
    {
        state::Container& c = services->container();
        const QList<Space> spaces = bench::waitFor(c.read(spaceRepositoryProvider)->getAll());
        auto items = c.read(spaceItemRepositoryProvider);
        for (const Space& space : spaces) {
            for (const SpaceItemRow& row :
                 bench::waitFor(items->getRowsForSource(sourceId(space.sources.first())))) {
                if (row.title == power_user::kHeavyGoalTitle)
                    return std::get<AccumulateGoalItem>(*SpaceItemRepository::fromRow(row));
            }
        }
        throw std::runtime_error("no heavy goal");
    }
};

// Made on first use and destroyed before the application object (see main).
std::unique_ptr<Run> g_run;

Run& run()
{
    if (!g_run)
        g_run = std::make_unique<Run>();
    return *g_run;
}

// Renews the tracker data as logging an entry does.
void invalidateTrackers(state::Container& c)
{
    c.invalidate(trackerRepositoryProvider);
    QCoreApplication::processEvents();
}

// Reading the figures the screen shows (status block and progress row) through the model view.
void BM_GoalFigures(benchmark::State& state)
{
    Run& r = run();
    state::Container& c = r.services->container();
    const AccumulateGoalModelView view(r.goal);
    for (auto _ : state) {
        state.PauseTiming();
        invalidateTrackers(c);
        state.ResumeTiming();
        bool changed = false;
        state::Watcher watcher([&] { changed = true; });
        const BuildRef ref(c, watcher);
        for (;;) {
            watcher.unwatchAll();
            changed = false;
            const auto status = view.statusTarget(ref);
            const auto progress = view.getProgress(ref);
            if (watcher.settled() && status && progress) {
                benchmark::DoNotOptimize(status);
                break;
            }
            bench::spinUntil([&] { return changed; });
        }
    }
}
BENCHMARK(BM_GoalFigures)->Unit(benchmark::kMillisecond)->UseRealTime();

// The goal's detail screen component and the context the push expressions run in.
struct ScreenPush {
    explicit ScreenPush(Run& r)
        : component(&r.engine,
                    QUrl(QStringLiteral("qrc:/qt/qml/Orvanti/qml/items/AccumulateGoalScreen.qml"))),
          context(r.engine.rootContext())
    {
        context.setContextProperty(QStringLiteral("benchScreen"), &component);
        context.setContextProperty(
            QStringLiteral("benchGoal"),
            QVariant::fromValue(SpaceItemHandle{std::make_shared<const SpaceItem>(SpaceItem{r.goal})}));
    }
    QQmlComponent component;
    QQmlContext context;
};

// Pushes the screen with the range "All" chosen in its body, as the chart's range selector sets it
// (3 is SpaceItemBodyState.AllTime; the expression sees no type names).
const QString kPushWithRangeAll = QStringLiteral("(function() { const s = push(benchScreen, {openedItem: "
                                                 "benchGoal}); s.body.bodyState.range = 3; return s; })()");

// Waits until the window has drawn its next frame.
void drawNextFrame(Run& r)
{
    bool drawn = false;
    const auto connection = QObject::connect(
        r.window.get(), &QQuickWindow::afterRendering, r.window.get(), [&] { drawn = true; },
        Qt::DirectConnection);
    r.window->update();
    bench::spinUntil([&] { return drawn; });
    QObject::disconnect(connection);
}

// Pushing the goal's detail screen until a frame showing its status and progress has been drawn.
void BM_GoalScreenFirstCompleteFrame(benchmark::State& state)
{
    Run& r = run();
    state::Container& c = r.services->container();
    ScreenPush pushing(r);
    QQmlContext& context = pushing.context;
    QQmlExpression pop(&context, r.stack, QStringLiteral("pop()"));
    QQmlExpression push(&context, r.stack, QStringLiteral("push(benchScreen, {openedItem: benchGoal})"));
    for (auto _ : state) {
        state.PauseTiming();
        pop.evaluate();
        invalidateTrackers(c);
        bench::spinUntil(
            [&] { return r.stack->property("depth").toInt() == 1 && !r.stack->property("busy").toBool(); });
        state.ResumeTiming();

        auto* screen = push.evaluate().value<QObject*>();
        if (!screen) {
            state.SkipWithError("the screen did not open");
            break;
        }
        auto* goalModel = screen->property("goalModel").value<QObject*>();
        const auto complete = [&] {
            return !goalModel->property("statusTarget").toMap().isEmpty() &&
                   !goalModel->property("progressRows").toList().isEmpty();
        };
        bench::spinUntil(complete);
        // The next frame drawn shows them.
        drawNextFrame(r);
    }
}
BENCHMARK(BM_GoalScreenFirstCompleteFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Pushing the goal's detail screen with the range "All" chosen, until a frame has been drawn that shows
// the activity list's rows: all 20,000 entries merged with the goal's comments, of which only the rows in
// view have delegates.
void BM_GoalScreenActivityAllFirstFrame(benchmark::State& state)
{
    Run& r = run();
    state::Container& c = r.services->container();
    ScreenPush pushing(r);
    QQmlContext& context = pushing.context;
    QQmlExpression pop(&context, r.stack, QStringLiteral("pop()"));
    QQmlExpression push(&context, r.stack, kPushWithRangeAll);
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        pop.evaluate();
        invalidateTrackers(c);
        bench::spinUntil(
            [&] { return r.stack->property("depth").toInt() == 1 && !r.stack->property("busy").toBool(); });
        state.ResumeTiming();

        auto* screen = push.evaluate().value<QObject*>();
        if (!screen) {
            state.SkipWithError("the screen did not open");
            break;
        }
        auto* list = screen->findChild<QObject*>(QStringLiteral("activityList"));
        auto* model = list ? list->property("rows").value<QObject*>() : nullptr;
        if (!model) {
            state.SkipWithError("the screen has no activity list");
            break;
        }
        bench::spinUntil([&] { return model->property("count").toInt() >= power_user::kHeavyGoalEntries; });
        rows = model->property("count").toInt();
        drawNextFrame(r);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_GoalScreenActivityAllFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Scrolling that list: each iteration moves the body down by one window height and draws the frame.
void BM_GoalScreenActivityScrollFrame(benchmark::State& state)
{
    Run& r = run();
    ScreenPush pushing(r);
    QQmlContext& context = pushing.context;
    QQmlExpression(&context, r.stack, QStringLiteral("pop()")).evaluate();
    bench::spinUntil([&] { return !r.stack->property("busy").toBool(); });
    auto* screen = QQmlExpression(&context, r.stack, kPushWithRangeAll).evaluate().value<QObject*>();
    auto* list = screen ? screen->findChild<QObject*>(QStringLiteral("activityList")) : nullptr;
    auto* model = list ? list->property("rows").value<QObject*>() : nullptr;
    auto* body = screen ? screen->findChild<QObject*>(QStringLiteral("itemBody")) : nullptr;
    if (!model || !body) {
        state.SkipWithError("the screen has no activity list");
        return;
    }
    bench::spinUntil([&] { return model->property("count").toInt() >= power_user::kHeavyGoalEntries; });
    QQmlContext bodyContext(r.engine.rootContext());
    QQmlExpression step(&bodyContext, body,
                        QStringLiteral("contentY = contentY + height >= originY + contentHeight - height "
                                       "? originY : contentY + height"));
    for (auto _ : state) {
        step.evaluate();
        drawNextFrame(r);
    }
}
BENCHMARK(BM_GoalScreenActivityScrollFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    pinLocalTimeZone(); // as the app does at start
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    configureQuickStyle();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_run.reset();
    return 0;
}
