#pragma once

#include "data/models/time_of_day_value.h"
#include "data/models/weekday.h"

#include <QString>
#include <optional>
#include <variant>

// When an item reminds the user. Every kind fires at `time`; without a label the notification title is the
// item's own title.

// Every day at `time`.
struct DailyReminder {
    TimeOfDayValue time;
    std::optional<QString> label;

    friend bool operator==(const DailyReminder&, const DailyReminder&) = default;
};

// On the chosen weekdays at `time`; an empty set never fires.
struct WeeklyReminder {
    TimeOfDayValue time;
    std::optional<QString> label;
    WeekdaySet weekdays;

    friend bool operator==(const WeeklyReminder&, const WeeklyReminder&) = default;
};

// Every day at `time` from `daysBefore` days before the item's due date until seven days after it; nothing
// without a due date.
struct DueRelativeReminder {
    TimeOfDayValue time;
    std::optional<QString> label;
    int daysBefore = 0;

    friend bool operator==(const DueRelativeReminder&, const DueRelativeReminder&) = default;
};

using Reminder = std::variant<DailyReminder, WeeklyReminder, DueRelativeReminder>;

[[nodiscard]] inline TimeOfDayValue reminderTime(const Reminder& reminder)
{
    return std::visit([](const auto& r) { return r.time; }, reminder);
}

[[nodiscard]] inline std::optional<QString> reminderLabel(const Reminder& reminder)
{
    return std::visit([](const auto& r) { return r.label; }, reminder);
}
