#pragma once

#include "domain/goals/goal_period.h"
#include "domain/graphs/interval_bucket.h"

#include <QDateTime>
#include <QList>
#include <optional>

struct ProratedTarget {
    // A goal's target expressed per chart bucket (buckets are all days or all weeks). Daily and weekly
    // targets scale by the bucket's days; monthly and yearly ones share what is still missing evenly over
    // the days left in the current period (today included), never more than all that is missing. Nothing
    // for total goals, without a target, without buckets, or for a monthly or yearly goal whose `current`
    // measure is unknown. `now` fixes today and the current period.
    [[nodiscard]] static std::optional<double> forBuckets(const QList<IntervalBucket>& buckets,
                                                          std::optional<double> current, GoalPeriod period,
                                                          std::optional<double> target, const QDateTime& now);
};
