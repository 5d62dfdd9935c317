#pragma once

#include "data/models/ordinal_week.h"
#include "data/models/time_of_day_value.h"
#include "data/models/weekday.h"

#include <QList>
#include <optional>
#include <variant>

// When a context applies. Schedules are only read and checked; nothing acts on them yet.

// On the given days between start and end.
struct WeeklyRule {
    WeekdaySet days;
    TimeOfDayValue start;
    TimeOfDayValue end;

    friend bool operator==(const WeeklyRule&, const WeeklyRule&) = default;
};

// A weekday with a time of day, one end of a span across the week.
struct WeekPoint {
    Weekday day = Weekday::monday;
    TimeOfDayValue time;

    friend bool operator==(const WeekPoint&, const WeekPoint&) = default;
};

// A span across the week, e.g. Friday 18:00 to Monday 08:00.
struct WeeklySpanRule {
    WeekPoint from;
    WeekPoint until;

    friend bool operator==(const WeeklySpanRule&, const WeeklySpanRule&) = default;
};

// The n-th (or last) of the given weekdays in every month, optionally between two times.
struct MonthlyOrdinalRule {
    OrdinalWeek ordinal = OrdinalWeek::first;
    WeekdaySet days;
    std::optional<TimeOfDayValue> startTime;
    std::optional<TimeOfDayValue> endTime;

    friend bool operator==(const MonthlyOrdinalRule&, const MonthlyOrdinalRule&) = default;
};

// A month (1–12) and a day within it.
struct MonthDay {
    int month = 1;
    int day = 1;

    friend bool operator==(const MonthDay&, const MonthDay&) = default;
};

// A span of the year, optionally between two times of day.
struct YearlyRule {
    MonthDay from;
    MonthDay until;
    std::optional<TimeOfDayValue> startTime;
    std::optional<TimeOfDayValue> endTime;

    friend bool operator==(const YearlyRule&, const YearlyRule&) = default;
};

using ScheduleRule = std::variant<WeeklyRule, WeeklySpanRule, MonthlyOrdinalRule, YearlyRule>;

struct Schedule {
    QList<ScheduleRule> rules;

    friend bool operator==(const Schedule&, const Schedule&) = default;
};
