#pragma once

#include "data/models/items/accumulate_goal_item.h"
#include "data/models/items/basic_goal_item.h"
#include "data/models/items/compound_goal_item.h"
#include "data/models/items/interval_goal_item.h"
#include "data/models/items/item_list_item.h"
#include "data/models/items/position_goal_item.h"
#include "data/models/items/task_item.h"
#include "data/models/items/value_goal_item.h"

#include <variant>

// Anything that lives in a space: one of the eight kinds over the common fields.
using SpaceItem = std::variant<TaskItem, ItemListItem, BasicGoalItem, AccumulateGoalItem, PositionGoalItem,
                               CompoundGoalItem, ValueGoalItem, IntervalGoalItem>;

// The common fields of any kind.
[[nodiscard]] const SpaceItemBase& itemBase(const SpaceItem& item);

// The kind's constant text in the item_type column.
[[nodiscard]] QString itemType(const SpaceItem& item);
// The lifecycle status: a task's follows its task status, the other kinds keep their own.
[[nodiscard]] SpaceItemStatus itemStatus(const SpaceItem& item);
// Whether the item may appear in the home list: tasks always (their score decides), every other kind
// unless it is done or archived.
[[nodiscard]] bool showInHome(const SpaceItem& item);
[[nodiscard]] bool showInHome(const ItemListItem& list);
// A new details object filled by the kind's populateDetails.
[[nodiscard]] ItemDetails buildDetails(const SpaceItem& item);
