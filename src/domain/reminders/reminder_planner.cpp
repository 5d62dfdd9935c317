#include "domain/reminders/reminder_planner.h"

#include "domain/reminders/occurrence_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <queue>
#include <vector>

namespace {

// Where the planner stands in one source: the time of the last occurrence taken from it and the
// source's place among the seeded ones, which breaks ties.
struct Cursor {
    LazySequence<ReminderOccurrence>* occurrences;
    qint64 lastTakenMs;
    int order;
};

// The cursor whose last taken occurrence is earliest comes out of the queue first.
struct LaterCursor {
    bool operator()(const Cursor& a, const Cursor& b) const
    {
        if (a.lastTakenMs != b.lastTakenMs)
            return a.lastTakenMs > b.lastTakenMs;
        return a.order > b.order;
    }
};

// A score that is not a number sorts last instead of breaking the ordering.
double sortableScore(double score)
{
    return std::isnan(score) ? -std::numeric_limits<double>::infinity() : score;
}

} // namespace

QList<ReminderOccurrence> planReminders(const QDateTime& now, QList<ReminderSource> sources)
{
    using reminder_rules::kFollowUpHorizonSecs;
    using reminder_rules::kPlanLimit;

    // data() detaches the list once, so the pointers the cursors keep stay valid.
    ReminderSource* const source = sources.data();
    std::vector<qsizetype> sourceOrder(static_cast<std::size_t>(sources.size()));
    std::iota(sourceOrder.begin(), sourceOrder.end(), qsizetype(0));
    // Items with a due date first, then by score; equal ones keep the order they were given in.
    std::stable_sort(sourceOrder.begin(), sourceOrder.end(), [source](qsizetype a, qsizetype b) {
        const bool aDue = itemBase(source[a].item).dueBy.has_value();
        const bool bDue = itemBase(source[b].item).dueBy.has_value();
        if (aDue != bDue)
            return aDue;
        return sortableScore(source[a].score) > sortableScore(source[b].score);
    });

    QList<ReminderOccurrence> plan;
    std::priority_queue<Cursor, std::vector<Cursor>, LaterCursor> cursors;
    int cursorsMade = 0;
    // Every item's next occurrence, however far ahead, before anyone's second.
    for (const qsizetype index : sourceOrder) {
        if (plan.size() >= kPlanLimit)
            break;
        LazySequence<ReminderOccurrence>& occurrences = source[index].occurrences;
        std::optional<ReminderOccurrence> first = occurrences.next();
        if (!first)
            continue;
        cursors.push(Cursor{&occurrences, first->time.toMSecsSinceEpoch(), cursorsMade++});
        plan.append(std::move(*first));
    }

    const QDateTime horizon = now.addSecs(kFollowUpHorizonSecs);
    while (plan.size() < kPlanLimit && !cursors.empty()) {
        Cursor cursor = cursors.top();
        cursors.pop();
        std::optional<ReminderOccurrence> next = cursor.occurrences->next();
        if (!next || next->time > horizon)
            continue;
        cursor.lastTakenMs = next->time.toMSecsSinceEpoch();
        cursors.push(cursor);
        plan.append(std::move(*next));
    }

    std::stable_sort(plan.begin(), plan.end(), [](const ReminderOccurrence& a, const ReminderOccurrence& b) {
        return a.time < b.time;
    });
    return plan;
}
