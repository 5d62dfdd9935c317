#pragma once

#include "data/repositories/context_repository.h"
#include "data/repositories/space_repository.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "foundation/sqlite.h"
#include "support/async.h"
#include "support/temp_db.h"

#include <QStringList>
#include <gtest/gtest.h>

// A real database file with the space and context repositories over it, a pinned clock and
// predictable ids ("id-1", "id-2", ...). Raw SQL helpers set up rows that other repositories own.
class SpaceFixture : public ::testing::Test {
protected:
    TempDatabase t;
    FakeClock clock{QDateTime(QDate(2024, 3, 5), QTime(10, 0))};
    SequentialIdGenerator ids;
    SpaceRepository spaces{*t.db, ids, clock};
    ContextRepository contexts{*t.db, ids};

    Space createSpace(const QString& code, const QString& name = QString())
    {
        return waitFor(
            spaces.create({.name = name.isEmpty() ? QStringLiteral("Space ") + code : name, .code = code}));
    }

    // Runs statements without parameters (fixture data only).
    void exec(const QString& sql)
    {
        waitFor(t.db->run([sql](sql::Connection& c) { c.exec(sql); }));
    }

    std::int64_t count(const QString& sql)
    {
        return waitFor(t.db->run([sql](sql::Connection& c) { return c.queryInt(sql); }));
    }

    QStringList texts(const QString& sql)
    {
        return waitFor(t.db->run([sql](sql::Connection& c) {
            QStringList out;
            auto s = c.prepare(sql);
            while (s.step())
                out << (s.isNull(0) ? QStringLiteral("NULL") : s.text(0));
            return out;
        }));
    }

    // Inserts an item row under a source, optionally as the child of another item.
    void insertItem(const QString& id, const QString& sourceId, const QString& type = QStringLiteral("task"),
                    const QString& parentId = QString())
    {
        waitFor(t.db->run([=](sql::Connection& c) {
            c.prepare(QStringLiteral(
                          "INSERT INTO space_items (id, source_id, item_type, parent_id, code_id, title, "
                          "status, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, 'todo', 0, 0)"))
                .bindAll(id, sourceId, type, parentId.isEmpty() ? std::optional<QString>() : parentId,
                         QStringLiteral("X-") + id, QStringLiteral("Item ") + id)
                .run();
        }));
    }
};
