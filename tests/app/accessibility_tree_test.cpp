/*
 * Loads the main QML window with a fixed clock, sequential ids and a temporary directory, seeds
 * one space, one task and one context, and opens screens one after another. Each step goes through
 * check, which waits for the window to settle, walks both trees and reports the faults it
 * collected. The steps of a test build on each other, since they share one window and a popup left
 * open would be walked again. A second fixture repeats the setup with accessibility active and
 * looks at check states of entry rows and the task's status button.
 */
#include "app/application.h"
#include "data/repositories/context_repository.h"
#include "data/repositories/item_list_repository.h"
#include "data/repositories/space_repository.h"
#include "data/repositories/task_item_repository.h"
#include "domain/providers/item_providers.h"
#include "domain/providers/repository_providers.h"
#include "domain/providers/space_providers.h"
#include "foundation/app_paths.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "foundation/preferences.h"
#include "foundation/url_launcher.h"
#include "foundation/version_info.h"
#include "state/seams.h"
#include "support/async.h"
#include "ui/shell/app_services.h"

#include <QAccessible>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

// Walks the accessibility tree of each screen of the real window, as a screen reader reads it, and
// fails on an interactive control without a name, a disabled control reported as enabled, or a page
// without a name. The items are walked as well, so a control that Tab reaches but that is missing
// from the accessibility tree fails too.

namespace {

// Roles listed here must have a name; others, such as static text, may go without one.
bool interactive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::ButtonMenu:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Link:
    case QAccessible::MenuItem:
    case QAccessible::Slider:
    case QAccessible::PageTab:
    case QAccessible::ListItem:
        return true;
    default:
        return false;
    }
}

QString describe(const QObject* object)
{
    // An accessible interface may have no object behind it, so null is printed as "?" with an
    // empty name.
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(object ? object->metaObject()->className() : "?"),
             object ? object->objectName() : QString());
}

bool shown(const QQuickItem* item)
{
    // isVisible already includes the parents, but opacity is the item's own; the walks stop at an
    // item that is not shown, which leaves out what lies below a transparent one.
    return item->isVisible() && item->opacity() > 0 && item->window();
}

// What a walk collects. Faults are gathered instead of failing at once, so one run reports them
// all, and disabledSeen holds the object names of items correctly reported as disabled.
struct Walk {
    QStringList faults;
    QStringList disabledSeen;
    int interactiveSeen = 0;
};

void walkInterfaces(QAccessibleInterface* iface, Walk& walk, int depth = 0)
{
    // The depth limit ends the recursion should the tree ever lead back into itself.
    if (!iface || depth > 200)
        return;
    // An invisible interface is skipped with its whole subtree, so closed parts of the window need
    // no names.
    const QAccessible::State state = iface->state();
    if (state.invisible)
        return;
    QObject* object = iface->object();
    // Trimmed, so a name of spaces alone counts as missing.
    const QString name = iface->text(QAccessible::Name).trimmed();
    if (interactive(iface->role())) {
        ++walk.interactiveSeen;
        if (name.isEmpty())
            walk.faults << QStringLiteral("no name: ") + describe(object);
    }
    // Popups are recognised by role, as they are not pages by class.
    const bool popup = iface->role() == QAccessible::Dialog || iface->role() == QAccessible::PopupMenu;
    // The class is compared by name because QQuickPage is not part of Qt's public C++ API.
    if (((object && object->inherits("QQuickPage")) || popup) && name.isEmpty())
        walk.faults << QStringLiteral("page or popup without a name: ") + describe(object);
    // Null for the window itself and other objects that are not items, which skips the enabled
    // checks.
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        // isEnabled is also false when a parent is disabled, so a control inside a disabled group
        // must be reported as disabled too.
        if (!item->isEnabled()) {
            if (!state.disabled)
                walk.faults << QStringLiteral("disabled but reported as enabled: ") + describe(object);
            else
                walk.disabledSeen << item->objectName();
            // Checked apart from the disabled flag, since a text field may report both at once.
            if (state.editable)
                walk.faults << QStringLiteral("disabled but reported as editable: ") + describe(object);
        }
    }
    for (int i = 0; i < iface->childCount(); ++i)
        walkInterfaces(iface->child(i), walk, depth + 1);
}

// Every shown page, and every shown control that Tab stops on, is in the tree with a name.
void walkItems(QQuickItem* item, Walk& walk)
{
    if (!shown(item))
        return;
    const bool page = item->inherits("QQuickPage");
    // Tab skips disabled items, so they need no entry here; pages are checked whether or not they
    // take focus.
    if (page || (item->activeFocusOnTab() && item->isEnabled())) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item);
        if (!iface)
            walk.faults << QStringLiteral("not in the accessibility tree: ") + describe(item);
        else if (iface->text(QAccessible::Name).trimmed().isEmpty())
            walk.faults << QStringLiteral("no name: ") + describe(item);
    }
    // Follows visual children, which is how delegates and reparented content are reached.
    for (QQuickItem* child : item->childItems())
        walkItems(child, walk);
}

// Searches depth first and returns the first match in visual order, shown or not. A null start
// gives null, so a lookup inside the result of another lookup needs no check in between.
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

// Gives each test its own window and seeded data. Lookups go by object name, so the names used
// here must match those in the QML files.
class AccessibilityTreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Qt Quick Controls takes its style before the first controls are loaded, so this comes
        // ahead of the engine.
        configureQuickStyle();
        setUpEngine(engine, services);
        engine.setInitialProperties({{QStringLiteral("width"), 1000}, {QStringLiteral("height"), 700}});
        engine.load(mainQmlUrl());
        // The list is empty when the QML fails to load.
        ASSERT_EQ(engine.rootObjects().size(), 1);
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        ASSERT_TRUE(window);
        // A window that is not exposed draws no frames, and settle waits for them.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        seed();
    }

    // Writes through the repositories, then makes the providers reload. A failed assertion here
    // ends only this function, but as it runs during SetUp, gtest skips the test body.
    void seed()
    {
        state::Container& container = services.container();
        SpaceRepository& spaces = *container.read(spaceRepositoryProvider);
        ContextRepository& contexts = *container.read(contextRepositoryProvider);
        const Space work =
            waitFor(spaces.create(NewSpace{.name = QStringLiteral("Work"),
                                           .code = QStringLiteral("WORK"),
                                           .icon = AppIcon(MaterialIcon{QStringLiteral("work")})}));
        spaceId = work.id;
        // Built on the container's own database, id generator and clock, so the task lands in the
        // data that the window shows.
        TaskItemRepository tasks(*container.read(dbProvider), *container.read(state::idGeneratorProvider),
                                 *container.read(state::clockProvider));
        waitFor(tasks.create(NewTask{.title = QStringLiteral("Buy milk"),
                                     .sourceId = std::get<LocalSource>(work.sources.first()).id,
                                     .spaceId = work.id}));
        const Context evenings = waitFor(contexts.create(QStringLiteral("Evenings")));
        waitFor(contexts.setSpaceIds(evenings.id, {work.id}));
        // Makes the window pick up the new space and context.
        container.invalidate(activeSpaces);
        container.invalidate(contextsProvider);
        // The reload finishes later, so wait until both the space row and the task card exist.
        ASSERT_TRUE(spinUntil([&] { return find("spaceRow_" + spaceId) && find("taskCard"); }));
    }

    QQuickItem* find(const QString& name) const { return findVisual(window->contentItem(), name); }
    // Goes through the QObject tree instead of the visual one, and returns a plain QObject, which
    // is enough to invoke its QML functions.
    QObject* sidebar() const { return window->findChild<QObject*>(QStringLiteral("sidebar")); }

    // Lets what was posted run, then waits for two frames of the window, so the screen a step
    // opened is laid out and shown.
    void settle()
    {
        // Pages slide in: wait until no stack view is in the middle of a transition.
        EXPECT_TRUE(spinUntil([this] { return !anyBusy(window->contentItem()); })) << "a page never settled";
        deliverPostedEvents();
        for (int frame = 0; frame < 2; ++frame) {
            bool swapped = false;
            // With the window as context, the handler runs on the window's thread even if a render
            // thread emits the signal.
            const auto connection =
                QObject::connect(window, &QQuickWindow::frameSwapped, window, [&swapped] { swapped = true; });
            // Asks for a frame, since an idle window would draw none and the wait would run out.
            window->update();
            EXPECT_TRUE(spinUntil([&swapped] { return swapped; })) << "no frame was drawn";
            // The handler refers to a local of this loop pass, so it has to go before that local
            // does.
            QObject::disconnect(connection);
            deliverPostedEvents();
        }
    }

    static bool anyBusy(QQuickItem* item)
    {
        // Items without such a property yield an invalid variant, which reads as false; a
        // StackView is busy while a transition runs.
        if (item->property("busy").toBool())
            return true;
        const QList<QQuickItem*> children = item->childItems();
        return std::any_of(children.begin(), children.end(),
                           [](QQuickItem* child) { return anyBusy(child); });
    }

    // Walks the whole window; `screen` names the step in failures.
    Walk check(const char* screen)
    {
        settle();
        Walk walk;
        walkInterfaces(QAccessible::queryAccessibleInterface(window), walk);
        walkItems(window->contentItem(), walk);
        // Guards against a pass on an empty tree, where there would be nothing to find fault with.
        EXPECT_GT(walk.interactiveSeen, 0) << screen;
        // These failures are not fatal, so the remaining faults and the later screens are still
        // reported.
        for (const QString& fault : std::as_const(walk.faults))
            ADD_FAILURE() << screen << ": " << fault.toStdString();
        return walk;
    }

    // Declared before the services, which take their paths from it, and so destroyed after them;
    // the engine comes later still and goes first.
    QTemporaryDir dir;
    // The fixed time and sequential ids keep what the screens show the same on each run.
    AppServices services{std::make_shared<FakeClock>(QDateTime(QDate(2025, 3, 12), QTime(15, 0))),
                         std::make_shared<SequentialIdGenerator>(),
                         std::make_shared<MemoryPreferences>(),
                         std::make_shared<FixedAppPaths>(dir.path() + QStringLiteral("/docs"), dir.path()),
                         std::make_shared<RecordingUrlLauncher>(),
                         std::make_shared<FixedVersionInfo>(AppVersion{"Orvanti", ORVANTI_VERSION})};
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
    QString spaceId;
};

TEST_F(AccessibilityTreeTest, EveryScreenNamesItsControlsAndPagesAndReportsDisabledOnes)
{
    // Home, with a task card.
    check("home");

    // The flag's, the status button's and the task menu's names say which item they belong to.
    QAccessibleInterface* flag = QAccessible::queryAccessibleInterface(find(QStringLiteral("cardFlag")));
    // Null when the item was not found as well as when it has no interface, so one check covers
    // both.
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->text(QAccessible::Name), QStringLiteral("Flag of Buy milk"));
    QAccessibleInterface* status =
        QAccessible::queryAccessibleInterface(find(QStringLiteral("taskStatusButton")));
    ASSERT_TRUE(status);
    EXPECT_EQ(status->text(QAccessible::Name), QStringLiteral("Mark as done: Buy milk"));
    QAccessibleInterface* taskMenu =
        QAccessible::queryAccessibleInterface(find(QStringLiteral("taskMenuButton")));
    ASSERT_TRUE(taskMenu);
    EXPECT_EQ(taskMenu->text(QAccessible::Name), QStringLiteral("Actions for Buy milk"));

    // The space row's menu: "Add item" starts the add-item flow, so it is enabled.
    QQuickItem* row = find(QStringLiteral("spaceRow_") + spaceId);
    QQuickItem* menuButton = findVisual(row, QStringLiteral("spaceMenuButton"));
    ASSERT_TRUE(menuButton);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(menuButton)->text(QAccessible::Name),
              QStringLiteral("Menu for space Work"));
    // Calls the row's QML function directly, so the step does not depend on hover or pointer
    // position.
    QMetaObject::invokeMethod(row, "openMenu");
    Walk menu = check("space menu");
    EXPECT_FALSE(menu.disabledSeen.contains(QStringLiteral("addItemEntry")))
        << menu.disabledSeen.join(',').toStdString();
    // Closes the menu so that the next step does not walk it again.
    QTest::keyClick(window, Qt::Key_Escape);

    // A section header says whether it is expanded.
    QAccessibleInterface* settings =
        QAccessible::queryAccessibleInterface(find(QStringLiteral("settingsSectionHeader")));
    ASSERT_TRUE(settings);
    // Expandable, collapsed and expanded are separate flags, so each is checked on its own.
    EXPECT_TRUE(settings->state().expandable);
    EXPECT_TRUE(settings->state().collapsed);
    EXPECT_FALSE(settings->state().expanded);

    // QML functions with untyped parameters take QVariant, so the arguments must be passed as that
    // type for the call to match.
    QMetaObject::invokeMethod(sidebar(), "openSpace", Q_ARG(QVariant, spaceId),
                              Q_ARG(QVariant, QStringLiteral("Work")));
    check("space screen");

    // Emits the card's signal as a tap would; the screen opens later, hence the wait.
    QMetaObject::invokeMethod(find(QStringLiteral("taskCard")), "tapped");
    ASSERT_TRUE(spinUntil([&] { return find(QStringLiteral("TaskScreen")); }));
    check("item screen");

    QMetaObject::invokeMethod(sidebar(), "openContexts");
    check("contexts");
    QQuickItem* edit = findVisual(find(QStringLiteral("contextRow0")), QStringLiteral("editButton"));
    ASSERT_TRUE(edit);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Name),
              QStringLiteral("Edit context Evenings"));
    // A real click at the centre of the button, mapped from item to scene coordinates, which are
    // those of the window.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      edit->mapToScene(QPointF(edit->width() / 2, edit->height() / 2)).toPoint());
    ASSERT_TRUE(spinUntil([&] { return find(QStringLiteral("contextFormScreen")); }));
    check("context form");

    // The space form of an existing space, whose code is locked.
    QMetaObject::invokeMethod(sidebar(), "editSpace", Q_ARG(QVariant, spaceId));
    // Waits for the locked state and not just for the field, so the walk does not see the form
    // before the code is disabled.
    ASSERT_TRUE(spinUntil([&] {
        QQuickItem* code = find(QStringLiteral("codeField"));
        return code && !code->isEnabled();
    }));
    Walk form = check("space form");
    // A name gets into disabledSeen only if the item is disabled and its interface says so, so
    // this proves both.
    EXPECT_TRUE(form.disabledSeen.contains(QStringLiteral("codeField")))
        << form.disabledSeen.join(',').toStdString();
    QTest::keyClick(window, Qt::Key_Escape);

    QMetaObject::invokeMethod(find(QStringLiteral("aboutButton")), "clicked");
    // The dialog is looked up as a QObject because a popup is not an item; opened turns true only
    // once its enter transition has ended.
    ASSERT_TRUE(spinUntil([&] {
        QObject* about = window->findChild<QObject*>(QStringLiteral("aboutDialog"));
        return about && about->property("opened").toBool();
    }));
    check("about");
}

// As under a screen reader: with accessibility active from the start, the controls' own accessible
// roles and states would replace the ones the views declare.
class ActiveAccessibilityTest : public AccessibilityTreeTest {
protected:
    void SetUp() override
    {
        // Must come before the base loads the window, so that the controls are created with
        // accessibility already active.
        QAccessible::setActive(true);
        AccessibilityTreeTest::SetUp();
    }
    void TearDown() override
    {
        AccessibilityTreeTest::TearDown();
        // The switch is global to the process, so it is turned off again for the tests that
        // follow.
        QAccessible::setActive(false);
    }

    // Every shown item named `objectName`, in tree order.
    QList<QQuickItem*> findAll(const QString& objectName) const
    {
        QList<QQuickItem*> found;
        // A std::function, because the lambda has to call itself.
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            // Unlike findVisual, a hidden item is left out here with all its children, so entries
            // folded away are not found.
            if (!shown(item))
                return;
            if (item->objectName() == objectName)
                found << item;
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(window->contentItem());
        return found;
    }

    // Each entry row reads as a check box named by its entry, ticked or not as stored.
    void expectEntryRows(const char* screen, const QMap<QString, bool>& entries)
    {
        // Ensures that the buttons looked up next belong to a screen that is completely laid out.
        settle();
        // A screen folds its checked entries away until asked for.
        for (QQuickItem* button : findAll(QStringLiteral("showCheckedButton")))
            QMetaObject::invokeMethod(button, "clicked");
        // The clicks reveal more rows, which need to be laid out before they can be found.
        settle();
        // Keyed by title, so an entry with rows in two places, such as a card and an open screen,
        // counts once; only the keys matter.
        QMap<QString, bool> seen;
        for (const QString& title : entries.keys()) {
            for (QQuickItem* row : findAll(QStringLiteral("entryRow_") + title)) {
                QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(row);
                // Ends only this helper; the calling test goes on after the failure.
                ASSERT_TRUE(iface) << screen;
                EXPECT_EQ(iface->role(), QAccessible::CheckBox) << screen << ": " << title.toStdString();
                EXPECT_EQ(iface->text(QAccessible::Name), title) << screen;
                EXPECT_TRUE(iface->state().checkable) << screen << ": " << title.toStdString();
                // The flag is a one-bit integer field, converted so that bool is compared with
                // bool.
                EXPECT_EQ(bool(iface->state().checked), entries.value(title))
                    << screen << ": " << title.toStdString();
                seen.insert(title, true);
            }
        }
        // A title without a row never enters the inner loop, so only this count notices it: with
        // Milk found and Bread missing it compares 1 with 2.
        EXPECT_EQ(seen.size(), entries.size()) << screen << ": every entry has a row";
    }
};

TEST_F(ActiveAccessibilityTest, EntryRowsAndTogglesReadAsCheckableWithTheirState)
{
    state::Container& container = services.container();
    // Shares the container's database, as the task repository in seed does, so the window can show
    // the list.
    ItemListRepository lists(*container.read(dbProvider), *container.read(state::idGeneratorProvider),
                             *container.read(state::clockProvider));
    const Space work = *waitFor(container.read(spaceRepositoryProvider)->get(spaceId));
    const QString listId =
        waitFor(lists.create(NewItemList{.title = QStringLiteral("Groceries"),
                                         .sourceId = std::get<LocalSource>(work.sources.first()).id,
                                         .spaceId = work.id}));
    waitFor(lists.addNewEntry(listId, QStringLiteral("Milk")));
    const QString bread = waitFor(lists.addNewEntry(listId, QStringLiteral("Bread")));
    // Milk stays open and Bread is checked, which gives one entry of each state to compare.
    waitFor(lists.setChecked(listId, bread, true));
    // The entries were written through a separate repository object, so the container's own is
    // renewed before waiting for the card.
    container.invalidate(itemListRepositoryProvider);
    ASSERT_TRUE(spinUntil([&] { return find(QStringLiteral("itemListCard")); }));

    // The card on the home screen, which shows the open entries.
    expectEntryRows("home card", {{QStringLiteral("Milk"), false}});

    // The task's status button is a check box that says whether the task is done.
    QAccessibleInterface* status =
        QAccessible::queryAccessibleInterface(find(QStringLiteral("taskStatusButton")));
    ASSERT_TRUE(status);
    // Checkable is a flag apart from checked; without it the false below would say nothing about
    // the task.
    EXPECT_TRUE(status->state().checkable);
    EXPECT_FALSE(status->state().checked);

    // The list's detail screen.
    QMetaObject::invokeMethod(find(QStringLiteral("itemListCard")), "tapped");
    // Accepts either spelling of the screen's object name.
    ASSERT_TRUE(spinUntil(
        [&] { return find(QStringLiteral("itemListScreen")) || find(QStringLiteral("ItemListScreen")); }));
    expectEntryRows("list screen", {{QStringLiteral("Milk"), false}, {QStringLiteral("Bread"), true}});
}

} // namespace
