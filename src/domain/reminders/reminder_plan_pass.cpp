/*
 * Gathers every item that has a reminder and turns them into one plan, in two waves of reads. The
 * first asks for the tasks, lists and goals of all sources and waits for the scoring preload. The
 * second starts a score and an occurrence computation per reminded item, and awaits them only once
 * all are started, so that their reads can be batched. The planner then merges the results, and
 * the quick actions are added to the finished plan by item id.
 */
#include "domain/reminders/reminder_plan_pass.h"

#include "data/repositories/item_list_repository.h"
#include "data/repositories/space_item_repository.h"
#include "data/repositories/space_repository.h"
#include "data/repositories/task_item_repository.h"
#include "data/repositories/tracker_repository.h"
#include "domain/item/space_item_score.h"
#include "domain/item/task_model_view.h"
#include "domain/providers/item_providers.h"
#include "domain/providers/repository_providers.h"
#include "domain/reminders/reminder_occurrences.h"
#include "domain/reminders/reminder_planner.h"
#include "foundation/overloaded.h"
#include "state/container.h"

#include <QHash>
#include <vector>

namespace {

// Flattens the tree depth first: A with subtasks B and C, where B holds D, gives A, B, D, C. Each
// subtask becomes an item of its own, so its reminder counts even when its parent has none.
void appendWithSubtasks(const QList<TaskItem>& tasks, QList<SpaceItem>& out)
{
    for (const TaskItem& task : tasks) {
        out << SpaceItem{task};
        appendWithSubtasks(task.subtasks, out);
    }
}

ReminderQuickAction quickActionOf(const SpaceItem& item)
{
    // The generic branch takes the remaining kinds; the exact overloads win over it for tasks and
    // basic goals.
    return std::visit(Overloaded{
                          [](const TaskItem& task) {
                              return TaskModelView(task).canToggleDone() ? ReminderQuickAction::markDone
                                                                         : ReminderQuickAction::none;
                          },
                          [](const BasicGoalItem&) { return ReminderQuickAction::log; },
                          [](const auto&) { return ReminderQuickAction::none; },
                      },
                      item);
}

// An item's score and occurrences, computed while the others' are.
struct PendingSource {
    SpaceItem item;
    Task<double> score;
    Task<LazySequence<ReminderOccurrence>> occurrences;
};

// The pending reads of one source, stored in the order in which the sources are visited.
struct SourceReads {
    QFuture<QList<TaskItem>> tasks;
    QFuture<QList<ItemListItem>> lists;
    QFuture<QList<SpaceItem>> goals;
};

} // namespace

Task<QList<ReminderOccurrence>> planAllReminders(QPointer<state::Container> container, QDateTime now)
{
    // Checked before the first suspension; the container is not used again after the repositories
    // are taken from it.
    if (!container)
        throw CanceledError(QStringLiteral("The application is closing"));
    // Held for the whole pass: an invalidation meanwhile does not pull them away.
    const auto spaces = container->read(spaceRepositoryProvider);
    const auto tasks = container->read(taskRepositoryProvider);
    const auto lists = container->read(itemListRepositoryProvider);
    const auto items = container->read(spaceItemRepositoryProvider);
    const auto reads = container->read(trackerRepositoryProvider);
    // One set of times for all items, so that their scores are comparable.
    const ScoreTimes times(now);

    // Every source's items are asked for at once, with what scoring reads first.
    BatchedRead<bool> preload = reads->preloadSince(times.sinceYesterdayMs, false);
    const QList<Space> all = co_await spaces->getAll();
    std::vector<SourceReads> sourceReads;
    for (const Space& space : all) {
        for (const Source& source : space.sources) {
            const QString id = sourceId(source);
            // Only started here and awaited further down, so no source waits for the answers of
            // the one before it.
            sourceReads.push_back(SourceReads{tasks->getRootTasksForSource(id), lists->getListsForSource(id),
                                              items->getTopLevelGoalsForSource(id)});
        }
    }
    (void)co_await std::move(preload);

    std::vector<PendingSource> pending;
    // Runs through sourceReads in step with the loops below. They must visit the same spaces and
    // sources in the same order as the loops that filled it, or items would be paired with another
    // space's context.
    size_t next = 0;
    for (const Space& space : all) {
        // Holds a reference to the tracker repository, which reads keeps alive in this frame.
        const PlanningContext context{*reads, space.id, space.name};
        for (qsizetype s = 0; s < space.sources.size(); ++s) {
            SourceReads& read = sourceReads[next++];
            // The order of appending matters: the planner sorts stably, so items that tie on due
            // date and score keep it.
            QList<SpaceItem> found;
            const QList<TaskItem> roots = co_await read.tasks;
            appendWithSubtasks(roots, found);
            const QList<ItemListItem> itemLists = co_await read.lists;
            for (const ItemListItem& list : itemLists)
                found << SpaceItem{list};
            const QList<SpaceItem> goals = co_await read.goals;
            found << goals;
            for (const SpaceItem& item : found) {
                // Items without a reminder are dropped before any scoring. Done and archived ones
                // still pass and yield an empty sequence later.
                if (itemBase(item).reminder)
                    pending.push_back(PendingSource{item, spaceItemScore(item, space.id, *reads, times),
                                                    reminderOccurrences(item, now, context)});
            }
        }
    }

    QList<ReminderSource> sources;
    QHash<QString, ReminderQuickAction> quickActions;
    // Awaiting in turn costs no batching, as everything is already started. If one computation
    // fails, its exception ends the pass and no partial plan is returned.
    for (PendingSource& p : pending) {
        const double score = co_await std::move(p.score);
        // Awaited into a named value: g++ 12 destroys a co_await temporary inside braces twice.
        LazySequence<ReminderOccurrence> occurrences = co_await std::move(p.occurrences);
        // Remembered by id because the planner returns occurrences without their items.
        quickActions.insert(itemBase(p.item).id, quickActionOf(p.item));
        sources.append(ReminderSource{p.item, score, std::move(occurrences)});
    }
    QList<ReminderOccurrence> plan = planReminders(now, std::move(sources));
    for (ReminderOccurrence& occurrence : plan)
        occurrence.quickAction = quickActions.value(occurrence.itemId, ReminderQuickAction::none);
    co_return plan;
}
