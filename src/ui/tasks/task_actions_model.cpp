/*
 * Offers one task's status and delete actions to QML, with the texts for their dialogs and the
 * undo toast. A status change goes from requestStatus either straight to write() or first into
 * m_pending, where it waits for confirmCascade or cancelCascade. write() refuses a second
 * operation while one runs and hands the step to run(), which holds the busy flag during the await
 * and passes failures to the write failure sink.
 */
#include "ui/tasks/task_actions_model.h"

#include "domain/item/item_space.h"
#include "domain/undo/undo_history.h"
#include "foundation/log_categories.h"
#include "foundation/text_locale.h"
#include "foundation/translated_texts.h"
#include "state/write_failure_sink.h"
#include "ui/items/space_item_list_model.h"
#include "ui/tasks/task_labels.h"

#include <QDebug>

QString TaskActionsModel::title() const
{
    return m_task ? m_task->title : QString();
}

QString TaskActionsModel::status() const
{
    return m_task ? taskStatusName(m_task->taskStatus) : QString();
}

QString TaskActionsModel::statusLabel() const
{
    return m_task ? taskStatusLabel(m_task->taskStatus) : QString();
}

QString TaskActionsModel::statusIcon() const
{
    return taskStatusIcon(m_task ? m_task->taskStatus : TaskStatus::todo);
}

bool TaskActionsModel::canToggleDone() const
{
    return m_task && TaskModelView(*m_task).canToggleDone();
}

QVariantList TaskActionsModel::statuses() const
{
    QVariantList entries;
    for (const TaskStatus status : allTaskStatuses())
        entries << QVariantMap{{QStringLiteral("name"), taskStatusName(status)},
                               {QStringLiteral("label"), taskStatusLabel(status)},
                               {QStringLiteral("icon"), taskStatusIcon(status)}};
    return entries;
}

QString TaskActionsModel::deleteText() const
{
    if (!m_task)
        return {};
    const QString title = QLatin1Char('"') + m_task->title + QLatin1Char('"');
    const int n = TaskModelView(*m_task).descendantCount();
    if (n == 0)
        return TaskTexts::tr("This will delete %1. This cannot be undone.").arg(title);
    // tr() fills in %n and picks the plural form before arg() inserts the title, so a title that
    // contains "%n" is shown unchanged.
    return TaskTexts::tr("This will delete %1 and its %n subtask(s). This cannot be undone.", nullptr, n)
        .arg(title);
}

QString TaskActionsModel::cascadeText() const
{
    if (!m_task || !m_pending)
        return {};
    const auto n = TaskModelView(*m_task).openDescendants().size();
    return TaskTexts::tr("This task has %n incomplete subtask(s).", nullptr, static_cast<int>(n));
}

QString TaskActionsModel::cascadeConfirmText() const
{
    return m_pending ? TaskTexts::tr("Set all to %1").arg(taskStatusLabel(*m_pending)) : QString();
}

// What the undo toast says of a status change: "Marked Call the plumber done".
QString TaskActionsModel::statusChangeLabel(const QString& title, TaskStatus status)
{
    if (status == TaskStatus::done)
        return TaskTexts::tr("Marked %1 done").arg(title);
    // English writes the status in lower case within the sentence; other languages keep their label.
    const QString label = taskStatusLabel(status);
    // The two-argument arg() replaces both places in one pass: a title such as "Save %2" stays as
    // it is, whereas chained calls would put the status into it.
    return TaskTexts::tr("Marked %1 %2", "task title, new status")
        .arg(title, textLocale().language() == QLocale::English ? label.toLower() : label);
}

bool TaskActionsModel::toggleDone()
{
    if (!canToggleDone())
        return false;
    // Goes through requestStatus, so marking a task done still raises the question about open
    // subtasks; false is then returned although the request is pending.
    return requestStatus(
        taskStatusName(m_task->taskStatus == TaskStatus::done ? TaskStatus::todo : TaskStatus::done));
}

bool TaskActionsModel::requestStatus(const QString& name)
{
    const TaskStatus status = parseTaskStatus(name);
    // Parsing the name and turning the result back into a name must give the same text. This
    // rejects unknown names, whatever status the parser returns for them.
    if (!m_task || m_busy || taskStatusName(status) != name || status == m_task->taskStatus)
        return false;
    const TaskModelView view(*m_task);
    if (view.needsCascadeConfirmation(status)) {
        // Stored before the signals go out, because the dialog texts are read from m_pending when
        // cascadeChanged arrives. Nothing has been written yet, hence false.
        m_pending = status;
        Q_EMIT cascadeChanged();
        Q_EMIT cascadeConfirmationNeeded();
        return false;
    }
    return write(
        [view, status, label = statusChangeLabel(m_task->title, status)](QPointer<state::Container> c) {
            // The label is built when the change is requested, so the toast keeps the title the
            // task had then, even if m_task changes during the write.
            return recordUndoable(c, label, [view, c, status] { return view.setStatus(c, status); });
        },
        false);
}

bool TaskActionsModel::confirmCascade()
{
    if (!m_task || !m_pending)
        return false;
    const TaskStatus status = *m_pending;
    // The status was copied out first, as the reset empties m_pending. The question is closed
    // before the write begins, so it cannot be answered twice.
    m_pending.reset();
    Q_EMIT cascadeChanged();
    const TaskModelView view(*m_task);
    return write(
        [view, status, label = statusChangeLabel(m_task->title, status)](QPointer<state::Container> c) {
            // The extra true makes the open subtasks take the status too; the rest is the same as
            // in requestStatus.
            return recordUndoable(c, label, [view, c, status] { return view.setStatus(c, status, true); });
        },
        false);
}

void TaskActionsModel::cancelCascade()
{
    if (!m_pending)
        return;
    m_pending.reset();
    Q_EMIT cascadeChanged();
}

bool TaskActionsModel::deleteTask()
{
    if (!m_task)
        return false;
    const TaskModelView view(*m_task);
    // Not wrapped in recordUndoable as the status changes are, in line with the warning in
    // deleteText. The final true makes run() emit deleted() on success.
    return write([view](QPointer<state::Container> c) { return view.deleteTask(std::move(c)); }, true);
}

// True means that the write was started, not that it succeeded; a later failure is reported by
// run().
bool TaskActionsModel::write(std::function<Task<void>(QPointer<state::Container>)> step, bool deletes)
{
    if (m_busy || !container())
        return false;
    [[maybe_unused]] Task<void> task = run(std::move(step), deletes);
    return true;
}

// The step is taken by value so that it and its captures live in the coroutine's frame until the
// await is over.
Task<void> TaskActionsModel::run(std::function<Task<void>(QPointer<state::Container>)> step, bool deletes)
{
    // The model or the container may be destroyed while the write runs. A failure is still
    // reported through the container's pointer when the model is gone; only the model's own state
    // needs the check on self.
    const QPointer<TaskActionsModel> self(this);
    const QPointer<state::Container> c(container());
    setBusy(true);
    try {
        Task<void> stepping = step(c);
        co_await stepping;
    } catch (const std::exception& e) {
        // The shell says what failed; the screens refresh and keep the stored state.
        qCWarning(lcUi).noquote() << "Changing the task failed:" << e.what();
        state::reportWriteFailure(c, std::current_exception());
        if (self)
            self->setBusy(false);
        co_return;
    }
    if (!self)
        co_return;
    // Cleared before deleted() is emitted, so a handler already sees the model idle.
    setBusy(false);
    if (deletes)
        Q_EMIT deleted();
}

void TaskActionsModel::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void TaskActionsModel::build(BuildRef& ref)
{
    // Both values start out empty, so losing the task also clears what was shown for the previous
    // one.
    bool canAdd = false;
    QString spaceId;
    if (m_task) {
        canAdd = TaskModelView(*m_task).canAddSubtask(ref);
        if (const auto space = getSpace(ref, *m_task))
            spaceId = space->id;
    }
    m_canAddSubtask = canAdd;
    m_spaceId = spaceId;
}
