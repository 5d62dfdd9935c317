/*
 * Turns an interval goal's tracker entries into today's hours, status text, chart segments and
 * span lists, and starts, ends, moves or deletes spans. Reading begins at entries(), which needs
 * the tracker id before it can ask for the entries; when either is not there yet, the result is
 * none and the methods built on it pass that on. They count on the entries running oldest first,
 * so the newest span is the last one. Writes go the other way: each takes the container and
 * returns a task, and no result is kept here, so a change shows up through the next build's read.
 */
#include "ui/goals/interval_goal_model_view.h"

#include "data/repositories/tracker_repository.h"
#include "domain/goals/goal_tracking.h"
#include "domain/goals/span_hours.h"
#include "domain/graphs/graph_buckets.h"
#include "domain/graphs/interval_day_stats.h"
#include "domain/trackers/tracker_entry_deletion.h"
#include "domain/trackers/tracker_names.h"
#include "foundation/translated_texts.h"
#include "ui/controls/formatting.h"

#include <algorithm>

std::optional<QList<TrackerEntry>> IntervalGoalModelView::entries(const BuildRef& ref) const
{
    const auto id = goal_view::watchTrackerId(ref, m_goal, spanTrackerName(m_goal.codeId));
    if (!id)
        return std::nullopt;
    return goal_view::watchAllEntries(ref, *id);
}

// Walks backwards from the newest entry and stops at the limit: entries A, B, C with a limit of 2
// give C, B. Fewer entries than the limit give them all, and a limit of zero or less gives an
// empty list.
std::optional<QList<TrackerEntry>> IntervalGoalModelView::recentSpans(const BuildRef& ref, int limit) const
{
    const auto all = entries(ref);
    if (!all)
        return std::nullopt;
    QList<TrackerEntry> recent;
    for (auto it = all->crbegin(); it != all->crend() && recent.size() < limit; ++it)
        recent << *it;
    return recent;
}

std::optional<TrackerEntry> IntervalGoalModelView::lastEntry(const BuildRef& ref) const
{
    const auto all = entries(ref);
    // Unread and empty both end as none here; a caller that must tell them apart has to ask
    // entries() itself.
    if (!all || all->isEmpty())
        return std::nullopt;
    return all->last();
}

bool IntervalGoalModelView::isRunning(const BuildRef& ref) const
{
    const auto all = entries(ref);
    // While the entries are unread this answers false, not "unknown".
    return all && isRunningSpan(*all);
}

std::optional<QDateTime> IntervalGoalModelView::lastTrackedAt(const BuildRef& ref) const
{
    const auto last = lastEntry(ref);
    if (!last)
        return std::nullopt;
    const IntervalValue* span = asInterval(last->value);
    // The newest entry alone decides: if its value is not an interval the answer is none, even
    // when older entries are spans.
    if (!span)
        return std::nullopt;
    return span->end ? *span->end : span->start;
}

std::optional<double> IntervalGoalModelView::todayHours(const BuildRef& ref) const
{
    const auto all = entries(ref);
    if (!all)
        return std::nullopt;
    // The leading :: is needed: inside the class the plain name finds the member, which hides the
    // free function.
    return ::todayHours(*all, goal_view::now(ref));
}

std::optional<StatusTargetData> IntervalGoalModelView::statusTarget(const BuildRef& ref) const
{
    const auto hours = todayHours(ref);
    if (!hours)
        return std::nullopt;
    StatusTargetData data;
    data.statusValue = GoalTexts::tr("%1 h", "hours").arg(fmtNum(*hours));
    // The running case comes first because lastTrackedAt() would give a running span's start,
    // which would read as if tracking had ended then.
    data.statusCaption = isRunning(ref) ? GoalTexts::tr("Running now")
                                        : lastTrackedText(lastTrackedAt(ref), goal_view::now(ref));
    if (m_goal.targetHoursPerDay) {
        data.targetValue = GoalTexts::tr("%1 h", "hours").arg(fmtNum(*m_goal.targetHoursPerDay));
        data.targetCaption = GoalTexts::tr("per day");
    }
    return data;
}

std::optional<ProgressStatus> IntervalGoalModelView::todayProgress(const BuildRef& ref) const
{
    // Tested before the hours, so a goal without a daily target does not watch its entries through
    // this call.
    if (!m_goal.targetHoursPerDay)
        return std::nullopt;
    const auto hours = todayHours(ref);
    if (!hours)
        return std::nullopt;
    // Reaching the target exactly completes it: 2 of 2 hours is complete, 1.9 is not. The hours
    // are not capped, so 3 of 2 is passed on as it is.
    return ProgressStatus{GoalTexts::tr("h", "hours"), *hours, *m_goal.targetHoursPerDay,
                          *hours >= *m_goal.targetHoursPerDay};
}

QList<IntervalBucket> IntervalGoalModelView::chartDays(GraphRange range, const QList<TrackerEntry>& all,
                                                       const QDateTime& now) const
{
    // Stays unset without entries, so the range's start is then worked out from the range and the
    // current time alone.
    std::optional<QDateTime> earliest;
    if (!all.isEmpty())
        earliest = all.first().timestamp;
    return DaysInInterval::between(GraphBuckets::startOf(range, now, earliest), now);
}

std::optional<IntervalChartData> IntervalGoalModelView::chartData(const BuildRef& ref, GraphRange range) const
{
    const auto all = entries(ref);
    if (!all || all->isEmpty())
        return std::nullopt;
    // Read once and used for both the days and their segments, so the two cannot disagree when
    // midnight passes in between.
    const QDateTime now = goal_view::now(ref);
    const QList<IntervalBucket> days = chartDays(range, *all, now);
    IntervalChartData chart;
    for (const IntervalBucket& day : days)
        chart.labels << day.label;
    chart.segmentsPerDay = IntervalDayStats(*all, days, now).segmentsPerDay(m_goal.targetHoursPerDay);
    return chart;
}

std::optional<QList<TrackerEntry>> IntervalGoalModelView::periodSpans(const BuildRef& ref,
                                                                      GraphRange range) const
{
    const auto all = entries(ref);
    if (!all)
        return std::nullopt;
    const QDateTime now = goal_view::now(ref);
    const QList<IntervalBucket> days = chartDays(range, *all, now);
    QList<TrackerEntry> spans;
    for (auto it = all->crbegin(); it != all->crend(); ++it) {
        const IntervalValue* span = asInterval(it->value);
        // Entries that hold no interval are left out here, whereas recentSpans() returns them as
        // they are.
        if (!span)
            continue;
        // A span is placed by its end: one from Monday 23:00 to Tuesday 01:00 is kept when Tuesday
        // is among the days, even if Monday is not.
        const QDateTime end = span->end ? *span->end : now;
        if (std::any_of(days.cbegin(), days.cend(), [&](const IntervalBucket& d) { return d.contains(end); }))
            spans << *it;
    }
    return spans;
}

Task<std::optional<QString>> IntervalGoalModelView::startSpan(QPointer<state::Container> container,
                                                              const QDateTime& time) const
{
    // The step holds its own copies of the goal and the time instead of this view, which may be
    // gone by the time it runs.
    return goal_view::logInSpace(
        std::move(container), m_goal.sourceId,
        [goal = m_goal, time](const TrackerRegistry& registry, TrackerRepository& trackers, QString spaceId) {
            return ::startSpan(goal, time, registry, trackers, std::move(spaceId));
        });
}

Task<void> IntervalGoalModelView::stopSpan(QPointer<state::Container> container, const QString& entryId,
                                           const QDateTime& time)
{
    // The id is captured by value because the caller's string may not live as long as the task.
    return goal_view::changeTrackerData(std::move(container), [entryId, time](TrackerRepository& trackers) {
        return trackers.setIntervalEnd(entryId, time);
    });
}

Task<void> IntervalGoalModelView::restartSpan(QPointer<state::Container> container, const QString& entryId,
                                              const QDateTime& time)
{
    return goal_view::changeTrackerData(std::move(container), [entryId, time](TrackerRepository& trackers) {
        return trackers.setIntervalStart(entryId, time);
    });
}

Task<void> IntervalGoalModelView::cancelSpan(QPointer<state::Container> container, const QString& entryId)
{
    // The entry itself is removed instead of being given an end, so a cancelled span leaves no
    // hours behind.
    return deleteTrackerEntry(std::move(container), entryId);
}
