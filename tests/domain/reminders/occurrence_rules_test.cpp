/*
 * Tests the rules that turn raw reminder times into the occurrences of a goal. The rules are
 * chained over LazySequence: candidates() yields times, withinHorizon() cuts them off,
 * acceptWithMissLimit() filters them, toOccurrences() adds the texts and mergeStopOccurrence()
 * puts in the stop of a running interval. Reading a sequence uses it up, so the tests build a new
 * one for each case.
 */
#include "domain/reminders/occurrence_rules.h"
#include "domain/reminders/reminder_candidates.h"

#include <gtest/gtest.h>

using namespace reminder_rules;

namespace {

// Precise to the minute only: show() hides seconds, so checks that depend on them compare the
// QDateTime values themselves.
const QString kFormat = QStringLiteral("yyyy-MM-dd HH:mm");

QDateTime at(const char* text)
{
    const QDateTime moment = QDateTime::fromString(QString::fromLatin1(text), kFormat);
    // EXPECT rather than ASSERT, because the ASSERT macros return without a value and do not
    // compile in a function that returns one.
    EXPECT_TRUE(moment.isValid()) << text;
    return moment;
}

std::string show(const QDateTime& moment)
{
    return moment.toString(kFormat).toStdString();
}

// Thirty days of candidates at 08:00, starting 2025-03-01; day n of the list is index n.
LazySequence<QDateTime> thirtyDays()
{
    QList<QDateTime> days;
    for (int i = 0; i < 30; ++i)
        days.append(QDateTime(QDate(2025, 3, 1).addDays(i), QTime(8, 0)));
    return LazySequence<QDateTime>::of(days);
}

TEST(OccurrenceRulesTest, MissLimitCountsRejectionsOnlyBeforeTheFirstAcceptance)
{
    struct Case {
        const char* name;
        std::function<bool(int)> acceptDay; // by index from 2025-03-01
        std::vector<std::string> expected;
    };
    // The limit is ten rejections before the first acceptance. Rejecting days 0 to 8 makes nine
    // misses, so day 9 (March 10) still comes through; rejecting days 0 to 9 ends the sequence
    // although day 10 would pass. Once day 0 is accepted, the 24 misses before day 25 (March 26)
    // no longer matter.
    const std::vector<Case> cases{
        {"nine misses, then accepted",
         [](int i) { return i >= 9 && i < 11; },
         {"2025-03-10 08:00", "2025-03-11 08:00"}},
        {"ten misses end the sequence", [](int i) { return i >= 10; }, {}},
        {"after an acceptance, misses are skipped without limit",
         [](int i) { return i == 0 || i == 25; },
         {"2025-03-01 08:00", "2025-03-26 08:00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto accepted = acceptWithMissLimit(thirtyDays(), [&](const QDateTime& t) {
            return c.acceptDay(static_cast<int>(QDate(2025, 3, 1).daysTo(t.date())));
        });
        std::vector<std::string> shown;
        while (auto t = accepted.next())
            shown.push_back(show(*t));
        EXPECT_EQ(shown, c.expected);
    }
}

TEST(OccurrenceRulesTest, GoalsAreNotRemindedWithinThreeHoursOfTracking)
{
    const QDateTime now = at("2025-03-12 10:00");
    const Acceptance trackedAnHourAgo = acceptAfterTracking(now.addSecs(-3600));
    // Tracked at 09:00, the goal stays quiet until 12:00, and today's 10:30 falls inside that
    // time.
    auto reminders = acceptWithMissLimit(candidates(DailyReminder{{10, 30}, std::nullopt}, now, std::nullopt),
                                         trackedAnHourAgo);
    EXPECT_EQ(show(*reminders.next()), "2025-03-13 10:30") << "today's reminder is skipped";

    const QDateTime latest = at("2025-03-12 09:00");
    const Acceptance quiet = acceptAfterTracking(latest);
    // The exact end of the quiet time is accepted, while one millisecond earlier is still
    // rejected.
    EXPECT_TRUE(quiet(latest.addSecs(kTrackingQuietSecs)));
    EXPECT_FALSE(quiet(latest.addMSecs(kTrackingQuietSecs * 1000 - 1)));
    EXPECT_TRUE(acceptAfterTracking(std::nullopt)(now.addSecs(60))) << "no recent entry: everything passes";
}

TEST(OccurrenceRulesTest, StopTimeRoundsHalfMinutesAwayFromZero)
{
    const QDateTime start = at("2025-03-12 09:00");
    EXPECT_EQ(show(intervalStopTime(start, 1.5)), "2025-03-12 10:30");
    // Rounding half to even would give 22 here, while 7.5 becomes 8 either way. Both hour values
    // are exact binary fractions, so the half minute is exact too.
    EXPECT_EQ(intervalStopTime(start, 0.375), start.addSecs(23 * 60)); // 22.5 minutes
    EXPECT_EQ(intervalStopTime(start, 0.125), start.addSecs(8 * 60));  // 7.5 minutes
    EXPECT_EQ(intervalStopTime(start, 0.0), start);
}

// The occurrences of an interval goal planned at 09:30 with a daily reminder at `time` and an interval
// running since 09:00; with a target of `targetHours` hours per day when given.
std::vector<std::string> intervalGoalPlan(TimeOfDayValue time, std::optional<double> targetHours, int count)
{
    const QDateTime now = at("2025-03-12 09:30");
    const QDateTime runningSince = at("2025-03-12 09:00");
    const std::optional<QDateTime> stopTime =
        targetHours ? std::optional(intervalStopTime(runningSince, *targetHours)) : std::nullopt;
    // The horizon is applied first, so the filter works on a finite stream instead of an endless
    // daily one. Texts are added last, to the accepted times only.
    auto starts = toOccurrences(
        acceptWithMissLimit(
            withinHorizon(candidates(DailyReminder{time, QStringLiteral("Sleep")}, now, std::nullopt), now),
            acceptIntervalStart(true, stopTime, now.date())),
        QStringLiteral("goal-1"), QStringLiteral("Sleep"), std::nullopt, QStringLiteral("Health"));
    std::optional<ReminderOccurrence> stop;
    // A stop time that has already passed adds no occurrence.
    if (stopTime && *stopTime > now)
        stop = ReminderOccurrence{*stopTime, QStringLiteral("goal-1"), QStringLiteral("Stop: Sleep"),
                                  QStringLiteral("Health")};
    auto merged = mergeStopOccurrence(std::move(starts), stop);
    std::vector<std::string> shown;
    // The plan reaches about a year ahead, so only its first entries are taken.
    for (const ReminderOccurrence& o : merged.take(count))
        shown.push_back(show(o.time) + " " + o.title.toStdString() + " / " + o.body.toStdString());
    return shown;
}

// An interval running since 09:00 with a target of 1.5 hours stops at 10:30. The daily times
// 10:00, 10:30 and 11:00 put the start before, at and after that stop, and just the last one
// yields a start on the same day.
TEST(OccurrenceRulesTest, RunningIntervalStopsAndRestartsInOrder)
{
    EXPECT_EQ(intervalGoalPlan({10, 0}, 1.5, 2),
              (std::vector<std::string>{"2025-03-12 10:30 Stop: Sleep / Health",
                                        "2025-03-13 10:00 Sleep / Health"}))
        << "a start before the stop time is rejected";
    EXPECT_EQ(intervalGoalPlan({10, 30}, 1.5, 2),
              (std::vector<std::string>{"2025-03-12 10:30 Stop: Sleep / Health",
                                        "2025-03-13 10:30 Sleep / Health"}))
        << "a start at the stop time gives way to the stop";
    EXPECT_EQ(
        intervalGoalPlan({11, 0}, 1.5, 3),
        (std::vector<std::string>{"2025-03-12 10:30 Stop: Sleep / Health", "2025-03-12 11:00 Sleep / Health",
                                  "2025-03-13 11:00 Sleep / Health"}));
    EXPECT_EQ(
        intervalGoalPlan({11, 0}, std::nullopt, 2),
        (std::vector<std::string>{"2025-03-13 11:00 Sleep / Health", "2025-03-14 11:00 Sleep / Health"}))
        << "without a target: no stop, no start today";
}

TEST(OccurrenceRulesTest, StopComesLastWhenNoStartReachesIt)
{
    const QDateTime nine = at("2025-03-12 09:00");
    const auto occurrence = [](const QDateTime& t, const char* title) {
        return ReminderOccurrence{t, QStringLiteral("goal-1"), QString::fromLatin1(title),
                                  QStringLiteral("Health")};
    };
    // The only start is at 09:00 and the stop at 10:00, so the starts run out before one reaches
    // the stop. The stop must still come out at the end.
    auto merged = mergeStopOccurrence(LazySequence<ReminderOccurrence>::of({occurrence(nine, "start")}),
                                      occurrence(nine.addSecs(3600), "stop"));
    // Asks for more than there should be, so that a surplus occurrence would show.
    const QList<ReminderOccurrence> all = merged.take(5);
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].title, QStringLiteral("start"));
    EXPECT_EQ(all[1].title, QStringLiteral("stop"));

    auto unchanged =
        mergeStopOccurrence(LazySequence<ReminderOccurrence>::of({occurrence(nine, "start")}), std::nullopt);
    EXPECT_EQ(unchanged.take(5), (QList<ReminderOccurrence>{occurrence(nine, "start")}));
}

TEST(OccurrenceRulesTest, CandidatesStopBeforeTheYearHorizon)
{
    const QDateTime now = at("2025-03-12 12:00");
    auto daily = withinHorizon(candidates(DailyReminder{{8, 0}, std::nullopt}, now, std::nullopt), now);
    // More than the horizon can hold, so last() is the true end of the sequence and not just the
    // end of what was taken.
    const QList<QDateTime> all = daily.take(1000);
    ASSERT_FALSE(all.isEmpty());
    EXPECT_EQ(show(all.first()), "2025-03-13 08:00");
    EXPECT_EQ(show(all.last()), "2026-03-13 08:00");
    // The horizon lies 366 days after now, at 2026-03-13 12:00. The 08:00 of that day is still
    // inside, and one value a day from 2025-03-13 through 2026-03-13 makes 366.
    EXPECT_EQ(all.size(), 366);

    // A candidate exactly at the horizon is already outside it.
    auto atNoon = withinHorizon(candidates(DailyReminder{{12, 0}, std::nullopt}, now, std::nullopt), now);
    EXPECT_EQ(show(atNoon.take(1000).last()), "2026-03-12 12:00");
}

} // namespace
