#pragma once

#include <QString>
#include <optional>

// One row of list_entries as stored; date-times in milliseconds.
struct ListEntry {
    QString id;
    QString listItemId;
    QString title;
    std::optional<QString> notes;
    bool checked = false;
    qint64 sortOrder = 0;
    qint64 createdAt = 0;
    qint64 updatedAt = 0;

    bool operator==(const ListEntry&) const = default;
};
