#include "data/database/schema.h"

#include "data/database/database_copy.h"
#include "foundation/log_categories.h"
#include "foundation/sqlite.h"

namespace schema {

namespace {

const QString kSpaces = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS \"spaces\" ("
    "\"id\" TEXT NOT NULL, "
    "\"name\" TEXT NOT NULL, "
    "\"icon\" TEXT NULL, "
    "\"color\" INTEGER NULL, "
    "\"code\" TEXT NOT NULL UNIQUE, "
    "\"item_sequence\" INTEGER NOT NULL DEFAULT 0, "
    "\"task_list_view\" TEXT NOT NULL DEFAULT 'card', "
    "\"tasks_enabled\" INTEGER NOT NULL DEFAULT 1 CHECK (\"tasks_enabled\" IN (0, 1)), "
    "\"goals_enabled\" INTEGER NOT NULL DEFAULT 1 CHECK (\"goals_enabled\" IN (0, 1)), "
    "\"allow_subtasks\" INTEGER NOT NULL DEFAULT 1 CHECK (\"allow_subtasks\" IN (0, 1)), "
    "\"max_task_depth\" INTEGER NULL, "
    "\"item_lists_enabled\" INTEGER NOT NULL DEFAULT 1 CHECK (\"item_lists_enabled\" IN (0, 1)), "
    "\"created_at\" INTEGER NOT NULL, "
    "\"updated_at\" INTEGER NOT NULL, "
    "PRIMARY KEY (\"id\"))");

const QString kContexts = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS \"contexts\" ("
    "\"id\" TEXT NOT NULL, "
    "\"name\" TEXT NOT NULL, "
    "\"schedule_json\" TEXT NULL, "
    "\"location_name\" TEXT NULL, "
    "\"latitude\" REAL NULL, "
    "\"longitude\" REAL NULL, "
    "PRIMARY KEY (\"id\"))");

const QString kSpaceContexts = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS \"space_contexts\" ("
    "\"space_id\" TEXT NOT NULL REFERENCES spaces (id) ON DELETE CASCADE, "
    "\"context_id\" TEXT NOT NULL REFERENCES contexts (id) ON DELETE CASCADE, "
    "PRIMARY KEY (\"space_id\", \"context_id\"))");

const QString kSources = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS \"sources\" ("
    "\"id\" TEXT NOT NULL, "
    "\"space_id\" TEXT NOT NULL REFERENCES spaces (id) ON DELETE CASCADE, "
    "\"name\" TEXT NOT NULL, "
    "\"icon\" TEXT NULL, "
    "\"source_type\" TEXT NOT NULL DEFAULT 'local', "
    "PRIMARY KEY (\"id\"))");

const QString kSpaceItems = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS \"space_items\" ("
    "\"id\" TEXT NOT NULL, "
    "\"source_id\" TEXT NOT NULL REFERENCES sources (id) ON DELETE CASCADE, "
    "\"item_type\" TEXT NOT NULL, "
    "\"parent_id\" TEXT NULL REFERENCES space_items (id) ON DELETE CASCADE, "
    "\"code_id\" TEXT NOT NULL, "
    "\"title\" TEXT NOT NULL, "
    "\"description\" TEXT NULL, "
    "\"priority\" INTEGER NULL, "
    "\"context_id\" TEXT NULL REFERENCES contexts (id) ON DELETE SET NULL, "
    "\"due_by\" INTEGER NULL, "
    "\"scheduled_at\" INTEGER NULL, "
    "\"status\" TEXT NOT NULL, "
    "\"flagged\" TEXT NULL, "
    "\"details\" TEXT NULL, "
    "\"created_at\" INTEGER NOT NULL, "
    "\"updated_at\" INTEGER NOT NULL, "
    "PRIMARY KEY (\"id\"))");

const QString kListEntries = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS \"list_entries\" ("
    "\"id\" TEXT NOT NULL, "
    "\"list_item_id\" TEXT NOT NULL REFERENCES space_items (id) ON DELETE CASCADE, "
    "\"title\" TEXT NOT NULL, "
    "\"notes\" TEXT NULL, "
    "\"checked\" INTEGER NOT NULL DEFAULT 0 CHECK (\"checked\" IN (0, 1)), "
    "\"sort_order\" INTEGER NOT NULL DEFAULT 0, "
    "\"created_at\" INTEGER NOT NULL, "
    "\"updated_at\" INTEGER NOT NULL, "
    "PRIMARY KEY (\"id\"))");

const QString kTrackers = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS \"trackers\" ("
    "\"id\" TEXT NOT NULL, "
    "\"space_id\" TEXT NOT NULL REFERENCES spaces (id) ON DELETE CASCADE, "
    "\"item_id\" TEXT NULL REFERENCES space_items (id) ON DELETE CASCADE, "
    "\"name\" TEXT NOT NULL, "
    "\"type\" TEXT NOT NULL, "
    "\"rating_symbol\" TEXT NOT NULL DEFAULT 'star', "
    "\"target\" REAL NULL, "
    "\"created_at\" INTEGER NOT NULL, "
    "PRIMARY KEY (\"id\"), "
    "UNIQUE (\"space_id\", \"name\"))");

const QString kTrackerEntries = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS \"tracker_entries\" ("
    "\"id\" TEXT NOT NULL, "
    "\"tracker_id\" TEXT NOT NULL REFERENCES trackers (id) ON DELETE CASCADE, "
    "\"timestamp\" INTEGER NOT NULL, "
    "\"value_type\" TEXT NOT NULL, "
    "\"value_bool\" INTEGER NULL CHECK (\"value_bool\" IN (0, 1)), "
    "\"value_int\" INTEGER NULL, "
    "\"value_duration_ms\" INTEGER NULL, "
    "\"value_double\" REAL NULL, "
    "\"value_interval_start\" INTEGER NULL, "
    "\"value_interval_end\" INTEGER NULL, "
    "PRIMARY KEY (\"id\"))");

const QString kComments = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS \"comments\" ("
    "\"id\" TEXT NOT NULL, "
    "\"space_item_id\" TEXT NOT NULL REFERENCES space_items (id) ON DELETE CASCADE, "
    "\"body\" TEXT NOT NULL, "
    "\"type\" TEXT NOT NULL DEFAULT 'user', "
    "\"created_at\" INTEGER NOT NULL, "
    "\"updated_at\" INTEGER NOT NULL, "
    "PRIMARY KEY (\"id\"))");

// Lookups the repositories make on every screen, keyed by table. They are no part of the stored format
// (tables, columns and user_version stay as they are), so every open adds any that a file lacks.
struct SecondaryIndex {
    QString table;
    QString statement;
};

const QList<SecondaryIndex>& secondaryIndexes()
{
    static const QList<SecondaryIndex> indexes{
        {QStringLiteral("tracker_entries"),
         QStringLiteral("CREATE INDEX IF NOT EXISTS \"tracker_entries_by_tracker_time\" "
                        "ON \"tracker_entries\" (\"tracker_id\", \"timestamp\")")},
        // Every tracker's recent entries at once.
        {QStringLiteral("tracker_entries"),
         QStringLiteral("CREATE INDEX IF NOT EXISTS \"tracker_entries_by_time\" ON \"tracker_entries\" (\"timestamp\")")},
        // The per-source item lists (storage order within a source, as a table scan gives it).
        {QStringLiteral("space_items"),
         QStringLiteral("CREATE INDEX IF NOT EXISTS \"space_items_by_source\" ON \"space_items\" (\"source_id\")")},
        // Sub-goals and subtasks of one item, and the cascade when an item is deleted.
        {QStringLiteral("space_items"),
         QStringLiteral("CREATE INDEX IF NOT EXISTS \"space_items_by_parent\" ON \"space_items\" (\"parent_id\")")},
        {QStringLiteral("list_entries"),
         QStringLiteral("CREATE INDEX IF NOT EXISTS \"list_entries_by_list\" "
                        "ON \"list_entries\" (\"list_item_id\", \"sort_order\")")},
    };
    return indexes;
}

} // namespace

const QStringList& createStatements()
{
    static const QStringList statements{kSpaces,     kContexts,   kSpaceContexts, kSources,  kSpaceItems,
                                        kListEntries, kTrackers, kTrackerEntries, kComments};
    return statements;
}

QString createListEntries()
{
    return kListEntries;
}

QString createComments()
{
    return kComments;
}

void createOrUpgrade(sql::Connection& connection)
{
    const auto stored = connection.queryInt(QStringLiteral("PRAGMA user_version"));
    if (stored == currentVersion)
        return;
    // An older file is copied beside itself first, so an upgrade is never the last thing it sees.
    if (stored > 0 && stored < currentVersion)
        database_copy::keepBeforeUpgrade(connection, static_cast<int>(stored));
    // The steps and the new user_version commit together: a step that fails, or a run that is killed
    // part way, leaves the file as it was, and the next start begins the upgrade again.
    sql::Transaction transaction(connection);
    const auto from = connection.queryInt(QStringLiteral("PRAGMA user_version"));
    if (from == 0) {
        for (const QString& statement : createStatements())
            connection.exec(statement);
    } else if (from != currentVersion) {
        // Newer files (from > 4) take no step; they are only stamped with the current version.
        if (from < 2) {
            connection.exec(QStringLiteral("DROP TABLE IF EXISTS \"list_entry_links\""));
            connection.exec(QStringLiteral("DROP TABLE IF EXISTS \"list_entries\""));
            connection.exec(kListEntries);
        }
        if (from < 3)
            connection.exec(QStringLiteral("ALTER TABLE \"space_items\" ADD COLUMN \"flagged\" TEXT NULL"));
        if (from < 4)
            connection.exec(kComments);
    }
    if (from != currentVersion)
        connection.exec(QStringLiteral("PRAGMA user_version = %1").arg(currentVersion));
    transaction.commit();
}

void ensureSecondaryIndexes(sql::Connection& connection)
{
    for (const SecondaryIndex& index : secondaryIndexes()) {
        // A file may lack a table that no upgrade step creates; its index then waits for it.
        auto exists =
            connection.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"));
        exists.bindAll(index.table);
        if (!exists.step())
            continue;
        try {
            connection.exec(index.statement);
        } catch (const sql::SqliteError& e) {
            // A read-only file or a full disk: the file still opens and reads, only slower.
            qCWarning(lcData).noquote() << "Could not add an index:" << e.message();
        }
    }
}

} // namespace schema
