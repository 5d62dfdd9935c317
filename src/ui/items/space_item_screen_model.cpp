/*
 * Keeps a detail screen on the stored version of the item it was opened with. setOpenedItem()
 * keeps the handle and schedules build(), which looks the item up by id, falls back to the opened
 * one and then derives the space fields. resolveSpaceItem() applies the same fallback for code
 * that has a BuildRef of its own.
 */
#include "ui/items/space_item_screen_model.h"

#include "domain/providers/item_providers.h"
#include "domain/providers/space_providers.h"
#include "foundation/overloaded.h"
#include "ui/items/space_item_list_model.h"

namespace {

// Two layers can be empty: the outer one when no value is loaded, the inner one when the item was
// not found. Both give nullopt.
template <typename Value> std::optional<SpaceItem> storedItem(const Value& watched)
{
    const auto& loaded = watched.value();
    if (!loaded || !*loaded)
        return std::nullopt;
    return SpaceItem{**loaded};
}

// A goal from the goal provider counts only while it is still of the opened kind.
template <typename Goal> std::optional<SpaceItem> storedGoal(const BuildRef& ref, const Goal& opened)
{
    std::optional<SpaceItem> stored = storedItem(ref.watch(goalItemById(opened.id)));
    // If a value goal was opened and its id now belongs to a basic goal, the result is empty and
    // callers keep showing the opened item.
    if (stored && !std::holds_alternative<Goal>(*stored))
        return std::nullopt;
    return stored;
}

std::optional<SpaceItem> watchStored(const BuildRef& ref, const SpaceItem& opened)
{
    // Tasks and lists have providers of their own. The six goal kinds share one, which is why only
    // they need the check in storedGoal().
    return std::visit(
        Overloaded{
            [&](const TaskItem& task) { return storedItem(ref.watch(taskById(task.id))); },
            [&](const ItemListItem& list) { return storedItem(ref.watch(itemListById(list.id))); },
            [&](const BasicGoalItem& goal) { return storedGoal(ref, goal); },
            [&](const AccumulateGoalItem& goal) { return storedGoal(ref, goal); },
            [&](const PositionGoalItem& goal) { return storedGoal(ref, goal); },
            [&](const CompoundGoalItem& goal) { return storedGoal(ref, goal); },
            [&](const ValueGoalItem& goal) { return storedGoal(ref, goal); },
            [&](const IntervalGoalItem& goal) { return storedGoal(ref, goal); },
        },
        opened);
}

} // namespace

SpaceItem resolveSpaceItem(const BuildRef& ref, const SpaceItem& opened)
{
    return watchStored(ref, opened).value_or(opened);
}

QVariant SpaceItemScreenModel::openedItem() const
{
    return m_opened ? QVariant::fromValue(SpaceItemHandle{m_opened}) : QVariant();
}

void SpaceItemScreenModel::setOpenedItem(const QVariant& item)
{
    const auto handle = item.value<SpaceItemHandle>();
    if (handle.item == m_opened)
        return;
    m_opened = handle.item;
    // Until the first build reads the stored item, the screen shows the item as opened.
    if (!m_item) {
        // When another item is opened later, the previous one stays visible until the build
        // replaces it.
        m_item = m_opened;
        Q_EMIT changed();
    }
    Q_EMIT openedItemChanged();
    scheduleBuild();
}

QVariant SpaceItemScreenModel::item() const
{
    return m_item ? QVariant::fromValue(SpaceItemHandle{m_item}) : QVariant();
}

QString SpaceItemScreenModel::kind() const
{
    return m_item ? itemType(*m_item) : QString();
}

QString SpaceItemScreenModel::title() const
{
    return m_item ? itemBase(*m_item).title : QString();
}

QString SpaceItemScreenModel::description() const
{
    return m_item ? itemBase(*m_item).description.value_or(QString()) : QString();
}

void SpaceItemScreenModel::build(BuildRef& ref)
{
    // Cleared first, so that a build without an opened item leaves the screen empty.
    m_item.reset();
    m_stored = false;
    std::optional<Space> space;
    if (m_opened) {
        std::optional<SpaceItem> stored = watchStored(ref, *m_opened);
        m_stored = stored.has_value();
        // A stored item gets a new pointer on each build, so receivers that compare handles see a
        // change even if its fields are equal. The fallback shares the opened pointer.
        m_item = stored ? std::make_shared<const SpaceItem>(std::move(*stored)) : m_opened;
        // Uses the resolved item's source id, not the opened one's, so an item moved to another
        // space shows its new space.
        const auto value = ref.watch(spaceFromSourceId(itemBase(*m_item).sourceId));
        if (value.value() && *value.value())
            space = **value.value();
    }
    m_spaceKnown = space.has_value();
    m_spaceColor = space && space->color ? QColor::fromRgba(*space->color) : QColor();
    m_spaceName = space ? space->name : QString();
    // Points into the local `space`, so the name is copied out before the function returns. An
    // icon that is not a Material one gives null and ends up as "category".
    const MaterialIcon* material = space && space->icon ? space->icon->material() : nullptr;
    m_spaceIconName = material ? material->name : QStringLiteral("category");
}
