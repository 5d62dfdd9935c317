#pragma once

#include "data/models/items/item_details.h"
#include "data/models/items/space_item_flag.h"
#include "data/models/reminder.h"

#include <QDateTime>
#include <QString>
#include <optional>

// The common fields of a stored item as they come from its row, before its kind reads them:
// the status is still the stored name.
struct SpaceItemCommon {
    QString id;
    QString sourceId;
    std::optional<QString> parentId;
    QString codeId;
    QString title;
    std::optional<QString> description;
    std::optional<qint64> priority;
    std::optional<QString> contextId;
    std::optional<QDateTime> dueBy;
    std::optional<QDateTime> scheduledAt;
    QDateTime createdAt;
    QDateTime updatedAt;
    QString status;
    SpaceItemFlag flagged = SpaceItemFlag::none;
};

// What every kind of item has. Each kind derives from it and adds its own fields.
struct SpaceItemBase {
    QString id;
    QString sourceId;
    // The parent task of a subtask, the compound goal of a sub-goal.
    std::optional<QString> parentId;
    QString codeId;
    QString title;
    std::optional<QString> description;
    // The task priority scale; other kinds keep it without using it.
    std::optional<qint64> priority;
    std::optional<QString> contextId;
    std::optional<QDateTime> dueBy;
    std::optional<QDateTime> scheduledAt;
    QDateTime createdAt;
    QDateTime updatedAt;
    SpaceItemFlag flagged = SpaceItemFlag::none;
    std::optional<Reminder> reminder;

    bool operator==(const SpaceItemBase&) const = default;

    // The shared part of an item read from storage; the reminder comes from the details.
    [[nodiscard]] static SpaceItemBase fromCommon(const SpaceItemCommon& common, const ItemDetails& details);
};
