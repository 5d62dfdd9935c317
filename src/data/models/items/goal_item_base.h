#pragma once

#include "data/models/items/goal_direction.h"
#include "data/models/items/goal_period.h"
#include "data/models/items/item_details.h"
#include "data/models/items/space_item_common.h"
#include "data/models/items/space_item_status.h"

// What the six goal kinds share beyond the common fields: a status of their own.
struct GoalItemBase : SpaceItemBase {
    SpaceItemStatus itemStatus = SpaceItemStatus::newItem;

    bool operator==(const GoalItemBase&) const = default;

    [[nodiscard]] SpaceItemStatus status() const { return itemStatus; }

protected:
    // The common fields, the reminder and the stored status (which must be a SpaceItemStatus name).
    void readCommon(const SpaceItemCommon& common, const ItemDetails& details);
};
