#pragma once

#include "data/models/items/goal_direction.h"
#include "domain/goals/goal_period.h"

#include <QDateTime>
#include <QString>
#include <optional>

// A number as goal screens write it: whole numbers without a decimal point, anything else with
// exactly one decimal, halves rounded away from zero. No locale, no thousands separators.
[[nodiscard]] QString fmtNum(double n);

// fmtNum, then a blank and the unit when there is a non-empty one.
[[nodiscard]] QString fmtWithUnit(const std::optional<QString>& unit, double n);

// "per week", "in total" ..., preceded by "at most · " for at-most goals.
[[nodiscard]] QString targetCaption(GoalDirection direction, GoalPeriod period);

// "Not tracked yet", "Last tracked today" (also for a time after today), "Last tracked yesterday" or
// "Last tracked {d} days ago", counting calendar days up to `now`'s date.
[[nodiscard]] QString lastTrackedText(const std::optional<QDateTime>& time, const QDateTime& now);
