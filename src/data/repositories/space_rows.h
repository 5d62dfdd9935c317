#pragma once

#include "data/database/row_write.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

namespace sql {
class Connection;
class Statement;
} // namespace sql

// Plain rows of the `spaces`, `contexts`, `space_contexts` and `sources` tables, one field per
// column in table order, with their insert-or-update counterparts (every field given or absent).
// Date-times are milliseconds since the epoch, as stored. They never leave the repositories.

struct SpaceRow {
    QString id;
    QString name;
    std::optional<QString> icon;
    std::optional<std::int64_t> color;
    QString code;
    std::int64_t itemSequence = 0;
    QString taskListView;
    bool tasksEnabled = true;
    bool goalsEnabled = true;
    bool allowSubtasks = true;
    std::optional<std::int64_t> maxTaskDepth;
    bool itemListsEnabled = true;
    std::int64_t createdAt = 0;
    std::int64_t updatedAt = 0;
};

struct SpaceRowFields {
    rows::Field<QString> id;
    rows::Field<QString> name;
    rows::Field<std::optional<QString>> icon;
    rows::Field<std::optional<std::int64_t>> color;
    rows::Field<QString> code;
    rows::Field<std::int64_t> itemSequence;
    rows::Field<QString> taskListView;
    rows::Field<bool> tasksEnabled;
    rows::Field<bool> goalsEnabled;
    rows::Field<bool> allowSubtasks;
    rows::Field<std::optional<std::int64_t>> maxTaskDepth;
    rows::Field<bool> itemListsEnabled;
    rows::Field<std::int64_t> createdAt;
    rows::Field<std::int64_t> updatedAt;

    [[nodiscard]] QList<rows::ColumnValue> columns() const;
};

struct ContextRow {
    QString id;
    QString name;
    std::optional<QString> scheduleJson;
    std::optional<QString> locationName;
    std::optional<double> latitude;
    std::optional<double> longitude;
};

struct ContextRowFields {
    rows::Field<QString> id;
    rows::Field<QString> name;
    rows::Field<std::optional<QString>> scheduleJson;
    rows::Field<std::optional<QString>> locationName;
    rows::Field<std::optional<double>> latitude;
    rows::Field<std::optional<double>> longitude;

    [[nodiscard]] QList<rows::ColumnValue> columns() const;
};

// A row of `space_contexts`: one space's membership in one context.
struct SpaceContext {
    QString spaceId;
    QString contextId;
};

struct SourceRow {
    QString id;
    QString spaceId;
    QString name;
    std::optional<QString> icon;
    QString sourceType;
};

struct SourceRowFields {
    rows::Field<QString> id;
    rows::Field<QString> spaceId;
    rows::Field<QString> name;
    rows::Field<std::optional<QString>> icon;
    rows::Field<QString> sourceType;

    [[nodiscard]] QList<rows::ColumnValue> columns() const;
};

namespace space_rows {

// Column lists in table order, for SELECTs that the read functions below decode.
[[nodiscard]] QString spaceColumns();
[[nodiscard]] QString contextColumns();
[[nodiscard]] QString sourceColumns();

[[nodiscard]] SpaceRow readSpace(const sql::Statement& statement);
[[nodiscard]] ContextRow readContext(const sql::Statement& statement);
[[nodiscard]] SourceRow readSource(const sql::Statement& statement);

// A space code must be 3 to 5 characters; anything else is refused before it reaches SQLite.
void checkCodeLength(const QString& code);

// Writes of `spaces` rows; a given code is checked first, and nothing is written when it fails.
void insertSpace(sql::Connection& connection, const SpaceRowFields& fields);
int updateSpace(sql::Connection& connection, const QString& id, const SpaceRowFields& fields);

} // namespace space_rows
