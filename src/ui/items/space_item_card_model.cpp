/*
 * Feeds a card's frame and title row. Title and flag are read straight from the held item, while
 * build() derives the space's name, colour and icon from the watched space. A flag change runs
 * from setFlagged() through recordUndoable() to storeFlag(), which writes and then invalidates the
 * provider of the item's kind. setFlagged() leaves m_item alone, so the card shows the new flag
 * once setItem() brings the updated item.
 */
#include "ui/items/space_item_card_model.h"

#include "data/repositories/space_item_repository.h"
#include "domain/providers/item_providers.h"
#include "domain/providers/space_providers.h"
#include "domain/undo/undo_history.h"
#include "foundation/log_categories.h"
#include "foundation/overloaded.h"
#include "foundation/translated_texts.h"
#include "state/after_frame.h"
#include "state/write_failure_sink.h"
#include "ui/controls/icon_palette.h"
#include "ui/items/space_item_list_model.h"

#include <QDebug>

namespace {

// The list provider behind the item's kind: refreshing it refreshes the home and space lists.
void refreshKind(state::Container& container, const SpaceItem& item)
{
    // Each kind is listed instead of using a catch-all, so a new kind fails to compile here until
    // its provider is chosen.
    std::visit(Overloaded{
                   [&](const TaskItem&) { container.invalidate(taskRepositoryProvider); },
                   [&](const ItemListItem&) { container.invalidate(itemListRepositoryProvider); },
                   [&](const BasicGoalItem&) { container.invalidate(spaceItemRepositoryProvider); },
                   [&](const AccumulateGoalItem&) { container.invalidate(spaceItemRepositoryProvider); },
                   [&](const PositionGoalItem&) { container.invalidate(spaceItemRepositoryProvider); },
                   [&](const CompoundGoalItem&) { container.invalidate(spaceItemRepositoryProvider); },
                   [&](const ValueGoalItem&) { container.invalidate(spaceItemRepositoryProvider); },
                   [&](const IntervalGoalItem&) { container.invalidate(spaceItemRepositoryProvider); },
               },
               item);
}

// Parameters by value: the coroutine outlives the call.
Task<void> storeFlag(QPointer<state::Container> container, SpaceItem item, SpaceItemFlag flag)
{
    try {
        // The flag of every kind is written through this one repository; only the refresh
        // afterwards depends on the kind. A task's flag is stored here too, but then
        // taskRepositoryProvider is invalidated.
        const auto repository = container->read(spaceItemRepositoryProvider);
        // Named, not a temporary: g++ 12 destroys a temporary twice when its co_await throws.
        Task<void> refreshed = state::writeThenRun(container, repository->setFlagged(itemBase(item).id, flag),
                                                   [item](state::Container& c) { refreshKind(c, item); });
        co_await refreshed;
    } catch (const AppError& e) {
        // Already shown to the user by the write step.
        qCWarning(lcUi).noquote() << "Setting the flag failed:" << e.message();
    }
}

} // namespace

QVariant SpaceItemCardModel::item() const
{
    // Each read wraps a fresh copy, so handles from two reads never compare equal, as
    // SpaceItemHandle compares pointers.
    return m_item ? QVariant::fromValue(SpaceItemHandle{std::make_shared<const SpaceItem>(*m_item)})
                  : QVariant();
}

void SpaceItemCardModel::setItem(const QVariant& item)
{
    // Stays empty when the variant holds no handle, which clears the card. There is no check for
    // an unchanged item: each call replaces it and schedules a build.
    std::optional<SpaceItem> next;
    const auto handle = item.value<SpaceItemHandle>();
    if (handle.item)
        next = *handle.item;
    m_item = std::move(next);
    Q_EMIT itemChanged();
    scheduleBuild();
}

QString SpaceItemCardModel::title() const
{
    return m_item ? itemBase(*m_item).title : QString();
}

QString SpaceItemCardModel::flag() const
{
    // Without an item this is the name of `none`, not an empty string.
    return spaceItemFlagName(m_item ? itemBase(*m_item).flagged : SpaceItemFlag::none);
}

void SpaceItemCardModel::build(BuildRef& ref)
{
    std::optional<Space> space;
    if (m_item) {
        const auto value = ref.watch(spaceFromSourceId(itemBase(*m_item).sourceId));
        // A failed load, one without a value yet and a space that was not found all leave `space`
        // empty, and the fields below then take their fallbacks.
        if (!value.hasError() && value.value())
            space = *value.value();
    }
    m_spaceKnown = space.has_value();
    // The stored number is read as ARGB: 0xff2196f3 becomes red 33, green 150, blue 243, fully
    // opaque.
    m_spaceColor = space && space->color ? QColor::fromRgba(*space->color) : QColor();
    m_spaceName = space ? space->name : QString();
    m_spaceIconName = spaceMaterialIconName(space ? space->icon : std::nullopt);
}

bool SpaceItemCardModel::setFlagged(const QString& name)
{
    if (!m_item || !container())
        return false;
    const SpaceItemFlag flag = parseSpaceItemFlag(name);
    // Leaving here also keeps an unchanged flag out of recordUndoable().
    if (flag == itemBase(*m_item).flagged)
        return false;
    const QString title = itemBase(*m_item).title;
    const QString label = flag == SpaceItemFlag::none ? ItemTexts::tr("Removed the flag of %1").arg(title)
                                                      : ItemTexts::tr("Flagged %1").arg(title);
    // The callable holds a copy of the item and a guarded container pointer but nothing of this
    // model, so the card may be destroyed while the write is pending.
    [[maybe_unused]] auto writing = recordUndoable(
        container(), label, [c = QPointer<state::Container>(container()), item = *m_item, flag] {
            return storeFlag(c, item, flag);
        });
    // Means that a write was started, not that it succeeded; storeFlag() handles an AppError
    // itself.
    return true;
}
