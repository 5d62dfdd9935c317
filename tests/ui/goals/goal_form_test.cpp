/*
 * Drives the goal form through its typed texts and checks the goals that end up in the repository,
 * not just the state of the form. The fixture puts its own id generator into the provider
 * container, creates one space and offers helpers to attach a form, save it and read goals back. A
 * form gets its kind, its space and, for editing, a goal first, then the container, then the
 * texts. A save then ends in closeRequested, in saveFailed or in a title error. Most tests wait
 * for the save task itself, while the last one calls save() and spins until a signal arrives.
 */
#include "data/repositories/space_item_repository.h"
#include "data/repositories/space_repository.h"
#include "domain/providers/item_providers.h"
#include "domain/providers/repository_providers.h"
#include "state/seams.h"
#include "support/provider_fixture.h"
#include "ui/goals/goal_form_view_model.h"
#include "ui/items/space_item_list_model.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Hands out the same id again once told to, so an insert fails on the table's primary key.
class RepeatingIds final : public IdGenerator {
public:
    // Counts up id-1, id-2 and so on until `repeat` is set, then hands back the last id. If none
    // has been given out yet it still makes one, so the result is never empty.
    [[nodiscard]] QString newId() override
    {
        if (!repeat || last.isEmpty())
            last = QStringLiteral("id-%1").arg(++next);
        return last;
    }
    bool repeat = false;
    QString last;
    int next = 0;
};

class GoalFormTest : public ::testing::Test {
protected:
    // Members are initialised in the order written, and that order matters: f holds the container,
    // ids puts its generator into it, and space is created through a repository read from it. With
    // ids below space, the repository would be read before the override is in place.
    ProviderFixture f;
    std::shared_ptr<RepeatingIds> ids = [this] {
        auto generator = std::make_shared<RepeatingIds>();
        f.c().overrideWith(state::idGeneratorProvider, std::shared_ptr<IdGenerator>(generator));
        // The container holds the same object through its base pointer, so a test that sets
        // ids->repeat changes the ids handed out from then on.
        return generator;
    }();
    Space space = waitFor(f.get(spaceRepositoryProvider)
                              ->create({.name = QStringLiteral("Home"), .code = QStringLiteral("HOME")}));

    // The body of a destructor runs before the members are destroyed, so the container is disposed
    // while ids and space still exist.
    ~GoalFormTest() override { f.c().dispose(); }

    SpaceItemRepository& items() { return *f.get(spaceItemRepositoryProvider); }
    // Goals are stored under a source of the space. The tests use the first one, so a new space
    // has to come with at least one.
    QString source() const { return sourceId(space.sources.first()); }

    // The tests set kind, space and any goal before this call, so the rebuild already sees them,
    // and type their texts after it.
    void attach(GoalFormViewModel& form)
    {
        form.setContainer(&f.c());
        form.rebuildNow();
    }
    // Reads the row afresh, so the checks see what was written and not a copy the test still
    // holds.
    SpaceItem stored(const QString& id)
    {
        const auto row = waitFor(items().getRowById(id));
        EXPECT_TRUE(row.has_value()) << id.toStdString();
        return *SpaceItemRepository::fromRow(*row);
    }
    // Every goal of the space, in storage order.
    QList<SpaceItem> goals() { return waitFor(items().getTopLevelGoalsForSource(source())); }

    // Fills a new form of `kind` through `fill` and saves it; gives the stored goal.
    template <typename Fill> SpaceItem create(GoalFormViewModel::Kind kind, Fill fill)
    {
        GoalFormViewModel form;
        form.setKind(kind);
        form.setSpaceId(space.id);
        attach(form);
        // The spy has to be connected before the save, as it counts just the signals sent after it
        // is made.
        QSignalSpy closes(&form, &GoalFormViewModel::closeRequested);
        fill(form);
        // The count before the save shows that exactly one goal was added. The last one in storage
        // order is then taken as the new one.
        const int before = static_cast<int>(goals().size());
        runTask(form.saveTask());
        EXPECT_EQ(closes.count(), 1);
        const QList<SpaceItem> all = goals();
        EXPECT_EQ(all.size(), before + 1);
        return all.last();
    }
};

} // namespace

// Each form stores its own fields from the texts as typed: numbers parsed from trimmed text, letters
// and fractional days per week giving no value, a blank starting position giving 0, the kind's
// default choices, and the common fields of a new item.
TEST_F(GoalFormTest, EachFormStoresItsKindsFieldsFromTheTypedTexts)
{
    const SpaceItem basic = create(GoalFormViewModel::Basic, [](GoalFormViewModel& form) {
        EXPECT_EQ(form.formTitle(), QStringLiteral("Create Basic Goal"));
        form.setTitleText(QStringLiteral("  Brush teeth  "));
        // The spaces around the number are dropped before parsing, so " 2 " is stored as 2.0.
        form.setTargetText(QStringLiteral(" 2 "));
        form.setUnitText(QStringLiteral("  times "));
    });
    const auto& b = std::get<BasicGoalItem>(basic);
    EXPECT_EQ(b.title, QStringLiteral("Brush teeth"));
    EXPECT_EQ(b.target, 2.0);
    EXPECT_EQ(b.unit, QStringLiteral("times"));
    EXPECT_EQ(b.period, GoalPeriod::daily);
    EXPECT_EQ(b.direction, GoalDirection::atLeast);
    // Codes join the code of the space to a running number; the accumulate goal below, saved
    // second, gets HOME-002.
    EXPECT_EQ(b.codeId, QStringLiteral("HOME-001"));
    EXPECT_EQ(b.sourceId, source());
    EXPECT_EQ(b.parentId, std::nullopt);
    EXPECT_EQ(b.itemStatus, SpaceItemStatus::newItem);
    EXPECT_EQ(b.flagged, SpaceItemFlag::none);
    EXPECT_EQ(b.description, std::nullopt);
    // The clock stands still unless a test advances it, so both times can be compared exactly.
    EXPECT_EQ(b.createdAt, f.clock->now());
    EXPECT_EQ(b.updatedAt, f.clock->now());

    const SpaceItem accumulate = create(GoalFormViewModel::Accumulate, [](GoalFormViewModel& form) {
        form.setTitleText(QStringLiteral("Run"));
        // A target that is not a number does not block the save; the goal is stored without one. A
        // unit of blanks is likewise stored as no unit, not as an empty text.
        form.setTargetText(QStringLiteral("five"));
        form.setUnitText(QStringLiteral("   "));
        form.setDirectionIndex(1);
    });
    const auto& a = std::get<AccumulateGoalItem>(accumulate);
    EXPECT_EQ(a.target, std::nullopt);
    EXPECT_EQ(a.unit, std::nullopt);
    EXPECT_EQ(a.direction, GoalDirection::atMost);
    EXPECT_EQ(a.period, GoalPeriod::total);
    EXPECT_EQ(a.codeId, QStringLiteral("HOME-002"));

    const SpaceItem position = create(GoalFormViewModel::Position, [](GoalFormViewModel& form) {
        form.setTitleText(QStringLiteral("Read"));
        // The starting position has no "missing" state: text that does not parse becomes 0, where
        // a target would become none.
        form.setStartingPositionText(QStringLiteral("page 12"));
        form.setTargetText(QStringLiteral("50.5"));
        form.setPeriodIndex(2);
    });
    const auto& p = std::get<PositionGoalItem>(position);
    EXPECT_EQ(p.startingPosition, 0.0);
    EXPECT_EQ(p.target, 50.5);
    EXPECT_EQ(p.period, GoalPeriod::weekly);

    const SpaceItem compound = create(GoalFormViewModel::Compound, [](GoalFormViewModel& form) {
        form.setTitleText(QStringLiteral("Books"));
        form.setTargetText(QStringLiteral("10000"));
        form.setUnitText(QStringLiteral("pages"));
        // The goal's own target and unit are separate from the child ones, so 10000 pages and 10
        // books are stored side by side.
        form.setChildTargetText(QStringLiteral("10"));
        form.setChildUnitText(QStringLiteral(" books "));
    });
    const auto& c = std::get<CompoundGoalItem>(compound);
    EXPECT_EQ(c.target, 10000.0);
    EXPECT_EQ(c.childTarget, 10.0);
    EXPECT_EQ(c.childUnit, QStringLiteral("books"));
    EXPECT_EQ(c.period, GoalPeriod::yearly);

    const SpaceItem value = create(GoalFormViewModel::Value, [](GoalFormViewModel& form) {
        form.setTitleText(QStringLiteral("Weight"));
        form.setTargetText(QStringLiteral("85"));
        form.setUnitText(QStringLiteral("kg"));
        form.setOrientationIndex(2);
    });
    const auto& v = std::get<ValueGoalItem>(value);
    EXPECT_EQ(v.target, 85.0);
    EXPECT_EQ(v.orientation, MeasurementOrientation::target);

    // The first pair spells out its types so that the bare braces after it can take them over.
    // "2.5" is not rounded or cut to 2; it gives no value.
    for (const auto& [days, stored] : {std::pair{"2.5", std::optional<qint64>()}, {" 3 ", 3}, {"x", {}}}) {
        const SpaceItem interval = create(GoalFormViewModel::Interval, [&](GoalFormViewModel& form) {
            form.setTitleText(QStringLiteral("Fast"));
            form.setTargetHoursPerDayText(QStringLiteral("16"));
            form.setTargetDaysPerWeekText(QString::fromLatin1(days));
        });
        EXPECT_EQ(std::get<IntervalGoalItem>(interval).targetDaysPerWeek, stored) << days;
        // The hours are stored in all three rounds, so a days text that gives no value does not
        // affect the field beside it.
        EXPECT_EQ(std::get<IntervalGoalItem>(interval).targetHoursPerDay, 16.0);
    }
}

TEST_F(GoalFormTest, ABlankTitleIsRequiredAndNothingIsStored)
{
    for (const char* blank : {"", "   ", "\t\n "}) {
        GoalFormViewModel form;
        form.setKind(GoalFormViewModel::Value);
        form.setSpaceId(space.id);
        attach(form);
        QSignalSpy closes(&form, &GoalFormViewModel::closeRequested);
        form.setTitleText(QString::fromLatin1(blank));
        // The target is valid, so the blank title is the one thing that can stop the save.
        form.setTargetText(QStringLiteral("5"));
        runTask(form.saveTask());
        EXPECT_EQ(form.titleError(), QStringLiteral("Title is required")) << blank;
        EXPECT_EQ(closes.count(), 0);
        EXPECT_FALSE(form.saving());
        // Typing a title clears the error at once, without another save.
        form.setTitleText(QStringLiteral("W"));
        EXPECT_EQ(form.titleError(), QString());
    }
    EXPECT_TRUE(goals().isEmpty());
}

// The edit form shows the stored values (numbers with a decimal, a starting position of 0 as
// nothing) and keeps everything it does not show.
TEST_F(GoalFormTest, EditingKeepsCodeStatusFlagCreationAndUnshownFields)
{
    const SpaceItem created = create(GoalFormViewModel::Position, [](GoalFormViewModel& form) {
        form.setTitleText(QStringLiteral("Odometer"));
        form.setTargetText(QStringLiteral("5"));
        form.setUnitText(QStringLiteral("km"));
    });
    PositionGoalItem goal = std::get<PositionGoalItem>(created);
    // These fields are written through the repository, not the form, so the later checks can tell
    // whether saving the form carries them along or resets them.
    goal.itemStatus = SpaceItemStatus::started;
    goal.flagged = SpaceItemFlag::star;
    goal.priority = 3;
    goal.description = QStringLiteral("Old words");
    goal.reminder = DailyReminder{TimeOfDayValue{7, 5}, std::nullopt};
    waitFor(items().update(goal));
    const SpaceItem before = stored(goal.id);

    // Moves the clock on by one hour, so the new updatedAt differs from createdAt and a mix-up of
    // the two would show.
    f.clock->advance(3'600'000);
    GoalFormViewModel form;
    // Deliberately the wrong kind: the stored goal is a Position goal, and its kind has to win
    // over the one set here.
    form.setKind(GoalFormViewModel::Basic);
    form.setGoal(QVariant::fromValue(SpaceItemHandle{std::make_shared<const SpaceItem>(before)}));
    form.setSpaceId(space.id);
    attach(form);
    EXPECT_EQ(form.kind(), GoalFormViewModel::Position);
    EXPECT_EQ(form.formTitle(), QStringLiteral("Edit \"Keep Going\" Goal"));
    EXPECT_EQ(form.targetText(), QStringLiteral("5.0"));
    EXPECT_EQ(form.startingPositionText(), QString());
    EXPECT_EQ(form.description(), QStringLiteral("Old words"));
    EXPECT_EQ(form.values().reminder, goal.reminder);

    form.setTitleText(QStringLiteral(" Car "));
    form.setStartingPositionText(QStringLiteral("1200.25"));
    // Editing follows the rules of creating: "abc" replaces the stored target of 5 with none, and
    // a blank description removes the old one.
    form.setTargetText(QStringLiteral("abc"));
    form.setDescription(QStringLiteral("  "));
    runTask(form.saveTask());

    const SpaceItem saved = stored(goal.id);
    const auto& after = std::get<PositionGoalItem>(saved);
    EXPECT_EQ(after.title, QStringLiteral("Car"));
    EXPECT_EQ(after.startingPosition, 1200.25);
    EXPECT_EQ(after.target, std::nullopt);
    EXPECT_EQ(after.description, std::nullopt);
    // The unit was loaded into the form and not touched, so it has to come back unchanged.
    EXPECT_EQ(after.unit, QStringLiteral("km"));
    EXPECT_EQ(after.reminder, goal.reminder);
    EXPECT_EQ(after.codeId, goal.codeId);
    EXPECT_EQ(after.itemStatus, SpaceItemStatus::started);
    EXPECT_EQ(after.flagged, SpaceItemFlag::star);
    EXPECT_EQ(after.priority, 3);
    EXPECT_EQ(after.createdAt, goal.createdAt);
    EXPECT_EQ(after.updatedAt, f.clock->now());
    // Still one goal: saving an edit updates the row and does not insert a second one.
    EXPECT_EQ(goals().size(), 1);

    // A stored starting position shows with its decimal.
    GoalFormViewModel again;
    // The texts are filled by setGoal itself; this form has no container and is never attached.
    again.setGoal(stored(goal.id));
    EXPECT_EQ(again.startingPositionText(), QStringLiteral("1200.25"));
}

// "Save" is disabled while the write runs; a failed write enables it again, keeps the form open
// with its input and reports the failure.
TEST_F(GoalFormTest, SavingDisablesSaveUntilTheWriteEndsEvenWhenItFails)
{
    GoalFormViewModel form;
    form.setKind(GoalFormViewModel::Accumulate);
    form.setSpaceId(space.id);
    attach(form);
    QSignalSpy closes(&form, &GoalFormViewModel::closeRequested);
    QSignalSpy failures(&form, &GoalFormViewModel::saveFailed);
    form.setTitleText(QStringLiteral("Swim"));
    // save() returns while the write is still under way, so `saving` can be seen as true before
    // the loop below lets it finish.
    form.save();
    EXPECT_TRUE(form.saving());
    // A second press while saving stores nothing more.
    form.save();
    ASSERT_TRUE(spinUntil([&] { return closes.count() == 1; }));
    EXPECT_FALSE(form.saving());
    EXPECT_EQ(goals().size(), 1);

    // The next insert gets the id of the goal just stored and fails on the primary key.
    ids->repeat = true;
    // A second form is used so that its signals are counted apart from those of the first.
    GoalFormViewModel failing;
    failing.setKind(GoalFormViewModel::Accumulate);
    failing.setSpaceId(space.id);
    attach(failing);
    QSignalSpy failingCloses(&failing, &GoalFormViewModel::closeRequested);
    QSignalSpy failed(&failing, &GoalFormViewModel::saveFailed);
    failing.setTitleText(QStringLiteral("Cycle"));
    failing.save();
    // The write is bound to fail, but that shows later: saving starts just as it does for a good
    // one.
    EXPECT_TRUE(failing.saving());
    ASSERT_TRUE(spinUntil([&] { return failed.count() == 1; }));
    EXPECT_FALSE(failing.saving());
    EXPECT_EQ(failingCloses.count(), 0);
    EXPECT_EQ(failing.titleText(), QStringLiteral("Cycle"));
    EXPECT_EQ(goals().size(), 1);
    // The failure was reported by the form that met it; the first form stays silent.
    EXPECT_EQ(failures.count(), 0);
}
