#pragma once

#include <QString>
#include <cstdint>

// A plain row of the `comments` table, one field per column in table order; date-times in
// milliseconds since the epoch. It never leaves the comment repository.
struct CommentRow {
    QString id;
    QString spaceItemId;
    QString body;
    QString type;
    std::int64_t createdAt = 0;
    std::int64_t updatedAt = 0;
};
