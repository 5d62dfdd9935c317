/*
 * Holds the editable fields of a task form and stores them as a new task or as changes to an
 * existing one. Setters compare with the current value and signal only real changes, while setTask
 * fills all fields at once and switches the form to editing. build() finds the source that a new
 * task is stored under, so creating needs a space that has been loaded. saveTask validates, copies
 * the fields, writes through the repository and asks for the form to be closed only after success.
 */
#include "ui/tasks/task_form_view_model.h"

#include "data/repositories/task_item_repository.h"
#include "domain/providers/item_providers.h"
#include "domain/providers/space_providers.h"
#include "foundation/text_locale.h"
#include "foundation/translated_texts.h"
#include "state/after_frame.h"
#include "state/seams.h"
#include "state/write_failure_sink.h"
#include "ui/items/space_item_list_model.h"
#include "ui/reminders/reminder_texts.h"
#include "ui/tasks/task_labels.h"

#include <QPointer>
#include <array>

namespace {

// The "Type" choice, in its order.
constexpr std::array<TaskStatus, 3> typeStatuses{TaskStatus::todo, TaskStatus::idea, TaskStatus::note};

bool isTypeStatus(TaskStatus status)
{
    return std::find(typeStatuses.begin(), typeStatuses.end(), status) != typeStatuses.end();
}

} // namespace

void TaskFormViewModel::setSpaceId(const QString& id)
{
    if (id == m_spaceId)
        return;
    m_spaceId = id;
    Q_EMIT inputsChanged();
    // m_sourceId belongs to the space, so build() has to run again to look it up for the new one.
    scheduleBuild();
}

QVariant TaskFormViewModel::task() const
{
    return m_editing ? QVariant::fromValue(SpaceItemHandle{std::make_shared<const SpaceItem>(*m_editing)})
                     : QVariant();
}

void TaskFormViewModel::setTask(const QVariant& task)
{
    // A variant that holds no task item is ignored: the form keeps its fields and does not go back
    // to creating.
    const auto handle = task.value<SpaceItemHandle>();
    if (const auto* item = handle.item ? std::get_if<TaskItem>(handle.item.get()) : nullptr)
        setTask(*item);
}

// Overwrites every field without comparing, so anything typed before is lost; call it before the
// user starts editing.
void TaskFormViewModel::setTask(const TaskItem& task)
{
    m_editing = task;
    m_title = task.title;
    m_description = task.description.value_or(QString());
    // Only the statuses the "Type" choice offers are taken over; others show "Todo" and stay as stored.
    m_status = isTypeStatus(task.taskStatus) ? task.taskStatus : TaskStatus::todo;
    // A task without a priority is shown as medium, and saving then stores medium.
    m_priority = task.priority ? decodeTaskPriority(*task.priority) : TaskPriority::medium;
    m_dueDate = task.dueBy ? task.dueBy->date() : QDate();
    m_recurrence = task.recurrence;
    m_reminder = task.reminder;
    m_titleError.clear();
    Q_EMIT inputsChanged();
    Q_EMIT changed();
}

void TaskFormViewModel::setParentId(const QString& id)
{
    // An empty id means no parent, so the form then creates a top-level task.
    const std::optional<QString> next = id.isEmpty() ? std::nullopt : std::optional<QString>(id);
    if (next == m_parentId)
        return;
    m_parentId = next;
    Q_EMIT inputsChanged();
}

// Editing wins over a parent id: a subtask opened for editing is titled "Edit Task".
QString TaskFormViewModel::formTitle() const
{
    if (m_editing)
        return TaskTexts::tr("Edit Task");
    return m_parentId ? TaskTexts::tr("Create Subtask") : TaskTexts::tr("Create Task");
}

void TaskFormViewModel::setTitleText(const QString& text)
{
    if (text == m_title)
        return;
    m_title = text;
    Q_EMIT changed();
}

void TaskFormViewModel::setDescription(const QString& text)
{
    if (text == m_description)
        return;
    m_description = text;
    Q_EMIT changed();
}

int TaskFormViewModel::typeIndex() const
{
    const auto it = std::find(typeStatuses.begin(), typeStatuses.end(), m_status);
    return it == typeStatuses.end() ? 0 : static_cast<int>(it - typeStatuses.begin());
}

// An index out of range is ignored, and so is any index while the stored status is one the choice
// does not offer, such as done.
void TaskFormViewModel::setTypeIndex(int index)
{
    if (index < 0 || index >= static_cast<int>(typeStatuses.size()) || !statusEditable())
        return;
    const TaskStatus next = typeStatuses[static_cast<std::size_t>(index)];
    if (next == m_status)
        return;
    m_status = next;
    Q_EMIT changed();
}

bool TaskFormViewModel::statusEditable() const
{
    return !m_editing || isTypeStatus(m_editing->taskStatus);
}

// The index is the enum's numeric value, the same order in which priorityChoices lists its rows;
// veryHigh is the upper bound for both.
void TaskFormViewModel::setPriorityIndex(int index)
{
    if (index < 0 || index > static_cast<int>(TaskPriority::veryHigh) ||
        index == static_cast<int>(m_priority))
        return;
    m_priority = static_cast<TaskPriority>(index);
    Q_EMIT changed();
}

QVariantList TaskFormViewModel::priorityChoices() const
{
    QVariantList choices;
    for (int i = 0; i <= static_cast<int>(TaskPriority::veryHigh); ++i) {
        const auto priority = static_cast<TaskPriority>(i);
        choices << QVariantMap{{QStringLiteral("label"), taskPriorityShortLabel(priority)},
                               {QStringLiteral("name"), taskPriorityLabel(priority)},
                               {QStringLiteral("icon"), taskPriorityIcon(priority)},
                               {QStringLiteral("color"), taskPriorityColor(priority)}};
    }
    return choices;
}

QString TaskFormViewModel::dueText() const
{
    if (!m_dueDate.isValid())
        return {};
    return TaskTexts::tr("Due %1").arg(localDate(m_dueDate, TaskTexts::tr("d MMM yyyy", "date format")));
}

void TaskFormViewModel::setDueDate(const QDate& date)
{
    // An invalid date is not a way to clear the field; clearDueDate does that, because it also has
    // to drop a reminder that depends on the date.
    if (!date.isValid() || date == m_dueDate)
        return;
    m_dueDate = date;
    Q_EMIT changed();
}

void TaskFormViewModel::clearDueDate()
{
    if (!m_dueDate.isValid())
        return;
    m_dueDate = QDate();
    // A due-relative reminder has nothing to count from without a due date.
    if (m_reminder && std::holds_alternative<DueRelativeReminder>(*m_reminder))
        m_reminder.reset();
    Q_EMIT changed();
}

// Only top-level tasks can recur. The parent may come from the form, for a new subtask, or from
// the stored task being edited.
bool TaskFormViewModel::recurrenceAvailable() const
{
    return !m_parentId && !(m_editing && m_editing->parentId);
}

QVariant TaskFormViewModel::recurrence() const
{
    return toVariant(m_recurrence);
}

QString TaskFormViewModel::recurrenceText() const
{
    return m_recurrence ? recurrenceDescription(*m_recurrence) : QString();
}

void TaskFormViewModel::setRecurrence(const QVariant& recurrence)
{
    const auto next = fromVariant<Recurrence>(recurrence);
    if (next == m_recurrence)
        return;
    m_recurrence = next;
    Q_EMIT changed();
}

QVariant TaskFormViewModel::reminder() const
{
    return toVariant(m_reminder);
}

void TaskFormViewModel::setReminder(const QVariant& reminder)
{
    const auto next = fromVariant<Reminder>(reminder);
    if (next == m_reminder)
        return;
    m_reminder = next;
    Q_EMIT changed();
}

QDate TaskFormViewModel::pickerStartDate() const
{
    // Without a due date the picker opens a week ahead: on 1 March it starts at 8 March. m_today
    // is the day of the last build.
    return m_dueDate.isValid() ? m_dueDate : m_today.addDays(7);
}

// A title of spaces only counts as missing. The error text changes only here and in setTask, so it
// stays while the user types until the next validation.
bool TaskFormViewModel::validate()
{
    const QString error = m_title.trimmed().isEmpty() ? TaskTexts::tr("Title is required") : QString();
    if (error != m_titleError) {
        m_titleError = error;
        Q_EMIT changed();
    }
    return error.isEmpty();
}

void TaskFormViewModel::save()
{
    [[maybe_unused]] Task<void> task = saveTask();
}

void TaskFormViewModel::setSaving(bool on)
{
    if (on == m_saving)
        return;
    m_saving = on;
    Q_EMIT changed();
}

void TaskFormViewModel::build(BuildRef& ref)
{
    m_today = ref.read(state::clockProvider)->now().date();
    // Reset first, so that a space still loading, not found or without sources leaves no source
    // from the space before; saveTask then refuses to create.
    m_sourceId.reset();
    if (!m_spaceId.isEmpty()) {
        const auto value = ref.watch(spaceById(m_spaceId));
        if (value.value() && *value.value() && !(*value.value())->sources.isEmpty())
            m_sourceId = sourceId((*value.value())->sources.first());
    }
}

// validate() is tested last, so a second call during a running save does not touch the error text.
Task<void> TaskFormViewModel::saveTask()
{
    state::Container* c = container();
    if (m_saving || !c || !validate())
        co_return;
    // A new task needs its space's first source; without it nothing can be stored yet.
    if (!m_editing && !m_sourceId)
        co_return;
    setSaving(true);
    // The form or the container may go away during the write, so both are held weakly and checked
    // afterwards. The field values are copied before the first await.
    const QPointer<TaskFormViewModel> self(this);
    const QPointer<state::Container> guard(c);
    const QString title = m_title.trimmed();
    const QString description = m_description.trimmed();
    const std::optional<QString> descriptionOrNone =
        description.isEmpty() ? std::nullopt : std::optional<QString>(description);
    // The form keeps only a day, which is stored as that day's first moment in local time.
    const std::optional<QDateTime> due =
        m_dueDate.isValid() ? std::optional<QDateTime>(m_dueDate.startOfDay()) : std::nullopt;
    try {
        const auto tasks = c->read(taskRepositoryProvider);
        if (!m_editing) {
            // A subtask is created without a recurrence, even if one was chosen before the parent
            // was set. Reading m_sourceId is valid here because a missing one returned early
            // above.
            const NewTask created{
                .title = title,
                .description = descriptionOrNone,
                .dueBy = due,
                .priority = m_priority,
                .recurrence = recurrenceAvailable() ? m_recurrence : std::nullopt,
                .reminder = m_reminder,
                .taskStatus = m_status,
                .parentId = m_parentId,
                .sourceId = *m_sourceId,
                .spaceId = m_spaceId,
            };
            QFuture<QString> stored = tasks->create(created);
            co_await stored;
        } else {
            // An absent value alone does not say that a field was emptied, so the optional fields
            // carry a clear flag that is set exactly when the value is absent: with no due date,
            // dueBy is empty and clearDueBy is true. The status has no such flag, so leaving it
            // out keeps the stored one.
            const TaskChanges changes{
                .title = title,
                .description = descriptionOrNone,
                .priority = encodeTaskPriority(m_priority),
                .dueBy = due,
                .taskStatus = statusEditable() ? std::optional<TaskStatus>(m_status) : std::nullopt,
                .recurrence = m_recurrence,
                .reminder = m_reminder,
                .clearDescription = !descriptionOrNone,
                .clearDueBy = !due,
                .clearRecurrence = !m_recurrence,
                .clearReminder = !m_reminder,
            };
            // Starts from the stored task, so fields the form does not show are carried over.
            const TaskItem changed = m_editing->copyWith(changes, tasks->clock().now());
            QFuture<void> saved = tasks->save(changed);
            co_await saved;
        }
    } catch (...) {
        // The failure is reported and the form unlocked before the exception goes on.
        // closeRequested is not emitted, so the form stays open with its input for another try.
        state::reportWriteFailure(guard, std::current_exception());
        if (self)
            self->setSaving(false);
        throw;
    }
    // The lists refresh even when the form was closed while the write ran.
    if (guard)
        state::invalidateAfterFrame(*guard, taskRepositoryProvider);
    if (!self)
        co_return;
    // Saving ends before the close request, so a handler finds the form idle.
    setSaving(false);
    Q_EMIT closeRequested();
}
