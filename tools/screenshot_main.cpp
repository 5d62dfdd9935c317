// Starts the application window at a given size, waits for its first frame and saves a screenshot.
// Used by scripts/screenshot.sh under Xvfb; prints the time to the first frame.
//
//   orvanti_screenshot WIDTH HEIGHT OUT.png [--drawer] [--about] [--start-ms EPOCH_MS]
//                      [--seed] [--add-space] [--edit-locked] [--contexts] [--space-menu]
//                      [--confirm-delete] [--context-form] [--filter-popup] [--flag-picker]
//                      [--tab-to OBJECT_NAME] [--full-disk] [--flag-first] [--task-form TEXT]
//                      [--resize-to WIDTH] [--find TEXT [--find-down N]]
//                      [--data] [--data-dialog export|export-folder|import|backup] [--import FILE]
//                      [--import-now FILE] [--sync synced|syncing|offline|failed|page|conflict]
//
// --find (with --seed) adds items whose titles, descriptions, list entries and comments mention a
// boiler, opens quick find and types TEXT; --find-down presses Down N times in it.
// --seed stores three spaces (a palette icon, an emoji, no icon), a task in the first and two
// contexts through the repositories; --add-space, --edit-locked (the first seeded space) and
// --contexts open the space form or the contexts screen from the sidebar; --space-menu opens the
// menu of the first seeded space's sidebar row. --confirm-delete opens the delete confirmation of the
// open form or of the contexts screen's first context (with --edit-locked or --contexts),
// --context-form that context's form (with --contexts), --filter-popup the home screen's filter list,
// and --flag-picker the flag picker of the first item card (needs --seed). --tab-to presses Tab, as a
// keyboard user would, until the focus is on the item of that object name or inside it (a sidebar
// row "spaceRow", a card "taskCard", a field "nameField"; a name ending in "_" matches its prefix).
// --task-form opens the task form in the content area (on the first seeded space with --seed) and
// types TEXT into its title; --resize-to then resizes the window to WIDTH (keeping its height) before
// the screenshot, across the switch between the layouts when WIDTH is on the other side of 600.

#include "app/application.h"
#include "app/quick_renderer.h"
#include "app/translations.h"
#include "data/database/app_database.h"
#include "data/database/database_connection.h"
#include "data/repositories/comment_repository.h"
#include "data/repositories/context_repository.h"
#include "data/repositories/item_list_repository.h"
#include "data/repositories/space_repository.h"
#include "data/repositories/task_item_repository.h"
#include "domain/providers/repository_providers.h"
#include "domain/providers/space_providers.h"
#include "foundation/app_paths.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "state/seams.h"
#include "event_wait.h"
#include "sync_shots.h"
#include "text_audit.h"
#include "ui/shell/app_services.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <atomic>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(OrvantiPlugin)

namespace {

void click(QQuickWindow* window, QQuickItem* item)
{
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
}

template <typename T = QQuickItem> T* findItem(QQuickWindow* window, const char* name)
{
    return window->findChild<T*>(QString::fromLatin1(name));
}

// Searches the visual tree as well as object children (a repeater's rows are visual children only).
QQuickItem* findVisual(QQuickItem* item, const QString& name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findVisual(child, name))
            return found;
    }
    return nullptr;
}

// Sample data through the repositories; gives the id of the space that holds a task.
QString seedSampleData(state::Container& container)
{
    SpaceRepository& spaces = *container.read(spaceRepositoryProvider);
    ContextRepository& contexts = *container.read(contextRepositoryProvider);
    const NewSpace gardenSpace{.name = QStringLiteral("Garden"),
                               .code = QStringLiteral("GARD"),
                               .icon = AppIcon(MaterialIcon{QStringLiteral("park")}),
                               .color = 0xFF4CAF50u};
    const NewSpace bakingSpace{.name = QStringLiteral("Baking"),
                               .code = QStringLiteral("BAKE"),
                               .icon = AppIcon(EmojiIcon{QString::fromUtf8("\xF0\x9F\x8D\x9E")}),
                               .color = 0xFFFF9800u};
    const NewSpace errandsSpace{.name = QStringLiteral("errands"), .code = QStringLiteral("ERR")};
    const Space garden = waitFor(spaces.create(gardenSpace));
    const Space baking = waitFor(spaces.create(bakingSpace));
    const Space errands = waitFor(spaces.create(errandsSpace));
    TaskItemRepository tasks(*container.read(dbProvider), *container.read(state::idGeneratorProvider),
                             *container.read(state::clockProvider));
    waitFor(tasks.create(NewTask{.title = QStringLiteral("Plant tulips"),
                                 .sourceId = std::get<LocalSource>(garden.sources.first()).id,
                                 .spaceId = garden.id}));
    const Context home = waitFor(contexts.create(QStringLiteral("Home life")));
    waitFor(contexts.setSpaceIds(home.id, {garden.id, baking.id}));
    const Context chores = waitFor(contexts.create(QStringLiteral("Chores")));
    waitFor(contexts.setSpaceIds(chores.id, {errands.id}));
    container.invalidate(activeSpaces);
    container.invalidate(contextsProvider);
    return garden.id;
}

// Items across the seeded spaces that quick find's screenshots look for.
void seedFindData(state::Container& container)
{
    const QList<Space> spaces = waitFor(container.read(spaceRepositoryProvider)->getAll());
    const auto sourceOf = [&](const QString& code) {
        for (const Space& space : spaces)
            if (space.code == code)
                return std::pair(std::get<LocalSource>(space.sources.first()).id, space.id);
        return std::pair(QString(), QString());
    };
    IdGenerator& ids = *container.read(state::idGeneratorProvider);
    Clock& clock = *container.read(state::clockProvider);
    AppDatabase& db = *container.read(dbProvider);
    TaskItemRepository tasks(db, ids, clock);
    ItemListRepository lists(db, ids, clock);
    CommentRepository comments(db, ids, clock);
    const auto task = [&](const QString& code, const QString& title,
                          const std::optional<QString>& description, TaskStatus status = TaskStatus::todo) {
        const auto [source, space] = sourceOf(code);
        return waitFor(tasks.create(NewTask{.title = title,
                                            .description = description,
                                            .taskStatus = status,
                                            .sourceId = source,
                                            .spaceId = space}));
    };
    task(QStringLiteral("GARD"), QStringLiteral("Boiler shed roof"),
         QStringLiteral("Replace the **felt** before winter"));
    task(QStringLiteral("ERR"), QStringLiteral("Book the boiler service"),
         QStringLiteral("Ask for the *yearly* check of the gas boiler and the radiators"));
    task(QStringLiteral("ERR"), QStringLiteral("Boiler manual"), std::nullopt, TaskStatus::done);
    const QString timer =
        task(QStringLiteral("BAKE"), QStringLiteral("Oven timer"), QStringLiteral("The dial sticks at 20"));
    waitFor(comments.insert(timer, QStringLiteral("Same fuse as the boiler, check it first")));
    const auto [errandsSource, errands] = sourceOf(QStringLiteral("ERR"));
    const QString hardware = waitFor(lists.create(NewItemList{
        .title = QStringLiteral("Hardware store"), .sourceId = errandsSource, .spaceId = errands}));
    for (const char* entry : {"Light bulbs", "Boiler descaler", "Wood glue"})
        (void)waitFor(lists.addNewEntry(hardware, QString::fromUtf8(entry)));
    container.invalidate(activeSpaces);
}

} // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    QGuiApplication app(argc, argv);
    installTranslations(app);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr,
                     "usage: %s WIDTH HEIGHT OUT.png [--drawer] [--about] [--start-ms EPOCH_MS] [--seed] "
                     "[--add-space] [--edit-locked] [--contexts] [--space-menu] [--confirm-delete] "
                     "[--context-form] [--filter-popup] [--flag-picker] [--tab-to OBJECT_NAME] [--full-disk] "
                     "[--find TEXT [--find-down N]]\n",
                     argv[0]);
        return 2;
    }
    const int width = args[1].toInt();
    const int height = args[2].toInt();
    const QString out = args[3];
    const bool openDrawer = args.contains(QStringLiteral("--drawer"));
    const bool openAbout = args.contains(QStringLiteral("--about"));
    const bool seed = args.contains(QStringLiteral("--seed"));
    const bool addSpace = args.contains(QStringLiteral("--add-space"));
    const bool editLocked = args.contains(QStringLiteral("--edit-locked"));
    const bool openContexts = args.contains(QStringLiteral("--contexts"));
    const bool openSpaceMenu = args.contains(QStringLiteral("--space-menu"));
    const bool confirmDelete = args.contains(QStringLiteral("--confirm-delete"));
    const bool contextForm = args.contains(QStringLiteral("--context-form"));
    const bool filterPopup = args.contains(QStringLiteral("--filter-popup"));
    const bool flagPicker = args.contains(QStringLiteral("--flag-picker"));
    const int tabToIndex = args.indexOf(QStringLiteral("--tab-to"));
    // --full-disk (with --seed, on a small file system of its own: scripts/screenshot.sh mounts one)
    // fills the documents folder's disk, then flags the first item card: the write fails and the
    // window says so.
    const bool fullDisk = args.contains(QStringLiteral("--full-disk"));
    // --flag-first (with --seed) pins the first item card's flag: the undo toast says so.
    const bool flagFirst = args.contains(QStringLiteral("--flag-first"));
    const int findIndex = args.indexOf(QStringLiteral("--find"));
    const QString findText = findIndex > 0 && findIndex + 1 < args.size() ? args[findIndex + 1] : QString();
    const int findDownIndex = args.indexOf(QStringLiteral("--find-down"));
    const int findDown =
        findDownIndex > 0 && findDownIndex + 1 < args.size() ? args[findDownIndex + 1].toInt() : 0;
    const QString tabTo = tabToIndex > 0 && tabToIndex + 1 < args.size() ? args[tabToIndex + 1] : QString();
    const int taskFormIndex = args.indexOf(QStringLiteral("--task-form"));
    const QString taskFormText =
        taskFormIndex > 0 && taskFormIndex + 1 < args.size() ? args[taskFormIndex + 1] : QString();
    const int resizeIndex = args.indexOf(QStringLiteral("--resize-to"));
    const int resizeTo = resizeIndex > 0 && resizeIndex + 1 < args.size() ? args[resizeIndex + 1].toInt() : 0;
    const int startIndex = args.indexOf(QStringLiteral("--start-ms"));
    const qint64 startMs =
        startIndex > 0 && startIndex + 1 < args.size() ? args[startIndex + 1].toLongLong() : 0;

    QGuiApplication::setApplicationName(QStringLiteral("Orvanti"));
    QGuiApplication::setOrganizationName(QStringLiteral("Orvanti"));
    QGuiApplication::setApplicationVersion(QStringLiteral(ORVANTI_VERSION));
    configureQuickStyle();
    configureQuickRenderer();
    const auto services = AppServices::createDefault();
    QQmlApplicationEngine engine;
    setUpEngine(engine, *services);
    engine.setInitialProperties({{QStringLiteral("width"), width}, {QStringLiteral("height"), height}});

    std::atomic<qint64> firstFrameMs{-1};
    std::atomic<qint64> firstFrameEpochMs{-1};
    QQuickWindow* window = nullptr;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &app, [&](QObject* object, const QUrl&) {
        window = qobject_cast<QQuickWindow*>(object);
        if (!window)
            return;
        // frameSwapped may arrive on the render thread.
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [&] {
                qint64 expected = -1;
                if (firstFrameMs.compare_exchange_strong(expected, sinceMain.elapsed()))
                    firstFrameEpochMs = QDateTime::currentMSecsSinceEpoch();
            },
            Qt::DirectConnection);
    });
    engine.load(mainQmlUrl());
    if (!window) {
        std::fprintf(stderr, "the main window did not load\n");
        return 1;
    }

    QElapsedTimer waiting;
    waiting.start();
    while (firstFrameMs < 0 && waiting.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    if (firstFrameMs < 0) {
        std::fprintf(stderr, "no frame within 20 s\n");
        return 1;
    }
    std::printf("first frame: %lld ms after main()", static_cast<long long>(firstFrameMs.load()));
    if (startMs > 0)
        std::printf(", %lld ms after launch", static_cast<long long>(firstFrameEpochMs.load() - startMs));
    std::printf("\n");

    const auto settle = [](int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    };
    const QString seededSpace = seed ? seedSampleData(services->container()) : QString();
    settle(300);
    if (openDrawer) {
        if (auto* drawer = findItem(window, "sidebarDrawer"))
            QMetaObject::invokeMethod(drawer, "open");
        settle(400);
    }
    if (openAbout) {
        auto* button = findItem(window, "aboutButton");
        if (!button || !button->isVisible()) {
            std::fprintf(stderr, "no visible About button (the narrow layout needs --drawer)\n");
            return 1;
        }
        click(window, button);
        settle(500);
        QObject* dialog = window->findChild<QObject*>(QStringLiteral("aboutDialog"));
        if (!dialog || !dialog->property("opened").toBool()) {
            std::fprintf(stderr, "the About dialog did not open\n");
            return 1;
        }
    }
    if (addSpace || editLocked || openContexts) {
        QObject* sidebar = window->findChild<QObject*>(QStringLiteral("sidebar"));
        if (!sidebar) {
            std::fprintf(stderr, "no sidebar\n");
            return 1;
        }
        if (addSpace)
            QMetaObject::invokeMethod(sidebar, "addSpace");
        if (editLocked)
            QMetaObject::invokeMethod(sidebar, "editSpace", Q_ARG(QVariant, seededSpace));
        if (openContexts)
            QMetaObject::invokeMethod(sidebar, "openContexts");
        settle(800);
    }
    if (openSpaceMenu) {
        QQuickItem* row = findVisual(window->contentItem(), QStringLiteral("spaceRow_") + seededSpace);
        QQuickItem* button = findVisual(row, QStringLiteral("spaceMenuButton"));
        if (!button || !button->isVisible()) {
            std::fprintf(stderr, "no visible space row menu (needs --seed, and --drawer when narrow)\n");
            return 1;
        }
        click(window, button);
        settle(500);
    }
    // --data opens Settings > Your data; --data-dialog one of its file dialogs; --import FILE reads the
    // file there and shows the import summary; --import-now FILE imports it and opens the space it made.
    const auto valueAfter = [&args](const char* name) {
        const auto i = args.indexOf(QLatin1String(name));
        return i > 0 && i + 1 < args.size() ? args[i + 1] : QString();
    };
    const QString dataDialog = valueAfter("--data-dialog");
    const QString importFile = valueAfter("--import");
    const QString importNow = valueAfter("--import-now");
    if (args.contains(QStringLiteral("--data")) || !dataDialog.isEmpty() || !importFile.isEmpty() ||
        !importNow.isEmpty()) {
        QObject* sidebar = window->findChild<QObject*>(QStringLiteral("sidebar"));
        if (sidebar)
            QMetaObject::invokeMethod(sidebar, "openDataSettings");
        settle(800);
        QObject* screen = window->findChild<QObject*>(QStringLiteral("dataSettingsScreen"));
        if (!screen) {
            std::fprintf(stderr, "the data screen did not open\n");
            return 1;
        }
        if (!dataDialog.isEmpty())
            QMetaObject::invokeMethod(screen, "openDialog", Q_ARG(QVariant, dataDialog));
        auto* model = screen->property("model").value<QObject*>();
        const QString file = importFile.isEmpty() ? importNow : importFile;
        if (!file.isEmpty()) {
            QMetaObject::invokeMethod(model, "prepareImport", Q_ARG(QStringList, QStringList{file}),
                                      Q_ARG(QString, QString()));
            settle(1500);
        }
        if (!importNow.isEmpty()) {
            QMetaObject::invokeMethod(model, "confirmImport");
            settle(1500);
            // The space the import made is the last in the sidebar.
            auto* spaces =
                sidebar->property("model").value<QObject*>()->property("spaces").value<QAbstractItemModel*>();
            const int row = spaces ? spaces->rowCount() - 1 : -1;
            if (row < 0) {
                std::fprintf(stderr, "no space after the import\n");
                return 1;
            }
            const auto role = [spaces](const char* name) { return spaces->roleNames().key(name); };
            QMetaObject::invokeMethod(sidebar, "openSpace",
                                      Q_ARG(QVariant, spaces->data(spaces->index(row, 0), role("spaceId"))),
                                      Q_ARG(QVariant, spaces->data(spaces->index(row, 0), role("name"))));
        }
        settle(1200);
    }
    if (confirmDelete || contextForm) {
        // On the contexts screen through the first row's buttons, so the dialog or form shows that context.
        QQuickItem* contextRow = findVisual(window->contentItem(), QStringLiteral("contextRow0"));
        QQuickItem* rowButton = findVisual(contextRow, confirmDelete ? QStringLiteral("deleteButton")
                                                                     : QStringLiteral("editButton"));
        QObject* spaceDialog = window->findChild<QObject*>(QStringLiteral("deleteSpaceDialog"));
        if (rowButton) {
            click(window, rowButton);
        } else if (confirmDelete && spaceDialog) {
            QMetaObject::invokeMethod(spaceDialog, "open");
        } else {
            std::fprintf(
                stderr,
                "no delete confirmation or context form (needs --edit-locked or --seed --contexts)\n");
            return 1;
        }
        settle(800);
    }
    if (filterPopup) {
        QObject* combo = window->findChild<QObject*>(QStringLiteral("homeFilterCombo"));
        QObject* popup = combo ? combo->property("popup").value<QObject*>() : nullptr;
        if (!popup) {
            std::fprintf(stderr, "no home filter\n");
            return 1;
        }
        QMetaObject::invokeMethod(popup, "open");
        settle(500);
    }
    if (flagPicker) {
        QQuickItem* flag = findVisual(window->contentItem(), QStringLiteral("cardFlag"));
        if (!flag) {
            std::fprintf(stderr, "no item card with a flag (needs --seed)\n");
            return 1;
        }
        QMetaObject::invokeMethod(flag, "openPicker", Q_ARG(QVariant, flag->width() / 2),
                                  Q_ARG(QVariant, flag->height()));
        settle(500);
    }
    if (fullDisk || flagFirst) {
        if (fullDisk) {
            QFile filler(QDir(services->paths().documentsDir()).filePath(QStringLiteral("filler")));
            if (!filler.open(QIODevice::WriteOnly)) {
                std::fprintf(stderr, "cannot write into the documents folder\n");
                return 1;
            }
            const QByteArray block(64 * 1024, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
            filler.close();
        }
        QQuickItem* flag = findVisual(window->contentItem(), QStringLiteral("cardFlag"));
        if (!flag) {
            std::fprintf(stderr, "no item card with a flag (needs --seed)\n");
            return 1;
        }
        QMetaObject::invokeMethod(flag, "openPicker", Q_ARG(QVariant, flag->width() / 2),
                                  Q_ARG(QVariant, flag->height()));
        settle(300);
        QQuickItem* option = findVisual(window->contentItem(), QStringLiteral("flagOption_pinned"));
        for (QObject* popup : window->findChildren<QObject*>(QStringLiteral("flagPicker")))
            if (!option)
                option =
                    findVisual(qobject_cast<QQuickItem*>(popup->property("contentItem").value<QObject*>()),
                               QStringLiteral("flagOption_pinned"));
        if (!option) {
            std::fprintf(stderr, "no flag option to pick\n");
            return 1;
        }
        click(window, option);
        settle(1200);
    }
    if (!findText.isEmpty()) {
        if (seed)
            seedFindData(services->container());
        settle(300);
        // As Ctrl+K does (a shortcut needs the focus window, which Xvfb without a window manager never sets).
        QObject* finder = window->findChild<QObject*>(QStringLiteral("quickFind"));
        if (!finder) {
            std::fprintf(stderr, "no quick find in the window\n");
            return 1;
        }
        QMetaObject::invokeMethod(finder, "open");
        settle(300);
        // One key per character (Latin-1 text only: QTest types into a window that way).
        for (const QChar ch : findText) {
            QTest::keyClick(window, ch.toLatin1());
            settle(30);
        }
        settle(800);
        for (int i = 0; i < findDown; ++i) {
            QTest::keyClick(window, Qt::Key_Down);
            settle(100);
        }
        settle(400);
        std::printf("quick find typed \"%s\"; the focus is on %s\n", qPrintable(findText),
                    window->activeFocusItem() ? qPrintable(window->activeFocusItem()->objectName())
                                              : "nothing");
    }
    // --sync STATE (with --seed): the sync status in the sidebar as synced, syncing, offline or failed, the
    // Sync page (page), or an item with the comment a sync conflict left (conflict); see sync_shots.h.
    sync_shots::Keep syncScene;
    if (const QString syncState = valueAfter("--sync"); !syncState.isEmpty()) {
        syncScene = sync_shots::prepare(*services, *window, syncState, settle);
        if (!syncScene)
            return 1;
    }
    if (!tabTo.isEmpty()) {
        const auto matches = [&](const QQuickItem* item) {
            for (; item; item = item->parentItem()) {
                const QString name = item->objectName();
                if (tabTo.endsWith(QLatin1Char('_')) ? name.startsWith(tabTo) : name == tabTo)
                    return true;
            }
            return false;
        };
        int presses = 0;
        while (!matches(window->activeFocusItem()) && presses < 100) {
            QTest::keyClick(window, Qt::Key_Tab);
            ++presses;
            settle(30);
        }
        if (!matches(window->activeFocusItem())) {
            std::fprintf(stderr, "Tab never reached %s\n", qPrintable(tabTo));
            return 1;
        }
        std::printf("Tab pressed %d times to reach %s\n", presses, qPrintable(tabTo));
        settle(400);
    }
    if (taskFormIndex > 0) {
        QObject* stack = window->findChild<QObject*>(QStringLiteral("contentNavigator"));
        if (!stack) {
            std::fprintf(stderr, "no content stack\n");
            return 1;
        }
        QQmlExpression push(
            qmlContext(stack), stack,
            QStringLiteral("push(Qt.resolvedUrl('qrc:/qt/qml/Orvanti/qml/tasks/TaskFormScreen.qml'), "
                           "{ 'spaceId': '%1' })")
                .arg(seededSpace));
        push.evaluate();
        if (push.hasError()) {
            std::fprintf(stderr, "%s\n", qPrintable(push.error().toString()));
            return 1;
        }
        settle(800);
        QQuickItem* title = findVisual(window->contentItem(), QStringLiteral("titleField"));
        if (!title) {
            std::fprintf(stderr, "no task form\n");
            return 1;
        }
        title->forceActiveFocus();
        for (const QChar ch : taskFormText)
            QTest::keyClick(window, ch.toLatin1());
        settle(300);
    }
    if (resizeTo > 0) {
        window->resize(resizeTo, window->height());
        settle(1000);
    }
    const QImage image = window->grabWindow();
    if (image.isNull() || !image.save(out)) {
        std::fprintf(stderr, "could not save %s\n", qPrintable(out));
        return 1;
    }
    std::printf("saved %s (%dx%d)\n", qPrintable(out), image.width(), image.height());
    return text_audit::auditWhenAsked(*window, appDatabaseFile(services->paths()), {findText, taskFormText});
}
