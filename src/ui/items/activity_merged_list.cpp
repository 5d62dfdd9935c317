/*
 * Builds an item's activity rows and starts the writes behind them. Each build watches the
 * comments, asks the goal's model view for its period list, merges the two and hands the result to
 * the row model; a new range or filter just schedules another build. The build also settles
 * whether deleteEntry may run. Deletes and comment changes are coroutines started without waiting:
 * the returned bool tells that one began, and exceptions are caught and logged inside them.
 */
#include "ui/items/activity_merged_list.h"

#include "domain/item/comment_writes.h"
#include "domain/providers/tracker_providers.h"
#include "domain/trackers/tracker_entry_deletion.h"
#include "domain/undo/undo_history.h"
#include "foundation/log_categories.h"
#include "foundation/overloaded.h"
#include "foundation/translated_texts.h"
#include "state/write_failure_sink.h"
#include "ui/goals/accumulate_goal_model_view.h"
#include "ui/goals/basic_goal_model_view.h"
#include "ui/goals/compound_goal_model_view.h"
#include "ui/goals/goal_texts.h"
#include "ui/goals/interval_goal_model_view.h"
#include "ui/goals/position_goal_model_view.h"
#include "ui/goals/value_goal_model_view.h"
#include "ui/items/space_item_list_model.h"

namespace {

// Maps the body's filter to the one mergeActivity takes by name, so the two enums need not number
// their values alike.
ActivityFilter toFilter(SpaceItemBodyState::ActivityFilter filter)
{
    switch (filter) {
    case SpaceItemBodyState::ActivityFilter::Comments:
        return ActivityFilter::comments;
    case SpaceItemBodyState::ActivityFilter::Tracking:
        return ActivityFilter::tracking;
    case SpaceItemBodyState::ActivityFilter::All:
        break;
    }
    return ActivityFilter::all;
}

// The goal's period list as activities; none while its model view gives none.
struct PeriodList {
    // No value means not known yet and hides the whole section; an empty list is a known result
    // and still lets the comments show.
    std::optional<QList<ActivityEntry>> entries;
    bool deletable = false;
    QString targetText;
};

// Carries "not known" through unchanged, so a missing list never turns into an empty one.
template <typename E, typename F>
std::optional<QList<ActivityEntry>> activities(const std::optional<QList<E>>& list, F make)
{
    if (!list)
        return std::nullopt;
    QList<ActivityEntry> out;
    out.reserve(list->size());
    for (const E& e : *list)
        out.append(make(e));
    return out;
}

PeriodList periodList(const BuildRef& ref, const SpaceItem& item, GraphRange range)
{
    // std::visit needs a branch for each item kind, so a new kind fails to compile until its
    // activity is settled here.
    return std::visit(
        Overloaded{
            [](const TaskItem&) {
                // A known, empty list: with no value here build() would hide the task's comments
                // too.
                return PeriodList{QList<ActivityEntry>{}, false, {}};
            },
            [](const ItemListItem&) {
                return PeriodList{QList<ActivityEntry>{}, false, {}};
            },
            [&](const BasicGoalItem& goal) {
                // A row stands for a day's count and not for one stored entry, so it has no entry
                // id to delete by.
                return PeriodList{activities(BasicGoalModelView(goal).periodDayCounts(ref, range),
                                             [](const DayCount& d) {
                                                 return ActivityEntry{DayCountActivity{d.day, d.count}};
                                             }),
                                  false,
                                  {}};
            },
            [&](const AccumulateGoalItem& goal) {
                return PeriodList{activities(AccumulateGoalModelView(goal).periodEntries(ref, range),
                                             [&](const TrackerEntry& e) {
                                                 return ActivityEntry{TrackerEntryActivity{
                                                     e, EntryRowKind::accumulate, 0.0, {}, goal.unit}};
                                             }),
                                  true,
                                  {}};
            },
            [&](const PositionGoalItem& goal) {
                return PeriodList{
                    activities(PositionGoalModelView(goal).periodEntries(ref, range),
                               [&](const EntryDelta& d) {
                                   return ActivityEntry{TrackerEntryActivity{
                                       d.entry, EntryRowKind::position, d.delta, {}, goal.unit}};
                               }),
                    true,
                    {}};
            },
            [&](const CompoundGoalItem& goal) {
                return PeriodList{activities(CompoundGoalModelView(goal).periodEntries(ref, range),
                                             [](const ChildEntryDelta& d) {
                                                 // Title and unit come from the sub-goal, as
                                                 // sub-goals can count in different units.
                                                 return ActivityEntry{TrackerEntryActivity{
                                                     d.entry, EntryRowKind::compound, d.delta, d.child.title,
                                                     d.child.unit}};
                                             }),
                                  true,
                                  {}};
            },
            [&](const ValueGoalItem& goal) {
                return PeriodList{activities(ValueGoalModelView(goal).periodEntries(ref, range),
                                             [&](const TrackerEntry& e) {
                                                 return ActivityEntry{TrackerEntryActivity{
                                                     e, EntryRowKind::value, 0.0, {}, goal.unit}};
                                             }),
                                  true,
                                  {}};
            },
            [&](const IntervalGoalItem& goal) {
                return PeriodList{activities(IntervalGoalModelView(goal).periodSpans(ref, range),
                                             [](const TrackerEntry& e) {
                                                 return ActivityEntry{TrackerEntryActivity{
                                                     e, EntryRowKind::interval, 0.0, {}, {}}};
                                             }),
                                  true,
                                  goal.targetHoursPerDay ? fmtTarget(*goal.targetHoursPerDay) : QString()};
            },
        },
        item);
}

} // namespace

ActivityMergedList::ActivityMergedList(QObject* parent)
    : ItemHoldingViewModel(parent), m_rows(new ActivityRowsModel(this))
{
}

QString ActivityMergedList::itemId() const
{
    return m_item ? itemBase(*m_item).id : QString();
}

void ActivityMergedList::setRange(SpaceItemBodyState::Range range)
{
    // Setting the same value again neither signals nor rebuilds, which also keeps a two-way
    // binding from looping.
    if (m_range == range)
        return;
    m_range = range;
    Q_EMIT rangeChanged();
    scheduleBuild();
}

void ActivityMergedList::setFilter(SpaceItemBodyState::ActivityFilter filter)
{
    if (m_filter == filter)
        return;
    m_filter = filter;
    Q_EMIT filterChanged();
    scheduleBuild();
}

void ActivityMergedList::build(BuildRef& ref)
{
    // Without an item the state of the previous one is cleared, so its rows and its permission to
    // delete do not linger.
    if (!m_item) {
        m_available = false;
        m_entriesDeletable = false;
        m_targetText.clear();
        m_rows->update({}, false);
        return;
    }
    // While the comments load they count as none; after a failed read the last ones read stay.
    const auto comments = ref.watch(commentsForSpaceItem(itemBase(*m_item).id));
    // The cast keeps the number, so both range enums must give the same range the same value.
    const PeriodList period = periodList(ref, *m_item, static_cast<GraphRange>(m_range));
    m_available = period.entries.has_value();
    m_entriesDeletable = period.deletable;
    m_targetText = period.targetText;
    // The comments are held back as well until the goal's own entries are known.
    if (!period.entries) {
        m_rows->update({}, false);
        return;
    }
    // period.deletable is passed on whatever the filter is, so entriesDeletable can be true while
    // no entry row is on show.
    m_rows->update(
        mergeActivity(comments.value().value_or(QList<Comment>()), toFilter(m_filter), *period.entries),
        period.deletable);
}

bool ActivityMergedList::deleteEntry(const QString& entryId)
{
    // The permission is the one from the last build, so nothing can be deleted before the first.
    if (!m_entriesDeletable || entryId.isEmpty() || !container())
        return false;
    // A QPointer, because the container can be destroyed while the delete is suspended; it then
    // reads null instead of dangling.
    const auto run = [](QPointer<state::Container> c, QString id) -> Task<void> {
        try {
            co_await deleteTrackerEntry(c, id);
        } catch (const std::exception& e) {
            qCWarning(lcUi).noquote() << "Deleting the entry failed:" << e.what();
            state::reportWriteFailure(c.data(), std::current_exception());
        }
    };
    // Named: a temporary lambda coroutine would read a dead closure after its first suspension; this
    // one captures nothing and takes its values as parameters.
    [[maybe_unused]] Task<void> task = run(QPointer<state::Container>(container()), entryId);
    return true;
}

void CommentActions::setItemId(const QString& itemId)
{
    if (m_itemId == itemId)
        return;
    m_itemId = itemId;
    Q_EMIT itemIdChanged();
}

bool CommentActions::isBlank(const QString& text)
{
    // Blank is whatever commentBody gives no value for, so the form's check and the ones in add
    // and save share one rule.
    return !commentBody(text).has_value();
}

namespace {

// Runs a comment write to its end; its failure was reported on its way.
template <typename T> Task<void> finish(Task<T> write)
{
    // Awaiting inside the try brings a failed write's exception here; otherwise it would stay in a
    // task that nobody awaits. The write's result is dropped.
    try {
        co_await write;
    } catch (const std::exception& e) {
        qCWarning(lcUi).noquote() << "Changing the comment failed:" << e.what();
    }
}

} // namespace

bool CommentActions::add(const QString& text)
{
    // These checks come before the task is made, so false means that no write was started.
    if (m_itemId.isEmpty() || isBlank(text) || !container())
        return false;
    [[maybe_unused]] Task<void> task = finish(addComment(container(), m_itemId, text));
    return true;
}

bool CommentActions::save(const QString& commentId, const QString& text)
{
    if (m_itemId.isEmpty() || commentId.isEmpty() || isBlank(text) || !container())
        return false;
    [[maybe_unused]] Task<void> task = finish(editComment(container(), m_itemId, commentId, text));
    return true;
}

bool CommentActions::remove(const QString& commentId)
{
    if (m_itemId.isEmpty() || commentId.isEmpty() || !container())
        return false;
    const QPointer<state::Container> c(container());
    // The delete is passed as a function for recordUndoable to start, not started here. The lambda
    // holds its own copy of the item id, so a later setItemId cannot turn the delete to another
    // item.
    [[maybe_unused]] Task<void> task =
        finish(recordUndoable(c, ItemTexts::tr("Deleted a comment"), [c, itemId = m_itemId, commentId] {
            return deleteComment(c, itemId, commentId);
        }));
    return true;
}
