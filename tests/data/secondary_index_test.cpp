#include "data/database/app_database.h"
#include "data/database/schema.h"
#include "foundation/app_paths.h"
#include "support/async.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every table with its columns (name and declared type), as sqlite_master and table_info give them.
QStringList tablesAndColumns(sql::Connection& c)
{
    QStringList out;
    // The search index's tables are no part of the stored format (they are rebuilt from it).
    auto tables = c.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                           "AND name NOT LIKE 'search\\_%' ESCAPE '\\' ORDER BY name"));
    while (tables.step()) {
        const QString table = tables.text(0);
        auto columns = c.prepare(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"));
        columns.bindAll(table);
        while (columns.step())
            out << table + u'.' + columns.text(0) + u' ' + columns.text(1);
    }
    return out;
}

// The plan of `query`, whose parameters are a tracker id and a time, or a time alone.
QString planOf(sql::Connection& c, const QString& query)
{
    QStringList steps;
    auto s = c.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + query);
    if (query.count(u'?') == 2)
        s.bindAll(QStringLiteral("t1"), std::int64_t{0});
    else
        s.bindAll(std::int64_t{0});
    while (s.step())
        steps << s.text(3);
    return steps.join(u'\n');
}

} // namespace

// A file written before the indexes existed gets them when opened, keeps its version, tables and columns,
// and the per-tracker reads use theirs (tracker first, then time, so ranges by time are served too).
TEST(SecondaryIndexTest, AVersion4FileGainsTheSecondaryIndexesAndKeepsItsFormat)
{
    QTemporaryDir dir;
    QStringList before;
    {
        sql::Connection old(dir.path() + QStringLiteral("/orvanti.sqlite"));
        for (const QString& statement : schema::createStatements())
            old.exec(statement);
        old.exec(QStringLiteral("PRAGMA user_version = 4"));
        before = tablesAndColumns(old);
    }
    for (int open = 0; open < 2; ++open) { // the second open finds the index and leaves it
        FixedAppPaths paths(dir.path(), dir.path());
        AppDatabase db(openAppDatabaseConnection(paths));
        const auto [version, after, indexes, plan, recentPlan] = waitFor(db.run([](sql::Connection& c) {
            QStringList names;
            auto s = c.prepare(QStringLiteral(
                "SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY name"));
            while (s.step())
                names << s.text(0);
            return std::tuple(
                c.queryInt(QStringLiteral("PRAGMA user_version")), tablesAndColumns(c), names,
                planOf(c, QStringLiteral("SELECT id FROM tracker_entries WHERE tracker_id = ? AND "
                                         "timestamp >= ? ORDER BY timestamp ASC")),
                planOf(c, QStringLiteral("SELECT id FROM tracker_entries WHERE timestamp >= ? "
                                         "ORDER BY timestamp ASC, rowid ASC")));
        }));
        EXPECT_EQ(version, 4);
        EXPECT_EQ(after, before);
        EXPECT_EQ(
            indexes,
            (QStringList{QStringLiteral("list_entries_by_list"), QStringLiteral("space_items_by_parent"),
                         QStringLiteral("space_items_by_source"), QStringLiteral("tracker_entries_by_time"),
                         QStringLiteral("tracker_entries_by_tracker_time")}));
        EXPECT_TRUE(plan.contains(QStringLiteral("tracker_entries_by_tracker_time")) &&
                    plan.contains(QStringLiteral("timestamp>?")))
            << plan.toStdString();
        EXPECT_FALSE(plan.contains(QStringLiteral("TEMP B-TREE"))) << plan.toStdString();
        // Every tracker's recent entries come in time order straight from the index.
        EXPECT_TRUE(recentPlan.contains(QStringLiteral("tracker_entries_by_time")))
            << recentPlan.toStdString();
        EXPECT_FALSE(recentPlan.contains(QStringLiteral("TEMP B-TREE"))) << recentPlan.toStdString();
    }
}
