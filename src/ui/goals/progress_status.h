#pragma once

#include <QString>
#include <optional>

// One goal's progress against the target of its current period, as the progress row draws it.
struct ProgressStatus {
    std::optional<QString> unit; // shown after the numbers
    double current = 0.0;
    double target = 0.0;
    bool complete = false; // draws the bar green
    bool operator==(const ProgressStatus&) const = default;
};

// A third line under the status caption; `good` colours it green (true), red (false) or neutral (none).
struct StatusNote {
    std::optional<bool> good;
    QString text;
    bool operator==(const StatusNote&) const = default;
};

// The status-and-target block at the top of a goal's detail screen, already formatted.
struct StatusTargetData {
    QString statusValue;
    QString statusCaption;
    std::optional<StatusNote> note;
    std::optional<QString> targetValue; // without it the right-hand column is left out
    std::optional<QString> targetCaption;
    bool operator==(const StatusTargetData&) const = default;
};
