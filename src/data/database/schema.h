#pragma once

#include <QString>
#include <QStringList>

namespace sql {
class Connection;
}

namespace schema {

inline constexpr int currentVersion = 4;

// CREATE TABLE statements of the nine tables, in creation order.
[[nodiscard]] const QStringList& createStatements();
[[nodiscard]] QString createListEntries();
[[nodiscard]] QString createComments();

// Creates the tables of a new file or upgrades an older one to the current version.
void createOrUpgrade(sql::Connection& connection);

// Creates the secondary indexes a file lacks (IF NOT EXISTS, at every open, after createOrUpgrade).
// They speed up the per-tracker reads and change neither tables, columns nor user_version.
void ensureSecondaryIndexes(sql::Connection& connection);

} // namespace schema
