#include "data/interchange/todo_record.h"

#include "data/repositories/space_item_repository.h"
#include "foundation/translated_texts.h"

#include <nlohmann/json.hpp>

namespace todo_record {

TodoRecord fromItem(const SpaceItem& item)
{
    const SpaceItemBase& base = itemBase(item);
    TodoRecord record;
    // Our own id serves as the UID, so it goes out both here and as common.id; parentUid mirrors
    // parentId in the same way.
    record.uid = base.id;
    record.itemType = itemType(item);
    record.common.id = base.id;
    record.common.sourceId = base.sourceId;
    record.common.parentId = base.parentId;
    record.common.codeId = base.codeId;
    record.common.title = base.title;
    record.common.description = base.description;
    record.common.priority = base.priority;
    record.common.contextId = base.contextId;
    record.common.dueBy = base.dueBy;
    record.common.scheduledAt = base.scheduledAt;
    record.common.createdAt = base.createdAt;
    record.common.updatedAt = base.updatedAt;
    record.common.status = spaceItemStatusName(itemStatus(item));
    record.common.flagged = base.flagged;
    record.details = buildDetails(item);
    record.parentUid = base.parentId;
    return record;
}

bool isGoalType(const QString& itemType)
{
    return SpaceItemRepository::factories().contains(itemType);
}

bool isKnownType(const QString& itemType)
{
    return itemType == QLatin1String(TaskItem::itemType) ||
           itemType == QLatin1String(ItemListItem::itemType) || isGoalType(itemType);
}

SpaceItem toItem(const TodoRecord& record, const SpaceItemCommon& common)
{
    try {
        if (record.itemType == QLatin1String(TaskItem::itemType))
            return TaskItem::fromCommon(common, record.details);
        if (record.itemType == QLatin1String(ItemListItem::itemType)) {
            QList<ListEntryRef> entries;
            // Entries keep the order of the record; sortOrder and createdAt are not handed on.
            for (const TodoEntry& e : record.entries)
                entries.append({e.uid, e.title, e.checked, e.updatedAt});
            return ItemListItem::fromCommon(common, record.details, std::move(entries));
        }
        // A name that is not in the table gives an empty factory, which the next test turns into
        // an error.
        const auto factory = SpaceItemRepository::factories().value(record.itemType);
        if (!factory)
            throw FormatError(InterchangeTexts::tr("unknown kind \"%1\"").arg(record.itemType));
        return factory(common, record.details);
    } catch (const AppError& e) {
        throw FormatError(QStringLiteral("%1: %2").arg(record.origin, e.message()));
    } catch (const nlohmann::json::exception& e) {
        throw FormatError(QStringLiteral("%1: %2").arg(record.origin, QString::fromUtf8(e.what())));
    }
}

} // namespace todo_record
