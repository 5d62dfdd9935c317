#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>
#include <variant>

namespace sql {
class Connection;
}

// Writes of the "given or absent" row counterparts: each given field becomes one column value,
// absent fields are left out of the statement. Column and table names come from our own code;
// values are always bound.
namespace rows {

using SqlValue = std::variant<std::nullptr_t, QString, std::int64_t, double>;

struct ColumnValue {
    QString column;
    SqlValue value;
};

// A field of an insert-or-update counterpart: absent (nullopt) or given. A nullable column's
// field holds an optional itself, so it can be given as NULL.
template <typename T> using Field = std::optional<T>;

[[nodiscard]] inline SqlValue toSqlValue(const QString& v)
{
    return v;
}
[[nodiscard]] inline SqlValue toSqlValue(std::int64_t v)
{
    return v;
}
[[nodiscard]] inline SqlValue toSqlValue(int v)
{
    return std::int64_t{v};
}
[[nodiscard]] inline SqlValue toSqlValue(bool v)
{
    return std::int64_t{v ? 1 : 0};
}
[[nodiscard]] inline SqlValue toSqlValue(double v)
{
    return v;
}
template <typename T> [[nodiscard]] SqlValue toSqlValue(const std::optional<T>& v)
{
    return v ? toSqlValue(*v) : SqlValue{nullptr};
}

// Appends the column when its field is given.
template <typename T>
void addIfGiven(QList<ColumnValue>& columns, const QString& column, const Field<T>& field)
{
    if (field)
        columns.append({column, toSqlValue(*field)});
}

// INSERT INTO table (given columns) VALUES (?, …).
void insertRow(sql::Connection& connection, const QString& table, const QList<ColumnValue>& columns);

// UPDATE table SET given columns WHERE keyColumn = key; gives the number of rows changed.
// With no given column nothing is run and 0 is returned.
int updateRows(sql::Connection& connection, const QString& table, const QList<ColumnValue>& columns,
               const QString& keyColumn, const QString& key);

} // namespace rows
