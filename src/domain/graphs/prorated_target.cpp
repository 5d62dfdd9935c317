/*
 * Scales a goal's period target to the length of one chart bucket. The first bucket's length
 * stands for all of them, so the buckets should be equally long.
 */
#include "domain/graphs/prorated_target.h"
#include "domain/goals/goal_period.h"

#include <algorithm>

std::optional<double> ProratedTarget::forBuckets(const QList<IntervalBucket>& buckets,
                                                 std::optional<double> current, GoalPeriod period,
                                                 std::optional<double> target, const QDateTime& now)
{
    if (!target || buckets.isEmpty())
        return std::nullopt;
    const auto days = static_cast<double>(buckets.first().days());
    switch (period) {
    case GoalPeriod::daily:
        return *target * days;
    case GoalPeriod::weekly:
        return *target * days / 7.0;
    case GoalPeriod::monthly:
    case GoalPeriod::yearly: {
        if (!current)
            return std::nullopt;
        // Once the target is passed nothing remains, and the result is 0 instead of negative.
        const double remaining = std::max(*target - *current, 0.0);
        const QDate today = now.toLocalTime().date();
        const QDate lastDay = periodBoundaries(now, period).end->toLocalTime().date();
        const auto left = static_cast<double>(today.daysTo(lastDay));
        // The added 1 counts today. With 60 remaining and 11 days after today, a day bucket gets
        // 60 / 12 = 5; with 3 days after today a week would get 105 and is capped at 60.
        return std::min(remaining / (left + 1.0) * days, remaining);
    }
    case GoalPeriod::total:
        return std::nullopt;
    }
    return std::nullopt;
}
