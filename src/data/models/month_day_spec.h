#pragma once

#include "data/models/ordinal_week.h"
#include "data/models/weekday.h"

#include <variant>

// A fixed day of the month: 1–31, or lastDay for the last day of whatever month it is.
struct DayOfMonth {
    static constexpr int lastDay = -1;
    int day = 1;

    friend bool operator==(const DayOfMonth&, const DayOfMonth&) = default;
};

// The n-th (or last) given weekday of a month, e.g. the third Tuesday.
struct OrdinalWeekday {
    OrdinalWeek ordinal = OrdinalWeek::first;
    Weekday weekday = Weekday::monday;

    friend bool operator==(const OrdinalWeekday&, const OrdinalWeekday&) = default;
};

// Picks one day within a month.
using MonthDaySpec = std::variant<DayOfMonth, OrdinalWeekday>;
