/*
 * Turns lists of column values into INSERT and UPDATE statements and runs them. Names go into the
 * SQL text as quoted identifiers and values are bound as parameters, so the order of the list
 * decides which placeholder a value belongs to.
 */
#include "data/database/row_write.h"

#include "foundation/sqlite.h"

#include <QStringList>

namespace rows {

namespace {

// Adds the quotes without escaping, so the name must not hold a double quote itself.
QString quoted(const QString& name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

void bindValue(sql::Statement& statement, int index, const SqlValue& value)
{
    std::visit([&](const auto& v) { statement.bind(index, v); }, value);
}

} // namespace

void insertRow(sql::Connection& connection, const QString& table, const QList<ColumnValue>& columns)
{
    if (columns.isEmpty())
        throw DataError(QStringLiteral("Nothing to insert into %1").arg(table));
    QStringList names;
    QStringList marks;
    for (const ColumnValue& c : columns) {
        names << quoted(c.column);
        marks << QStringLiteral("?");
    }
    auto statement = connection.prepare(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(quoted(table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    // SQLite counts parameters from 1, the list from 0.
    for (int i = 0; i < columns.size(); ++i)
        bindValue(statement, i + 1, columns[i].value);
    statement.run();
}

int updateRows(sql::Connection& connection, const QString& table, const QList<ColumnValue>& columns,
               const QString& keyColumn, const QString& key)
{
    if (columns.isEmpty())
        return 0;
    QStringList sets;
    for (const ColumnValue& c : columns)
        sets << quoted(c.column) + QStringLiteral(" = ?");
    auto statement =
        connection.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                               .arg(quoted(table), sets.join(QStringLiteral(", ")), quoted(keyColumn)));
    // The key's placeholder stands last in the text, so its index follows the columns: with two
    // columns they take 1 and 2, the key 3.
    int i = 0;
    for (const ColumnValue& c : columns)
        bindValue(statement, ++i, c.value);
    statement.bind(++i, key);
    statement.run();
    return connection.changes();
}

} // namespace rows
