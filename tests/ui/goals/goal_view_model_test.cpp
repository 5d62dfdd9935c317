/*
 * Drives the view model as a goal card does: it is handed the container and one stored goal,
 * builds asynchronously, and then offers texts, menus and rows. Log entries made behind its back
 * go in before show; where a value needs a build, the test waits for a sign that the build is done
 * and then checks the rest. After an action the tests wait for the new state, and for busy to end
 * before the next action.
 */
#include "domain/trackers/tracker_names.h"
#include "goal_view_fixture.h"
#include "support/async.h"
#include "ui/goals/goal_view_model.h"

#include <QSignalSpy>

namespace {

// A goal view model over the fixture's container, as a card would hold it.
struct GoalViewModelTest : GoalViewFixture {
    // Declared in the derived fixture, so it is destroyed before the base's container that it
    // works on.
    std::unique_ptr<GoalViewModel> model;

    // A fresh view model of the goal, as a new card would make.
    void show(const SpaceItem& goal)
    {
        model = std::make_unique<GoalViewModel>();
        model->setContainer(&f.c());
        // The goal is copied into shared storage, so callers may pass a temporary.
        model->setItem(QVariant::fromValue(SpaceItemHandle{std::make_shared<const SpaceItem>(goal)}));
    }
    // Waits until `done` holds after a build.
    template <typename Pred> void waitFor(Pred done)
    {
        // This member hides the free waitFor for tasks within these tests. On a timeout the ASSERT
        // returns from this helper alone, and the test body goes on.
        ASSERT_TRUE(spinUntil([&] { return done(); })) << "the view model never showed it";
    }
};

TEST_F(GoalViewModelTest, CardAndScreenMenusOfferTheirEntries)
{
    struct Case {
        SpaceItemStatus status;
        bool screenForm;
        QStringList entries;
    };
    // Order counts in the comparison. markDone goes once the goal is done, and addComment belongs
    // to the screen form alone.
    const QList<Case> cases{
        {SpaceItemStatus::newItem, false, {"edit", "markDone", "delete"}},
        {SpaceItemStatus::newItem, true, {"edit", "markDone", "addComment", "delete"}},
        {SpaceItemStatus::done, false, {"edit", "delete"}},
        {SpaceItemStatus::done, true, {"edit", "addComment", "delete"}},
    };
    for (const Case& c : cases) {
        BasicGoalItem goal;
        goal.itemStatus = c.status;
        show(SpaceItem{store(goal)});
        // Read right after show without a wait, so the entries must follow from the item itself
        // and not from a later build.
        EXPECT_EQ(model->menuEntries(c.screenForm), c.entries) << c.screenForm;
    }
}

TEST_F(GoalViewModelTest, DeleteTextsNameTheGoalAndACompoundGoalsSubGoals)
{
    const CompoundGoalItem compound = store(CompoundGoalItem{});
    show(SpaceItem{compound});
    // The compound wording appears although no sub-goal is stored yet: the kind of goal decides,
    // not its children.
    EXPECT_EQ(model->deleteText(),
              "This will delete \"" + compound.title + "\" and all its sub-goals. This cannot be undone.");

    // A sub-goal asks with its own title and the standard text.
    PositionGoalItem child;
    child.parentId = compound.id;
    child = store(child);
    show(SpaceItem{child});
    EXPECT_EQ(model->deleteText(), "This will delete \"" + child.title + "\". This cannot be undone.");
}

TEST_F(GoalViewModelTest, SubGoalDialogShowsTheSubGoalsNumbersInPlainDecimals)
{
    struct Case {
        std::optional<double> target;
        double start;
        QString targetText;
        QString startText;
    };
    // An unset target leaves its field empty, while a start of 0 is written out. The minus is the
    // ASCII one that readNumber accepts, so the text can be read back.
    const QList<Case> cases{
        {321, 0, "321.0", "0.0"}, {std::nullopt, 40, "", "40.0"}, {12.5, -3, "12.5", "-3.0"}};
    for (const Case& c : cases) {
        PositionGoalItem child;
        child.target = c.target;
        child.startingPosition = c.start;
        show(SpaceItem{store(child)});
        EXPECT_EQ(model->targetText(), c.targetText);
        EXPECT_EQ(model->startingPositionText(), c.startText);
    }
}

TEST_F(GoalViewModelTest, AnIntervalGoalPlaysStopsAndCancelsBackToIdle)
{
    IntervalGoalItem goal;
    goal.targetHoursPerDay = 8;
    goal = store(goal);
    show(SpaceItem{goal});
    // Without this wait the idle checks below could pass on a model that has not built yet.
    waitFor([&] { return !model->spaceId().isEmpty() && !model->statusTarget().isEmpty(); });
    EXPECT_EQ(model->primaryIcon(), "play_circle_outline");
    EXPECT_FALSE(model->running());
    EXPECT_TRUE(model->lastEntryId().isEmpty());

    // Long press on play: the actions offer the running menu only with a running entry.
    ASSERT_TRUE(model->startSpan(at(0, 8)));
    waitFor([&] { return model->running(); });
    EXPECT_EQ(model->primaryIcon(), "stop_circle_outlined");
    ASSERT_FALSE(model->lastEntryId().isEmpty());
    EXPECT_EQ(model->recentSpans(), QStringList{"Since Mar 11, 08:00 — running…"});
    ASSERT_EQ(model->progressRows().size(), 1);
    EXPECT_TRUE(model->progressRows().first().toMap().value("running").toBool());

    // The running state and the end of the action are separate signals, and the next action needs
    // both.
    waitFor([&] { return !model->busy(); });
    ASSERT_TRUE(model->cancelSpan(model->lastEntryId()));
    // Cancelling removes the entry, so no span is left, where stopping keeps it with an end.
    waitFor([&] { return !model->running() && model->recentSpans().isEmpty(); });
    EXPECT_EQ(model->primaryIcon(), "play_circle_outline");
    EXPECT_TRUE(model->lastEntryId().isEmpty());
    EXPECT_FALSE(model->progressRows().first().toMap().value("running").toBool());

    // Started and stopped: a finished span, idle again.
    waitFor([&] { return !model->busy(); });
    ASSERT_TRUE(model->startSpan(at(0, 6)));
    waitFor([&] { return model->running(); });
    const QString entry = model->lastEntryId();
    waitFor([&] { return !model->busy(); });
    ASSERT_TRUE(model->stopSpan(entry, at(0, 9, 30)));
    waitFor([&] { return !model->running(); });
    EXPECT_EQ(model->recentSpans(), QStringList{"Mar 11, 06:00 → Mar 11, 09:30  (3.5h)"});
}

TEST_F(GoalViewModelTest, AValueGoalWithoutReadingsAndWithOne)
{
    ValueGoalItem goal;
    goal.unit = QStringLiteral("kg");
    goal.target = 70;
    goal = store(goal);
    show(SpaceItem{goal});
    // An empty text means that nothing has been built; a built goal without readings says so in
    // words.
    waitFor([&] { return !model->lastLoggedText().isEmpty(); });
    EXPECT_TRUE(model->valueSummary().isEmpty()); // the card says "No readings yet"
    EXPECT_EQ(model->lastLoggedText(), "Not logged yet");
    EXPECT_TRUE(model->progressRows().isEmpty());

    ASSERT_TRUE(model->logReading(72.25));
    waitFor([&] { return !model->valueSummary().isEmpty(); });
    // 72.25 is shown with one decimal as 72.3. A change needs two readings, so its key is absent
    // rather than empty.
    const QVariantMap one = model->valueSummary();
    EXPECT_EQ(one.value("reading").toString(), "72.3 kg");
    EXPECT_FALSE(one.contains("change"));
    EXPECT_EQ(one.value("target").toString(), "target: 70");
    EXPECT_EQ(model->lastLoggedText(), "Logged today");

    waitFor([&] { return !model->busy(); });
    ASSERT_TRUE(model->logReading(71));
    // The first reading has already filled the summary, so the wait must look for the new key. The
    // change is 71 − 72.25 = −1.25, shown as −1.3.
    waitFor([&] { return model->valueSummary().contains("change"); });
    EXPECT_EQ(model->valueSummary().value("reading").toString(), "71 kg");
    EXPECT_EQ(model->valueSummary().value("change").toString(), "↓ −1.3 since last");
}

TEST_F(GoalViewModelTest, ABasicGoalCountsWithoutTargetAndShowsARowWithOne)
{
    struct Case {
        std::optional<double> target;
        std::optional<QString> unit;
        int occurrences;
        QString countText;
        int rows;
    };
    // Without a target the count is text: nothing at 0, singular at 1, and a given unit as it
    // stands. With a target of 5 the text gives way to one progress row.
    const QList<Case> cases{
        {std::nullopt, std::nullopt, 0, "", 0},
        {std::nullopt, std::nullopt, 1, "1 time", 0},
        {std::nullopt, std::nullopt, 3, "3 times", 0},
        {std::nullopt, QStringLiteral("glasses"), 3, "3 glasses", 0},
        {5, std::nullopt, 3, "", 1},
    };
    for (const Case& c : cases) {
        BasicGoalItem goal;
        goal.target = c.target;
        goal.unit = c.unit;
        goal = store(goal);
        // Entries go in at 07:00, 08:00 and 09:00, before the pinned 10:00. logAt refreshes no
        // provider, so they must be stored before show.
        for (int i = 0; i < c.occurrences; ++i)
            logAt(logTrackerName(goal.codeId), at(0, 7 + i), IntValue{1});
        show(SpaceItem{goal});
        // countText is rightly empty in two of the cases, so it cannot signal a finished build.
        waitFor([&] { return !model->statusTarget().isEmpty(); });
        EXPECT_EQ(model->countText(), c.countText) << c.occurrences;
        EXPECT_EQ(model->progressRows().size(), c.rows) << c.occurrences;
    }
}

TEST_F(GoalViewModelTest, ACompoundGoalShowsARowPerTargetAndItsSubGoals)
{
    struct Case {
        std::optional<double> target;
        std::optional<double> childTarget;
        int rows;
    };
    // The goal's own target and the sub-goal target add one row apiece: both give 2, the first
    // alone 1, neither 0.
    for (const Case& c : QList<Case>{{100, 2, 2}, {std::nullopt, std::nullopt, 0}, {100, std::nullopt, 1}}) {
        CompoundGoalItem goal;
        goal.target = c.target;
        goal.childTarget = c.childTarget;
        goal = store(goal);
        PositionGoalItem child;
        child.parentId = goal.id;
        child = store(child);
        show(SpaceItem{goal});
        waitFor([&] { return model->subGoals()->rowCount() == 1 && !model->statusTarget().isEmpty(); });
        EXPECT_EQ(model->progressRows().size(), c.rows);
        EXPECT_EQ(model->subGoals()->titleAt(0), child.title);
    }
}

} // namespace
