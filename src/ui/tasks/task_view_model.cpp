/*
 * Prepares one task, and separately the ancestors of a task, for display in QML. Each build
 * collects plain maps first and then hands them to a TaskRowsModel, which works out the row
 * changes, so views are not reset on a reload. The simple getters read m_task directly and return
 * empty values when there is none, while chips, space and the add-subtask flag are results stored
 * by the last build.
 */
#include "ui/tasks/task_view_model.h"

#include "domain/item/item_space.h"
#include "domain/providers/item_providers.h"
#include "foundation/translated_texts.h"
#include "state/seams.h"
#include "ui/controls/material_palette.h"
#include "ui/items/space_item_list_model.h"
#include "ui/tasks/task_labels.h"

namespace {

QVariantMap chip(const QString& label, const QColor& color, const QString& icon)
{
    return {
        {QStringLiteral("label"), label}, {QStringLiteral("color"), color}, {QStringLiteral("icon"), icon}};
}

QVariant handleOf(const TaskItem& task)
{
    // Wraps a copy of the task in a shared, constant item, so the handle stays valid after the
    // task it was made from is gone.
    return QVariant::fromValue(SpaceItemHandle{std::make_shared<const SpaceItem>(task)});
}

} // namespace

QVariantList taskChips(const TaskModelView& task, const QDateTime& now)
{
    QVariantList chips;
    if (const auto priority = task.priority())
        chips << chip(taskPriorityLabel(*priority), taskPriorityColor(*priority),
                      taskPriorityIcon(*priority));
    if (const auto& due = task.dueDate())
        chips << chip(TaskTexts::tr("Due: %1").arg(dueDateLabel(*due, now)), dueDateColor(*due, now),
                      QStringLiteral("calendar_today"));
    if (const auto& recurrence = task.recurrence())
        chips << chip(recurrenceLabel(*recurrence), material_palette::blueGrey(), QStringLiteral("repeat"));
    return chips;
}

QString TaskViewModel::taskId() const
{
    return m_task ? m_task->id : QString();
}

QString TaskViewModel::title() const
{
    return m_task ? m_task->title : QString();
}

bool TaskViewModel::hasParent() const
{
    return m_task && m_task->parentId.has_value();
}

QString TaskViewModel::description() const
{
    return m_task ? m_task->description.value_or(QString()) : QString();
}

QString TaskViewModel::subtaskCountLabel() const
{
    // The leading :: picks the free function from the task labels; without it the name would find
    // this member, which takes no argument.
    return m_task ? ::subtaskCountLabel(m_task->subtasks) : QString();
}

void TaskViewModel::build(BuildRef& ref)
{
    QVariantList chips;
    QVariantList subtasks;
    // Reset first, so a build without a task or a known space does not keep the previous task's
    // values.
    m_canAddSubtask = false;
    m_spaceId.clear();
    if (m_task) {
        const TaskModelView view(*m_task);
        const QDateTime now = ref.read(state::clockProvider)->now();
        chips = taskChips(view, now);
        for (const TaskModelView& sub : view.subtasks()) {
            QVariantList subChips = taskChips(sub, now);
            // Checked first because the count label would read "all done" for a task without
            // subtasks.
            if (sub.hasSubtasks())
                subChips << chip(::subtaskCountLabel(sub.task().subtasks), material_palette::blueGrey(),
                                 QStringLiteral("account_tree_outlined"));
            subtasks << QVariantMap{
                {QStringLiteral("item"), handleOf(sub.task())},
                {QStringLiteral("id"), sub.task().id},
                {QStringLiteral("title"), sub.task().title},
                {QStringLiteral("description"), sub.description().value_or(QString())},
                {QStringLiteral("chips"), subChips},
            };
        }
        m_canAddSubtask = view.canAddSubtask(ref);
        // Without a space the id stays empty, as cleared above.
        if (const auto space = getSpace(ref, *m_task))
            m_spaceId = space->id;
    }
    // Announced only on a real difference, so a rebuild with equal chips does not make QML
    // bindings evaluate them again.
    if (chips != m_chips) {
        m_chips = chips;
        Q_EMIT chipsChanged();
    }
    // Runs without a task too, where the empty list removes the rows of the previous one.
    m_subtasks->update(subtasks);
}

void TaskBreadcrumbModel::setTaskId(const QString& id)
{
    // Setting the same id again neither signals nor schedules a build.
    if (id == m_taskId)
        return;
    m_taskId = id;
    Q_EMIT taskIdChanged();
    scheduleBuild();
}

void TaskBreadcrumbModel::build(BuildRef& ref)
{
    QVariantList ancestors;
    if (!m_taskId.isEmpty()) {
        // Watched, so the build follows the provider from loading to its result.
        const auto value = ref.watch(ancestorsProvider(m_taskId));
        // An error hides the ancestors even when a value is present beside it.
        if (value.value() && !value.hasError()) {
            for (const TaskItem& ancestor : *value.value())
                ancestors << QVariantMap{{QStringLiteral("id"), ancestor.id},
                                         {QStringLiteral("title"), ancestor.title},
                                         {QStringLiteral("item"), handleOf(ancestor)}};
        }
    }
    // One call covers all cases: the list is still empty for no id, while loading and on error,
    // which clears the rows.
    m_ancestors->update(ancestors);
}
