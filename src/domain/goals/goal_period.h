#pragma once

#include "data/models/items/goal_direction.h"
#include "data/models/items/goal_period.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class Clock;

// "in total", "per day", "per week", "per month", "per year".
[[nodiscard]] QString captionWord(GoalPeriod period);
// The caption under a goal's target figure: the period's word, preceded by "at most · " for atMost goals.
[[nodiscard]] QString targetCaptionWords(GoalPeriod period, GoalDirection direction);

// Calendar arithmetic is in local time; weeks start on Monday 00:00.

// Start and end of a period, both inclusive: `end` is the period's last millisecond. Both are none for total.
struct PeriodBoundaries {
    std::optional<QDateTime> start;
    std::optional<QDateTime> end;

    [[nodiscard]] bool contains(const QDateTime& moment) const
    {
        return (!start || *start <= moment) && (!end || moment <= *end);
    }

    friend bool operator==(const PeriodBoundaries&, const PeriodBoundaries&) = default;
};

// The period of the given kind that contains `at`.
//
// Weeks are measured in exact lengths: the start is the local date reached by going back (weekday - 1) × 24
// hours from `at`, at 00:00, and the end is exactly 7 × 24 hours later minus one millisecond. Across a
// daylight-saving change the end therefore lies an hour before or after Sunday 23:59:59.999.
[[nodiscard]] PeriodBoundaries periodBoundaries(const QDateTime& at, GoalPeriod period);
// The period that contains the clock's current time.
[[nodiscard]] PeriodBoundaries periodBoundaries(const Clock& clock, GoalPeriod period);

// Whether `moment` falls into the period of `reference`: same day / month / year by local calendar fields;
// for weeks, not before the weekly start of the reference (no upper bound); always for total.
[[nodiscard]] bool isInPeriod(GoalPeriod period, const QDateTime& reference, const QDateTime& moment);
