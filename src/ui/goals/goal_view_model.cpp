/*
 * Presents one goal to the user interface and carries out the changes asked of it. A new item
 * schedules a build, which reads progress, status and spans through the model view for the goal's
 * kind and stores the results in members. Actions check the goal, capture their data by value and
 * hand a step to write, which starts run unless another write is busy. Logging, span changes and
 * marking done are recorded as undoable; adding, editing and deleting are not. The amount and
 * reading dialogs start with a request method, whose answer comes as a signal.
 */
#include "ui/goals/goal_view_model.h"

#include "domain/item/item_space.h"
#include "domain/undo/undo_history.h"
#include "foundation/log_categories.h"
#include "foundation/overloaded.h"
#include "foundation/translated_texts.h"
#include "state/seams.h"
#include "ui/goals/accumulate_goal_model_view.h"
#include "ui/goals/basic_goal_model_view.h"
#include "ui/goals/compound_goal_model_view.h"
#include "ui/goals/goal_form_values.h"
#include "ui/goals/goal_texts.h"
#include "ui/goals/interval_goal_model_view.h"
#include "ui/goals/position_goal_model_view.h"
#include "ui/goals/value_goal_model_view.h"

#include <QDebug>

namespace {

// Defined by exclusion: a type newly added to the item variant counts as a goal until it is named
// here.
template <typename T>
constexpr bool isGoalKind = !std::is_same_v<T, TaskItem> && !std::is_same_v<T, ItemListItem>;

// Only interval goals pass a live running flag; the other kinds pass false. With 3 of 10 and the
// unit km, the tool tip reads "3 / 10 km".
QVariantMap progressRow(const ProgressStatus& status, bool running)
{
    const QString unit = status.unit.value_or(QString());
    return {{QStringLiteral("unit"), unit},
            {QStringLiteral("current"), status.current},
            {QStringLiteral("target"), status.target},
            {QStringLiteral("complete"), status.complete},
            {QStringLiteral("running"), running},
            {QStringLiteral("toolTip"), fmtNum(status.current) + QStringLiteral(" / ") +
                                            fmtNum(status.target) + QLatin1Char(' ') + unit}};
}

// Optional parts get a key only when they have a value, so a reader of the map can tell a missing
// note, verdict or target from an empty one. Without data the whole map is empty.
QVariantMap statusMap(const std::optional<StatusTargetData>& data)
{
    if (!data)
        return {};
    QVariantMap map{{QStringLiteral("statusValue"), data->statusValue},
                    {QStringLiteral("statusCaption"), data->statusCaption}};
    if (data->note) {
        map.insert(QStringLiteral("noteText"), data->note->text);
        if (data->note->good)
            map.insert(QStringLiteral("noteGood"), *data->note->good);
    }
    if (data->targetValue)
        map.insert(QStringLiteral("targetValue"), *data->targetValue);
    if (data->targetCaption)
        map.insert(QStringLiteral("targetCaption"), *data->targetCaption);
    return map;
}

// A missing value and one that does not convert, such as the text "abc", both mean no number.
// Neither may turn into 0, which would be a real target.
std::optional<double> optionalNumber(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const double x = value.toDouble(&ok);
    return ok ? std::optional<double>(x) : std::nullopt;
}

} // namespace

// The list model gets this object as its parent, so it needs no delete of its own.
GoalViewModel::GoalViewModel(QObject* parent) : ViewModel(parent), m_subGoals(new SpaceItemListModel(this)) {}

QVariant GoalViewModel::item() const
{
    return m_item ? QVariant::fromValue(SpaceItemHandle{m_item}) : QVariant();
}

void GoalViewModel::setItem(const QVariant& item)
{
    auto handle = item.value<SpaceItemHandle>();
    // Compares pointers, not contents: a new object with equal fields still counts as a change and
    // leads to a build.
    if (handle.item == m_item)
        return;
    // A task or list item is turned into no item, so the methods below can take an item that is
    // set to be a goal.
    if (handle.item &&
        !std::visit([](const auto& i) { return isGoalKind<std::decay_t<decltype(i)>>; }, *handle.item))
        handle.item.reset();
    // The item is stored before the signal, so handlers already read the new title and kind. Built
    // values such as the progress rows still belong to the previous item until build has run.
    m_item = handle.item;
    Q_EMIT itemChanged();
    scheduleBuild();
}

GoalViewModel::Kind GoalViewModel::kind() const
{
    if (!m_item)
        return Kind::None;
    // There is no generic case on purpose of the type check: an item type added to the variant
    // does not compile here until it is given a Kind.
    return std::visit(Overloaded{
                          [](const TaskItem&) { return Kind::None; },
                          [](const ItemListItem&) { return Kind::None; },
                          [](const BasicGoalItem&) { return Kind::Basic; },
                          [](const AccumulateGoalItem&) { return Kind::Accumulate; },
                          [](const PositionGoalItem&) { return Kind::Position; },
                          [](const CompoundGoalItem&) { return Kind::Compound; },
                          [](const ValueGoalItem&) { return Kind::Value; },
                          [](const IntervalGoalItem&) { return Kind::Interval; },
                      },
                      *m_item);
}

QString GoalViewModel::goalId() const
{
    return m_item ? itemBase(*m_item).id : QString();
}

QString GoalViewModel::title() const
{
    return m_item ? itemBase(*m_item).title : QString();
}

QString GoalViewModel::description() const
{
    return m_item ? itemBase(*m_item).description.value_or(QString()) : QString();
}

bool GoalViewModel::hasDescription() const
{
    return !description().isEmpty();
}

bool GoalViewModel::done() const
{
    return m_item && itemStatus(*m_item) == SpaceItemStatus::done;
}

QString GoalViewModel::unit() const
{
    if (!m_item)
        return {};
    return std::visit(
        [](const auto& goal) -> QString {
            // Decided at compile time for each item type. Types without a unit member give an
            // empty text, and a type that gains one is picked up without a change here.
            if constexpr (requires { goal.unit; })
                return goal.unit.value_or(QString());
            else
                return {};
        },
        *m_item);
}

bool GoalViewModel::hasTarget() const
{
    if (!m_item)
        return false;
    // The two named overloads win over the generic one. They are needed because interval goals
    // keep their target under another name and compound goals have two, either of which is enough.
    return std::visit(Overloaded{
                          [](const IntervalGoalItem& goal) { return goal.targetHoursPerDay.has_value(); },
                          [](const CompoundGoalItem& goal) {
                              return goal.target.has_value() || goal.childTarget.has_value();
                          },
                          [](const auto& goal) {
                              if constexpr (requires { goal.target; })
                                  return goal.target.has_value();
                              else
                                  return false;
                          },
                      },
                      *m_item);
}

QString GoalViewModel::formName() const
{
    switch (kind()) {
    case Kind::Basic:
        return QStringLiteral("BasicGoalFormScreen");
    case Kind::Accumulate:
        return QStringLiteral("AccumulateGoalFormScreen");
    case Kind::Position:
        return QStringLiteral("PositionGoalFormScreen");
    case Kind::Compound:
        return QStringLiteral("CompoundGoalFormScreen");
    case Kind::Value:
        return QStringLiteral("ValueGoalFormScreen");
    case Kind::Interval:
        return QStringLiteral("IntervalGoalFormScreen");
    // Listed instead of a default, so a compiler can warn when a new Kind is missing from the
    // switch.
    case Kind::None:
        break;
    }
    return {};
}

// Gives text only for a position goal that has a target. plainDecimal writes 321 as "321.0", and
// readNumber takes that back as the same number in any language.
QString GoalViewModel::targetText() const
{
    const auto* goal = m_item ? std::get_if<PositionGoalItem>(m_item.get()) : nullptr;
    return goal && goal->target ? plainDecimal(*goal->target) : QString();
}

QString GoalViewModel::startingPositionText() const
{
    const auto* goal = m_item ? std::get_if<PositionGoalItem>(m_item.get()) : nullptr;
    return goal ? plainDecimal(goal->startingPosition) : QString();
}

QString GoalViewModel::deleteText() const
{
    if (!m_item)
        return {};
    const QString title = QLatin1Char('"') + itemBase(*m_item).title + QLatin1Char('"');
    // Compound goals get their own wording, since the user has to know that the sub-goals go as
    // well.
    if (std::holds_alternative<CompoundGoalItem>(*m_item))
        return GoalTexts::tr("This will delete %1 and all its sub-goals. This cannot be undone.").arg(title);
    return GoalTexts::tr("This will delete %1. This cannot be undone.").arg(title);
}

QString GoalViewModel::primaryIcon() const
{
    switch (kind()) {
    case Kind::Compound:
        return QStringLiteral("queue");
    case Kind::Interval:
        // m_running is what the last build found, so the icon follows a started or stopped span
        // only after the next build.
        return m_running ? QStringLiteral("stop_circle_outlined") : QStringLiteral("play_circle_outline");
    default:
        return QStringLiteral("add");
    }
}

// The order of the keys is fixed here. An open goal outside the screen form gives edit, markDone,
// delete; a done goal on the screen form gives edit, addComment, delete.
QStringList GoalViewModel::menuEntries(bool screenForm) const
{
    QStringList entries{QStringLiteral("edit")};
    if (!done())
        entries << QStringLiteral("markDone");
    if (screenForm)
        entries << QStringLiteral("addComment");
    entries << QStringLiteral("delete");
    return entries;
}

// Prefers the container's clock, so a replaced clock provider also governs the times used here.
// The system clock serves only while there is no container.
QDateTime GoalViewModel::now() const
{
    return container() ? container()->read(state::clockProvider)->now() : QDateTime::currentDateTime();
}

void GoalViewModel::build(BuildRef& ref)
{
    // Results gather in locals that start empty and reach the members together at the end.
    // Whatever the current kind leaves untouched thereby clears the value of the goal shown
    // before, and having no item clears them all.
    QString spaceId;
    bool running = false;
    QString lastEntryId;
    QVariantList rows;
    QString countText;
    QVariantMap summary;
    QString lastLogged;
    QStringList spans;
    QVariantMap status;
    QList<PositionGoalItem> children;
    if (m_item) {
        if (const auto space = getSpace(ref, itemBase(*m_item)))
            spaceId = space->id;
        std::visit(Overloaded{
                       [](const TaskItem&) {},
                       [](const ItemListItem&) {},
                       [&](const BasicGoalItem& goal) {
                           const BasicGoalModelView view(goal);
                           if (const auto progress = view.getProgress(ref)) {
                               rows << progressRow(*progress, false);
                           } else if (!goal.target) {
                               // The count stands in for a progress row only when the goal has no
                               // target. If a goal with a target yields no progress, both the row
                               // and the count stay empty.
                               const auto count = view.countInPeriod(ref);
                               if (count && *count > 0) {
                                   // A count of 3 reads "3 km" with the unit km. Without a unit
                                   // the %n form lets the translation choose between singular and
                                   // plural.
                                   countText = goal.unit && !goal.unit->isEmpty()
                                                   ? QString::number(*count) + QLatin1Char(' ') + *goal.unit
                                                   : GoalTexts::tr("%n time(s)", nullptr, *count);
                               }
                           }
                           status = statusMap(view.statusTarget(ref));
                       },
                       [&](const AccumulateGoalItem& goal) {
                           const AccumulateGoalModelView view(goal);
                           if (const auto progress = view.getProgress(ref))
                               rows << progressRow(*progress, false);
                           status = statusMap(view.statusTarget(ref));
                       },
                       [&](const PositionGoalItem& goal) {
                           const PositionGoalModelView view(goal);
                           if (const auto progress = view.getProgress(ref))
                               rows << progressRow(*progress, false);
                           status = statusMap(view.statusTarget(ref));
                       },
                       [&](const CompoundGoalItem& goal) {
                           const CompoundGoalModelView view(goal);
                           // A compound goal can give two rows, its own progress and that of its
                           // children. Each is added independently, so the first row is not
                           // necessarily the goal's own.
                           if (const auto progress = view.getProgress(ref))
                               rows << progressRow(*progress, false);
                           if (const auto progress = view.getChildProgress(ref))
                               rows << progressRow(*progress, false);
                           status = statusMap(view.statusTarget(ref));
                           // When no children are available the list becomes empty, which also
                           // empties the sub-goal model below.
                           children = view.children(ref).value_or(QList<PositionGoalItem>());
                       },
                       [&](const ValueGoalItem& goal) {
                           const ValueGoalModelView view(goal);
                           if (const auto s = view.valueSummary(ref)) {
                               summary.insert(QStringLiteral("reading"), fmtWithUnit(goal.unit, s->newest));
                               // The change and its verdict need two readings, so after a first
                               // reading both keys are absent. Going from 72 to 71.5 gives a delta
                               // of -0.5 and the text "↓ −0.5 since last".
                               if (s->previous) {
                                   const double delta = s->newest - *s->previous;
                                   summary.insert(QStringLiteral("change"), valueChangeText(delta));
                                   summary.insert(QStringLiteral("good"), ValueGoalModelView::isGoodDelta(
                                                                              goal.orientation, s->previous,
                                                                              s->target, delta, s->newest));
                               }
                               if (s->target)
                                   summary.insert(QStringLiteral("target"),
                                                  GoalTexts::tr("target: %1").arg(fmtNum(*s->target)));
                           }
                           lastLogged = view.lastLoggedText(ref).value_or(QString());
                           status = statusMap(view.statusTarget(ref));
                       },
                       [&](const IntervalGoalItem& goal) {
                           const IntervalGoalModelView view(goal);
                           // Read before the progress row is made, because the row carries this
                           // flag; it also ends up in m_running.
                           running = view.isRunning(ref);
                           if (const auto last = view.lastEntry(ref))
                               lastEntryId = last->id;
                           if (const auto progress = view.todayProgress(ref))
                               rows << progressRow(*progress, running);
                           for (const TrackerEntry& entry :
                                view.recentSpans(ref, 5).value_or(QList<TrackerEntry>())) {
                               // Entries whose value is not an interval are skipped, so fewer than
                               // the five requested spans may be listed.
                               if (const IntervalValue* span = asInterval(entry.value))
                                   spans << describeSpan(*span);
                           }
                           status = statusMap(view.statusTarget(ref));
                       },
                   },
                   *m_item);
    }
    m_spaceId = spaceId;
    m_running = running;
    m_lastEntryId = lastEntryId;
    m_progressRows = rows;
    m_countText = countText;
    m_valueSummary = summary;
    m_lastLoggedText = lastLogged;
    m_recentSpans = spans;
    m_statusTarget = status;
    // The list model is refilled only when the children differ, so a build caused by something
    // else, such as a new status, leaves it alone. m_children is kept just for this comparison
    // with the previous build.
    if (children != m_children) {
        m_children = children;
        QList<SpaceItem> items;
        for (const PositionGoalItem& child : children)
            items << SpaceItem{child};
        m_subGoals->setItems(items);
    }
}

bool GoalViewModel::logOccurrence()
{
    const auto* goal = m_item ? std::get_if<BasicGoalItem>(m_item.get()) : nullptr;
    if (!goal || done())
        return false;
    const BasicGoalModelView view(*goal);
    const QString label = GoalTexts::tr("Logged 1 time on %1").arg(goal->title);
    return write([view, label](QPointer<state::Container> c) {
        // The inner lambda is a coroutine, and its captures live in the lambda object, not in the
        // coroutine's frame. That object therefore has to outlive the task it returns; the same
        // holds for the other logging steps.
        return recordUndoable(c, label, [view, c]() -> Task<void> { co_await view.logOccurrence(c); });
    });
}

// True means only that reading the total has started. The total arrives through amountWanted, and
// a failed read sends no signal, so callers must not wait for one without an end.
bool GoalViewModel::requestAmount()
{
    if (!m_item || !std::holds_alternative<AccumulateGoalItem>(*m_item) || m_busy || !container())
        return false;
    [[maybe_unused]] Task<void> task = readTotal();
    return true;
}

Task<void> GoalViewModel::readTotal()
{
    const QPointer<GoalViewModel> self(this);
    // The caller has to make sure of the goal's kind: std::get throws on another one, and this
    // line stands outside the try block.
    const AccumulateGoalModelView view(std::get<AccumulateGoalItem>(*m_item));
    double total = 0.0;
    try {
        total = co_await view.currentTotal(container());
    } catch (const std::exception& e) {
        qCWarning(lcUi).noquote() << "Reading the goal's total failed:" << e.what();
        co_return;
    }
    // The card or screen may have gone while the total was read.
    if (self)
        Q_EMIT self->amountWanted(total);
}

bool GoalViewModel::logAmount(qint64 amount)
{
    const auto* goal = m_item ? std::get_if<AccumulateGoalItem>(m_item.get()) : nullptr;
    if (!goal || amount <= 0)
        return false;
    const AccumulateGoalModelView view(*goal);
    // The title is filled in last, so a "%1" or "%2" inside it is not mistaken for a placeholder.
    const QString label = GoalTexts::tr("Logged %1 on %2").arg(amount).arg(goal->title);
    return write([view, amount, label](QPointer<state::Container> c) {
        return recordUndoable(c, label, [view, c, amount]() -> Task<void> { co_await view.logAmount(c, amount); });
    });
}

bool GoalViewModel::requestReading()
{
    if (!m_item || m_busy || !container())
        return false;
    if (std::holds_alternative<ValueGoalItem>(*m_item)) {
        // A value goal needs no read, so the signal goes out before this call returns, with an
        // invalid variant for "no current reading". A position goal takes the path below and
        // answers after its reading has been fetched.
        Q_EMIT readingWanted(QVariant());
        return true;
    }
    if (!std::holds_alternative<PositionGoalItem>(*m_item))
        return false;
    [[maybe_unused]] Task<void> task = readPosition();
    return true;
}

Task<void> GoalViewModel::readPosition()
{
    // Tracks whether this object still exists after the await. From there on the code goes through
    // self, never through members directly.
    const QPointer<GoalViewModel> self(this);
    const PositionGoalModelView view(std::get<PositionGoalItem>(*m_item));
    double reading = 0.0;
    try {
        reading = co_await view.currentReading(container());
    } catch (const std::exception& e) {
        qCWarning(lcUi).noquote() << "Reading the goal's position failed:" << e.what();
        co_return;
    }
    if (self)
        Q_EMIT self->readingWanted(reading);
}

bool GoalViewModel::logReading(double value)
{
    if (!m_item)
        return false;
    const QString label =
        GoalTexts::tr("Logged %1 on %2").arg(goal_form::numberText(value), itemBase(*m_item).title);
    // Position and value goals share this entry point, but each needs the model view of its own
    // type, hence two branches with the same shape. Any other kind falls through to false.
    if (const auto* goal = std::get_if<PositionGoalItem>(m_item.get())) {
        const PositionGoalModelView view(*goal);
        return write([view, value, label](QPointer<state::Container> c) {
            return recordUndoable(c, label, [view, c, value]() -> Task<void> { co_await view.logReading(c, value); });
        });
    }
    if (const auto* goal = std::get_if<ValueGoalItem>(m_item.get())) {
        const ValueGoalModelView view(*goal);
        return write([view, value, label](QPointer<state::Container> c) {
            return recordUndoable(c, label, [view, c, value]() -> Task<void> { co_await view.logReading(c, value); });
        });
    }
    return false;
}

bool GoalViewModel::addChild(const QString& name, const QVariant& target, double startingPosition)
{
    const auto* goal = m_item ? std::get_if<CompoundGoalItem>(m_item.get()) : nullptr;
    if (!goal || name.trimmed().isEmpty())
        return false;
    const CompoundGoalModelView view(*goal);
    // Converted before the write starts. A target that is no number does not stop the action; the
    // sub-goal is then added without one.
    const std::optional<double> t = optionalNumber(target);
    // This step is itself a coroutine, so its captures must outlive its suspension. They do,
    // because run keeps the step in its own frame until the awaited task ends.
    return write([view, name, t, startingPosition](QPointer<state::Container> c) -> Task<void> {
        co_await view.addChild(c, name.trimmed(), t, startingPosition);
    });
}

bool GoalViewModel::updateBasics(const QString& name, const QVariant& target, double startingPosition)
{
    const auto* goal = m_item ? std::get_if<PositionGoalItem>(m_item.get()) : nullptr;
    if (!goal || name.trimmed().isEmpty())
        return false;
    const PositionGoalModelView view(*goal);
    const std::optional<double> t = optionalNumber(target);
    return write([view, name, t, startingPosition](QPointer<state::Container> c) {
        // The target comes before the name in this call, the other way round from addChild.
        return view.updateBasics(c, t, name.trimmed(), startingPosition);
    });
}

bool GoalViewModel::startSpan(const QDateTime& time)
{
    const auto* goal = m_item ? std::get_if<IntervalGoalItem>(m_item.get()) : nullptr;
    // An invalid time is refused here, before anything is started or recorded for undo.
    if (!goal || !time.isValid())
        return false;
    const IntervalGoalModelView view(*goal);
    const QString label = GoalTexts::tr("Started a span of %1").arg(goal->title);
    return write([view, time, label](QPointer<state::Container> c) {
        return recordUndoable(c, label, [view, c, time]() -> Task<void> { co_await view.startSpan(c, time); });
    });
}

bool GoalViewModel::stopSpan(const QString& entryId, const QDateTime& time)
{
    // Kind::Interval already implies that an item is set. The entry is named by its id alone, so
    // the step needs no model view of the goal.
    if (kind() != Kind::Interval || entryId.isEmpty() || !time.isValid())
        return false;
    const QString label = GoalTexts::tr("Stopped a span of %1").arg(m_item ? itemBase(*m_item).title : QString());
    return write([entryId, time, label](QPointer<state::Container> c) {
        return recordUndoable(c, label, [c, entryId, time] { return IntervalGoalModelView::stopSpan(c, entryId, time); });
    });
}

bool GoalViewModel::restartSpan(const QString& entryId)
{
    // The container is checked here, ahead of write, so that now() below reads the container's
    // clock and not the system fallback.
    if (kind() != Kind::Interval || entryId.isEmpty() || !container())
        return false;
    // Taken once, at the time of the call, and captured, so a delay before the step runs does not
    // move the moment of the restart.
    const QDateTime time = now();
    const QString label = GoalTexts::tr("Restarted a span of %1").arg(m_item ? itemBase(*m_item).title : QString());
    return write([entryId, time, label](QPointer<state::Container> c) {
        return recordUndoable(c, label, [c, entryId, time] { return IntervalGoalModelView::restartSpan(c, entryId, time); });
    });
}

bool GoalViewModel::cancelSpan(const QString& entryId)
{
    if (kind() != Kind::Interval || entryId.isEmpty())
        return false;
    const QString label =
        GoalTexts::tr("Removed a span of %1").arg(m_item ? itemBase(*m_item).title : QString());
    return write([entryId, label](QPointer<state::Container> c) {
        return recordUndoable(c, label,
                              [c, entryId] { return IntervalGoalModelView::cancelSpan(c, entryId); });
    });
}

bool GoalViewModel::markDone()
{
    if (!m_item || done())
        return false;
    // A copy of the item, not the shared pointer's target: setItem may put another goal in place
    // while the write is still under way, and the step must go on with the one the user chose.
    const SpaceItem item = *m_item;
    const QString label = GoalTexts::tr("Marked %1 done").arg(itemBase(item).title);
    return write([item, label](QPointer<state::Container> c) {
        return recordUndoable(c, label, [item, c] { return markGoalDone(c, item); });
    });
}

bool GoalViewModel::deleteGoal()
{
    if (!m_item)
        return false;
    const SpaceItem item = *m_item;
    return write(
        [item](QPointer<state::Container> c) -> Task<void> {
            // Every alternative has to return the same type, so the two kinds that are not goals
            // get coroutines that end at once. The generic case picks the model view base for the
            // goal's own type.
            return std::visit(Overloaded{
                                  [](const TaskItem&) -> Task<void> { co_return; },
                                  [](const ItemListItem&) -> Task<void> { co_return; },
                                  [&c](const auto& goal) {
                                      return GoalModelViewBase<std::decay_t<decltype(goal)>>(goal).deleteGoal(
                                          c);
                                  },
                              },
                              item);
        },
        true);
}

// The common gate for all changes. False means nothing was started, because of a write under way
// or a missing container. True means only that the write began: success is told by written, while
// a failure just ends the busy state.
bool GoalViewModel::write(Step step, bool deletes)
{
    if (m_busy || !container())
        return false;
    [[maybe_unused]] Task<void> task = run(std::move(step), deletes);
    return true;
}

// Parameters by value: the coroutine outlives the call.
Task<void> GoalViewModel::run(Step step, bool deletes)
{
    const QPointer<GoalViewModel> self(this);
    setBusy(true);
    try {
        // The step stays in this coroutine's frame during the await, which keeps the captures of
        // its lambda alive. Its container is passed as a QPointer, which turns null if the
        // container is destroyed meanwhile.
        co_await step(QPointer<state::Container>(container()));
    } catch (const std::exception& e) {
        // A failed write ends without a message; the screens keep the stored state.
        qCWarning(lcUi).noquote() << "Changing the goal failed:" << e.what();
        // Busy has to end on failure too, or write would refuse every later change.
        if (self)
            self->setBusy(false);
        co_return;
    }
    if (!self)
        co_return;
    // Busy ends before written goes out, so a handler can start the next write at once without
    // being refused. For a delete, written comes first and deleted second.
    self->setBusy(false);
    Q_EMIT self->written();
    if (deletes)
        Q_EMIT self->deleted();
}

void GoalViewModel::setBusy(bool busy)
{
    // Signals only real changes. The member is set before the signal, so handlers read the new
    // state.
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}
