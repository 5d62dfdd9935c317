#pragma once

#include "data/repositories/space_item_repository.h"
#include "foundation/clock.h"
#include "support/async.h"
#include "support/temp_db.h"

#include <gtest/gtest.h>

// A database file with one space coded HOME ("space-1") and its source ("source-1"), a pinned clock
// and predictable ids. Plain SQL helpers write and read rows the way a test needs them.
class ItemFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        exec(QStringLiteral("INSERT INTO spaces (id, name, code, created_at, updated_at) "
                            "VALUES ('space-1', 'Home', 'HOME', 0, 0)"));
        exec(QStringLiteral(
            "INSERT INTO sources (id, space_id, name) VALUES ('source-1', 'space-1', 'Local')"));
    }

    // One statement with its values bound in order.
    template <typename... Args> void exec(const QString& statement, const Args&... args)
    {
        waitFor(t.db->run([=](sql::Connection& c) { c.prepare(statement).bindAll(args...).run(); }));
    }

    // Inserts a bare row titled with its id; `details` and `flagged` go in as given (none for NULL).
    void insertRow(const QString& id, const QString& type, const std::optional<QString>& parentId = {},
                   const std::optional<QString>& details = {},
                   const QString& status = QStringLiteral("newItem"),
                   const std::optional<QString>& flagged = {},
                   const QString& sourceId = QStringLiteral("source-1"))
    {
        waitFor(t.db->run([=](sql::Connection& c) {
            c.prepare(QStringLiteral(
                          "INSERT INTO space_items (id, source_id, item_type, parent_id, code_id, title, "
                          "status, flagged, details, created_at, updated_at) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1000, 2000)"))
                .bindAll(id, sourceId, type, parentId, QStringLiteral("HOME-") + id, id, status, flagged,
                         details)
                .run();
        }));
    }

    [[nodiscard]] SpaceItemRow row(const QString& id)
    {
        const std::optional<SpaceItemRow> found = waitFor(items.getRowById(id));
        if (!found)
            throw std::runtime_error("no row " + id.toStdString());
        return *found;
    }

    [[nodiscard]] qint64 count(const QString& query)
    {
        return waitFor(
            t.db->run([query](sql::Connection& c) { return static_cast<qint64>(c.queryInt(query)); }));
    }

    TempDatabase t;
    SequentialIdGenerator ids;
    FakeClock clock{QDateTime(QDate(2025, 3, 12), QTime(15, 0))};
    SpaceItemRepository items{*t.db, ids};
};
