// Seeds a fresh database through the repositories with three spaces and items of all eight kinds,
// opens the application window at a given size and saves a screenshot of the home screen or of
// one space's screen. Used by scripts/home_screenshots.sh under Xvfb.
//
//   orvanti_home_screenshots WIDTH HEIGHT OUT.png [--space]

#include "app/application.h"
#include "app/quick_renderer.h"
#include "data/repositories/context_repository.h"
#include "data/repositories/item_list_repository.h"
#include "data/repositories/space_item_repository.h"
#include "data/repositories/space_repository.h"
#include "data/repositories/task_item_repository.h"
#include "domain/providers/item_providers.h"
#include "domain/providers/repository_providers.h"
#include "state/container.h"
#include "ui/shell/app_services.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(OrvantiPlugin)

namespace {

template <typename T> T wait(QFuture<T> future)
{
    future.waitForFinished();
    if constexpr (!std::is_void_v<T>)
        return future.result();
}

void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

template <typename Goal>
void addGoal(state::Container& c, const Space& space, const QString& title,
             SpaceItemFlag flag = SpaceItemFlag::none)
{
    const auto items = c.read(spaceItemRepositoryProvider);
    const AllocatedSpaceItemId id = wait(items->allocate(space.id));
    const QDateTime now = QDateTime::currentDateTime();
    Goal goal;
    goal.id = id.id;
    goal.codeId = id.codeId;
    goal.sourceId = sourceId(space.sources.first());
    goal.title = title;
    goal.createdAt = now;
    goal.updatedAt = now;
    goal.flagged = flag;
    wait(items->insert(goal));
    if (flag != SpaceItemFlag::none)
        wait(items->setFlagged(id.id, flag));
}

QString addTask(state::Container& c, const Space& space, const QString& title, std::optional<int> dueInDays,
                std::optional<TaskPriority> priority, TaskStatus status = TaskStatus::todo)
{
    NewTask task;
    task.title = title;
    task.sourceId = sourceId(space.sources.first());
    task.spaceId = space.id;
    if (dueInDays)
        task.dueBy = QDateTime::currentDateTime().addDays(*dueInDays);
    task.priority = priority;
    task.taskStatus = status;
    return wait(c.read(taskRepositoryProvider)->create(task));
}

// Returns the space whose screen is shown with --space.
Space seed(state::Container& c)
{
    const auto spaces = c.read(spaceRepositoryProvider);
    const Space home = wait(spaces->create(NewSpace{QStringLiteral("Home"), QStringLiteral("HOME"),
                                                    MaterialIcon{QStringLiteral("home")}, 0xff2e7d32u}));
    const Space work = wait(spaces->create(NewSpace{QStringLiteral("Work"), QStringLiteral("WORK"),
                                                    MaterialIcon{QStringLiteral("work")}, 0xff1565c0u}));
    const Space health = wait(spaces->create(NewSpace{QStringLiteral("Health"), QStringLiteral("HLTH"),
                                                      EmojiIcon{QStringLiteral("🏃")}, 0xffc62828u}));
    const auto contexts = c.read(contextRepositoryProvider);
    const Context job = wait(contexts->create(QStringLiteral("Job")));
    wait(contexts->setSpaceIds(job.id, {work.id}));

    addTask(c, home, QStringLiteral("Fix the garden gate"), 1, TaskPriority::high);
    const QString pinned = addTask(c, home, QStringLiteral("Call the plumber"), std::nullopt, std::nullopt);
    wait(c.read(spaceItemRepositoryProvider)->setFlagged(pinned, SpaceItemFlag::pinned));
    const auto lists = c.read(itemListRepositoryProvider);
    const QString groceries = wait(lists->create(NewItemList{
        QStringLiteral("Groceries"), std::nullopt, std::nullopt, sourceId(home.sources.first()), home.id}));
    for (const char* entry : {"Milk", "Bread", "Apples"})
        wait(lists->addNewEntry(groceries, QString::fromUtf8(entry)));
    addGoal<BasicGoalItem>(c, home, QStringLiteral("Water the plants"));
    addGoal<AccumulateGoalItem>(c, home, QStringLiteral("Read 200 pages"), SpaceItemFlag::star);
    addGoal<PositionGoalItem>(c, home, QStringLiteral("Paint the fence"));
    addGoal<CompoundGoalItem>(c, home, QStringLiteral("Finish three books"));
    addGoal<ValueGoalItem>(c, home, QStringLiteral("Electricity meter"), SpaceItemFlag::cold);
    addGoal<IntervalGoalItem>(c, home, QStringLiteral("Sleep 8 hours"), SpaceItemFlag::onFire);

    addTask(c, work, QStringLiteral("Quarterly report"), 0, TaskPriority::veryHigh, TaskStatus::inProgress);
    addTask(c, work, QStringLiteral("Review pull requests"), 3, TaskPriority::medium);
    addGoal<BasicGoalItem>(c, health, QStringLiteral("Morning run"), SpaceItemFlag::hot);
    addGoal<ValueGoalItem>(c, health, QStringLiteral("Body weight"));
    return home;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT OUT.png [--space]\n", argv[0]);
        return 2;
    }
    const int width = args[1].toInt();
    const int height = args[2].toInt();
    const QString out = args[3];
    const bool showSpace = args.contains(QStringLiteral("--space"));

    QGuiApplication::setApplicationName(QStringLiteral("Orvanti"));
    QGuiApplication::setOrganizationName(QStringLiteral("Orvanti"));
    configureQuickStyle();
    configureQuickRenderer();
    const auto services = AppServices::createDefault();
    const Space shown = seed(services->container());

    QQmlApplicationEngine engine;
    setUpEngine(engine, *services);
    engine.setInitialProperties({{QStringLiteral("width"), width}, {QStringLiteral("height"), height}});
    engine.load(mainQmlUrl());
    auto* window =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) {
        std::fprintf(stderr, "the main window did not load\n");
        return 1;
    }
    // The first load opens the database and scores every item.
    settle(5000);
    if (showSpace) {
        // The wide layout opens screens in its content stack, the narrow one on the root stack.
        QObject* stack = window->findChild<QObject*>(QStringLiteral("contentNavigator"));
        if (!stack)
            stack = window->findChild<QObject*>(QStringLiteral("rootNavigator"));
        QQmlExpression push(
            engine.rootContext(), stack,
            QStringLiteral("push(Qt.resolvedUrl('qrc:/qt/qml/Orvanti/qml/space/SpaceScreen.qml'), "
                           "{spaceId: '%1', spaceName: '%2'})")
                .arg(shown.id, shown.name));
        push.evaluate();
        if (push.hasError()) {
            std::fprintf(stderr, "%s\n", qPrintable(push.error().toString()));
            return 1;
        }
        settle(1500);
    }
    const QImage image = window->grabWindow();
    if (image.isNull() || !image.save(out)) {
        std::fprintf(stderr, "could not save %s\n", qPrintable(out));
        return 1;
    }
    std::printf("saved %s (%dx%d)\n", qPrintable(out), image.width(), image.height());
    return 0;
}
