/*
 * Answers a task screen's questions about one task and carries out its changes. Most answers are
 * worked out from the view's own copy of the task and its subtree; only the canAddSubtask overload
 * taking a BuildRef looks up a space. Changes made through a container run in the coroutines of
 * the anonymous namespace: each checks the container, reads a repository, starts the write and
 * passes it to writeThenRefresh with the task repository's provider. A write does not touch the
 * view, which goes on answering for the task it was built from.
 */
#include "domain/item/task_model_view.h"

#include "data/repositories/space_item_repository.h"
#include "data/repositories/task_item_repository.h"
#include "domain/item/item_space.h"
#include "domain/providers/item_providers.h"
#include "state/after_frame.h"

#include <algorithm>

namespace {

// Leaves the task itself out and ends at tasks without children, which give 0. Two children, one
// of them with three leaves, give (1 + 3) + (1 + 0) = 5.
int countBelow(const TaskItem& task)
{
    int n = 0;
    for (const TaskItem& child : task.subtasks)
        n += 1 + countBelow(child);
    return n;
}

void collectOpen(const TaskItem& task, QList<TaskItem>& open)
{
    for (const TaskItem& child : task.subtasks) {
        if (child.taskStatus == TaskStatus::todo || child.taskStatus == TaskStatus::inProgress)
            open.append(child);
        // Outside the status test, so an open task below a done child or an idea is still found.
        collectOpen(child, open);
    }
}

void requireContainer(const QPointer<state::Container>& container)
{
    // A QPointer turns null when its object is destroyed, so the null test has to come before the
    // call.
    if (!container || container->isDisposed())
        throw CanceledError(QStringLiteral("The state container was disposed"));
}

// Parameters by value: the view that started these may be gone after the first step.
Task<void> storeStatus(QPointer<state::Container> container, TaskModelView view, TaskStatus status,
                       bool cascade)
{
    requireContainer(container);
    // This shared pointer stays in the coroutine's frame until the end, because setStatus takes
    // the repository by reference and uses it across its suspensions.
    const auto tasks = container->read(taskRepositoryProvider);
    // A failed cascade may have stored some of its steps: the refresh shows what is stored.
    // Named, not a temporary: g++ 12 destroys a temporary twice when its co_await throws.
    Task<void> refreshed = state::writeThenRefresh(container, view.setStatus(*tasks, status, cascade),
                                                   &taskRepositoryProvider);
    co_await refreshed;
}

Task<void> storeTaskFlag(QPointer<state::Container> container, QString taskId, SpaceItemFlag flag)
{
    requireContainer(container);
    // The flag goes through the space item repository, but the refresh names the task repository's
    // provider, which the task lists watch.
    const auto items = container->read(spaceItemRepositoryProvider);
    QFuture<void> write = items->setFlagged(taskId, flag);
    // Named, not a temporary: g++ 12 destroys a temporary twice when its co_await throws.
    Task<void> refreshed = state::writeThenRefresh(container, write, &taskRepositoryProvider);
    co_await refreshed;
}

Task<void> removeTask(QPointer<state::Container> container, QString taskId)
{
    requireContainer(container);
    const auto tasks = container->read(taskRepositoryProvider);
    QFuture<void> write = tasks->remove(taskId);
    // Named, not a temporary: g++ 12 destroys a temporary twice when its co_await throws.
    Task<void> refreshed = state::writeThenRefresh(container, write, &taskRepositoryProvider);
    co_await refreshed;
}

} // namespace

std::optional<TaskPriority> TaskModelView::priority() const
{
    if (!m_task.priority)
        return std::nullopt;
    return decodeTaskPriority(*m_task.priority);
}

bool TaskModelView::comesBefore(const TaskItem& a, const TaskItem& b)
{
    // Only done sets a task apart here: cancelled tasks, ideas and notes are ranked by priority
    // among the open ones.
    const bool aDone = a.taskStatus == TaskStatus::done;
    const bool bDone = b.taskStatus == TaskStatus::done;
    if (aDone != bDone)
        return !aDone;
    if (aDone)
        return a.updatedAt > b.updatedAt;
    // The -1 puts a missing priority behind a stored 0. Equal priorities give false both ways, as
    // a sort's comparison must.
    return a.priority.value_or(-1) > b.priority.value_or(-1);
}

const QList<TaskModelView>& TaskModelView::subtasks() const
{
    // A null pointer means not sorted yet; a task without children stores an empty list, so it is
    // not worked out again either.
    if (!m_subtasks) {
        // Sorts a copy: m_task.subtasks keeps its stored order, which openDescendants and so the
        // cascade follow.
        QList<TaskItem> sorted = m_task.subtasks;
        std::stable_sort(sorted.begin(), sorted.end(), &TaskModelView::comesBefore);
        QList<TaskModelView> views;
        views.reserve(sorted.size());
        for (TaskItem& child : sorted)
            views.append(TaskModelView(std::move(child)));
        m_subtasks = std::make_shared<const QList<TaskModelView>>(std::move(views));
    }
    return *m_subtasks;
}

int TaskModelView::descendantCount() const
{
    return countBelow(m_task);
}

QList<TaskItem> TaskModelView::openDescendants() const
{
    QList<TaskItem> open;
    collectOpen(m_task, open);
    return open;
}

bool TaskModelView::canToggleDone() const
{
    return m_task.taskStatus != TaskStatus::idea && m_task.taskStatus != TaskStatus::note;
}

bool TaskModelView::canAddSubtask(bool allowSubtasks, std::optional<int> maxTaskDepth) const
{
    if (!allowSubtasks)
        return false;
    // The limit itself is excluded: with a maximum of 2, a task at depth 1 may take a subtask and
    // one at depth 2 may not.
    return !maxTaskDepth || m_task.depth < *maxTaskDepth;
}

bool TaskModelView::needsCascadeConfirmation(TaskStatus status) const
{
    return (status == TaskStatus::done || status == TaskStatus::cancelled) && !openDescendants().isEmpty();
}

Task<void> TaskModelView::setStatus(TaskItemRepository& tasks, TaskStatus status, bool cascade) const
{
    // Everything the steps need is copied before the first suspension: the view may be gone after it.
    const TaskItem task = m_task;
    const QList<TaskItem> open = cascade ? openDescendants() : QList<TaskItem>{};
    // Both references depend on the task repository, so the caller must keep it alive until the
    // returned task has finished.
    const Clock& clock = tasks.clock();
    SpaceItemRepository& items = tasks.items();
    for (const TaskItem& descendant : open)
        co_await items.update(descendant.copyWith({.taskStatus = status}, clock.now()));
    // The task comes last, so when a descendant's update fails it is not saved with the new
    // status.
    co_await tasks.save(task.copyWith({.taskStatus = status}, clock.now()));
}

bool TaskModelView::canAddSubtask(const BuildRef& ref) const
{
    const std::optional<Space> space = getSpace(ref, m_task);
    return space && canAddSubtask(space->allowSubtasks, space->maxTaskDepth);
}

Task<void> TaskModelView::setStatus(QPointer<state::Container> container, TaskStatus status,
                                    bool cascade) const
{
    return storeStatus(std::move(container), *this, status, cascade);
}

Task<void> TaskModelView::setFlagged(QPointer<state::Container> container, SpaceItemFlag flag) const
{
    return storeTaskFlag(std::move(container), m_task.id, flag);
}

Task<void> TaskModelView::deleteTask(QPointer<state::Container> container) const
{
    return removeTask(std::move(container), m_task.id);
}
