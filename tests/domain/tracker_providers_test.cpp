/*
 * Checks how values derived from a tracker are cached and when they are built again. The fixture
 * creates one space and one tracker and writes entries directly through the repository at chosen
 * times. Requests are compared by value, and a cached result stays until the repository provider
 * is invalidated or local midnight passes.
 */
#include "data/repositories/space_repository.h"
#include "data/repositories/tracker_repository.h"
#include "domain/providers/repository_providers.h"
#include "domain/providers/tracker_providers.h"
#include "domain/trackers/tracker_registry.h"
#include "support/provider_fixture.h"

#include <gtest/gtest.h>

namespace {

struct TrackerFixture : ProviderFixture {
    QString spaceId;
    QString trackerId;

    TrackerFixture()
    {
        NewSpace s;
        s.name = QStringLiteral("Health");
        s.code = QStringLiteral("HLTH");
        spaceId = waitFor(get(spaceRepositoryProvider)->create(s)).id;
        // Asking for a name that does not exist yet creates the tracker; asking again later
        // returns the same id.
        trackerId = settled(
            trackerIdByName(TrackerIdRequest{std::nullopt, QStringLiteral("HLTH-001.main"), spaceId}));
    }

    // The entry takes its time from the clock, so the clock is moved to `at` for the write and
    // then put back. Tests can therefore log past entries without shifting "today".
    void logAt(const QDateTime& at, std::int64_t value)
    {
        const QDateTime keep = clock->now();
        clock->set(at);
        waitFor(get(trackerRepositoryProvider)->logEntry(trackerId, IntValue{value}));
        clock->set(keep);
    }
};

} // namespace

TEST(TrackerProvidersTest, PeriodEntriesCountAndSumAndEqualRequestsShareOneValue)
{
    TrackerFixture f;
    const QDate today = f.clock->now().date();
    f.logAt(QDateTime(today.addDays(-3), QTime(9, 0)), 4); // Sunday: last week
    f.logAt(QDateTime(today, QTime(8, 0)), 2);
    f.logAt(QDateTime(today, QTime(9, 30)), 3);

    const auto week = f.settled(trackerItemsForPeriod({f.trackerId, GoalPeriod::weekly}));
    // The week holds today's 2 and 3, which sum to 5; the 4 logged three days earlier counts only
    // towards the total of three entries.
    EXPECT_EQ(week.count(), 2);
    EXPECT_DOUBLE_EQ(week.sum(), 5.0);
    EXPECT_EQ(f.settled(trackerItemsForPeriod({f.trackerId, GoalPeriod::total})).count(), 3);
    EXPECT_EQ(f.settled(trackerAllEntries(f.trackerId)).size(), 3);

    // Written without a refresh: an equal request still gets the one cached value.
    f.logAt(QDateTime(today, QTime(9, 45)), 1);
    EXPECT_EQ(f.settled(trackerItemsForPeriod({QString(f.trackerId), GoalPeriod::weekly})).count(), 2);
    // The daily value was not requested before, so it is built now and already sees the new entry:
    // 2, 3 and 1 make three.
    EXPECT_EQ(f.settled(trackerItemsForPeriod({f.trackerId, GoalPeriod::daily})).count(), 3);

    // Logging refreshes through the tracker repository.
    f.c().invalidate(trackerRepositoryProvider);
    EXPECT_EQ(f.settled(trackerItemsForPeriod({f.trackerId, GoalPeriod::weekly})).count(), 3);
    EXPECT_EQ(f.settled(trackerByIdProvider(f.trackerId)).entries.size(), 4);
    // The same name gives the same tracker, not a second one.
    EXPECT_EQ(f.settled(trackerIdByName(
                  TrackerIdRequest{std::nullopt, QStringLiteral("HLTH-001.main"), f.spaceId})),
              f.trackerId);
}

TEST(TrackerProvidersTest, TheCurrentPeriodMovesOnAtLocalMidnight)
{
    TrackerFixture f;
    const QDate today = f.clock->now().date();
    f.logAt(QDateTime(today, QTime(8, 0)), 2);
    // 100 ms before midnight. The real wait further down is limited to 3 seconds, so the value
    // must be built close to the change of day.
    f.clock->set(QDateTime(today, QTime(23, 59, 59, 900)));
    // Built just before midnight: today's entry is in.
    f.c().invalidate(trackerRepositoryProvider);
    EXPECT_EQ(f.settled(trackerItemsForPeriod({f.trackerId, GoalPeriod::daily})).count(), 1);

    int notices = 0;
    // Counts notices from the watched value. Nothing is invalidated by hand from here on, so a
    // notice comes from the change of day.
    state::Watcher w([&] { ++notices; });
    (void)w.watch(f.c(), trackerItemsForPeriod({f.trackerId, GoalPeriod::daily}));
    f.clock->set(QDateTime(today.addDays(1), QTime(0, 0, 0, 200)));
    ASSERT_TRUE(spinUntil([&] { return notices > 0; }, 3000)) << "no refresh at midnight";
    EXPECT_EQ(f.settled(trackerItemsForPeriod({f.trackerId, GoalPeriod::daily})).count(), 0);
    // The week (Wednesday to Thursday) still holds it.
    EXPECT_EQ(f.settled(trackerItemsForPeriod({f.trackerId, GoalPeriod::weekly})).count(), 1);
}
