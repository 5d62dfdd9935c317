/*
 * Provides the building blocks that turn candidate times into reminder occurrences. Candidates can
 * be cut at a horizon, filtered by an acceptance rule, mapped to occurrences and merged with a
 * single stop reminder. The sequences are lazy, so the closures own copies of their inputs and
 * work is done only as items are pulled.
 */
#include "domain/reminders/occurrence_rules.h"

#include "domain/reminders/reminder_body.h"

#include <cmath>

namespace reminder_rules {

LazySequence<QDateTime> withinHorizon(LazySequence<QDateTime> candidates, const QDateTime& now)
{
    const QDateTime horizon = now.addSecs(kCandidateHorizonSecs);
    // Ends at the first candidate at or past the horizon, so candidates must come in ascending
    // order or earlier ones behind it are lost.
    return std::move(candidates).takeWhile([horizon](const QDateTime& t) { return t < horizon; });
}

LazySequence<QDateTime> acceptWithMissLimit(LazySequence<QDateTime> candidates, Acceptance accept,
                                            int missLimit)
{
    return LazySequence<QDateTime>([source = std::move(candidates), accept = std::move(accept), missLimit,
                                    misses = 0, acceptedAny = false]() mutable -> std::optional<QDateTime> {
        while (std::optional<QDateTime> candidate = source.next()) {
            if (accept(*candidate)) {
                acceptedAny = true;
                return candidate;
            }
            // Misses count only until the first acceptance. With a limit of 3, the third rejection
            // in a row at the start ends the sequence; after one acceptance, rejections are
            // skipped without limit.
            if (!acceptedAny && ++misses >= missLimit)
                return std::nullopt;
        }
        return std::nullopt;
    });
}

Acceptance acceptAfterTracking(std::optional<QDateTime> latestRecentEntry)
{
    if (!latestRecentEntry)
        return [](const QDateTime&) { return true; };
    // A candidate exactly the quiet time after the latest entry is accepted.
    return
        [latest = *latestRecentEntry](const QDateTime& t) { return latest.msecsTo(t) >= kTrackingQuietSecs * 1000; };
}

QDateTime intervalStopTime(const QDateTime& intervalStart, double targetHours)
{
    // Rounds to whole minutes: 0.33 hours is 19.8 minutes, which becomes 20 minutes or 1200
    // seconds.
    const auto minutes = static_cast<qint64>(std::round(targetHours * 60.0));
    return intervalStart.addSecs(minutes * 60);
}

Acceptance acceptIntervalStart(bool intervalRunning, std::optional<QDateTime> stopTime, const QDate& today)
{
    return [intervalRunning, stopTime = std::move(stopTime), today](const QDateTime& t) {
        if (!intervalRunning)
            return true;
        if (stopTime)
            return t >= *stopTime;
        // With no stop time, a running interval blocks only today's starts, judged by local date
        // even if the candidate is in another time zone.
        return t.toLocalTime().date() != today;
    };
}

LazySequence<ReminderOccurrence> toOccurrences(LazySequence<QDateTime> accepted, QString itemId,
                                               QString title, std::optional<QDateTime> dueBy,
                                               QString spaceName)
{
    return std::move(accepted).map([itemId = std::move(itemId), title = std::move(title),
                                    dueBy = std::move(dueBy),
                                    spaceName = std::move(spaceName)](const QDateTime& t) {
        return ReminderOccurrence{t, itemId, title, reminderBody(dueBy, t, spaceName)};
    });
}

LazySequence<ReminderOccurrence> mergeStopOccurrence(LazySequence<ReminderOccurrence> starts,
                                                     std::optional<ReminderOccurrence> stop)
{
    if (!stop)
        return starts;
    return LazySequence<ReminderOccurrence>(
        [source = std::move(starts), stop = std::move(stop),
         held = std::optional<ReminderOccurrence>()]() mutable -> std::optional<ReminderOccurrence> {
            // A start held back by the stop goes out before the source is read again, which keeps
            // the order.
            if (held)
                return std::exchange(held, std::nullopt);
            std::optional<ReminderOccurrence> start = source.next();
            if (!stop)
                return start;
            if (start && start->time < stop->time)
                return start;
            // The stop goes out now: before this start, in place of a start at the same moment, or last.
            if (start && start->time != stop->time)
                held = std::move(start);
            // With starts at 9:00, 12:00 and 15:00, a stop at 13:00 comes third and 15:00 is held
            // for the next pull; a stop at 12:00 replaces that start. The exchange empties stop,
            // whereas a plain move would leave it engaged and send it again.
            return std::exchange(stop, std::nullopt);
        });
}

} // namespace reminder_rules
