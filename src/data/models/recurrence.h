#pragma once

#include "data/models/month_day_spec.h"
#include "data/models/weekday.h"

#include <variant>

// How a task repeats. The interval is whatever whole number the user typed; it only affects labels.
struct DailyRecurrence {
    int interval = 1;

    friend bool operator==(const DailyRecurrence&, const DailyRecurrence&) = default;
};

struct WeeklyRecurrence {
    int interval = 1;
    WeekdaySet days; // may be empty

    friend bool operator==(const WeeklyRecurrence&, const WeeklyRecurrence&) = default;
};

struct MonthlyRecurrence {
    int interval = 1;
    MonthDaySpec daySpec = DayOfMonth{};

    friend bool operator==(const MonthlyRecurrence&, const MonthlyRecurrence&) = default;
};

struct YearlyRecurrence {
    int month = 1; // 1–12
    MonthDaySpec daySpec = DayOfMonth{};

    friend bool operator==(const YearlyRecurrence&, const YearlyRecurrence&) = default;
};

using Recurrence = std::variant<DailyRecurrence, WeeklyRecurrence, MonthlyRecurrence, YearlyRecurrence>;
