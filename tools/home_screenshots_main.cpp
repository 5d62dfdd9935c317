// Seeds a fresh database through the repositories with three spaces and items of all eight kinds,
// opens the application window at a given size and saves a screenshot of the home screen or of
// one space's screen, or an item's detail screen with a rich description, or the description
// field in Preview. Used by scripts/home_screenshots.sh under Xvfb.
//
//   orvanti_home_screenshots WIDTH HEIGHT OUT.png [--space | --task | --goal | --field | --list |
//                                                  --list-form | --task-tree | --subtask |
//                                                  --leaf-task | --task-form | --reminder-dialog |
//                                                  --recurrence-dialog]
// --list shows the Groceries list's detail screen with its checked entries, --list-form its edit form.
// The task options add a Renovation space with tasks three levels deep: --task-tree shows its
// space screen, --subtask the second-level task's screen, --leaf-task a third-level one's,
// --task-form the root task's edit form, and the dialog options that form with the dialog open.
// --goals, --goal-screen=KIND and --goal-dialog=NAME show a space of the six goal kinds, one goal's
// detail screen and a dialog over it (see scripts/home_screenshots.sh).
// --chart KIND (basic, accumulate, value or interval) seeds a goal of that kind with three years of
// entries, opens its detail screen and saves one screenshot per chart range, OUT with "-1M", "-6M",
// "-1Y" and "-All" before ".png".

#include "app/application.h"
#include "app/quick_renderer.h"
#include "app/translations.h"
#include "data/database/database_connection.h"
#include "data/repositories/comment_repository.h"
#include "data/repositories/context_repository.h"
#include "data/repositories/item_list_repository.h"
#include "data/repositories/space_item_repository.h"
#include "data/repositories/space_repository.h"
#include "data/repositories/task_item_repository.h"
#include "data/repositories/tracker_repository.h"
#include "data/serializers/recurrence_serializer.h"
#include "data/serializers/reminder_serializer.h"
#include "domain/providers/item_providers.h"
#include "domain/providers/repository_providers.h"
#include "domain/trackers/tracker_names.h"
#include "domain/trackers/tracker_registry.h"
#include "foundation/clock.h"
#include "foundation/sqlite.h"
#include "state/container.h"
#include "state/seams.h"
#include "text_audit.h"
#include "ui/items/space_item_list_model.h"
#include "ui/items/space_item_screen.h"
#include "ui/shell/app_services.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMap>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <cstdio>
#include <random>

// Links the statically built QML module in and registers its types. It has to stand outside the
// namespace, and without it the import of Orvanti would not be found.
Q_IMPORT_QML_PLUGIN(OrvantiPlugin)

namespace {

// Blocks this thread without handling events, unlike settle(). It suits futures that finish on
// another thread; one that needed this thread's event loop would never finish.
template <typename T> T wait(QFuture<T> future)
{
    future.waitForFinished();
    if constexpr (!std::is_void_v<T>)
        return future.result();
}

// Gives bindings, animations and queued results a fixed time to come to rest. Each call takes the
// full time, however early the screen is done, and a slow machine may need larger values.
void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// A description with every kind of block the detail screen lays out.
const QString kRichDescription = QStringLiteral(
    "## Plan\n\n"
    "Keep it **simple**, ~~perfect~~ is not needed. See [the guide](https://example.com/guide).\n\n"
    "- [x] Buy the hinges\n- [ ] Paint the posts\n  - primer first\n- Ask the neighbour\n\n"
    "| Part | Count | Price |\n|---|---:|---:|\n| Hinge | 2 | 4.50 |\n| Screw | 12 | 0.10 |\n\n"
    "```\nmeasure twice\ncut once\n```\n\n"
    "> Done is better than perfect.\n\n"
    "![a photo of the gate](https://example.com/gate.png)");

// The ids of the items whose screens can be shown.
QString shownTask;
// Filled by seed() and read in main() for --goal. It must be an accumulate goal, because that
// option opens AccumulateGoalScreen.qml.
QString shownGoal;
QString shownList;

template <typename Goal>
QString addGoal(state::Container& c, const Space& space, const QString& title,
                SpaceItemFlag flag = SpaceItemFlag::none)
{
    const auto items = c.read(spaceItemRepositoryProvider);
    // The id and the code come from the repository before the row exists, so both can be put into
    // the goal that is then inserted.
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
    // A flag is set once more by its own call, after the row exists; a goal without one skips it.
    if (flag != SpaceItemFlag::none)
        wait(items->setFlagged(id.id, flag));
    return id.id;
}

void describe(state::Container& c, const QString& itemId, const QString& description)
{
    // Tasks are looked up in their own repository first, other kinds through their raw row. The
    // item is read whole, changed and written back whole; an id that neither lookup knows changes
    // nothing.
    const auto items = c.read(spaceItemRepositoryProvider);
    std::optional<SpaceItem> item;
    if (auto task = wait(c.read(taskRepositoryProvider)->getById(itemId)))
        item = *task;
    else if (auto row = wait(items->getRowById(itemId)))
        item = SpaceItemRepository::fromRow(*row);
    if (!item)
        return;
    // The generic lambda compiles for each kind in the variant, so a new kind needs a description
    // field too.
    std::visit([&](auto& kind) { kind.description = description; }, *item);
    wait(items->update(*item));
}

std::optional<SpaceItem> readItem(state::Container& c, const QString& itemId)
{
    // The same order as in describe(): a task comes as the task repository builds it, and the row
    // lookup is tried when there is none.
    if (auto task = wait(c.read(taskRepositoryProvider)->getById(itemId)))
        return SpaceItem{*task};
    if (auto row = wait(c.read(spaceItemRepositoryProvider)->getRowById(itemId)))
        return SpaceItemRepository::fromRow(*row);
    return std::nullopt;
}

QString addTask(state::Container& c, const Space& space, const QString& title, std::optional<int> dueInDays,
                std::optional<TaskPriority> priority, TaskStatus status = TaskStatus::todo)
{
    NewTask task;
    task.title = title;
    task.sourceId = sourceId(space.sources.first());
    task.spaceId = space.id;
    // Days count from the moment of the run, so 0 stays due today and 1 due tomorrow on whatever
    // day the shot is taken. No value leaves the task without a due date.
    if (dueInDays)
        task.dueBy = QDateTime::currentDateTime().addDays(*dueInDays);
    task.priority = priority;
    task.taskStatus = status;
    return wait(c.read(taskRepositoryProvider)->create(task));
}

// Returns the space whose screen is shown with --space.
Space seed(state::Container& c)
{
    // The whole seed goes through the app's own repositories. Each wait() ends before the next
    // call, as later rows need the ids of earlier ones.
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

    shownTask = addTask(c, home, QStringLiteral("Fix the garden gate"), 1, TaskPriority::high);
    describe(c, shownTask, kRichDescription);
    const QString pinned = addTask(c, home, QStringLiteral("Call the plumber"), std::nullopt, std::nullopt);
    wait(c.read(spaceItemRepositoryProvider)->setFlagged(pinned, SpaceItemFlag::pinned));
    const auto lists = c.read(itemListRepositoryProvider);
    shownList = wait(lists->create(NewItemList{
        QStringLiteral("Groceries"), QStringLiteral("For the weekend, from the **market**."),
        reminderFromJson(QStringLiteral(
            R"({"type":"weekly","hour":9,"minute":0,"label":"Market day","weekdays":["saturday"]})")),
        sourceId(home.sources.first()), home.id}));
    for (const char* entry : {"Milk", "Bread", "Apples", "Eggs", "Butter", "Coffee beans", "Rice", "Tea"})
        wait(lists->addNewEntry(shownList, QString::fromUtf8(entry)));
    // Read back because the loop above drops what addNewEntry() returns, and setChecked() needs
    // the entries' ids. Two of the eight entries, Rice and Tea, end up checked and six stay open.
    const std::optional<ItemListItem> groceries = wait(lists->getById(shownList));
    for (const ListEntryRef& entry : groceries->entries) {
        if (entry.title == QLatin1String("Rice") || entry.title == QLatin1String("Tea"))
            wait(lists->setChecked(shownList, entry.id, true));
    }
    // With the task and the list above, the six goal kinds make up the eight kinds of item.
    addGoal<BasicGoalItem>(c, home, QStringLiteral("Water the plants"));
    shownGoal = addGoal<AccumulateGoalItem>(c, home, QStringLiteral("Read 200 pages"), SpaceItemFlag::star);
    describe(c, shownGoal, kRichDescription);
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

// The task screens' options: a space with tasks three levels deep, seeded only when asked for.
struct TaskShots {
    Space space;
    // Ids of one path through the tree: the first-level task, its child and that child's child.
    QString root;
    QString middle;
    QString leaf;
};

TaskShots seedTaskTree(state::Container& c)
{
    const Space space =
        wait(c.read(spaceRepositoryProvider)
                 ->create(NewSpace{QStringLiteral("Renovation"), QStringLiteral("RENO"),
                                   MaterialIcon{QStringLiteral("construction")}, 0xffef6c00u}));
    const auto tasks = c.read(taskRepositoryProvider);
    // One moment for the whole tree, so due dates counted in days keep their distances exactly.
    const QDateTime now = QDateTime::currentDateTime();
    // Adds one task under the given parent, or a root task without one. Parents must therefore be
    // created first, and the returned id is what the next level is given.
    const auto add = [&](const QString& title, std::optional<QString> parent, std::optional<int> dueInDays,
                         std::optional<TaskPriority> priority, TaskStatus status = TaskStatus::todo,
                         std::optional<QString> description = std::nullopt) {
        NewTask task;
        task.title = title;
        task.description = std::move(description);
        task.sourceId = sourceId(space.sources.first());
        task.spaceId = space.id;
        task.parentId = std::move(parent);
        if (dueInDays)
            task.dueBy = now.addDays(*dueInDays);
        task.priority = priority;
        task.taskStatus = status;
        return wait(tasks->create(task));
    };
    // Built by hand, since add() takes neither a recurrence nor a reminder, and the two dialog
    // shots open on this task's form.
    NewTask rootTask;
    rootTask.title = QStringLiteral("Renovate the kitchen");
    rootTask.description = QStringLiteral("Everything before the **family visit**: tiles, walls, worktop.");
    rootTask.sourceId = sourceId(space.sources.first());
    rootTask.spaceId = space.id;
    rootTask.dueBy = now.addDays(3);
    rootTask.priority = TaskPriority::high;
    // Every two weeks, with Friday named before Monday; the recurrence label puts the days in week
    // order.
    rootTask.recurrence =
        recurrenceFromJson(QStringLiteral(R"({"type":"weekly","interval":2,"days":["friday","monday"]})"));
    // One day before the due date at 8:30. The task is due in 3 days, so the reminder falls 2 days
    // from now.
    rootTask.reminder = reminderFromJson(
        QStringLiteral(R"({"type":"dueRelative","hour":8,"minute":30,"label":"Kitchen","daysBefore":1})"));
    // The values follow the order of the members in TaskShots: the root's id is known here, the
    // two deeper ones are filled in below.
    TaskShots shots{space, wait(tasks->create(rootTask)), {}, {}};
    shots.middle =
        add(QStringLiteral("Tiles"), shots.root, 1, TaskPriority::veryHigh, TaskStatus::inProgress,
            QStringLiteral("Matt white, 10×10 cm. Ask the shop about **delivery** on Saturday, and "
                           "whether they take back unopened boxes."));
    shots.leaf = add(QStringLiteral("Buy tiles"), shots.middle, 0, TaskPriority::high, TaskStatus::todo,
                     QStringLiteral("Twelve boxes and a bag of grout."));
    // Tiles ends up with three children, one of them done, so its screen has open and finished
    // subtasks to show.
    add(QStringLiteral("Grout the joints"), shots.middle, 9, TaskPriority::medium);
    add(QStringLiteral("Measure the wall"), shots.middle, std::nullopt, std::nullopt, TaskStatus::done);
    add(QStringLiteral("Paint the walls"), shots.root, -2, TaskPriority::low);
    add(QStringLiteral("Order the worktop"), shots.root, std::nullopt, std::nullopt, TaskStatus::done);
    // A second root with an idea below it and a lone note add two statuses that the first tree
    // lacks.
    const QString hallway = add(QStringLiteral("Hallway lights"), std::nullopt, 12, TaskPriority::medium);
    add(QStringLiteral("Pick the lamps"), hallway, std::nullopt, std::nullopt, TaskStatus::idea);
    add(QStringLiteral("Call the electrician"), std::nullopt, std::nullopt, std::nullopt, TaskStatus::note);
    return shots;
}

// Goal screenshots (--goals, --goal-screen=KIND, --goal-dialog=NAME): a space of its own holding
// all six goal kinds with targets, units and entries, one interval goal running.
struct GoalShots {
    Space space;
    QMap<QString, QString> goalIds; // by kind: basic, accumulate, position, compound, value, interval
};

// Gives the new goal's id and code.
template <typename Goal>
AllocatedSpaceItemId addShotGoal(state::Container& c, const Space& space, const QString& title,
                                 std::function<void(Goal&)> fill)
{
    // Fills in what goals share, then lets the caller set targets, units and parent before the
    // insert. The code is returned as well because tracker names are built from it.
    const auto items = c.read(spaceItemRepositoryProvider);
    const AllocatedSpaceItemId id = wait(items->allocate(space.id));
    const QDateTime now = QDateTime::currentDateTime();
    Goal goal;
    goal.id = id.id;
    goal.codeId = id.codeId;
    goal.sourceId = sourceId(space.sources.first());
    goal.title = title;
    // Dated 30 days back, well before the earliest span logged for these goals, which starts about
    // three days ago.
    goal.createdAt = now.addDays(-30);
    goal.updatedAt = now;
    fill(goal);
    wait(items->insert(goal));
    return id;
}

QString logShotEntry(state::Container& c, const Space& space, const QString& trackerName,
                     const TrackerValue& value)
{
    const auto trackers = c.read(trackerRepositoryProvider);
    // The tracker is found by its name within the space, with no item id given. The name is built
    // from the goal's code, which is what ties an entry to its goal here.
    const QString trackerId = wait(TrackerRegistry(*trackers).getId(space.id, trackerName, std::nullopt));
    return wait(trackers->logEntry(trackerId, value));
}

GoalShots seedGoals(state::Container& c)
{
    GoalShots shots;
    shots.space = wait(c.read(spaceRepositoryProvider)
                           ->create(NewSpace{QStringLiteral("Goals"), QStringLiteral("GOAL"),
                                             MaterialIcon{QStringLiteral("track_changes")}, 0xff6a1b9au}));
    const Space& s = shots.space;
    const auto basic = addShotGoal<BasicGoalItem>(c, s, QStringLiteral("Stretch in the morning"),
                                                  [](BasicGoalItem& g) { g.period = GoalPeriod::weekly; });
    for (int i = 0; i < 3; ++i)
        logShotEntry(c, s, logTrackerName(basic.codeId), IntValue{1});
    const auto accumulate =
        addShotGoal<AccumulateGoalItem>(c, s, QStringLiteral("Run 40 km a month"), [](AccumulateGoalItem& g) {
            g.target = 40;
            g.unit = QStringLiteral("km");
            g.period = GoalPeriod::monthly;
            g.description = QStringLiteral("Easy pace, **two** long runs.");
        });
    // 12 + 9 + 14 + 11 is 46 km, so together the runs pass the target of 40.
    for (const int km : {12, 9, 14, 11})
        logShotEntry(c, s, mainTrackerName(accumulate.codeId), IntValue{km});
    const auto position =
        addShotGoal<PositionGoalItem>(c, s, QStringLiteral("Save for a bike"), [](PositionGoalItem& g) {
            g.target = 800;
            g.unit = QStringLiteral("EUR");
        });
    for (const double amount : {120.0, 310.0, 455.5})
        logShotEntry(c, s, mainTrackerName(position.codeId), DoubleValue{amount});
    const auto compound =
        addShotGoal<CompoundGoalItem>(c, s, QStringLiteral("Read three books"), [](CompoundGoalItem& g) {
            g.target = 900;
            g.unit = QStringLiteral("pages");
            g.childTarget = 3;
            g.childUnit = QStringLiteral("books");
        });
    // Two sub-goals against a child target of 3: the first is finished with 321 of 321 pages, the
    // second stands at 96 of 280.
    const QStringList books{QStringLiteral("The long road"), QStringLiteral("Small gods")};
    for (int i = 0; i < books.size(); ++i) {
        // addShotGoal() calls the function before it returns, so the loop's variables captured by
        // reference still exist.
        const auto child = addShotGoal<PositionGoalItem>(c, s, books[i], [&](PositionGoalItem& g) {
            g.parentId = compound.id;
            g.target = i == 0 ? 321 : 280;
            g.unit = QStringLiteral("pages");
        });
        logShotEntry(c, s, mainTrackerName(child.codeId), DoubleValue{i == 0 ? 321.0 : 96.0});
    }
    const auto value = addShotGoal<ValueGoalItem>(c, s, QStringLiteral("Body weight"), [](ValueGoalItem& g) {
        g.target = 75;
        g.unit = QStringLiteral("kg");
        g.orientation = MeasurementOrientation::decrease;
    });
    for (const double kg : {79.4, 78.6})
        logShotEntry(c, s, mainTrackerName(value.codeId), DoubleValue{kg});
    const auto interval = addShotGoal<IntervalGoalItem>(
        c, s, QStringLiteral("Fast 16 hours"), [](IntervalGoalItem& g) { g.targetHoursPerDay = 16; });
    // The keys are the names accepted by --goal-screen, and with a capital first letter they also
    // name the QML files.
    shots.goalIds = {{QStringLiteral("basic"), basic.id},       {QStringLiteral("accumulate"), accumulate.id},
                     {QStringLiteral("position"), position.id}, {QStringLiteral("compound"), compound.id},
                     {QStringLiteral("value"), value.id},       {QStringLiteral("interval"), interval.id}};
    const auto trackers = c.read(trackerRepositoryProvider);
    const QDateTime now = QDateTime::currentDateTime();
    for (int day = 3; day >= 1; --day) {
        // Logged with now for both ends, then moved back. The start moves first, so the end never
        // lies before it. The lengths are 16 hours less 10 minutes per day back: 15:30 for day 3,
        // 15:40 for day 2 and 15:50 for day 1.
        const QString entry = logShotEntry(c, s, spanTrackerName(interval.codeId), IntervalValue{now, now});
        wait(trackers->setIntervalStart(entry, now.addDays(-day).addSecs(-3600 * 2)));
        wait(trackers->setIntervalEnd(entry, now.addDays(-day).addSecs(3600 * 14 - 600 * day)));
    }
    // No end means the interval is still running. Its start is then moved to 5 hours and 20
    // minutes ago, short of the 16-hour target.
    const QString running =
        logShotEntry(c, s, spanTrackerName(interval.codeId), IntervalValue{now, std::nullopt});
    wait(trackers->setIntervalStart(running, now.addSecs(-3600 * 5 - 1200)));
    return shots;
}

// Pushes a goal's screen for --goal-screen / --goal-dialog, then opens the dialog asked for.
bool showGoalShot(QQmlApplicationEngine& engine, QQuickWindow* window, state::Container& c,
                  const GoalShots& shots, const QString& screenKind, const QString& dialog)
{
    QObject* stack = window->findChild<QObject*>(QStringLiteral("contentNavigator"));
    if (!stack)
        stack = window->findChild<QObject*>(QStringLiteral("rootNavigator"));
    // An unknown kind gives an empty id, for which no item is found, so the function reports
    // failure before the name is used below.
    const auto item = readItem(c, shots.goalIds.value(screenKind));
    if (!item || !stack)
        return false;
    // A child of the root context: the expression sees the app's own names plus shotItem. The item
    // handle is a C++ value that cannot be written into the script text, so it travels as a
    // context property.
    QQmlContext context(engine.rootContext());
    context.setContextProperty(QStringLiteral("shotItem"), QVariant::fromValue(SpaceItemHandle{
                                                               std::make_shared<const SpaceItem>(*item)}));
    QString screen = screenKind;
    // Turns basic into Basic for the file name BasicGoalScreen.qml. The string has a first letter,
    // because an empty kind has already failed the lookup.
    screen[0] = screen[0].toUpper();
    QQmlExpression push(
        &context, stack,
        QStringLiteral("push(Qt.resolvedUrl('qrc:/qt/qml/Orvanti/qml/items/%1GoalScreen.qml'), "
                       "{openedItem: shotItem})")
            .arg(screen));
    // The expression's scope object is the navigator, so the bare push() is its method.
    push.evaluate();
    if (push.hasError()) {
        std::fprintf(stderr, "%s\n", qPrintable(push.error().toString()));
        return false;
    }
    settle(1500);
    if (dialog.isEmpty())
        return true;
    // A sub-goal row is a repeater's delegate, reached from its list.
    const bool onRow = dialog == QLatin1String("subgoal-edit");
    // A window-wide findChild() reaches the list, while its rows are not QObject children and are
    // picked through the list's own children in the script.
    QObject* actions =
        window->findChild<QObject*>(onRow ? QStringLiteral("subGoalList") : QStringLiteral("itemActions"));
    if (!actions)
        return false;
    // The scripts run with the found object as scope, so bare names are its functions.
    // primaryAction() serves several names because the screen that is open decides what it does:
    // an amount on an accumulate goal, a reading on a position or value goal, a span on an
    // interval goal.
    const QMap<QString, QString> scripts{
        {QStringLiteral("amount"), QStringLiteral("primaryAction()")},
        {QStringLiteral("reading"), QStringLiteral("primaryAction()")},
        {QStringLiteral("value-reading"), QStringLiteral("primaryAction()")},
        {QStringLiteral("span"), QStringLiteral("primaryAction()")},
        {QStringLiteral("span-date"), QStringLiteral("primaryAction()")},
        {QStringLiteral("subgoal"), QStringLiteral("primaryAction()")},
        {QStringLiteral("subgoal-edit"),
         QStringLiteral("Array.from(children).filter(c => "
                        "c.objectName.startsWith('childGoalRow_'))[0].actions.edit()")},
        {QStringLiteral("delete"), QStringLiteral("confirmDelete()")},
        {QStringLiteral("running-menu"),
         QStringLiteral("openRunningMenu(primaryButton.width / 2, primaryButton.height)")},
        {QStringLiteral("menu"), QStringLiteral("openMenu()")},
    };
    // Evaluated in the object's own QML context, so ids that its file declares resolve as they do
    // inside that file.
    QQmlExpression open(engine.contextForObject(actions), actions, scripts.value(dialog));
    open.evaluate();
    if (open.hasError()) {
        std::fprintf(stderr, "%s\n", qPrintable(open.error().toString()));
        return false;
    }
    settle(1000);
    if (dialog == QLatin1String("span-date")) {
        // The date picker over the span dialog, once that one is open.
        QQmlExpression pick(engine.contextForObject(actions), actions,
                            QStringLiteral("dialogs.made.span.changeMoment()"));
        pick.evaluate();
        settle(1000);
    }
    return true;
}

// The data file the tool seeded and the texts it typed, for the pseudo-translation check.
QString shotDatabaseFile;
// Keep these word for word the same as the texts typed into the activity dialogs in main(), since
// the check is handed this list and not the dialogs.
QStringList shotTypedTexts{QStringLiteral("Shin splints again?"),
                           QStringLiteral("Longest run so far, felt easy.")};

// Saves what the window shows; the exit code of the program.
int saveShot(QQuickWindow& window, const QString& out)
{
    // Renders the window and reads it back, so the caller must let the screen settle first.
    const QImage image = window.grabWindow();
    if (image.isNull() || !image.save(out)) {
        std::fprintf(stderr, "could not save %s\n", qPrintable(out));
        return 1;
    }
    std::printf("saved %s (%dx%d)\n", qPrintable(out), image.width(), image.height());
    // The audit's result becomes the exit code, so a picture can be saved and the run still fail.
    return text_audit::auditWhenAsked(window, shotDatabaseFile, shotTypedTexts);
}

// The visual item named `name` under `item` (delegates of repeaters are not QObject children).
QObject* findItem(QQuickItem* item, const QString& name)
{
    // Searches depth first along the visual tree and stops at the first match, testing the item
    // itself before its children.
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QObject* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// --chart: a goal of one kind with three years of entries, logged at their moments through a
// tracker repository of its own whose clock is set to each entry's time.
std::optional<SpaceItem> seedChartGoal(state::Container& c, const Space& space, const QString& kind)
{
    // A fixed seed gives the same draws in each run, so the chart keeps its shape while the dates
    // move with today. Adding or reordering a draw changes the ones after it.
    std::mt19937 random(24);
    auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; };
    auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const auto items = c.read(spaceItemRepositoryProvider);
    const AllocatedSpaceItemId id = wait(items->allocate(space.id));
    const QDateTime now = QDateTime::currentDateTime();
    const QDate today = now.date();
    const int days = 3 * 365;
    // Takes an empty goal by value, fills in what the four kinds share and returns it with its own
    // type. Creation lies 1095 days back, at the start of the entries.
    auto base = [&](auto goal, const QString& title) {
        goal.id = id.id;
        goal.codeId = id.codeId;
        goal.sourceId = sourceId(space.sources.first());
        goal.title = title;
        goal.createdAt = now.addDays(-days);
        goal.updatedAt = goal.createdAt;
        return goal;
    };
    // The tracker repository below reads its time from this clock, so moving the clock dates the
    // next entry. Declared first, it also outlives the repository.
    auto clock = std::make_shared<FakeClock>();
    // Uses the app's own database and id generator, so the entries land beside the seeded data and
    // differ only in their time.
    TrackerRepository trackers(*c.read(dbProvider), *c.read(state::idGeneratorProvider), *clock);
    auto log = [&](const QString& name, TrackerType type, const QDateTime& at, const TrackerValue& value) {
        const QString trackerId = wait(TrackerRegistry(trackers).getId(space.id, name, id.id, type));
        // Has to come before logEntry(), which takes the entry's time from the clock.
        clock->set(at);
        wait(trackers.logEntry(trackerId, value));
    };
    SpaceItem goal;
    if (kind == QLatin1String("basic")) {
        BasicGoalItem basic = base(BasicGoalItem{}, QStringLiteral("Morning run"));
        basic.target = 4;
        basic.period = GoalPeriod::weekly;
        goal = basic;
        // Inserted before its entries, because their tracker is looked up under this goal's id.
        wait(items->insert(goal));
        // Runs from the oldest day to today, both included, which is 1096 days for 3 * 365 = 1095.
        for (int d = days; d >= 0; --d) {
            // Keener in summer, lazier in winter.
            const QDate date = today.addDays(-d);
            // April to September gives an entry on about 7 days of 10, the other months on about
            // 4.
            const double keen = date.month() >= 4 && date.month() <= 9 ? 0.7 : 0.4;
            if (chance(keen))
                log(logTrackerName(id.codeId), TrackerType::counter,
                    QDateTime(date, QTime(7, between(0, 59))), IntValue{1});
            if (chance(0.08))
                log(logTrackerName(id.codeId), TrackerType::counter, QDateTime(date, QTime(18, 30)),
                    IntValue{1});
        }
    } else if (kind == QLatin1String("accumulate")) {
        AccumulateGoalItem accumulate = base(AccumulateGoalItem{}, QStringLiteral("Read 200 pages a week"));
        accumulate.target = 200;
        accumulate.period = GoalPeriod::weekly;
        accumulate.unit = QStringLiteral("pages");
        goal = accumulate;
        wait(items->insert(goal));
        for (int d = days; d >= 0; --d) {
            // About 65 percent of days with 34 pages on average make some 155 pages a week, under
            // the target of 200, so weeks on both sides of the line can occur.
            if (chance(0.65))
                log(mainTrackerName(id.codeId), TrackerType::counter,
                    QDateTime(today.addDays(-d), QTime(21, between(0, 59))), IntValue{between(8, 60)});
        }
    } else if (kind == QLatin1String("value")) {
        ValueGoalItem value = base(ValueGoalItem{}, QStringLiteral("Body weight"));
        value.target = 74;
        value.unit = QStringLiteral("kg");
        value.orientation = MeasurementOrientation::decrease;
        goal = value;
        wait(items->insert(goal));
        std::normal_distribution<double> noise(0.0, 0.6);
        for (int d = days; d >= 0; --d) {
            if (!chance(0.55))
                continue;
            // Down from 84 towards 75 with a winter bump each year.
            const double trend = 75.0 + 9.0 * d / days;
            // Adds 1.2 in December and January. At the start d is 1095 and the trend 75 + 9 = 84;
            // today d is 0 and the trend 75.
            const double winter =
                today.addDays(-d).month() == 12 || today.addDays(-d).month() == 1 ? 1.2 : 0.0;
            // Rounded to one decimal by way of tenths: 79.46 becomes 794.6, then 795, then 79.5.
            const double reading = std::round((trend + winter + noise(random)) * 10.0) / 10.0;
            log(mainTrackerName(id.codeId), TrackerType::counter, QDateTime(today.addDays(-d), QTime(7, 15)),
                DoubleValue{reading});
        }
    } else if (kind == QLatin1String("interval")) {
        IntervalGoalItem interval = base(IntervalGoalItem{}, QStringLiteral("Sleep 8 hours"));
        interval.targetHoursPerDay = 8;
        goal = interval;
        wait(items->insert(goal));
        // Stops at yesterday, because each night ends on the day after it began.
        for (int d = days; d >= 1; --d) {
            if (chance(0.06))
                continue; // a night away
            // addSecs() on the date and time carries over midnight: up to 150 minutes after 22:00
            // can reach 0:30 of the next day.
            const QDateTime start = QDateTime(today.addDays(-d), QTime(22, 0)).addSecs(60 * between(0, 150));
            // The end is on the next date between 5:45 and 7:45. Even the latest start and
            // earliest end leave 5 hours 15 minutes, so the end never comes before the start.
            const QDateTime end(today.addDays(-d + 1), QTime(5, 45).addSecs(60 * between(0, 120)));
            log(spanTrackerName(id.codeId), TrackerType::interval, start, IntervalValue{start, end});
            if (chance(0.15)) {
                // A nap on the day the night ended, starting between 13:30 and 14:30 and lasting
                // 20 to 90 minutes, so it cannot overlap the night.
                const QDateTime nap(today.addDays(-d + 1), QTime(13, 30).addSecs(60 * between(0, 60)));
                log(spanTrackerName(id.codeId), TrackerType::interval, nap,
                    IntervalValue{nap, nap.addSecs(60 * between(20, 90))});
            }
        }
        // A nap running now.
        const QDateTime running = now.addSecs(-75 * 60);
        // Started 75 minutes ago and has no end yet. The clock is set to that start as well, like
        // for the other spans.
        log(spanTrackerName(id.codeId), TrackerType::interval, running, IntervalValue{running, std::nullopt});
    } else {
        // Reached for position, compound and unknown names alike. Nothing has been inserted by
        // then; the caller prints a message and exits with 2.
        return std::nullopt;
    }
    return goal;
}

} // namespace

// Seeds the data, loads the main window, then takes the first group of options that matches and
// returns its shot: task screens, goals, charts, add-item flow, activity, and last the single
// items. With none of them, the window is saved as it stands. Code 2 means wrong arguments and 1
// that something could not be shown or saved; otherwise the code comes from saveShot().
int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    installTranslations(app);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT OUT.png [--space | --task | --goal | --field]\n",
                     argv[0]);
        return 2;
    }
    const int width = args[1].toInt();
    const int height = args[2].toInt();
    const QString out = args[3];
    // contains() compares whole arguments, so --goal does not react to --goals, nor --list to
    // --list-form.
    const bool showSpace = args.contains(QStringLiteral("--space"));
    const bool showTask = args.contains(QStringLiteral("--task"));
    const bool showGoal = args.contains(QStringLiteral("--goal"));
    const bool showField = args.contains(QStringLiteral("--field"));
    const bool showList = args.contains(QStringLiteral("--list"));
    const bool showListForm = args.contains(QStringLiteral("--list-form"));
    // Goal screenshots: the goals space, a goal's screen (--goal-screen=KIND) and its dialogs
    // (--goal-dialog=NAME, on the screen the dialog belongs to).
    const bool showGoals = args.contains(QStringLiteral("--goals"));
    QString goalScreen;
    QString goalDialog;
    for (const QString& arg : args) {
        if (arg.startsWith(QLatin1String("--goal-screen=")))
            goalScreen = arg.section(QLatin1Char('='), 1);
        if (arg.startsWith(QLatin1String("--goal-dialog=")))
            goalDialog = arg.section(QLatin1Char('='), 1);
    }
    // A dialog named without a screen picks the screen it belongs to; an explicit --goal-screen is
    // kept.
    if (!goalDialog.isEmpty() && goalScreen.isEmpty()) {
        const QMap<QString, QString> screenOf{
            {QStringLiteral("amount"), QStringLiteral("accumulate")},
            {QStringLiteral("reading"), QStringLiteral("position")},
            {QStringLiteral("value-reading"), QStringLiteral("value")},
            {QStringLiteral("span"), QStringLiteral("interval")},
            {QStringLiteral("span-date"), QStringLiteral("interval")},
            {QStringLiteral("running-menu"), QStringLiteral("interval")},
            {QStringLiteral("subgoal"), QStringLiteral("compound")},
            {QStringLiteral("subgoal-edit"), QStringLiteral("compound")},
            {QStringLiteral("delete"), QStringLiteral("compound")},
            {QStringLiteral("menu"), QStringLiteral("accumulate")},
        };
        goalScreen = screenOf.value(goalDialog, QStringLiteral("accumulate"));
    }
    const bool goalShot = showGoals || !goalScreen.isEmpty();
    const qsizetype chartArg = args.indexOf(QStringLiteral("--chart"));
    // The kind is the next argument, not part of this one. A trailing --chart with nothing after
    // it leaves the kind empty and no chart is shown.
    const QString chartKind = chartArg > 0 && chartArg + 1 < args.size() ? args[chartArg + 1] : QString();

    // Qt builds the application's standard data folders from these names, so they are set before
    // the services are created.
    QGuiApplication::setApplicationName(QStringLiteral("Orvanti"));
    QGuiApplication::setOrganizationName(QStringLiteral("Orvanti"));
    // Qt Quick's style and renderer have to be chosen before QML is loaded and a window exists.
    configureQuickStyle();
    configureQuickRenderer();
    const auto services = AppServices::createDefault();
    shotDatabaseFile = appDatabaseFile(services->paths());
    // Seeded before the QML loads, so the first screen finds the data ready.
    const Space shown = seed(services->container());
    const GoalShots goalShots = goalShot ? seedGoals(services->container()) : GoalShots{};

    // Declared after the services, so it is destroyed before them while its QML objects can still
    // use them.
    QQmlApplicationEngine engine;
    setUpEngine(engine, *services);
    engine.setInitialProperties({{QStringLiteral("width"), width}, {QStringLiteral("height"), height}});
    engine.load(mainQmlUrl());
    // A QML error leaves the list of root objects empty, and a root of another type makes the cast
    // null; both end in the message below.
    auto* window =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) {
        std::fprintf(stderr, "the main window did not load\n");
        return 1;
    }
    // The first load opens the database and scores every item.
    settle(5000);
    // The task screens: seeded now, then one screen pushed, a dialog opened, and the window saved.
    const QStringList taskOptions{QStringLiteral("--task-tree"),       QStringLiteral("--subtask"),
                                  QStringLiteral("--leaf-task"),       QStringLiteral("--task-form"),
                                  QStringLiteral("--reminder-dialog"), QStringLiteral("--recurrence-dialog")};
    // Options are tried in the order of the list, so the first one found there wins when several
    // are given.
    if (const auto option = std::find_if(taskOptions.begin(), taskOptions.end(),
                                         [&](const QString& o) { return args.contains(o); });
        option != taskOptions.end()) {
        state::Container& c = services->container();
        const TaskShots shots = seedTaskTree(c);
        // The window has been running since before the tree was written. Invalidating these
        // providers makes what depends on them read again and so find the new space and tasks.
        c.invalidate(spaceRepositoryProvider);
        c.invalidate(spaceItemRepositoryProvider);
        c.invalidate(taskRepositoryProvider);
        settle(1000);
        QObject* stack = window->findChild<QObject*>(QStringLiteral("contentNavigator"));
        if (!stack)
            stack = window->findChild<QObject*>(QStringLiteral("rootNavigator"));
        const QString name = *option;
        // The form and both dialog options show the root task, since that is the one with the
        // reminder and the recurrence. --task-tree looks it up too but pushes the space instead.
        const QString shownId = name == QLatin1String("--subtask")     ? shots.middle
                                : name == QLatin1String("--leaf-task") ? shots.leaf
                                                                       : shots.root;
        const auto item = readItem(c, shownId);
        if (!item) {
            std::fprintf(stderr, "the task to show is missing\n");
            return 1;
        }
        QQmlContext context(engine.rootContext());
        context.setContextProperty(
            QStringLiteral("shotItem"),
            QVariant::fromValue(SpaceItemHandle{std::make_shared<const SpaceItem>(*item)}));
        context.setContextProperty(QStringLiteral("shotSpace"), shots.space.id);
        context.setContextProperty(QStringLiteral("shotSpaceName"), shots.space.name);
        QString push;
        if (name == QLatin1String("--task-tree"))
            push = QStringLiteral("push(Qt.resolvedUrl('qrc:/qt/qml/Orvanti/qml/space/SpaceScreen.qml'), "
                                  "{spaceId: shotSpace, spaceName: shotSpaceName})");
        else if (name == QLatin1String("--subtask") || name == QLatin1String("--leaf-task"))
            push = QStringLiteral("push(Qt.resolvedUrl('qrc:/qt/qml/Orvanti/qml/items/TaskScreen.qml'), "
                                  "{openedItem: shotItem})");
        else
            push = QStringLiteral("push(Qt.resolvedUrl('qrc:/qt/qml/Orvanti/qml/tasks/TaskFormScreen.qml'), "
                                  "{spaceId: shotSpace, task: shotItem})");
        QQmlExpression expression(&context, stack, push);
        expression.evaluate();
        if (expression.hasError()) {
            std::fprintf(stderr, "%s\n", qPrintable(expression.error().toString()));
            return 1;
        }
        settle(1500);
        const QString opener =
            name == QLatin1String("--reminder-dialog")     ? QStringLiteral("editReminderButton")
            : name == QLatin1String("--recurrence-dialog") ? QStringLiteral("recurrenceRow")
                                                           : QString();
        if (!opener.isEmpty()) {
            // Calling clicked runs the control's own handler, as a press would, without needing
            // its position on the screen.
            if (auto* button = window->findChild<QObject*>(opener))
                QMetaObject::invokeMethod(button, "clicked");
            settle(800);
        }
        return saveShot(*window, out);
    }
    if (goalShot) {
        // --goals wins over --goal-screen and --goal-dialog, which are then ignored.
        if (showGoals) {
            QObject* stack = window->findChild<QObject*>(QStringLiteral("contentNavigator"));
            if (!stack)
                stack = window->findChild<QObject*>(QStringLiteral("rootNavigator"));
            // The seeded id and name are pasted between quotes in the script. That works as long
            // as the name holds no quote or backslash, which a changed seed name must respect.
            QQmlExpression push(
                engine.rootContext(), stack,
                QStringLiteral("push(Qt.resolvedUrl('qrc:/qt/qml/Orvanti/qml/space/SpaceScreen.qml'), "
                               "{spaceId: '%1', spaceName: '%2'})")
                    .arg(goalShots.space.id, goalShots.space.name));
            push.evaluate();
            settle(2000);
        } else if (!showGoalShot(engine, window, services->container(), goalShots, goalScreen, goalDialog)) {
            std::fprintf(stderr, "could not show the goal shot\n");
            return 1;
        }
        return saveShot(*window, out);
    }
    if (!chartKind.isEmpty()) {
        // The goal's detail screen, then each range of its chart in turn.
        const auto goal = seedChartGoal(services->container(), shown, chartKind);
        if (!goal) {
            std::fprintf(stderr, "unknown chart kind %s\n", qPrintable(chartKind));
            return 2;
        }
        QObject* stack = window->findChild<QObject*>(QStringLiteral("contentNavigator"));
        if (!stack)
            stack = window->findChild<QObject*>(QStringLiteral("rootNavigator"));
        QQmlContext context(engine.rootContext());
        context.setContextProperty(
            QStringLiteral("shotItem"),
            QVariant::fromValue(SpaceItemHandle{std::make_shared<const SpaceItem>(*goal)}));
        // spaceItemScreen() picks the file from the item, so the four chart kinds need no table
        // here.
        QQmlExpression push(&context, stack,
                            QStringLiteral("push(Qt.resolvedUrl('qrc:/qt/qml/Orvanti/qml/items/%1.qml'), "
                                           "{openedItem: shotItem})")
                                .arg(spaceItemScreen(*goal)));
        push.evaluate();
        if (push.hasError()) {
            std::fprintf(stderr, "%s\n", qPrintable(push.error().toString()));
            return 1;
        }
        settle(2000);
        // out.png gives out-1M.png, out-6M.png, out-1Y.png and out-All.png; a name without the
        // ending is used whole.
        const QString stem = out.endsWith(QLatin1String(".png")) ? out.chopped(4) : out;
        for (const char* range : {"1M", "6M", "1Y", "All"}) {
            // The chart comes once the goal's tracker entries are read.
            QObject* segment = nullptr;
            // Looks up to 50 times with 200 ms between, so about 10 seconds per range. The search
            // starts anew each time because the selector may not exist yet or may have been made
            // again.
            for (int tries = 0; tries < 50 && !(segment && segment->property("visible").toBool()); ++tries) {
                segment = findItem(window->contentItem(), QStringLiteral("range") + QLatin1String(range));
                if (!segment || !segment->property("visible").toBool())
                    settle(200);
            }
            // What the window showed is saved under a name of its own, to help find out why the
            // selector did not come.
            if (!segment) {
                window->grabWindow().save(stem + QStringLiteral("-failed.png"));
                std::fprintf(stderr, "no range selector on the screen\n");
                return 1;
            }
            QMetaObject::invokeMethod(segment, "clicked");
            settle(1200);
            if (const int failed = saveShot(*window, stem + QLatin1Char('-') + QLatin1String(range) +
                                                         QStringLiteral(".png")))
                return failed;
        }
        return 0;
    }
    // This branch does not return: the picture is taken at the end, or by a later option that
    // works on top of this screen, such as --kind-sheet.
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
    // The add-item flow: --space-sheet shows "Add to which space?" from the home screen,
    // --kind-sheet the kinds of the shown space, --goal-form=Basic (Accumulate, Position, Compound,
    // Value, Interval) that goal's create form in the shown space.
    {
        const bool showSpaceSheet = args.contains(QStringLiteral("--space-sheet"));
        const bool showKindSheet = args.contains(QStringLiteral("--kind-sheet"));
        QString goalForm;
        for (const QString& arg : args)
            if (arg.startsWith(QStringLiteral("--goal-form=")))
                goalForm = arg.mid(QStringLiteral("--goal-form=").size());
        if (showSpaceSheet || showKindSheet || !goalForm.isEmpty()) {
            QObject* stack = window->findChild<QObject*>(QStringLiteral("contentNavigator"));
            if (!stack)
                stack = window->findChild<QObject*>(QStringLiteral("rootNavigator"));
            QObject* flow = window->findChild<QObject*>(QStringLiteral("shellAddItemFlow"));
            if (!flow) {
                std::fprintf(stderr, "the add-item flow is missing\n");
                return 1;
            }
            QQmlContext context(engine.rootContext());
            context.setContextProperty(QStringLiteral("shotStack"), stack);
            // With an empty id the flow asks for the space first; with the shown space's id it
            // goes straight to the kinds. The goal form is opened on the stack directly, and its
            // name is used as given, so it must be written Basic and not basic.
            const QString script =
                goalForm.isEmpty()
                    ? QStringLiteral("navigator = shotStack; start('%1')")
                          .arg(showKindSheet ? shown.id : QString())
                    : QStringLiteral("shotStack.push(Qt.resolvedUrl('qrc:/qt/qml/Orvanti/qml/goals/forms/"
                                     "%1GoalFormScreen.qml'), {spaceId: '%2'})")
                          .arg(goalForm, shown.id);
            QQmlExpression expression(&context, flow, script);
            expression.evaluate();
            if (expression.hasError()) {
                std::fprintf(stderr, "%s\n", qPrintable(expression.error().toString()));
                return 1;
            }
            settle(1500);
            return saveShot(*window, out);
        }
    }
    // Activity: --activity=goal shows a goal's activity section (entries and comments mixed, one an
    // action comment), --activity=task a task's comments, --activity=add-comment and
    // --activity=edit-comment the two comment dialogs over that goal's screen.
    {
        QString activity;
        for (const QString& arg : args)
            if (arg.startsWith(QStringLiteral("--activity=")))
                activity = arg.mid(QStringLiteral("--activity=").size());
        if (!activity.isEmpty()) {
            state::Container& c = services->container();
            const QDateTime now = QDateTime::currentDateTime();
            const QDate today = now.date();
            // Entries and comments are written at their moments through repositories of their own.
            auto clock = std::make_shared<FakeClock>();
            // Both repositories share one clock, so entries and comments fall into a single time
            // line.
            TrackerRepository trackers(*c.read(dbProvider), *c.read(state::idGeneratorProvider), *clock);
            CommentRepository comments(*c.read(dbProvider), *c.read(state::idGeneratorProvider), *clock);
            // Sets the clock first, since the comment is dated by it, and returns the new id.
            const auto comment = [&](const QString& itemId, const QDateTime& at, const QString& body) {
                clock->set(at);
                return wait(comments.insert(itemId, body));
            };
            QString itemId;
            QString editedId;
            // Only the value task shows a task; other values show the goal, and the two comment
            // values then open a dialog over it.
            const bool onTask = activity == QLatin1String("task");
            if (onTask) {
                itemId = addTask(c, shown, QStringLiteral("Paint the fence"), 3, TaskPriority::high);
                comment(itemId, QDateTime(today.addDays(-3), QTime(9, 12)),
                        QStringLiteral("Bought two tins of primer."));
                comment(itemId, QDateTime(today.addDays(-1), QTime(18, 40)),
                        QStringLiteral("The north side needs sanding first; the old paint flakes."));
                comment(itemId, QDateTime(today, QTime(7, 5)),
                        QStringLiteral("Rain forecast until Thursday."));
            } else {
                const auto items = c.read(spaceItemRepositoryProvider);
                const AllocatedSpaceItemId id = wait(items->allocate(shown.id));
                AccumulateGoalItem goal;
                goal.id = id.id;
                goal.codeId = id.codeId;
                goal.sourceId = sourceId(shown.sources.first());
                goal.title = QStringLiteral("Run 40 km a month");
                goal.target = 40;
                goal.unit = QStringLiteral("km");
                goal.period = GoalPeriod::monthly;
                goal.createdAt = now.addDays(-20);
                goal.updatedAt = goal.createdAt;
                wait(items->insert(SpaceItem{goal}));
                itemId = id.id;
                const QString trackerId =
                    wait(TrackerRegistry(trackers).getId(shown.id, mainTrackerName(id.codeId), id.id));
                // Pairs of day offset and kilometres, 52 km in total over 13 days. How many of
                // them fall into the current month depends on the date of the run.
                const QList<std::pair<int, int>> runs{{-12, 6}, {-9, 8},  {-7, 5}, {-5, 10},
                                                      {-3, 7},  {-1, 12}, {0, 4}};
                for (const auto& [day, km] : runs) {
                    // The offset also shifts the minute, from 6:18 for day -12 to 6:30 for today,
                    // so the times differ. 30 + day must stay within 0 to 59 for the time to be
                    // valid.
                    clock->set(QDateTime(today.addDays(day), QTime(6, 30 + day)));
                    wait(trackers.logEntry(trackerId, IntValue{km}));
                }
                // Dated a day before the first run, so it is the oldest piece of the activity.
                const QString created = comment(itemId, QDateTime(today.addDays(-13), QTime(20, 0)),
                                                QStringLiteral("Goal created from the spring plan"));
                // insert() as used here takes no type, so the comment is turned into an action
                // comment directly in its row, found by the id just returned.
                wait(c.read(dbProvider)->run([created](sql::Connection& db) {
                    db.prepare(QStringLiteral("UPDATE comments SET type = 'action' WHERE id = ?"))
                        .bindAll(created)
                        .run();
                }));
                comment(itemId, QDateTime(today.addDays(-6), QTime(21, 15)),
                        QStringLiteral("Calf still tight, took two days off."));
                // Kept for --activity=edit-comment. The text appears again in the dialog script
                // below and in shotTypedTexts; change them together.
                editedId = comment(itemId, QDateTime(today.addDays(-1), QTime(19, 5)),
                                   QStringLiteral("Longest run so far, felt easy."));
            }
            // The runs went in through a separate repository object. Invalidating the provider
            // makes its dependants read the trackers again.
            c.invalidate(trackerRepositoryProvider);
            QObject* stack = window->findChild<QObject*>(QStringLiteral("contentNavigator"));
            if (!stack)
                stack = window->findChild<QObject*>(QStringLiteral("rootNavigator"));
            const auto item = readItem(c, itemId);
            if (!stack || !item) {
                std::fprintf(stderr, "the activity screen could not open\n");
                return 1;
            }
            QQmlContext context(engine.rootContext());
            context.setContextProperty(
                QStringLiteral("shotItem"),
                QVariant::fromValue(SpaceItemHandle{std::make_shared<const SpaceItem>(*item)}));
            QQmlExpression push(
                &context, stack,
                QStringLiteral("push(Qt.resolvedUrl('qrc:/qt/qml/Orvanti/qml/items/%1.qml'), "
                               "{openedItem: shotItem})")
                    .arg(onTask ? QStringLiteral("TaskScreen") : QStringLiteral("AccumulateGoalScreen")));
            push.evaluate();
            settle(1500);
            // Scrolled so that the activity section stands at the top.
            auto* body =
                qobject_cast<QQuickItem*>(findItem(window->contentItem(), QStringLiteral("itemBody")));
            // Searched below the body rather than the whole window, so a section that belongs to
            // something else is not taken.
            QObject* section = body ? findItem(body, QStringLiteral("activitySection")) : nullptr;
            if (!body || !section) {
                std::fprintf(stderr, "the activity section is missing\n");
                return 1;
            }
            // Set after the push, as the section exists only once the screen has been built.
            context.setContextProperty(QStringLiteral("shotSection"), section);
            // Puts the section 24 pixels below the top, limited to the range that can be scrolled.
            // With originY 0, content 2000 and height 800 the limit is 1200: a section at 900
            // gives 876, one at 1500 would give 1476 and is held at 1200.
            QQmlExpression scroll(
                &context, body,
                QStringLiteral("contentY = Math.max(originY, Math.min(originY + contentHeight - "
                               "height, shotSection.mapToItem(contentItem, 0, 0).y - 24))"));
            scroll.evaluate();
            settle(500);
            if (activity == QLatin1String("add-comment") || activity == QLatin1String("edit-comment")) {
                QObject* dialogs = findItem(window->contentItem(), QStringLiteral("activityDialogs"));
                if (!dialogs) {
                    std::fprintf(stderr, "the activity dialogs are missing\n");
                    return 1;
                }
                context.setContextProperty(QStringLiteral("shotCommentId"), editedId);
                // The add dialog is opened and then filled in the same script, so made.add has to
                // exist as soon as the call returns. The edit dialog gets its text as an argument.
                QQmlExpression open(
                    &context, dialogs,
                    activity == QLatin1String("add-comment")
                        ? QStringLiteral("showAddCommentDialog(); "
                                         "made.add.text = 'Shin splints again?'")
                        : QStringLiteral("editComment(shotCommentId, 'Longest run so far, felt easy.')"));
                open.evaluate();
                if (open.hasError()) {
                    std::fprintf(stderr, "%s\n", qPrintable(open.error().toString()));
                    return 1;
                }
                settle(1000);
            }
            return saveShot(*window, out);
        }
    }
    // When several of these are given, the field comes first, then the list, its form, the task
    // and the goal.
    if (showTask || showGoal || showField || showList || showListForm) {
        QObject* stack = window->findChild<QObject*>(QStringLiteral("contentNavigator"));
        if (!stack)
            stack = window->findChild<QObject*>(QStringLiteral("rootNavigator"));
        // Declared here so that it outlives the push and the settling; the field page is created
        // in it.
        QQmlContext context(engine.rootContext());
        QString push;
        QObject* fieldPage = nullptr;
        if (showField) {
            // A form page holding the description field, switched to Preview.
            QQmlComponent component(&engine);
            // The page exists as text only, so it is compiled from memory. The URL serves as the
            // base for relative names and shows up in error messages.
            component.setData(
                QByteArrayLiteral(
                    "import QtQuick\nimport QtQuick.Controls\nimport Orvanti\n"
                    "Page { background: Rectangle { color: AppTheme.surface }\n"
                    "  property alias text: field.text\n"
                    "  Flickable { anchors.fill: parent; contentHeight: field.implicitHeight + 48\n"
                    "    DescriptionField { id: field; x: 24; y: 24; width: parent.width - 48;"
                    " previewing: true } } }"),
                QUrl(QStringLiteral("qrc:/screenshot/FieldPage.qml")));
            fieldPage = component.create(&context);
            if (!fieldPage) {
                std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
                return 1;
            }
            fieldPage->setProperty("text", kRichDescription);
            context.setContextProperty(QStringLiteral("shotPage"), fieldPage);
            push = QStringLiteral("push(shotPage)");
        } else if (showList || showListForm) {
            const auto list =
                wait(services->container().read(itemListRepositoryProvider)->getById(shownList));
            if (!list) {
                std::fprintf(stderr, "the list to show is missing\n");
                return 1;
            }
            context.setContextProperty(
                QStringLiteral("shotItem"),
                QVariant::fromValue(SpaceItemHandle{std::make_shared<const SpaceItem>(*list)}));
            context.setContextProperty(QStringLiteral("shotSpace"), shown.id);
            push = showList
                       ? QStringLiteral("push(Qt.resolvedUrl('qrc:/qt/qml/Orvanti/qml/items/"
                                        "ItemListScreen.qml'), {openedItem: shotItem})")
                       : QStringLiteral("push(Qt.resolvedUrl('qrc:/qt/qml/Orvanti/qml/lists/"
                                        "ItemListFormScreen.qml'), {spaceId: shotSpace, list: shotItem})");
        } else {
            const auto item = readItem(services->container(), showTask ? shownTask : shownGoal);
            if (!item) {
                std::fprintf(stderr, "the item to show is missing\n");
                return 1;
            }
            context.setContextProperty(
                QStringLiteral("shotItem"),
                QVariant::fromValue(SpaceItemHandle{std::make_shared<const SpaceItem>(*item)}));
            push = QStringLiteral("push(Qt.resolvedUrl('qrc:/qt/qml/Orvanti/qml/items/%1.qml'), "
                                  "{openedItem: shotItem})")
                       .arg(showTask ? QStringLiteral("TaskScreen") : QStringLiteral("AccumulateGoalScreen"));
        }
        QQmlExpression expression(&context, stack, push);
        expression.evaluate();
        if (expression.hasError()) {
            std::fprintf(stderr, "%s\n", qPrintable(expression.error().toString()));
            return 1;
        }
        settle(1500);
        if (showList) {
            // The checked entries, as after pressing "Show {n} more".
            if (auto* button = window->findChild<QObject*>(QStringLiteral("showCheckedButton")))
                QMetaObject::invokeMethod(button, "clicked");
            settle(500);
        }
        return saveShot(*window, out);
    }
    // Home screen, or the space pushed by --space when no later option took the picture.
    return saveShot(*window, out);
}
