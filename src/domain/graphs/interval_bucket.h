#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// One time bucket of a chart: a local day or a week starting on Monday.
struct IntervalBucket {
    QDateTime start; // local midnight
    QDateTime end;   // first moment after the bucket
    QString label;   // the start date as bucketLabelPattern() (Jan 5); a week carries its Monday's label

    [[nodiscard]] bool contains(const QDateTime& t) const { return start <= t && t < end; }
    // Whole calendar days covered: 1 for a day, 7 for a week (also across daylight-saving changes).
    [[nodiscard]] qint64 days() const { return start.date().daysTo(end.date()); }
    bool operator==(const IntervalBucket&) const = default;
};

// The date pattern of the buckets' labels in the text locale: "MMM d" in English.
[[nodiscard]] QString bucketLabelPattern();
// The day bucket that starts at `date`'s local midnight.
[[nodiscard]] IntervalBucket dayBucket(QDate date);
// The week bucket that starts at `monday`'s local midnight.
[[nodiscard]] IntervalBucket weekBucket(QDate monday);
// The Monday of the week that holds `date`.
[[nodiscard]] QDate mondayOf(QDate date);

struct DaysInInterval {
    // One bucket per day from `from`'s date to `to`'s date, both included; empty when `to` is earlier.
    [[nodiscard]] static QList<IntervalBucket> between(const QDateTime& from, const QDateTime& to);
};

struct WeeksInInterval {
    // One bucket per week from the Monday of `from`'s week to the Monday of `to`'s week, both included.
    [[nodiscard]] static QList<IntervalBucket> between(const QDateTime& from, const QDateTime& to);
};
