/*
 * Lets callers work with a SpaceItem without knowing which kind it holds. The functions that take
 * the variant visit it and pass the call on to the held kind's constant, status or
 * populateDetails. Apart from itemBase, the visitors name each kind separately, so a new kind
 * unrelated to the existing ones does not compile until it gets a handler in each of them.
 */
#include "data/models/items/space_item.h"

#include "foundation/overloaded.h"

#include <nlohmann/json.hpp>

// The lambda's explicit return type gives all kinds one common result and avoids a copy. The
// reference points into `item`, so it is valid only while that variant lives and keeps the same
// kind; do not keep it after passing a temporary.
const SpaceItemBase& itemBase(const SpaceItem& item)
{
    return std::visit([](const auto& kind) -> const SpaceItemBase& { return kind; }, item);
}

QString itemType(const SpaceItem& item)
{
    return std::visit(Overloaded{
                          [](const TaskItem&) { return QString(TaskItem::itemType); },
                          [](const ItemListItem&) { return QString(ItemListItem::itemType); },
                          [](const BasicGoalItem&) { return QString(BasicGoalItem::itemType); },
                          [](const AccumulateGoalItem&) { return QString(AccumulateGoalItem::itemType); },
                          [](const PositionGoalItem&) { return QString(PositionGoalItem::itemType); },
                          [](const CompoundGoalItem&) { return QString(CompoundGoalItem::itemType); },
                          [](const ValueGoalItem&) { return QString(ValueGoalItem::itemType); },
                          [](const IntervalGoalItem&) { return QString(IntervalGoalItem::itemType); },
                      },
                      item);
}

// A task has no itemStatus field, so its status is computed on each call: inProgress gives
// started, cancelled gives archived.
SpaceItemStatus itemStatus(const SpaceItem& item)
{
    return std::visit(Overloaded{
                          [](const TaskItem& t) { return t.status(); },
                          [](const ItemListItem& l) { return l.itemStatus; },
                          [](const BasicGoalItem& g) { return g.itemStatus; },
                          [](const AccumulateGoalItem& g) { return g.itemStatus; },
                          [](const PositionGoalItem& g) { return g.itemStatus; },
                          [](const CompoundGoalItem& g) { return g.itemStatus; },
                          [](const ValueGoalItem& g) { return g.itemStatus; },
                          [](const IntervalGoalItem& g) { return g.itemStatus; },
                      },
                      item);
}

namespace {
// An achieved item still counts as open, as do newItem and started.
bool openStatus(SpaceItemStatus status)
{
    return status != SpaceItemStatus::done && status != SpaceItemStatus::archived;
}
} // namespace

// Spares callers that hold a plain list from converting it to a SpaceItem, which would copy its
// entries. It must give the same answer as the list branch of the variant overload.
bool showInHome(const ItemListItem& list)
{
    return openStatus(list.itemStatus);
}

// Not the same as openStatus(itemStatus(item)): a done task has the item status done, yet it
// returns true here.
bool showInHome(const SpaceItem& item)
{
    return std::visit(Overloaded{
                          [](const TaskItem&) { return true; },
                          [](const ItemListItem& l) { return openStatus(l.itemStatus); },
                          [](const BasicGoalItem& g) { return openStatus(g.itemStatus); },
                          [](const AccumulateGoalItem& g) { return openStatus(g.itemStatus); },
                          [](const PositionGoalItem& g) { return openStatus(g.itemStatus); },
                          [](const CompoundGoalItem& g) { return openStatus(g.itemStatus); },
                          [](const ValueGoalItem& g) { return openStatus(g.itemStatus); },
                          [](const IntervalGoalItem& g) { return openStatus(g.itemStatus); },
                      },
                      item);
}

// Starts from an empty object, so nothing from previously stored details is carried over. Key
// order in the result is the order of the assignments in the kind's populateDetails.
ItemDetails buildDetails(const SpaceItem& item)
{
    ItemDetails details = item_details::emptyObject();
    std::visit(Overloaded{
                   [&](const TaskItem& t) { t.populateDetails(details); },
                   [&](const ItemListItem& l) { l.populateDetails(details); },
                   [&](const BasicGoalItem& g) { g.populateDetails(details); },
                   [&](const AccumulateGoalItem& g) { g.populateDetails(details); },
                   [&](const PositionGoalItem& g) { g.populateDetails(details); },
                   [&](const CompoundGoalItem& g) { g.populateDetails(details); },
                   [&](const ValueGoalItem& g) { g.populateDetails(details); },
                   [&](const IntervalGoalItem& g) { g.populateDetails(details); },
               },
               item);
    return details;
}
