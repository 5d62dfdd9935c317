#include "domain/reminders/reminder_candidates.h"

#include "foundation/errors.h"
#include "foundation/local_time.h"
#include "foundation/overloaded.h"

#include <algorithm>

namespace {

// Due-relative reminders keep firing for this many days after the due date.
constexpr int kDueRelativeTailDays = 7;

// Date + k at `time` for k = 0, 1, 2, … from the date of `from`, keeping the days `onDay` accepts and the
// moments strictly after `from`. Ends never; callers only pass predicates that accept some weekday.
template <class OnDay>
LazySequence<QDateTime> everyDayAfter(const QDateTime& from, const QDate& fromDate, const QTime& time,
                                      OnDay onDay)
{
    return LazySequence<QDateTime>([from, time, onDay, date = fromDate]() mutable {
        for (;;) {
            const QDate day = date;
            date = date.addDays(1);
            if (!onDay(day))
                continue;
            const QDateTime candidate = localDateTime(day, time);
            if (candidate > from)
                return std::optional<QDateTime>(candidate);
        }
    });
}

} // namespace

LazySequence<QDateTime> candidates(const Reminder& reminder, const QDateTime& from,
                                   const std::optional<QDateTime>& dueBy)
{
    if (!from.isValid())
        throw StateError(QStringLiteral("Reminder candidates need a valid start moment"));
    // An impossible time of day would never produce a moment after `from`; refuse it instead of searching.
    if (!reminderTime(reminder).isValid())
        throw StateError(QStringLiteral("Reminder time out of range"));
    const QTime time = reminderTime(reminder).toQTime();
    const QDate fromDate = from.toLocalTime().date();
    return std::visit(
        Overloaded{
            [&](const DailyReminder&) {
                return everyDayAfter(from, fromDate, time, [](const QDate&) { return true; });
            },
            [&](const WeeklyReminder& r) {
                if (r.weekdays.isEmpty())
                    return LazySequence<QDateTime>::empty();
                return everyDayAfter(from, fromDate, time, [days = r.weekdays](const QDate& day) {
                    return days.contains(weekdayOf(day));
                });
            },
            [&](const DueRelativeReminder& r) {
                if (!dueBy)
                    return LazySequence<QDateTime>::empty();
                const QDate due = dueBy->toLocalTime().date();
                // Days before the date of `from` cannot fire after it; starting there bounds the work however
                // large daysBefore is.
                const qint64 firstOffset = std::max<qint64>(-qint64(r.daysBefore), due.daysTo(fromDate) - 1);
                return LazySequence<QDateTime>(
                    [from, time, due, offset = firstOffset]() mutable -> std::optional<QDateTime> {
                        while (offset <= kDueRelativeTailDays) {
                            const QDateTime candidate = localDateTime(due.addDays(offset++), time);
                            if (candidate > from)
                                return candidate;
                        }
                        return std::nullopt;
                    });
            },
        },
        reminder);
}
