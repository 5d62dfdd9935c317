/*
 * Drives the list form's view model against the repositories of a provider fixture and checks what
 * ends up stored. A test gives the form a space id, the fixture's container and, for editing, a
 * handle to a stored list. It then sets the fields, runs the save task to its end and reads the
 * list back through the repository. Checks on the form itself cover only its headings, loaded
 * values, error text and close signal.
 */
#include "data/repositories/item_list_repository.h"
#include "data/repositories/space_repository.h"
#include "domain/providers/item_providers.h"
#include "domain/providers/repository_providers.h"
#include "domain/providers/space_providers.h"
#include "support/provider_fixture.h"
#include "ui/items/space_item_list_model.h"
#include "ui/lists/item_list_form_view_model.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

class ListFormTest : public ::testing::Test {
protected:
    ProviderFixture f;
    // Its initialiser already asks the provider fixture for a repository, so this member has to
    // stay declared below the fixture: members are initialised in declaration order.
    Space space = waitFor(f.get(spaceRepositoryProvider)
                              ->create({.name = QStringLiteral("Home"), .code = QStringLiteral("HOME")}));

    // The forms are locals of the test bodies, so they are gone before the container is disposed
    // here.
    ~ListFormTest() override { f.c().dispose(); }

    ItemListRepository& lists() { return *f.get(itemListRepositoryProvider); }
    // first() needs a non-empty list, so the tests rely on create() giving a new space at least
    // one source.
    QString source() const { return sourceId(space.sources.first()); }

    void attach(ItemListFormViewModel& form)
    {
        // Nothing is loaded yet: a new list's form reads its space when it saves.
        form.setContainer(&f.c());
        form.rebuildNow();
    }
    // The id must name a stored list, because the result is dereferenced unchecked. The handle
    // holds its own copy, so later changes in storage do not show in it.
    QVariant handle(const QString& id)
    {
        const auto list = waitFor(lists().getById(id));
        return QVariant::fromValue(SpaceItemHandle{std::make_shared<const SpaceItem>(*list)});
    }
};

} // namespace

TEST_F(ListFormTest, ABlankTitleIsRequiredAndSavesNothing)
{
    for (const char* blank : {"", "   ", "\t\n"}) {
        ItemListFormViewModel form;
        attach(form);
        form.setSpaceId(space.id);
        // The space id is set after attaching in this test, so the form is rebuilt once more
        // before it saves.
        form.rebuildNow();
        QSignalSpy closes(&form, &ItemListFormViewModel::closeRequested);
        form.setTitle(QString::fromUtf8(blank));
        runTask(form.saveTask());
        EXPECT_EQ(form.titleError(), QStringLiteral("Title is required")) << blank;
        EXPECT_EQ(closes.count(), 0);
        EXPECT_FALSE(form.saving());
        // Typing clears the message until the next save.
        form.setTitle(QStringLiteral("M"));
        EXPECT_EQ(form.titleError(), QString());
    }
    // One check after the loop covers all three blank titles, since the rounds share the same
    // source.
    EXPECT_TRUE(waitFor(lists().getListsForSource(source())).isEmpty());
}

TEST_F(ListFormTest, CreatesATrimmedListInTheSpacesFirstSource)
{
    ItemListFormViewModel form;
    form.setSpaceId(space.id);
    attach(form);
    EXPECT_EQ(form.formTitle(), QStringLiteral("Create List"));
    QSignalSpy closes(&form, &ItemListFormViewModel::closeRequested);
    form.setTitle(QStringLiteral("  Groceries  "));
    form.setDescription(QStringLiteral("  \n "));
    runTask(form.saveTask());
    EXPECT_EQ(closes.count(), 1);
    const QList<ItemListItem> stored = waitFor(lists().getListsForSource(source()));
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().title, QStringLiteral("Groceries"));
    // A description of only whitespace is stored as none, not as an empty string.
    EXPECT_EQ(stored.first().description, std::nullopt);
    EXPECT_EQ(stored.first().reminder, std::nullopt);
    EXPECT_EQ(stored.first().codeId, QStringLiteral("HOME-001"));
}

// Editing stores title and description and keeps everything the form does not show, above all a
// stored reminder.
TEST_F(ListFormTest, EditingKeepsTheReminderEntriesAndFlag)
{
    const Reminder daily = DailyReminder{TimeOfDayValue{8, 30}, QStringLiteral("Shop")};
    const QString id = waitFor(lists().create(
        NewItemList{QStringLiteral("Old"), QStringLiteral("Old words"), daily, source(), space.id}));
    // The entry and the star have no field in this form, so a save that wrote only the form's own
    // values would lose them.
    waitFor(lists().addNewEntry(id, QStringLiteral("Milk")));
    waitFor(lists().items().setFlagged(id, SpaceItemFlag::star));

    ItemListFormViewModel form;
    form.setSpaceId(space.id);
    form.setList(handle(id));
    attach(form);
    EXPECT_EQ(form.formTitle(), QStringLiteral("Edit List"));
    EXPECT_EQ(form.title(), QStringLiteral("Old"));
    EXPECT_EQ(form.description(), QStringLiteral("Old words"));
    EXPECT_EQ(form.reminder(), daily);
    form.setTitle(QStringLiteral(" New "));
    form.setDescription(QStringLiteral(" New words "));
    runTask(form.saveTask());

    const auto stored = waitFor(lists().getById(id));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->title, QStringLiteral("New"));
    EXPECT_EQ(stored->description, QStringLiteral("New words"));
    EXPECT_EQ(stored->reminder, daily);
    EXPECT_EQ(stored->flagged, SpaceItemFlag::star);
    ASSERT_EQ(stored->entries.size(), 1);

    // The reminder the form is given (by its reminder field) replaces it; none clears it.
    form.setReminder(QVariant());
    // The same form saves a second time, now with an invalid QVariant standing for no reminder,
    // and must still reach the same stored list.
    runTask(form.saveTask());
    EXPECT_EQ(waitFor(lists().getById(id))->reminder, std::nullopt);
}
