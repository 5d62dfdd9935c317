#include "domain/reminders/reminder_planner.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

// Wednesday 2025-03-12, far from any daylight-saving change in the coming weeks.
QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2025, 3, day), QTime(hour, minute));
}

ReminderOccurrence occurrence(const QString& itemId, const QDateTime& time)
{
    return ReminderOccurrence{time, itemId, itemId, QStringLiteral("Home")};
}

TaskItem task(const QString& id, std::optional<QDateTime> dueBy = std::nullopt)
{
    TaskItem item;
    item.id = id;
    item.title = id;
    item.dueBy = dueBy;
    return item;
}

ReminderSource source(const QString& id, QList<QDateTime> times, double score = 0.0,
                      std::optional<QDateTime> dueBy = std::nullopt)
{
    QList<ReminderOccurrence> occurrences;
    for (const QDateTime& time : times)
        occurrences.append(occurrence(id, time));
    return ReminderSource{task(id, dueBy), score, LazySequence<ReminderOccurrence>::of(occurrences)};
}

// An endless stream, one occurrence a day from `first`, counting how often it is pulled.
ReminderSource endless(const QString& id, const QDateTime& first, std::shared_ptr<int> pulls,
                       double score = 0.0)
{
    LazySequence<ReminderOccurrence> stream([id, first, pulls, day = 0]() mutable {
        ++*pulls;
        return std::optional<ReminderOccurrence>(occurrence(id, first.addDays(day++)));
    });
    return ReminderSource{task(id), score, std::move(stream)};
}

void expectAscending(const QList<ReminderOccurrence>& plan)
{
    for (qsizetype i = 1; i < plan.size(); ++i)
        EXPECT_LE(plan[i - 1].time, plan[i].time) << "at " << i;
}

} // namespace

TEST(ReminderPlannerTest, ItemsWithADueDateThenHigherScoresFillTheFortyPlaces)
{
    // 50 items, every second one with a due date, all with distinct scores, plus five with nothing to
    // remind of that outscore them all but must not take a place.
    QList<ReminderSource> sources;
    std::set<QString> expected;
    std::vector<std::pair<double, QString>> undated;
    for (int i = 0; i < 50; ++i) {
        const QString id = QStringLiteral("item%1").arg(i);
        const double score = (i * 7) % 50;
        const bool dated = i % 2 == 1;
        // Each item's next occurrence lies later than the one before, the rest of its stream farther out.
        sources.append(source(id, {at(12, 16).addSecs(60 * i), at(12, 16).addSecs(60 * i).addDays(1)}, score,
                              dated ? std::optional(at(20, 9)) : std::nullopt));
        if (dated)
            expected.insert(id);
        else
            undated.emplace_back(score, id);
    }
    for (int i = 0; i < 5; ++i)
        sources.insert(i * 7, ReminderSource{task(QStringLiteral("silent%1").arg(i), at(13, 9)), 1000.0, {}});
    std::sort(undated.rbegin(), undated.rend());
    for (std::size_t i = 0; i < 15; ++i)
        expected.insert(undated[i].second);

    const QList<ReminderOccurrence> plan = planReminders(at(12, 15), sources);

    ASSERT_EQ(plan.size(), 40);
    std::set<QString> planned;
    for (const ReminderOccurrence& o : plan) {
        planned.insert(o.itemId);
        // Only each item's next occurrence: the plan was full after the seed.
        EXPECT_EQ(o.time.date(), QDate(2025, 3, 12)) << o.itemId.toStdString();
    }
    EXPECT_EQ(planned, expected);
    expectAscending(plan);
}

TEST(ReminderPlannerTest, TheItemWhoseLastPlannedOccurrenceIsEarliestGoesNext)
{
    // A's second occurrence is six days out, B has one every minute after 10:00. A was last taken at
    // 09:00, so it gives its next before B gives its second, and keeps its place in the full plan.
    QList<QDateTime> everyMinute;
    for (int i = 0; i < 100; ++i)
        everyMinute.append(at(12, 10).addSecs(60 * i));
    const QList<ReminderOccurrence> plan =
        planReminders(at(12, 8), {source(QStringLiteral("A"), {at(12, 9), at(18, 9)}),
                                  source(QStringLiteral("B"), everyMinute)});

    QList<ReminderOccurrence> expected{occurrence(QStringLiteral("A"), at(12, 9))};
    for (int i = 0; i < 38; ++i)
        expected.append(occurrence(QStringLiteral("B"), everyMinute[i]));
    expected.append(occurrence(QStringLiteral("A"), at(18, 9)));
    EXPECT_TRUE(plan == expected);
}

TEST(ReminderPlannerTest, FollowUpsStopAfterSevenDaysButEveryNextOccurrenceEnters)
{
    // Planned at 08:00: the daily 08:00 reminder exactly seven days on still counts, the eighth day does
    // not. The item first due in a month is planned anyway, with nothing after it.
    QList<QDateTime> daily;
    for (int day = 13; day <= 25; ++day)
        daily.append(at(day, 8));
    const QDateTime farOut(QDate(2025, 4, 11), QTime(9, 0));
    const QList<ReminderOccurrence> plan =
        planReminders(at(12, 8), {source(QStringLiteral("daily"), daily),
                                  source(QStringLiteral("later"), {farOut, farOut.addDays(1)})});

    QList<ReminderOccurrence> expected;
    for (int day = 13; day <= 19; ++day)
        expected.append(occurrence(QStringLiteral("daily"), at(day, 8)));
    expected.append(occurrence(QStringLiteral("later"), farOut));
    EXPECT_TRUE(plan == expected);
}

TEST(ReminderPlannerTest, EndlessStreamsArePulledOnlyAsFarAsThePlanNeeds)
{
    // One endless daily stream: seven occurrences within the week, one more pull finds the eighth day.
    auto pulls = std::make_shared<int>(0);
    const QList<ReminderOccurrence> plan =
        planReminders(at(12, 8), {endless(QStringLiteral("one"), at(12, 9), pulls)});
    EXPECT_EQ(plan.size(), 7);
    EXPECT_EQ(*pulls, 8);

    // Fifty of them: the seed fills the plan from the first forty, one pull each; the rest are untouched.
    std::vector<std::shared_ptr<int>> counters;
    QList<ReminderSource> sources;
    for (int i = 0; i < 50; ++i) {
        counters.push_back(std::make_shared<int>(0));
        sources.append(endless(QStringLiteral("item%1").arg(i), at(12, 9), counters.back(), 50.0 - i));
    }
    EXPECT_EQ(planReminders(at(12, 8), sources).size(), 40);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(*counters[static_cast<std::size_t>(i)], i < 40 ? 1 : 0) << "item " << i;
}
