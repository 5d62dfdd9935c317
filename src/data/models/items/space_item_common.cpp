/*
 * Copies the shared fields of a stored row into a new base, which each kind then extends. The
 * row's status is left behind because the base has no field for it; a kind that needs it parses it
 * itself.
 */
#include "data/models/items/space_item_common.h"

SpaceItemBase SpaceItemBase::fromCommon(const SpaceItemCommon& common, const ItemDetails& details)
{
    SpaceItemBase base;
    base.id = common.id;
    base.sourceId = common.sourceId;
    base.parentId = common.parentId;
    base.codeId = common.codeId;
    base.title = common.title;
    base.description = common.description;
    base.priority = common.priority;
    base.contextId = common.contextId;
    base.dueBy = common.dueBy;
    base.scheduledAt = common.scheduledAt;
    base.createdAt = common.createdAt;
    base.updatedAt = common.updatedAt;
    base.flagged = common.flagged;
    // Throws if the stored string is not a reminder, so the whole item then fails to load.
    base.reminder = item_details::readReminder(details);
    return base;
}
