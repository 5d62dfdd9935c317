/*
 * The view models behind the space form, the context form, the contexts settings and the sidebar
 * are run without any QML. Each test gets a state container over a real database in a temporary
 * folder. Rows are prepared through the repositories, a view model is attached to the container,
 * its save or delete task is run to the end, and the result is read back from the repositories or
 * from activeSpaces. Tests of a form's own rules, such as code suggestions and validation, attach
 * nothing. Providers refresh after a write in their own time, so those checks wait with spinUntil.
 */
#include "data/database/app_database.h"
#include "data/repositories/context_repository.h"
#include "data/repositories/space_repository.h"
#include "domain/providers/repository_providers.h"
#include "domain/providers/space_providers.h"
#include "foundation/app_paths.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "state/app_context.h"
#include "state/seams.h"
#include "support/async.h"
#include "ui/contexts/context_form_view_model.h"
#include "ui/contexts/contexts_settings_view_model.h"
#include "ui/sidebar/sidebar_view_model.h"
#include "ui/space/space_form_view_model.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A run's container over a real database file in a temporary folder, with predictable ids.
class FormsFixture : public ::testing::Test {
protected:
    // Declared before the container so that the folder is removed only after the container is
    // gone.
    QTemporaryDir dir;
    state::Container container;

    FormsFixture()
    {
        // The overrides are made in the constructor, before a test reads its first provider, so
        // that the database and repositories are built from them.
        container.overrideWith(state::appPathsProvider,
                               std::shared_ptr<AppPaths>(std::make_shared<FixedAppPaths>(
                                   dir.path() + QStringLiteral("/docs"), dir.path())));
        container.overrideWith(state::idGeneratorProvider,
                               std::shared_ptr<IdGenerator>(std::make_shared<SequentialIdGenerator>()));
        container.overrideWith(state::clockProvider, std::shared_ptr<Clock>(std::make_shared<FakeClock>(
                                                         QDateTime(QDate(2025, 3, 12), QTime(15, 0)))));
    }
    ~FormsFixture() override { container.dispose(); }

    // These accessors return references to objects the container provides. Use them at once and do
    // not keep them past dispose().
    SpaceRepository& spaces() { return *container.read(spaceRepositoryProvider); }
    ContextRepository& contexts() { return *container.read(contextRepositoryProvider); }
    AppDatabase& db() { return *container.read(dbProvider); }

    // Writes straight to the repository. A test that has already loaded activeSpaces and wants to
    // see the new space there has to invalidate the provider, as the sidebar test does.
    Space createSpace(const QString& name, const QString& code)
    {
        return waitFor(spaces().create({.name = name, .code = code}));
    }

    // An item row in the space's source (fixture data: the item repository owns these rows).
    void addItem(const Space& space)
    {
        // std::get throws if the first source is not a local one. The id is copied into the
        // lambda, so the database job does not depend on this function's locals.
        const QString source = std::get<LocalSource>(space.sources.first()).id;
        waitFor(db().run([source](sql::Connection& c) {
            auto s =
                c.prepare(QStringLiteral("INSERT INTO space_items (id, source_id, item_type, code_id, title, "
                                         "status, created_at, updated_at) "
                                         "VALUES ('item-1', ?, 'task', 'X-001', 'An item', 'todo', 0, 0)"));
            s.bindAll(source);
            s.run();
        }));
    }

    // Waits for the list to load. Tests that edit a space call it first, so that the form finds
    // the space as soon as it is attached.
    QList<Space> loadedSpaces() { return runTask(container.future(activeSpaces)); }

    // Rebuilds at once, so a test can check the view model on the next line. Set the id of the
    // space or context to edit before this call.
    template <typename VM> void attach(VM& vm)
    {
        vm.setContainer(&container);
        vm.rebuildNow();
    }
};

} // namespace

TEST_F(FormsFixture, NewSpaceCodeFollowsTheNameUntilTheCodeIsEdited)
{
    SpaceFormViewModel form;
    struct Step {
        const char* name;
        const char* code;
    };
    // One form goes through all the steps, so each new name has to replace the code taken from the
    // last one. A single word gives its first letters, three words their initials, two words three
    // letters and one: Garden Shed becomes GAR + S. Me is too short for the minimum of three and
    // is filled up with X.
    const Step steps[] = {
        {"Home", "HOME"}, {"My Side Projects", "MSP"}, {"Garden Shed", "GARS"}, {"Me", "MEX"}};
    for (const Step& s : steps) {
        form.setName(QString::fromUtf8(s.name));
        EXPECT_EQ(form.code(), QString::fromUtf8(s.code)) << s.name;
    }
    // A code typed by hand is put in capitals and ends the link to the name, so the next setName
    // leaves AB1 alone.
    form.setCode(QStringLiteral("ab1"));
    EXPECT_EQ(form.code(), QStringLiteral("AB1"));
    form.setName(QStringLiteral("Home"));
    EXPECT_EQ(form.code(), QStringLiteral("AB1"));
    EXPECT_FALSE(form.codeFollowsName());
}

TEST_F(FormsFixture, ValidationMessages)
{
    struct Case {
        const char* name;
        const char* code;
        const char* nameError;
        const char* codeError;
    };
    // HO and HOMEST have two and six characters and miss the length rule. HO-M has an allowed
    // length of four, so it is the hyphen that is refused. Spaces around a code do no harm, but a
    // name made only of spaces counts as missing. HOM3 shows that digits pass, though the length
    // message speaks of letters.
    const Case cases[] = {
        {"Home", "HO", "", "Code must be 3-5 letters"},
        {"Home", "HOMEST", "", "Code must be 3-5 letters"},
        {"Home", "HO-M", "", "Letters and digits only"},
        {"   ", " HOME ", "Name is required", ""},
        {"Home", "HOM3", "", ""},
    };
    for (const Case& c : cases) {
        SpaceFormViewModel form;
        form.setName(QString::fromUtf8(c.name));
        form.setCode(QString::fromUtf8(c.code));
        const bool valid = form.validate();
        EXPECT_EQ(form.nameError(), QString::fromUtf8(c.nameError)) << c.name << "/" << c.code;
        EXPECT_EQ(form.codeError(), QString::fromUtf8(c.codeError)) << c.name << "/" << c.code;
        // The return value has to agree with the two messages: true exactly when both are empty.
        EXPECT_EQ(valid, form.nameError().isEmpty() && form.codeError().isEmpty());
    }
}

TEST_F(FormsFixture, FeatureSwitchesResetDependentValues)
{
    SpaceFormViewModel form;
    // The setter takes a fraction and the form keeps a whole level: 3.4 becomes 3.
    form.setMaxTaskDepth(3.4);
    EXPECT_EQ(form.maxTaskDepth(), 3);
    EXPECT_EQ(form.depthSubtitle(), QStringLiteral("Up to 3 levels"));
    // Subtasks are switched off first so that the later true can only come from switching tasks
    // off and on. With no depth stored the subtitle reads as one level.
    form.setAllowSubtasks(false);
    form.setTasksEnabled(false);
    form.setTasksEnabled(true);
    EXPECT_TRUE(form.allowSubtasks());
    EXPECT_EQ(form.maxTaskDepth(), std::nullopt);
    EXPECT_EQ(form.depthSubtitle(), QStringLiteral("Up to 1 level"));

    // The same reset without the tasks switch: forbidding subtasks alone drops the depth of 10.
    form.setMaxTaskDepth(10);
    form.setAllowSubtasks(false);
    EXPECT_EQ(form.maxTaskDepth(), std::nullopt);
}

TEST_F(FormsFixture, ColourAndIconToggleOff)
{
    SpaceFormViewModel form;
    // A second colour replaces the first, and choosing the current one again clears it, which the
    // index reports as -1.
    form.toggleColor(4);
    EXPECT_EQ(form.argb(), 0xFF3F51B5u);
    form.toggleColor(5);
    EXPECT_EQ(form.colorIndex(), 5);
    form.toggleColor(5);
    EXPECT_FALSE(form.hasColor());
    EXPECT_EQ(form.colorIndex(), -1);

    form.toggleIcon(QStringLiteral("park"));
    EXPECT_EQ(form.iconName(), QStringLiteral("park"));
    form.toggleIcon(QStringLiteral("park"));
    EXPECT_EQ(form.icon(), std::nullopt);
    // A name the palette does not have leaves the icon unset.
    form.toggleIcon(QStringLiteral("not_in_palette"));
    EXPECT_EQ(form.icon(), std::nullopt);
}

TEST_F(FormsFixture, SavingANewSpaceStoresItAndRefreshesTheList)
{
    // Loads the list while it is empty, so the check after saving sees a refresh and not a first
    // load, and there is a value to read while waiting.
    EXPECT_TRUE(loadedSpaces().isEmpty());
    SpaceFormViewModel form;
    attach(form);
    QSignalSpy closed(&form, &SpaceFormViewModel::closeRequested);
    // The spaces around the name must not reach the database. The code is never typed, so GARS
    // below is the suggestion made from this name.
    form.setName(QStringLiteral("  Garden Shed "));
    form.toggleColor(9);
    form.toggleIcon(QStringLiteral("park"));
    form.setGoalsEnabled(false);
    runTask(form.saveTask());
    EXPECT_EQ(closed.size(), 1);
    EXPECT_FALSE(form.saving());

    // The save task has ended, but the provider may still be loading the new list.
    ASSERT_TRUE(spinUntil([&] { return container.read(activeSpaces).value()->size() == 1; }));
    const Space saved = loadedSpaces().first();
    EXPECT_EQ(saved.name, QStringLiteral("Garden Shed"));
    EXPECT_EQ(saved.code, QStringLiteral("GARS"));
    EXPECT_EQ(saved.color, 0xFF4CAF50u);
    EXPECT_TRUE(saved.icon == AppIcon(MaterialIcon{QStringLiteral("park")}));
    EXPECT_FALSE(saved.goalsEnabled);
    EXPECT_EQ(saved.maxTaskDepth, std::nullopt);
}

TEST_F(FormsFixture, TakenCodeShowsAMessageAndCreatesNothing)
{
    createSpace(QStringLiteral("Home"), QStringLiteral("HOME"));
    SpaceFormViewModel form;
    attach(form);
    QSignalSpy messages(&form, &SpaceFormViewModel::messageShown);
    QSignalSpy closed(&form, &SpaceFormViewModel::closeRequested);
    // The name suggests HOME, the code the first space already has. The save then ends without an
    // exception: the form shows one message, stays open and is no longer saving, so the user can
    // change the code and try again.
    form.setName(QStringLiteral("Home"));
    runTask(form.saveTask());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().first().toString(), QStringLiteral("Code \"HOME\" is already in use"));
    EXPECT_EQ(closed.size(), 0);
    EXPECT_FALSE(form.saving());
    EXPECT_EQ(waitFor(spaces().getAll()).size(), 1);
}

TEST_F(FormsFixture, EditingKeepsOwnCodeAndALockedCode)
{
    const Space plain = createSpace(QStringLiteral("Home"), QStringLiteral("HOME"));
    const Space busy = createSpace(QStringLiteral("Work"), QStringLiteral("WORK"));
    addItem(busy);
    // Fills activeSpaces after both spaces exist; the check for loaded() right after attach relies
    // on it.
    loadedSpaces();

    struct Case {
        Space space;
        bool locked;
    };
    // The same steps run for a space without items and for one with an item, whose code may no
    // longer change.
    for (const Case& c : {Case{plain, false}, Case{busy, true}}) {
        SpaceFormViewModel form;
        form.setSpaceId(c.space.id);
        attach(form);
        ASSERT_TRUE(form.loaded());
        EXPECT_EQ(form.name(), c.space.name);
        EXPECT_EQ(form.title(), QStringLiteral("Edit Space"));
        if (c.locked) {
            // Whether the space has items is known only after a query, so the lock can come later
            // than the form's other values.
            ASSERT_TRUE(spinUntil([&] { return form.codeLocked(); }));
            EXPECT_EQ(form.codeHelperText(), QStringLiteral("Locked — this space already has items"));
            form.setCode(QStringLiteral("XYZ"));
            EXPECT_EQ(form.code(), c.space.code) << "a locked code does not take edits";
        } else {
            // Gives a late answer the chance to arrive, so that a lock set by mistake would be
            // seen.
            deliverPostedEvents();
            EXPECT_FALSE(form.codeLocked());
        }
        // In a new form a name like "Home renamed" would suggest another code. When editing, the
        // stored code has to stay, and the space's own code must not count as taken.
        form.setName(c.space.name + QStringLiteral(" renamed"));
        QSignalSpy closed(&form, &SpaceFormViewModel::closeRequested);
        runTask(form.saveTask());
        EXPECT_EQ(closed.size(), 1) << c.space.name.toStdString();
        const auto stored = waitFor(spaces().get(c.space.id));
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->name, c.space.name + QStringLiteral(" renamed"));
        EXPECT_EQ(stored->code, c.space.code);
    }
}

TEST_F(FormsFixture, EditingClearsColourAndDeletingRemovesTheSpace)
{
    const Space space = waitFor(spaces().create(
        {.name = QStringLiteral("Home"), .code = QStringLiteral("HOME"), .color = 0xFFF44336u}));
    loadedSpaces();
    {
        SpaceFormViewModel form;
        form.setSpaceId(space.id);
        attach(form);
        // The stored colour 0xFFF44336 is matched to its place in the palette, the first. Toggling
        // that place clears it, and saving has to write the missing colour over the old one.
        EXPECT_EQ(form.colorIndex(), 0);
        form.toggleColor(0);
        runTask(form.saveTask());
        EXPECT_EQ(waitFor(spaces().get(space.id))->color, std::nullopt);
    }
    // A second form for the same space, opened after the first has saved and gone.
    SpaceFormViewModel form;
    form.setSpaceId(space.id);
    attach(form);
    QSignalSpy closed(&form, &SpaceFormViewModel::closeRequested);
    runTask(form.deleteTask());
    EXPECT_EQ(closed.size(), 1);
    EXPECT_TRUE(waitFor(spaces().getAll()).isEmpty());
    ASSERT_TRUE(spinUntil([&] { return container.read(activeSpaces).value()->isEmpty(); }));
}

TEST_F(FormsFixture, SidebarFollowsSpacesAndTheAppContext)
{
    const Space home = createSpace(QStringLiteral("Home"), QStringLiteral("HOME"));
    SidebarViewModel sidebar;
    attach(sidebar);
    ASSERT_TRUE(spinUntil([&] { return sidebar.spaces()->count() == 1; }));
    EXPECT_TRUE(sidebar.homeHighlighted());

    QSignalSpy inserted(sidebar.spaces(), &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(sidebar.spaces(), &QAbstractItemModel::modelReset);
    const Space work = createSpace(QStringLiteral("Work"), QStringLiteral("WORK"));
    // The repository was used directly, so the provider has to be told that its list is out of
    // date.
    container.invalidate(activeSpaces);
    ASSERT_TRUE(spinUntil([&] { return sidebar.spaces()->count() == 2; }));
    // The sidebar must compare the lists and insert one row. A reset would also end with two rows,
    // but a view would then build all of them again.
    EXPECT_EQ(inserted.size(), 1) << "the existing row keeps its place";
    EXPECT_EQ(reset.size(), 0);

    const auto highlighted = [&](int row) {
        return sidebar.spaces()->data(sidebar.spaces()->index(row), SpaceListModel::HighlightedRole).toBool();
    };
    // A view re-reads a row when it is told of its change: the row must already read the new value.
    QList<std::pair<int, bool>> announced;
    // The slot reads the row while the signal is being sent, as a view does. A model that
    // announced the change before storing it would record false here.
    QObject::connect(sidebar.spaces(), &QAbstractItemModel::dataChanged, &sidebar,
                     [&](const QModelIndex& from) {
                         announced.append({from.row(), highlighted(from.row())});
                     });
    sidebar.showSpace(work.id);
    ASSERT_TRUE(spinUntil([&] { return !sidebar.homeHighlighted(); }));
    EXPECT_FALSE(highlighted(0));
    EXPECT_TRUE(highlighted(1));
    // Going from home to Work changes one row only. Home's space was not highlighted before, so
    // row 0 must not be announced.
    EXPECT_EQ(announced, (QList<std::pair<int, bool>>{{1, true}}));
    sidebar.showHome();
    ASSERT_TRUE(spinUntil([&] { return sidebar.homeHighlighted(); }));
    EXPECT_FALSE(highlighted(1));
}

TEST_F(FormsFixture, ContextCountsAndDeletionResetTheActiveContext)
{
    EXPECT_EQ(ContextsSettingsViewModel::spaceCountText(1), QStringLiteral("1 space"));
    EXPECT_EQ(ContextsSettingsViewModel::spaceCountText(0), QStringLiteral("0 spaces"));
    EXPECT_EQ(ContextsSettingsViewModel::spaceCountText(3), QStringLiteral("3 spaces"));

    const Space a = createSpace(QStringLiteral("Alpha"), QStringLiteral("ALP"));
    const Space b = createSpace(QStringLiteral("Beta"), QStringLiteral("BET"));
    const Context work = waitFor(contexts().create(QStringLiteral("Work")));
    const Context play = waitFor(contexts().create(QStringLiteral("Play")));
    // Work gets both spaces and Play none, which gives the two count texts checked below.
    waitFor(contexts().setSpaceIds(work.id, {a.id, b.id}));

    ContextsSettingsViewModel settings;
    attach(settings);
    // Builds again on each round until the contexts have loaded and the screen has something to
    // show.
    ASSERT_TRUE(spinUntil([&] {
        settings.rebuildNow();
        return settings.status() == LoadState::Value::Shown;
    }));
    // Work comes before Play, so the expected order is that of creation and not of the alphabet.
    ASSERT_EQ(settings.contexts().size(), 2);
    EXPECT_EQ(settings.contexts()[0].toMap().value(QStringLiteral("countText")), QStringLiteral("2 spaces"));
    EXPECT_EQ(settings.contexts()[1].toMap().value(QStringLiteral("countText")), QStringLiteral("0 spaces"));

    // Deleting another context leaves the active one; deleting the active one goes back home.
    // As the screen calls it: the id is a temporary that is gone before the deletion finishes.
    ActiveContextIdNotifier(container).set(QStringLiteral("ctx:") + work.id);
    settings.deleteContext(QString(play.id));
    // The list refreshes after the step has looked at the active context.
    ASSERT_TRUE(spinUntil([&] { return settings.contexts().size() == 1; }));
    EXPECT_EQ(container.read(activeContextIdProvider), QStringLiteral("ctx:") + work.id);
    // Now the active context itself goes. Its id would point at nothing, so the app has to fall
    // back to "home". With the last context gone the screen's state is Empty and not Shown with no
    // rows.
    settings.deleteContext(QString(work.id));
    ASSERT_TRUE(spinUntil([&] { return container.read(activeContextIdProvider) == QStringLiteral("home"); }));
    ASSERT_TRUE(spinUntil([&] { return settings.status() == LoadState::Value::Empty; }));
    EXPECT_EQ(waitFor(spaces().getAll()).size(), 2) << "the spaces stay";
}

TEST_F(FormsFixture, ContextFormCreatesEditsAndDuplicates)
{
    const Space a = createSpace(QStringLiteral("Alpha"), QStringLiteral("ALP"));
    const Space b = createSpace(QStringLiteral("Beta"), QStringLiteral("BET"));
    loadedSpaces();

    ContextFormViewModel blank;
    attach(blank);
    blank.setName(QStringLiteral("   "));
    // The task ends normally with an error at the field, and nothing is stored.
    runTask(blank.saveTask());
    EXPECT_EQ(blank.nameError(), QStringLiteral("Name is required"));
    EXPECT_TRUE(waitFor(contexts().getAll()).isEmpty());

    ContextFormViewModel create;
    attach(create);
    EXPECT_EQ(create.title(), QStringLiteral("New Context"));
    create.setName(QStringLiteral(" Work "));
    // Choices can be taken back before saving: b is chosen and dropped again, so only a remains
    // and the saved context has one space.
    create.setSpaceChosen(b.id, true);
    create.setSpaceChosen(a.id, true);
    create.setSpaceChosen(b.id, false);
    runTask(create.saveTask());
    const QList<Context> afterCreate = waitFor(contexts().getAll());
    ASSERT_EQ(afterCreate.size(), 1);
    EXPECT_EQ(afterCreate[0].name, QStringLiteral("Work"));
    EXPECT_EQ(waitFor(spaces().getByContextId(afterCreate[0].id)).size(), 1);

    // A duplicate: a new context with the copied name and spaces; the original stays.
    ContextFormViewModel copy;
    // Without a context id the form creates a new context. The name and the spaces are set before
    // attach, and attaching must not clear them.
    copy.setName(QStringLiteral("Work copy"));
    copy.setChosenSpaceIds({a.id, b.id});
    attach(copy);
    runTask(copy.saveTask());
    const QList<Context> afterCopy = waitFor(contexts().getAll());
    ASSERT_EQ(afterCopy.size(), 2);
    EXPECT_EQ(afterCopy[1].name, QStringLiteral("Work copy"));
    EXPECT_EQ(waitFor(spaces().getByContextId(afterCopy[1].id)).size(), 2);
    // The original still has its one space, so the copy did not take over or extend its links.
    EXPECT_EQ(waitFor(spaces().getByContextId(afterCopy[0].id)).size(), 1);

    // Only the id and the name are given, not the chosen spaces. Saving replaces the context's
    // spaces with the form's choice, here none, so whoever opens this form for editing has to hand
    // it the present spaces too, or they are unlinked.
    ContextFormViewModel edit;
    edit.setContextId(afterCopy[0].id);
    edit.setName(QStringLiteral("Office"));
    attach(edit);
    EXPECT_EQ(edit.title(), QStringLiteral("Edit Context"));
    runTask(edit.saveTask());
    EXPECT_EQ(waitFor(contexts().getAll())[0].name, QStringLiteral("Office"));
    EXPECT_TRUE(waitFor(spaces().getByContextId(afterCopy[0].id)).isEmpty()) << "all boxes unchecked";
}
