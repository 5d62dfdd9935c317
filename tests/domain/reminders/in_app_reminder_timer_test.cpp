/*
 * Drives InAppReminderTimer on a fake clock. replace() hands it a plan: what is already due is
 * shown at once, and the rest waits for a ticker. Tests move the time with advance(), or with
 * jumpTo() for a sleep, and then read what TimerFixture recorded. Between plans the timer
 * remembers which occurrences it has handled, so a repeated plan shows nothing twice.
 */
#include "domain/reminders/in_app_reminder_timer.h"
#include "foundation/clock.h"
#include "foundation/timer.h"
#include "support/message_log.h"

#include <gtest/gtest.h>

namespace {

QDateTime at(int h, int m, int s = 0, int ms = 0)
{
    return QDateTime(QDate(2026, 3, 11), QTime(h, m, s, ms));
}

ReminderOccurrence occurrence(const QString& itemId, const QDateTime& time)
{
    return ReminderOccurrence{time, itemId, QStringLiteral("Title ") + itemId, QStringLiteral("Body")};
}

// A timer whose shows are recorded with the moment they happened.
struct TimerFixture {
    // Declaration order matters: timers and timer are initialised from clock, and timer comes last
    // because its callback uses the fields above it.
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(at(9, 0));
    FakeTimers timers{clock};
    QList<std::pair<QString, QDateTime>> shown;
    // When set, show() still records the call and then throws, so shown counts attempts, not
    // successes.
    std::optional<QString> failWith;
    // The callback captures this, so a fixture must stay where it was built.
    InAppReminderTimer timer{[this](ReminderOccurrence o) { return show(std::move(o)); }, clock, timers};

    Task<void> show(ReminderOccurrence o)
    {
        shown.append({o.itemId, clock->now()});
        if (failWith)
            throw AppError(*failWith);
        // Makes the function a coroutine, so the AppError travels through the returned Task
        // instead of leaving the call itself.
        co_return;
    }
    [[nodiscard]] QStringList shownIds() const
    {
        QStringList ids;
        for (const auto& [id, when] : shown)
            ids << id;
        return ids;
    }
};

} // namespace

TEST(InAppReminderTimerTest, AnOccurrenceIsShownAtTheFirstTickAtOrAfterItsTimeWithinThirtySeconds)
{
    // Planned at different moments before (or at) 10:00, the ticks fall at different seconds.
    for (const QDateTime& plannedAt :
         {at(9, 59, 31), at(9, 59, 59, 999), at(9, 50), at(9, 0, 7), at(10, 0)}) {
        SCOPED_TRACE(plannedAt.toString(Qt::ISODateWithMs).toStdString());
        TimerFixture f;
        f.clock->set(plannedAt);
        f.timer.replace({occurrence(QStringLiteral("a"), at(10, 0))});
        // Long enough for the earliest start: from 09:00:07 it is 59 minutes and 53 seconds to
        // 10:00. The time left over would reveal a second show.
        f.timers.advance(2 * 60 * 60 * 1000);
        ASSERT_EQ(f.shown.size(), 1);
        EXPECT_GE(f.shown[0].second, at(10, 0));
        EXPECT_LE(f.shown[0].second, at(10, 0, 30));
    }
}

TEST(InAppReminderTimerTest, ANewerPlanThatStillHoldsAShownOccurrenceDoesNotShowItAgain)
{
    TimerFixture f;
    f.clock->set(at(9, 59, 59));
    const QList<ReminderOccurrence> plan{occurrence(QStringLiteral("a"), at(10, 0)),
                                         occurrence(QStringLiteral("b"), at(10, 5))};
    f.timer.replace(plan);
    // Ends at 10:00:29, when "a" is due and "b" at 10:05 is not.
    f.timers.advance(30 * 1000);
    ASSERT_EQ(f.shownIds(), QStringList{QStringLiteral("a")});

    // The re-plan that started at 09:59:59 finishes now, with "a" still in it.
    f.timer.replace(plan);
    f.timers.advance(10 * 60 * 1000);
    EXPECT_EQ(f.shownIds(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    // The same item at another time is another occurrence.
    f.timer.replace({occurrence(QStringLiteral("a"), f.clock->now())});
    // An occurrence is known by item and time together: "a" at 10:00 was shown, "a" at 10:10:29 is
    // new. It is due right now, so replace() shows it without waiting for a tick.
    EXPECT_EQ(f.shownIds().count(QStringLiteral("a")), 2);
}

TEST(InAppReminderTimerTest, AfterASleepOccurrencesMoreThanTwoHoursLateAreDroppedAndTheOthersShownTogether)
{
    TimerFixture f;
    f.timer.replace(
        {occurrence(QStringLiteral("09:30"), at(9, 30)), occurrence(QStringLiteral("10:30"), at(10, 30)),
         occurrence(QStringLiteral("11:59"), at(11, 59)), occurrence(QStringLiteral("13:00"), at(13, 0))});
    // The clock moves in one step. At 12:00 the 09:30 one is 2.5 hours late and dropped, the 10:30
    // one is 1.5 hours late and still shown, and 13:00 stays pending.
    f.timers.jumpTo(at(12, 0));
    EXPECT_EQ(f.shownIds(), (QStringList{QStringLiteral("10:30"), QStringLiteral("11:59")}));
    for (const auto& [id, when] : f.shown)
        EXPECT_EQ(when, at(12, 0)) << id.toStdString();
    ASSERT_EQ(f.timer.pending().size(), 1);
    EXPECT_TRUE(f.timer.tickerRunning());

    // A plan made after the wake that still holds the dropped one does not bring it back.
    f.timer.replace(
        {occurrence(QStringLiteral("09:30"), at(9, 30)), occurrence(QStringLiteral("13:00"), at(13, 0))});
    f.timers.advance(90 * 60 * 1000);
    EXPECT_EQ(f.shownIds(),
              (QStringList{QStringLiteral("10:30"), QStringLiteral("11:59"), QStringLiteral("13:00")}));
}

TEST(InAppReminderTimerTest, TheTickerRunsOnlyWhileSomethingIsPending)
{
    TimerFixture f;
    f.timer.replace({});
    EXPECT_FALSE(f.timer.tickerRunning());
    EXPECT_EQ(f.timers.activeCount(), 0);

    // Only what is already due: shown at once, and nothing left to wait for.
    f.timer.replace({occurrence(QStringLiteral("due"), at(8, 59))});
    EXPECT_EQ(f.shownIds(), QStringList{QStringLiteral("due")});
    EXPECT_EQ(f.timers.activeCount(), 0);

    f.timer.replace({occurrence(QStringLiteral("later"), at(9, 1))});
    EXPECT_TRUE(f.timer.tickerRunning());
    // One minute until 09:01, plus at most thirty seconds until the next tick.
    f.timers.advance(90 * 1000);
    EXPECT_EQ(f.shownIds().last(), QStringLiteral("later"));
    EXPECT_FALSE(f.timer.tickerRunning());
    EXPECT_EQ(f.timers.activeCount(), 0);
}

TEST(InAppReminderTimerTest, AFailedShowIsLoggedWithTheTitleAndNotTriedAgain)
{
    TimerFixture f;
    f.failWith = QStringLiteral("the service said no");
    MessageLog log;
    const QList<ReminderOccurrence> plan{occurrence(QStringLiteral("a"), at(9, 0)),
                                         occurrence(QStringLiteral("b"), at(9, 0))};
    f.timer.replace(plan);
    // The failure of the first does not stop the second.
    EXPECT_EQ(f.shownIds(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(log.count(QStringLiteral("Reminder \"Title a\" could not be shown: the service said no")), 1);
    // A failed show counts as handled, so the same plan brings no new attempt and the count stays
    // at 2.
    f.timer.replace(plan);
    EXPECT_EQ(f.shown.size(), 2);
}
