#pragma once

#include "data/models/tracker.h"

#include <QDate>
#include <QDateTime>
#include <QList>

// The hours of spans credited to `day`: each span counts in full on the day on which it ends (a running
// span ends at `now`), in whole minutes.
[[nodiscard]] double hoursOnDay(const QList<TrackerEntry>& entries, QDate day, const QDateTime& now);

// The hours credited to `now`'s day.
[[nodiscard]] double todayHours(const QList<TrackerEntry>& entries, const QDateTime& now);

// Whether the newest entry (the last of a list kept oldest first) is a span without end.
[[nodiscard]] bool isRunningSpan(const QList<TrackerEntry>& entries);
