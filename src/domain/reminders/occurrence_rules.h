#pragma once

#include "domain/reminders/reminder_occurrence.h"
#include "foundation/lazy_sequence.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

// The item-independent rules that turn a reminder's firing times into an item's reminder occurrences. They
// know nothing about item kinds or storage: the caller decides which acceptance test applies and supplies the
// facts it needs (latest tracking, running interval).
namespace reminder_rules {

// No candidate at or after now + 366 days is considered.
inline constexpr qint64 kCandidateHorizonSecs = 366LL * 24 * 60 * 60;
// An item's sequence ends after this many rejected candidates before its first accepted one.
inline constexpr int kMissLimit = 10;
// Goals are not reminded within three hours after their latest entry.
inline constexpr qint64 kTrackingQuietSecs = 3LL * 60 * 60;
// Later occurrences of one item beyond now + 7 days are not planned.
inline constexpr qint64 kFollowUpHorizonSecs = 7LL * 24 * 60 * 60;
// A plan holds at most this many occurrences.
inline constexpr int kPlanLimit = 40;

using Acceptance = std::function<bool(const QDateTime&)>;

// Cuts the candidates before the first one that is not before now + 366 days.
[[nodiscard]] LazySequence<QDateTime> withinHorizon(LazySequence<QDateTime> candidates, const QDateTime& now);

// Yields the accepted candidates in order. Rejections are counted only until the first acceptance; when
// `missLimit` of them come before any acceptance the sequence ends. After that, rejections are skipped
// without limit.
[[nodiscard]] LazySequence<QDateTime> acceptWithMissLimit(LazySequence<QDateTime> candidates,
                                                          Acceptance accept, int missLimit = kMissLimit);

// The recent-tracking test of goals: with no entry in the last three hours every candidate passes; otherwise
// a candidate passes only when it lies at least three hours after the latest entry.
[[nodiscard]] Acceptance acceptAfterTracking(std::optional<QDateTime> latestRecentEntry);

// When a running interval should stop: its start plus the hours target in minutes, rounded half away from
// zero to whole minutes.
[[nodiscard]] QDateTime intervalStopTime(const QDateTime& intervalStart, double targetHours);

// The start-reminder test of interval goals: always without a running interval; with one, only from the stop
// time on, or, without a stop time, only on days other than today.
[[nodiscard]] Acceptance acceptIntervalStart(bool intervalRunning, std::optional<QDateTime> stopTime,
                                             const QDate& today);

// Accepted candidates as occurrences of one item: the label, when present, is the title, else the item's
// title; the body carries the due phrase of each occurrence's own date and the space name.
[[nodiscard]] LazySequence<ReminderOccurrence> toOccurrences(LazySequence<QDateTime> accepted, QString itemId,
                                                             QString title, std::optional<QDateTime> dueBy,
                                                             QString spaceName);

// Slots the stop occurrence of a running interval into the ascending start occurrences: just before the
// first start that is not before it, replacing a start at exactly the same time, or last when no start
// reaches it. Without a stop the starts pass unchanged.
[[nodiscard]] LazySequence<ReminderOccurrence> mergeStopOccurrence(LazySequence<ReminderOccurrence> starts,
                                                                   std::optional<ReminderOccurrence> stop);

} // namespace reminder_rules
