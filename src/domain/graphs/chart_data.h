#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// The records the goal charts draw. Every list has one element per bucket, in bucket order.

// Bars of counts with the bucket's measure (accumulate, position and compound goals).
struct IncrementChartData {
    QList<double> counts;                 // entries (or logged sub-goals) per bucket
    QList<std::optional<QString>> labels; // bucket labels
    QList<std::optional<double>> sums;    // the bucket's measure, absent where it has no entries
    std::optional<double> target;         // the target per bucket
    bool operator==(const IncrementChartData&) const = default;
};

// A line of one value per bucket (a value goal's last reading, a basic goal's count).
struct ValueChartData {
    QList<std::optional<double>> dataPoints;
    QList<std::optional<QString>> labels;
    std::optional<QList<std::optional<double>>> movingAverage;
    std::optional<double> target;
    bool operator==(const ValueChartData&) const = default;
};

// The part of one time span that lies within one day.
struct Segment {
    QDateTime start;
    QDateTime end;
    bool isOpen = false; // the span is still running
    std::optional<bool>
        meetsTarget; // the day the span ends on reached the daily hours; absent without target
    bool operator==(const Segment&) const = default;
};

// Spans per day of an interval goal.
struct IntervalChartData {
    QList<QString> labels;
    QList<QList<Segment>> segmentsPerDay;
    bool operator==(const IntervalChartData&) const = default;
};
