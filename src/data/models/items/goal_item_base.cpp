/*
 * Fills the part that goal kinds have in common.
 */
#include "data/models/items/goal_item_base.h"

void GoalItemBase::readCommon(const SpaceItemCommon& common, const ItemDetails& details)
{
    // Assigning through the base reference replaces only the SpaceItemBase part.
    static_cast<SpaceItemBase&>(*this) = SpaceItemBase::fromCommon(common, details);
    itemStatus = parseSpaceItemStatus(common.status);
}
