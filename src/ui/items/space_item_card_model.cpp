#include "ui/items/space_item_card_model.h"

#include "data/repositories/space_item_repository.h"
#include "domain/providers/item_providers.h"
#include "domain/providers/space_providers.h"
#include "foundation/log_categories.h"
#include "foundation/overloaded.h"
#include "state/after_frame.h"
#include "state/write_failure_sink.h"
#include "ui/controls/icon_palette.h"
#include "ui/items/space_item_list_model.h"

#include <QDebug>

namespace {

// The list provider behind the item's kind: refreshing it refreshes the home and space lists.
void refreshKindAfterFrame(state::Container& container, const SpaceItem& item)
{
    std::visit(
        Overloaded{
            [&](const TaskItem&) { state::invalidateAfterFrame(container, taskRepositoryProvider); },
            [&](const ItemListItem&) { state::invalidateAfterFrame(container, itemListRepositoryProvider); },
            [&](const BasicGoalItem&) {
                state::invalidateAfterFrame(container, spaceItemRepositoryProvider);
            },
            [&](const AccumulateGoalItem&) {
                state::invalidateAfterFrame(container, spaceItemRepositoryProvider);
            },
            [&](const PositionGoalItem&) {
                state::invalidateAfterFrame(container, spaceItemRepositoryProvider);
            },
            [&](const CompoundGoalItem&) {
                state::invalidateAfterFrame(container, spaceItemRepositoryProvider);
            },
            [&](const ValueGoalItem&) {
                state::invalidateAfterFrame(container, spaceItemRepositoryProvider);
            },
            [&](const IntervalGoalItem&) {
                state::invalidateAfterFrame(container, spaceItemRepositoryProvider);
            },
        },
        item);
}

// Parameters by value: the coroutine outlives the call.
Task<void> storeFlag(QPointer<state::Container> container, SpaceItem item, SpaceItemFlag flag)
{
    try {
        const auto repository = container->read(spaceItemRepositoryProvider);
        co_await repository->setFlagged(itemBase(item).id, flag);
        if (container)
            refreshKindAfterFrame(*container, item);
    } catch (const AppError& e) {
        qCWarning(lcUi).noquote() << "Setting the flag failed:" << e.message();
        state::reportWriteFailure(container, std::current_exception());
    }
}

} // namespace

QVariant SpaceItemCardModel::item() const
{
    return m_item ? QVariant::fromValue(SpaceItemHandle{std::make_shared<const SpaceItem>(*m_item)})
                  : QVariant();
}

void SpaceItemCardModel::setItem(const QVariant& item)
{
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
    return spaceItemFlagName(m_item ? itemBase(*m_item).flagged : SpaceItemFlag::none);
}

void SpaceItemCardModel::build(BuildRef& ref)
{
    std::optional<Space> space;
    if (m_item) {
        const auto value = ref.watch(spaceFromSourceId(itemBase(*m_item).sourceId));
        if (!value.hasError() && value.value())
            space = *value.value();
    }
    m_spaceKnown = space.has_value();
    m_spaceColor = space && space->color ? QColor::fromRgba(*space->color) : QColor();
    m_spaceName = space ? space->name : QString();
    m_spaceIconName = spaceMaterialIconName(space ? space->icon : std::nullopt);
}

bool SpaceItemCardModel::setFlagged(const QString& name)
{
    if (!m_item || !container())
        return false;
    const SpaceItemFlag flag = parseSpaceItemFlag(name);
    if (flag == itemBase(*m_item).flagged)
        return false;
    [[maybe_unused]] auto writing = storeFlag(container(), *m_item, flag);
    return true;
}
