/*
 * Holds the state of an open goal form and turns it into a stored goal. Setters write typed texts
 * and choices into one set of values and signal only a real change. Whether a goal is being edited
 * decides the form title, whether the kind may change, and whether a save updates or inserts. A
 * save runs from save() through saveReporting(), which reports failures, to saveTask(), which
 * validates, copies the form's state, writes through the item repository, has the lists refreshed
 * and asks the form to close.
 */
#include "ui/goals/goal_form_view_model.h"

#include "data/repositories/space_repository.h"
#include "domain/providers/item_providers.h"
#include "domain/providers/repository_providers.h"
#include "foundation/errors.h"
#include "foundation/log_categories.h"
#include "foundation/translated_texts.h"
#include "state/after_frame.h"
#include "state/seams.h"
#include "ui/items/space_item_list_model.h"
#include "ui/reminders/reminder_texts.h"

#include <QMap>
#include <QPointer>
#include <array>

namespace {

// A position in this array is the index the form works with, so the order must match
// orientationLabels(): decrease is index 1, "Lower is better".
constexpr std::array<MeasurementOrientation, 3> orientations{
    MeasurementOrientation::increase, MeasurementOrientation::decrease, MeasurementOrientation::target};

} // namespace

void GoalFormViewModel::setKind(Kind kind)
{
    // The cast pairs the two enums by position, so both must list the kinds in the same order:
    // Compound and compound are both 3.
    const auto next = static_cast<GoalFormKind>(kind);
    // Setting the current kind again also ends here, so it does not reset choices already made.
    if (m_editing || next == m_kind)
        return;
    m_kind = next;
    // Only the choices have kind defaults; what was typed stays.
    const GoalFormValues defaults = goal_form::defaults(next);
    m_values.direction = defaults.direction;
    m_values.period = defaults.period;
    m_values.orientation = defaults.orientation;
    // Both signals are needed: the form title follows inputsChanged, the three choice indexes
    // follow changed.
    Q_EMIT inputsChanged();
    Q_EMIT changed();
}

void GoalFormViewModel::setSpaceId(const QString& id)
{
    if (id == m_spaceId)
        return;
    m_spaceId = id;
    Q_EMIT inputsChanged();
}

QVariant GoalFormViewModel::goal() const
{
    // Gives a copy of the goal as it was passed in, without the edits typed since.
    return m_editing ? QVariant::fromValue(SpaceItemHandle{std::make_shared<const SpaceItem>(*m_editing)})
                     : QVariant();
}

void GoalFormViewModel::setGoal(const QVariant& goal)
{
    // A variant of another type converts to a default handle without an item, so an unset value
    // does not turn an editing form back into a creating one.
    const auto handle = goal.value<SpaceItemHandle>();
    if (handle.item)
        setGoal(*handle.item);
}

void GoalFormViewModel::setGoal(const SpaceItem& goal)
{
    // The kind is settled before any member is written, so a task or a list leaves the form
    // untouched.
    const std::optional<GoalFormKind> kind = goal_form::kindOf(goal);
    if (!kind)
        return;
    m_kind = *kind;
    m_editing = goal;
    // Replaces all values, so text typed before this call is lost.
    m_values = goal_form::valuesOf(goal);
    m_titleError.clear();
    Q_EMIT inputsChanged();
    Q_EMIT changed();
}

QString GoalFormViewModel::formTitle() const
{
    return m_editing ? goal_form::editTitle(m_kind) : goal_form::createTitle(m_kind);
}

// Shared by the setters of plain texts; the member pointer selects the field. Equal text emits
// nothing, so a bound field that writes its own value back causes no further signal.
void GoalFormViewModel::setText(QString GoalFormValues::*field, const QString& text)
{
    if (m_values.*field == text)
        return;
    m_values.*field = text;
    Q_EMIT changed();
}

void GoalFormViewModel::setTitleText(const QString& text)
{
    if (m_values.title == text)
        return;
    m_values.title = text;
    // The message is about the text it had; "Save" checks again.
    m_titleError.clear();
    Q_EMIT changed();
}

void GoalFormViewModel::setDescription(const QString& text)
{
    setText(&GoalFormValues::description, text);
}

QVariant GoalFormViewModel::reminder() const
{
    return toVariant(m_values.reminder);
}

void GoalFormViewModel::setReminder(const QVariant& reminder)
{
    const auto next = fromVariant<Reminder>(reminder);
    if (next == m_values.reminder)
        return;
    m_values.reminder = next;
    Q_EMIT changed();
}

void GoalFormViewModel::setTargetText(const QString& text)
{
    setText(&GoalFormValues::target, text);
}

void GoalFormViewModel::setUnitText(const QString& text)
{
    setText(&GoalFormValues::unit, text);
}

void GoalFormViewModel::setStartingPositionText(const QString& text)
{
    setText(&GoalFormValues::startingPosition, text);
}

void GoalFormViewModel::setChildTargetText(const QString& text)
{
    setText(&GoalFormValues::childTarget, text);
}

void GoalFormViewModel::setChildUnitText(const QString& text)
{
    setText(&GoalFormValues::childUnit, text);
}

void GoalFormViewModel::setTargetHoursPerDayText(const QString& text)
{
    setText(&GoalFormValues::targetHoursPerDay, text);
}

void GoalFormViewModel::setTargetDaysPerWeekText(const QString& text)
{
    setText(&GoalFormValues::targetDaysPerWeek, text);
}

int GoalFormViewModel::directionIndex() const
{
    return static_cast<int>(allGoalDirections().indexOf(m_values.direction));
}

void GoalFormViewModel::setDirectionIndex(int index)
{
    // The range test comes before all[index] is read. An index such as -1, which a combo box has
    // with nothing selected, changes nothing.
    const QList<GoalDirection> all = allGoalDirections();
    if (index < 0 || index >= all.size() || all[index] == m_values.direction)
        return;
    m_values.direction = all[index];
    Q_EMIT changed();
}

int GoalFormViewModel::periodIndex() const
{
    // periodNames() walks the same list, which keeps index and name in step.
    return static_cast<int>(allGoalPeriods().indexOf(m_values.period));
}

void GoalFormViewModel::setPeriodIndex(int index)
{
    const QList<GoalPeriod> all = allGoalPeriods();
    if (index < 0 || index >= all.size() || all[index] == m_values.period)
        return;
    m_values.period = all[index];
    Q_EMIT changed();
}

int GoalFormViewModel::orientationIndex() const
{
    const auto it = std::find(orientations.begin(), orientations.end(), m_values.orientation);
    // A value not in the array would give 3, one past the last valid index.
    return static_cast<int>(it - orientations.begin());
}

void GoalFormViewModel::setOrientationIndex(int index)
{
    if (index < 0 || index >= static_cast<int>(orientations.size()) ||
        orientations[static_cast<std::size_t>(index)] == m_values.orientation)
        return;
    m_values.orientation = orientations[static_cast<std::size_t>(index)];
    Q_EMIT changed();
}

QStringList GoalFormViewModel::directionLabels() const
{
    QStringList labels;
    for (const GoalDirection direction : allGoalDirections())
        labels << formLabel(direction);
    return labels;
}

QStringList GoalFormViewModel::periodNames() const
{
    // The periods as they are spelled ("total", "daily" …), in the language of the texts.
    const QMap<QString, QString> spelled{
        {QStringLiteral("total"), GoalTexts::tr("total", "goal period")},
        {QStringLiteral("daily"), GoalTexts::tr("daily", "goal period")},
        {QStringLiteral("weekly"), GoalTexts::tr("weekly", "goal period")},
        {QStringLiteral("monthly"), GoalTexts::tr("monthly", "goal period")},
        {QStringLiteral("yearly"), GoalTexts::tr("yearly", "goal period")},
    };
    QStringList names;
    // A period whose name is not in the map shows that name untranslated instead of an empty text.
    for (const GoalPeriod period : allGoalPeriods())
        names << spelled.value(toName(period), toName(period));
    return names;
}

QStringList GoalFormViewModel::orientationLabels() const
{
    return {GoalTexts::tr("Higher is better"), GoalTexts::tr("Lower is better"),
            GoalTexts::tr("Closer to target")};
}

bool GoalFormViewModel::validate()
{
    // Trims only for the test: a title of blanks fails, yet the field keeps what was typed.
    const QString error = m_values.title.trimmed().isEmpty() ? GoalTexts::tr("Title is required") : QString();
    if (error != m_titleError) {
        m_titleError = error;
        Q_EMIT changed();
    }
    return error.isEmpty();
}

void GoalFormViewModel::setSaving(bool on)
{
    if (on == m_saving)
        return;
    m_saving = on;
    Q_EMIT changed();
}

void GoalFormViewModel::save()
{
    // Nothing waits for this task, so a failure has to be handled inside saveReporting().
    [[maybe_unused]] Task<void> task = saveReporting();
}

Task<void> GoalFormViewModel::saveReporting()
{
    // Taken before the wait, because the form may be destroyed during it and `this` cannot be
    // tested afterwards. The failure is logged either way; only the signal needs the form.
    const QPointer<GoalFormViewModel> self(this);
    try {
        co_await saveTask();
    } catch (const std::exception& e) {
        qCWarning(lcUi).noquote() << "Could not save the goal:" << e.what();
        if (self)
            Q_EMIT self->saveFailed(QString::fromUtf8(e.what()));
    }
}

Task<void> GoalFormViewModel::saveTask()
{
    state::Container* c = container();
    // A running save or a missing container ends the call before validate() can change the title
    // error.
    if (m_saving || !c || !validate())
        co_return;
    setSaving(true);
    // The form may close while a step runs: the write still finishes and the lists still refresh,
    // but nothing touches the form once it is gone. Everything the steps need is copied first.
    const QPointer<GoalFormViewModel> self(this);
    const QPointer<state::Container> alive(c);
    const GoalFormValues values = m_values;
    const std::optional<SpaceItem> edited = m_editing;
    const GoalFormKind kind = m_kind;
    const QString spaceId = m_spaceId;
    // Read once before any wait, so a slow lookup or allocation does not shift the goal's time
    // stamp.
    const QDateTime now = c->read(state::clockProvider)->now();
    try {
        // Keeps the repository at hand for the later steps. The plain pointer `c` is used only
        // before the first wait; after that `alive` takes its place.
        const auto items = c->read(spaceItemRepositoryProvider);
        // Named futures, not temporaries: g++ 12 destroys a temporary inside a co_await twice.
        if (edited) {
            const SpaceItem changed = goal_form::applyValues(*edited, values, now);
            QFuture<void> updated = items->update(changed);
            co_await updated;
        } else {
            QFuture<std::optional<Space>> found = c->read(spaceRepositoryProvider)->get(spaceId);
            const std::optional<Space> space = co_await found;
            // Checked before allocate(), so a space that cannot take the goal uses up no id.
            if (!space || space->sources.isEmpty())
                throw DataError(QStringLiteral("No space with a source has the id %1").arg(spaceId));
            QFuture<AllocatedSpaceItemId> allocated = items->allocate(spaceId);
            const AllocatedSpaceItemId id = co_await allocated;
            const SpaceItem goal =
                goal_form::newGoal(kind, id, sourceId(space->sources.first()), values, now);
            QFuture<void> inserted = items->insert(goal);
            co_await inserted;
        }
    } catch (...) {
        // Ends the saving state so that the user can try again, then passes the failure on to
        // whoever awaits this task.
        if (self)
            self->setSaving(false);
        throw;
    }
    // Comes before the test of the form, since a finished write must show in the lists even when
    // the form has closed.
    if (alive)
        state::invalidateAfterFrame(*alive, spaceItemRepositoryProvider);
    if (!self)
        co_return;
    setSaving(false);
    Q_EMIT closeRequested();
}
