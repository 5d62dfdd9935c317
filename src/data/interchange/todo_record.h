#pragma once

#include "data/models/items/item_details.h"
#include "data/models/items/space_item.h"
#include "data/models/items/space_item_common.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>
#include <optional>

// One entry of an item list on its way in or out.
struct TodoEntry {
    QString uid;
    QString title;
    bool checked = false;
    qint64 sortOrder = 0;
    QDateTime createdAt;
    QDateTime updatedAt;

    bool operator==(const TodoEntry&) const = default;
};

// One comment of an item on its way in or out. A comment from another program has no id of ours.
struct TodoComment {
    std::optional<QString> id;
    QString body;
    QString type = QStringLiteral("user");
    QDateTime createdAt;

    bool operator==(const TodoComment&) const = default;
};

// An item as it crosses between the file and another program's format: its kind, the common fields,
// the kind's details (the same JSON object the item stores) and what travels with it. The one shape
// the iCalendar mapping, the Taskwarrior reader, export and import share.
struct TodoRecord {
    QString uid;
    // The item_type name: "task", "itemList" or one of the goal kinds.
    QString itemType = QStringLiteral("task");
    // The status is the item status name (a task's is derived from its details' "taskStatus").
    SpaceItemCommon common;
    ItemDetails details = item_details::emptyObject();
    // The UID of the parent task, list or compound goal.
    std::optional<QString> parentUid;
    QList<TodoEntry> entries;
    QList<TodoComment> comments;
    QStringList labels;
    // Where the record stands in its file, for messages: "line 12", "record 3".
    QString origin;
};

namespace todo_record {

// The record of a stored item (entries, comments and labels are added by the reader of the file).
[[nodiscard]] TodoRecord fromItem(const SpaceItem& item);
// The item a record describes, read by its kind's own rules; throws FormatError naming the record when
// its details do not read. `common` carries the id, source, code, parent and times chosen for it.
[[nodiscard]] SpaceItem toItem(const TodoRecord& record, const SpaceItemCommon& common);

[[nodiscard]] bool isGoalType(const QString& itemType);
[[nodiscard]] bool isKnownType(const QString& itemType);

} // namespace todo_record
