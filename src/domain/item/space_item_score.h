#pragma once

#include "data/models/items/space_item.h"
#include "domain/goals/goal_period.h"
#include "foundation/task.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <optional>
#include <utility>

class TrackerRepository;

// The moments every score of one pass compares against, worked out once: converting local times is
// costly when done for each of thousands of items.
struct ScoreTimes {
    explicit ScoreTimes(QDateTime now);

    QDateTime now;
    QDate today;
    QDateTime startOfToday;
    qint64 startOfTodayMs = 0;
    // "Since yesterday" reaches back exactly 24 hours before the start of today.
    QDateTime sinceYesterday;
    qint64 sinceYesterdayMs = 0;

    struct Period {
        PeriodBoundaries bounds;
        std::optional<qint64> startMs;
        std::optional<qint64> endMs;
    };
    [[nodiscard]] const Period& period(GoalPeriod period) const
    {
        return m_periods[static_cast<size_t>(period)];
    }

private:
    std::array<Period, 5> m_periods;
};

// The ranking score of the home and space lists: a base score by kind plus the flag's bonus.
//
// Goals score by freshness (2 when not logged today, +1 when logged in the 24 hours before today) and
// lose 2 once their period's target is reached; a running interval adds 10. Lists score recent changes,
// unchecked entries and recent ticking; open tasks their due date, priority and status; done or
// cancelled tasks fall slowly below 0 from the day they were finished. Looking up a goal's tracker
// creates it when it does not exist yet. `spaceId` is the item's space; `now` fixes today. Reads go
// through `reads`, so scores started together read together; it must outlive the returned task.
Task<double> spaceItemScore(SpaceItem item, QString spaceId, TrackerRepository& reads, QDateTime now);
// What a score read: the trackers (with their versions when their ids were known) and whether sub-goals.
struct ScoreDeps {
    QList<QString> trackers;
    QList<quint64> versions;
    bool subGoals = false;
};

// The score of a kind scored from the item alone (a task, an item list) with no read; nothing for a
// goal, whose score reads its trackers.
[[nodiscard]] double immediateScore(const TaskItem& task, const ScoreTimes& times);
[[nodiscard]] double immediateScore(const ItemListItem& list, const ScoreTimes& times);
[[nodiscard]] std::optional<double> immediateScore(const SpaceItem& item, const ScoreTimes& times);

// The same with the moments of a whole pass; `times` (and `deps`, which receives what the score read,
// when given) must outlive the returned task.
Task<double> spaceItemScore(SpaceItem item, QString spaceId, TrackerRepository& reads,
                            const ScoreTimes& times, ScoreDeps* deps = nullptr);
