#include "domain/item/score_memo.h"
#include "goal_fixture.h"

namespace {

struct ScoreMemoTest : GoalFixture {
    ScoreMemo memo;

    double score(const SpaceItem& item, const QDateTime& now = kNow)
    {
        const ScoreTimes times(now);
        return runTask(memo.score(item, kSpace, trackers, times));
    }
};

} // namespace

// Each step changes one thing a kept score depends on; the score must follow it.
TEST_F(ScoreMemoTest, AKeptScoreIsGivenOnlyWhileTheGoalItsTrackersItsSubGoalsAndTheDayAreUnchanged)
{
    BasicGoalItem walk;
    walk = store(walk);
    EXPECT_EQ(score(walk), 2.0);
    EXPECT_EQ(score(walk), 2.0);

    logAt(QStringLiteral("HOME-001.log"), kNow.addSecs(-60), IntValue{1});
    EXPECT_EQ(score(walk), 0.0); // logged today

    walk.flagged = SpaceItemFlag::star;
    const double flagged = score(walk);
    EXPECT_GT(flagged, 0.0);

    EXPECT_EQ(score(walk, kNow.addDays(1)), flagged + 3.0); // logged yesterday, not today

    CompoundGoalItem books;
    books = store(books);
    EXPECT_EQ(score(books), 2.0); // no sub-goals
    PositionGoalItem chapter;
    chapter.parentId = books.id;
    chapter = store(chapter);
    logAt(QStringLiteral("HOME-003.main"), kNow.addSecs(-60), DoubleValue{5});
    EXPECT_EQ(score(books), 0.0); // its new sub-goal was logged today
}
