#pragma once

#include "data/models/tracker.h"
#include "domain/graphs/chart_data.h"
#include "domain/graphs/interval_bucket.h"

#include <QDateTime>
#include <QList>
#include <optional>

// Hours per day of an interval goal's spans. A span still running ends at `now`; each span counts in
// full on the day on which it ends, in whole minutes (truncated).
class IntervalDayStats {
public:
    IntervalDayStats(QList<TrackerEntry> entries, QList<IntervalBucket> days, QDateTime now);

    // One total per day bucket; spans ending outside every bucket are left out.
    [[nodiscard]] QList<double> totalHoursPerDay() const;
    // For each day, in entry order, the part of every span that overlaps it. With a daily target each
    // segment tells whether the day its span ended on reached the target.
    [[nodiscard]] QList<QList<Segment>> segmentsPerDay(std::optional<double> targetHoursPerDay) const;

private:
    struct Span {
        QDateTime start;
        QDateTime end; // `now` while running
        bool open;
    };
    [[nodiscard]] std::optional<qsizetype> dayContaining(const QDateTime& t) const;

    QList<Span> m_spans; // entry order
    QList<IntervalBucket> m_days;
};

// A span's length in whole minutes (truncated toward zero) as hours; negative when it ends before it starts.
[[nodiscard]] double spanHours(const QDateTime& start, const QDateTime& end);
