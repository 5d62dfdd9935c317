/*
 * Turns one item into the lazy sequence of its reminders. The item's kind picks a coroutine that
 * does the storage reads and condenses them into a KindRule. The firing times are then cut at the
 * horizon, filtered by the rule's test, dressed as occurrences and joined by the rule's stop
 * reminder. Whatever the test needs is captured in it beforehand, since it runs only when the
 * sequence is pulled.
 */
#include "domain/reminders/reminder_occurrences.h"

#include "data/repositories/tracker_repository.h"
#include "domain/goals/compound_goal_operations.h"
#include "domain/reminders/occurrence_rules.h"
#include "domain/reminders/reminder_candidates.h"
#include "domain/trackers/tracker_names.h"
#include "foundation/overloaded.h"
#include "foundation/translated_texts.h"

using namespace reminder_rules;

namespace {

// How an item's kind filters its firing times, and the stop reminder of a running interval.
struct KindRule {
    Acceptance accept;
    // Filled only by intervalRule, and only for a stop time still ahead of now.
    std::optional<ReminderOccurrence> stop;
};

// A tracker of the space, named and owned by a goal.
struct TrackerRef {
    QString name;
    QString itemId;
};

// Reads nothing, yet is a coroutine so that the branches of the visit in kindRule share one return
// type.
Task<KindRule> acceptEverything()
{
    co_return KindRule{[](const QDateTime&) { return true; }, std::nullopt};
}

// Goals rest for three hours after their latest entry in any of their trackers.
Task<KindRule> recentTrackingRule(QList<TrackerRef> refs, QDateTime now, PlanningContext context)
{
    // At 15:00 this reads from 12:00 on. The three hours after an older entry are over before the
    // first candidate, which lies after now, so such an entry could reject nothing.
    const QDateTime since = now.addSecs(-kTrackingQuietSecs);
    std::optional<QDateTime> latest;
    // The newest timestamp across all trackers wins, so the order of refs and entries does not
    // matter. Without entries, latest stays empty and every candidate passes.
    for (const TrackerRef& ref : refs) {
        const QString trackerId = co_await context.trackers.trackerId(context.spaceId, ref.name, ref.itemId);
        const StampedEntries read = co_await context.trackers.entriesSince(trackerId, since);
        for (const TrackerEntry& entry : read.entries) {
            if (!latest || entry.timestamp > *latest)
                latest = entry.timestamp;
        }
    }
    co_return KindRule{acceptAfterTracking(latest), std::nullopt};
}

// A compound goal is tracked through its position sub-goals.
Task<KindRule> compoundRule(CompoundGoalItem goal, QDateTime now, PlanningContext context)
{
    const QList<PositionGoalItem> subGoals = co_await context.trackers.subGoals(goal.sourceId, goal.id);
    QList<TrackerRef> refs;
    // A goal without sub-goals leaves refs empty, which counts as no recent tracking.
    for (const PositionGoalItem& subGoal : subGoals)
        refs.append({mainTrackerName(subGoal.codeId), subGoal.id});
    co_return co_await recentTrackingRule(refs, now, context);
}

Task<KindRule> intervalRule(IntervalGoalItem goal, QDateTime now, PlanningContext context)
{
    const QString trackerId = co_await context.trackers.trackerId(
        context.spaceId, spanTrackerName(goal.codeId), goal.id, TrackerType::interval);
    // The goal runs while its newest entry is a span without end; only that entry is read.
    const std::optional<TrackerEntry> newest = co_await context.trackers.newestEntry(trackerId);
    // No entry at all, or a newest entry that is not a span, counts as not running.
    const IntervalValue* span = newest ? asInterval(newest->value) : nullptr;
    const bool running = span != nullptr && span->isRunning();
    // A span started at 09:00 with a target of 1.5 hours should stop 90 minutes later, at 10:30.
    // Without a target this stays empty, and the start test then refuses today's times instead.
    std::optional<QDateTime> stopAt;
    if (running && goal.targetHoursPerDay)
        stopAt = intervalStopTime(span->start, *goal.targetHoursPerDay);

    KindRule rule{acceptIntervalStart(running, stopAt, now.toLocalTime().date()), std::nullopt};
    // A stop time that has passed gives no stop reminder but still went into the start test above:
    // with a stop at 10:30 and now at 12:00, a start at 18:00 is accepted.
    if (stopAt && *stopAt > now)
        rule.stop = ReminderOccurrence{*stopAt, goal.id, ReminderTexts::tr("Stop: %1").arg(goal.title),
                                       context.spaceName};
    co_return rule;
}

// Not a coroutine itself: the coroutines it starts take their arguments by value, so these
// references need to last only until it returns.
Task<KindRule> kindRule(const SpaceItem& item, const QDateTime& now, const PlanningContext& context)
{
    const auto tracked = [&](const QString& trackerName, const QString& itemId) {
        return recentTrackingRule({TrackerRef{trackerName, itemId}}, now, context);
    };
    // There is no catch-all branch, so a new item kind does not compile until it is given a rule
    // here.
    return std::visit(
        Overloaded{
            [](const TaskItem&) { return acceptEverything(); },
            [](const ItemListItem&) { return acceptEverything(); },
            [&](const BasicGoalItem& goal) { return tracked(logTrackerName(goal.codeId), goal.id); },
            [&](const AccumulateGoalItem& goal) { return tracked(mainTrackerName(goal.codeId), goal.id); },
            [&](const PositionGoalItem& goal) { return tracked(mainTrackerName(goal.codeId), goal.id); },
            [&](const CompoundGoalItem& goal) { return compoundRule(goal, now, context); },
            [&](const ValueGoalItem& goal) { return tracked(mainTrackerName(goal.codeId), goal.id); },
            [&](const IntervalGoalItem& goal) { return intervalRule(goal, now, context); },
        },
        item);
}

} // namespace

Task<LazySequence<ReminderOccurrence>> reminderOccurrences(SpaceItem item, QDateTime now,
                                                           PlanningContext context)
{
    // The coroutine's frame owns the item, so base stays valid across the co_await below.
    const SpaceItemBase& base = itemBase(item);
    const SpaceItemStatus status = itemStatus(item);
    // Returning before kindRule means that no tracker is looked up, and so none created, for an
    // item that yields nothing.
    if (!base.reminder || status == SpaceItemStatus::done || status == SpaceItemStatus::archived)
        co_return LazySequence<ReminderOccurrence>::empty();

    // Built before anything is read, so that an impossible reminder time fails without touching storage.
    LazySequence<QDateTime> firingTimes = withinHorizon(candidates(*base.reminder, now, base.dueBy), now);
    KindRule rule = co_await kindRule(item, now, context);

    const QString title = reminderLabel(*base.reminder).value_or(base.title);
    LazySequence<ReminderOccurrence> reminders =
        toOccurrences(acceptWithMissLimit(std::move(firingTimes), std::move(rule.accept)), base.id, title,
                      base.dueBy, context.spaceName);
    // The stop reminder joins last, past the acceptance test and the miss limit, so it remains
    // even when every start is rejected.
    co_return mergeStopOccurrence(std::move(reminders), std::move(rule.stop));
}
