/*
 * Answers what a detail screen's title bar can offer for the current item and starts the writes
 * behind it. The queries dispatch on the item's type. Each write method checks its precondition,
 * copies the item and passes run() a lambda that makes the write's coroutine. The three writes
 * share m_busy, which run() sets before the write and clears after it, so a second action is
 * refused while one is pending.
 */
#include "ui/items/space_item_actions_model.h"

#include "domain/item/item_list_model_view.h"
#include "domain/item/task_model_view.h"
#include "domain/undo/undo_history.h"
#include "foundation/overloaded.h"
#include "foundation/translated_texts.h"
#include "state/write_failure_sink.h"
#include "ui/goals/goal_model_view_base.h"
#include "ui/items/space_item_list_model.h"

#include <QDebug>

namespace {

// Whatever is neither a task nor a list counts as a goal, including any kind added to the variant
// later.
template <typename T>
constexpr bool isGoalKind = !std::is_same_v<T, TaskItem> && !std::is_same_v<T, ItemListItem>;

QString quoted(const QString& title)
{
    return QLatin1Char('"') + title + QLatin1Char('"');
}

} // namespace

QVariant SpaceItemActionsModel::item() const
{
    return m_item ? QVariant::fromValue(SpaceItemHandle{m_item}) : QVariant();
}

void SpaceItemActionsModel::setItem(const QVariant& item)
{
    const auto handle = item.value<SpaceItemHandle>();
    // Compares pointers, not contents: a reloaded item in a new handle counts as a change even
    // when its fields are equal.
    if (handle.item == m_item)
        return;
    m_item = handle.item;
    Q_EMIT itemChanged();
}

bool SpaceItemActionsModel::isGoal() const
{
    return m_item && std::visit([](const auto& i) { return isGoalKind<std::decay_t<decltype(i)>>; }, *m_item);
}

bool SpaceItemActionsModel::isList() const
{
    return m_item && std::holds_alternative<ItemListItem>(*m_item);
}

bool SpaceItemActionsModel::canMarkDone() const
{
    return isGoal() && itemStatus(*m_item) != SpaceItemStatus::done;
}

bool SpaceItemActionsModel::hasCheckedEntries() const
{
    // get_if gives null for the other kinds, so tasks and goals answer false.
    const auto* list = m_item ? std::get_if<ItemListItem>(m_item.get()) : nullptr;
    return list && !ItemListModelView(*list).checkedEntries().isEmpty();
}

QString SpaceItemActionsModel::deleteTitle() const
{
    if (!m_item)
        return {};
    // For a task or a list the exact overload wins over the generic one, which is left with the
    // goals.
    return std::visit(Overloaded{
                          [](const TaskItem&) { return ItemTexts::tr("Delete task?"); },
                          [](const ItemListItem&) { return ItemTexts::tr("Delete list?"); },
                          [](const auto&) { return ItemTexts::tr("Delete goal?"); },
                      },
                      *m_item);
}

QString SpaceItemActionsModel::deleteText() const
{
    if (!m_item)
        return {};
    const QString title = quoted(itemBase(*m_item).title);
    const QString plain = ItemTexts::tr("This will delete %1. This cannot be undone.").arg(title);
    return std::visit(
        Overloaded{
            [&](const TaskItem& task) {
                // A task without subtasks falls back to the plain text, so the user does not read
                // about 0 subtasks. Otherwise tr() fills %n with the count first and arg() then
                // puts the quoted title in %1.
                const int n = TaskModelView(task).descendantCount();
                if (n == 0)
                    return plain;
                return ItemTexts::tr("This will delete %1 and its %n subtask(s). This cannot be undone.",
                                     nullptr, n)
                    .arg(title);
            },
            [&](const CompoundGoalItem&) {
                return ItemTexts::tr("This will delete %1 and all its sub-goals. This cannot be undone.")
                    .arg(title);
            },
            [&](const auto&) { return plain; },
        },
        *m_item);
}

bool SpaceItemActionsModel::markDone()
{
    if (!canMarkDone() || m_busy || !container())
        return false;
    // A copy, because setItem() can replace m_item while the write is still pending.
    const SpaceItem item = *m_item;
    const QString label = GoalTexts::tr("Marked %1 done").arg(itemBase(item).title);
    (void)run(
        [item, label](QPointer<state::Container> c) {
            return recordUndoable(c, label, [item, c] { return markGoalDone(c, item); });
        },
        false);
    return true;
}

bool SpaceItemActionsModel::deleteCheckedItems()
{
    if (!hasCheckedEntries() || m_busy || !container())
        return false;
    // std::get cannot throw here: hasCheckedEntries() is true only for a list.
    const ItemListItem list = std::get<ItemListItem>(*m_item);
    (void)run(
        [list](QPointer<state::Container> c) { return ItemListModelView(list).deleteCheckedEntries(c); },
        false);
    return true;
}

bool SpaceItemActionsModel::deleteItem()
{
    if (!m_item || m_busy || !container())
        return false;
    const SpaceItem item = *m_item;
    (void)run(
        [item](QPointer<state::Container> c) {
            // The visited references point into the lambda's own copy of the item, which lives in
            // run()'s by-value `write` parameter until the coroutine ends.
            return std::visit(
                Overloaded{
                    [&c](const TaskItem& task) { return TaskModelView(task).deleteTask(c); },
                    [&c](const ItemListItem& list) { return ItemListModelView(list).deleteList(c); },
                    [&c](const auto& goal) {
                        // The goal's concrete type selects the matching model view, so one generic
                        // branch serves all goal kinds.
                        return GoalModelViewBase<std::decay_t<decltype(goal)>>(goal).deleteGoal(c);
                    },
                },
                item);
        },
        true);
    return true;
}

// Parameters by value: the coroutine outlives the call.
Task<void> SpaceItemActionsModel::run(std::function<Task<void>(QPointer<state::Container>)> write,
                                      bool deletes)
{
    // The screen, and this model with it, can be gone when the write finishes. After the co_await,
    // members are therefore reached only through `self`, and the container through its own
    // QPointer.
    QPointer<SpaceItemActionsModel> self(this);
    const QPointer<state::Container> c(container());
    setBusy(true);
    try {
        // Inside the try, so that an exception thrown while making the task is handled like one
        // thrown while awaiting it.
        Task<void> writing = write(c);
        co_await writing;
    } catch (const std::exception& e) {
        // The shell says what failed; the screen keeps the stored state.
        qDebug().noquote() << "An item action failed:" << e.what();
        // The failure is reported even when the model is gone; only the busy flag depends on
        // `self`. A failed delete returns below without itemDeleted, so the screen stays open.
        state::reportWriteFailure(c, std::current_exception());
        if (self)
            self->setBusy(false);
        co_return;
    }
    if (!self)
        co_return;
    // Cleared before itemDeleted, so its handlers already see the model idle.
    self->setBusy(false);
    if (deletes)
        Q_EMIT self->itemDeleted();
}

void SpaceItemActionsModel::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}
