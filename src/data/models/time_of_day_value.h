#pragma once

#include <QTime>
#include <compare>

// A wall-clock time without date or zone: hour 0–23, minute 0–59.
struct TimeOfDayValue {
    int hour = 0;
    int minute = 0;

    [[nodiscard]] QTime toQTime() const { return QTime(hour, minute); }
    [[nodiscard]] bool isValid() const { return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59; }

    friend auto operator<=>(const TimeOfDayValue&, const TimeOfDayValue&) = default;
};
