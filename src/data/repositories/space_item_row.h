#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// One row of space_items as stored: date-times in milliseconds, the status and flag as stored names,
// the details as JSON text. Rows never leave the repositories.
struct SpaceItemRow {
    QString id;
    QString sourceId;
    QString itemType;
    std::optional<QString> parentId;
    QString codeId;
    QString title;
    std::optional<QString> description;
    std::optional<qint64> priority;
    std::optional<QString> contextId;
    std::optional<qint64> dueBy;
    std::optional<qint64> scheduledAt;
    QString status;
    std::optional<QString> flagged;
    std::optional<QString> details;
    qint64 createdAt = 0;
    qint64 updatedAt = 0;

    bool operator==(const SpaceItemRow&) const = default;
};

// Rows are collected by the thousand; growing a list of them moves the strings instead of copying them.
Q_DECLARE_TYPEINFO(SpaceItemRow, Q_RELOCATABLE_TYPE);
