/*
 * Tests how a user gets from "add item" to a form. A table lists the kinds of item with their
 * titles and form screens, and a space's three switches pick rows from it. AddItemFlowModel then
 * leads through the steps, answering each start or choice with a signal: a space sheet, a kind
 * sheet, a form or the end of the flow. The flow test keeps one model throughout, so its spies add
 * up across starts.
 */
#include "data/repositories/space_repository.h"
#include "domain/providers/repository_providers.h"
#include "domain/providers/space_providers.h"
#include "support/provider_fixture.h"
#include "ui/items/add_item_flow_model.h"
#include "ui/items/add_item_kinds.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

Space spaceWith(bool tasks, bool lists, bool goals)
{
    Space space;
    space.tasksEnabled = tasks;
    space.itemListsEnabled = lists;
    space.goalsEnabled = goals;
    return space;
}

QStringList titles(const QList<AddItemKindRow>& rows)
{
    QStringList out;
    for (const AddItemKindRow& row : rows)
        out << row.title;
    return out;
}

} // namespace

// The kinds a space offers follow its three switches, in table order.
TEST(AddItemKinds, TheSpacesSwitchesChooseTheKinds)
{
    // The goals switch turns on all six goal kinds together, and these are their titles in table
    // order.
    const QStringList goals{QStringLiteral("Basic goal"),      QStringLiteral("Do some of it"),
                            QStringLiteral("Keep going"),      QStringLiteral("To the end, again"),
                            QStringLiteral("Let's get there"), QStringLiteral("It takes time")};
    const struct {
        bool tasks, lists, goals;
        QStringList expected;
    } cases[] = {
        {true, true, true, QStringList{QStringLiteral("Task"), QStringLiteral("Item list")} + goals},
        {false, false, true, goals},
        {true, false, false, {QStringLiteral("Task")}},
        {false, true, false, {QStringLiteral("Item list")}},
        {false, false, false, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(titles(addItemKindsFor(spaceWith(c.tasks, c.lists, c.goals))), c.expected)
            << c.tasks << c.lists << c.goals;

    // Comparing the whole table fixes both the screen for each kind and the order of the rows:
    // task, item list, then the six goals.
    QStringList forms;
    for (const AddItemKindRow& row : addItemKindTable())
        forms << formScreenFor(row.kind);
    EXPECT_EQ(forms,
              (QStringList{QStringLiteral("TaskFormScreen"), QStringLiteral("ItemListFormScreen"),
                           QStringLiteral("BasicGoalFormScreen"), QStringLiteral("AccumulateGoalFormScreen"),
                           QStringLiteral("PositionGoalFormScreen"), QStringLiteral("CompoundGoalFormScreen"),
                           QStringLiteral("ValueGoalFormScreen"), QStringLiteral("IntervalGoalFormScreen")}));
    EXPECT_EQ(addItemKindTable()[1].subtitle,
              QString::fromUtf8("Stuff to do together \u2014 shopping list, checklist"));
}

// Without a given space: no spaces end the flow, one space goes straight to its kinds, two ask
// first; a space with every switch off ends the flow without a sheet. A start before the spaces
// have loaded goes on once they have.
TEST(AddItemFlow, ChoosesTheSpaceOnlyWhenThereIsAChoice)
{
    ProviderFixture f;
    SpaceRepository& spaces = *f.get(spaceRepositoryProvider);
    AddItemFlowModel flow;
    QSignalSpy spaceSheets(&flow, &AddItemFlowModel::spaceChoiceOffered);
    QSignalSpy kindSheets(&flow, &AddItemFlowModel::kindChoiceOffered);
    QSignalSpy forms(&flow, &AddItemFlowModel::formChosen);
    QSignalSpy ends(&flow, &AddItemFlowModel::ended);
    // Started before the spaces have loaded: it goes on once they have, and there are none.
    flow.setContainer(&f.c());
    flow.start({});
    // The start must neither end at once nor get lost while the spaces are loading; the end
    // arrives only when the event loop runs below.
    EXPECT_EQ(ends.count(), 0);
    ASSERT_TRUE(spinUntil([&] { return ends.count() == 1; }));

    const Space home =
        waitFor(spaces.create({.name = QStringLiteral("Home"), .code = QStringLiteral("HOME")}));
    // The new space was written behind the provider's back, so the cached list is dropped and
    // loaded again, and the flow is rebuilt from it. With these steps done in this order, start
    // can answer immediately and the checks need no waiting.
    f.c().invalidate(activeSpaces);
    f.settle(activeSpaces);
    flow.rebuildNow();
    flow.start({});
    ASSERT_EQ(kindSheets.count(), 1);
    EXPECT_EQ(spaceSheets.count(), 0);
    EXPECT_EQ(kindSheets.first().at(0).toString(), home.id);
    // A space created with default switches offers everything: one task, one item list and six
    // goals make 8.
    EXPECT_EQ(kindSheets.first().at(1).toList().size(), 8);

    const Space off = waitFor(spaces.create({.name = QStringLiteral("Off"),
                                             .code = QStringLiteral("OFF"),
                                             .tasksEnabled = false,
                                             .goalsEnabled = false,
                                             .itemListsEnabled = false}));
    f.c().invalidate(activeSpaces);
    f.settle(activeSpaces);
    flow.rebuildNow();
    flow.start({});
    // Two spaces are enough to ask, even though one of them offers no kinds; the switches only
    // matter once a space is chosen.
    ASSERT_EQ(spaceSheets.count(), 1);
    const QVariantList rows = spaceSheets.first().at(0).toList();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toMap()[QStringLiteral("title")], QStringLiteral("Home"));
    EXPECT_EQ(rows[1].toMap()[QStringLiteral("spaceId")], off.id);

    flow.chooseSpace(off.id);
    // The first end came from the start without spaces, the second from choosing this one. The
    // kind sheet count stays at 1, so no empty sheet was offered.
    EXPECT_EQ(ends.count(), 2);
    EXPECT_EQ(kindSheets.count(), 1);

    // The kind travels as a plain int and the space id comes with it, so this works without a kind
    // sheet for Home in this round.
    flow.chooseKind(home.id, static_cast<int>(AddItemKind::valueGoal));
    ASSERT_EQ(forms.count(), 1);
    EXPECT_EQ(forms.first().at(0).toString(), QStringLiteral("ValueGoalFormScreen"));
    EXPECT_EQ(forms.first().at(1).toMap()[QStringLiteral("spaceId")], home.id);
    // The container is disposed while the flow and its spies still exist; as locals they are
    // destroyed after this, before the fixture.
    f.c().dispose();
}
