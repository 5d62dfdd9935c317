#pragma once

#include "data/models/items/space_item.h"
#include "data/repositories/space_item_repository.h"
#include "data/repositories/tracker_repository.h"
#include "domain/trackers/tracker_registry.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "support/async.h"
#include "support/temp_db.h"

#include <gtest/gtest.h>

// A database with the space s1 (code HOME) and its source src, the repositories goals use, and a clock
// pinned to Wednesday 2025-03-12 15:00 local time.
struct GoalFixture : ::testing::Test {
    static inline const QDateTime kNow{QDate(2025, 3, 12), QTime(15, 0)};
    static inline const QString kSpace = QStringLiteral("s1");

    TempDatabase t;
    FakeClock clock{kNow};
    SequentialIdGenerator ids;
    SpaceItemRepository items{*t.db, ids};
    // Scores and planning read through its batched, kept reads.
    TrackerRepository trackers{*t.db, ids, clock};
    TrackerRegistry registry{trackers};

    void SetUp() override
    {
        waitFor(t.db->run([](sql::Connection& c) {
            c.exec(QStringLiteral(
                "INSERT INTO spaces (id, name, code, created_at, updated_at) VALUES ('s1', 'Home', "
                "'HOME', 0, 0)"));
            c.exec(QStringLiteral("INSERT INTO sources (id, space_id, name) VALUES ('src', 's1', 'Local')"));
        }));
    }

    // Gives the goal a fresh id and code of the space and stores it.
    template <typename Goal> Goal store(Goal goal)
    {
        const AllocatedSpaceItemId allocated = waitFor(items.allocate(kSpace));
        goal.id = allocated.id;
        goal.codeId = allocated.codeId;
        goal.sourceId = QStringLiteral("src");
        if (goal.title.isEmpty())
            goal.title = QStringLiteral("Goal ") + allocated.codeId;
        if (!goal.createdAt.isValid())
            goal.createdAt = kNow.addDays(-100);
        if (!goal.updatedAt.isValid())
            goal.updatedAt = goal.createdAt;
        waitFor(items.insert(SpaceItem{goal}));
        return goal;
    }

    // Logs `value` into the named tracker of the space as if at `at`.
    void logAt(const QString& trackerName, const QDateTime& at, const TrackerValue& value,
               TrackerType type = TrackerType::counter)
    {
        const QString id = waitFor(registry.getId(kSpace, trackerName, std::nullopt, type));
        const QDateTime before = clock.now();
        clock.set(at);
        waitFor(trackers.logEntry(id, value));
        clock.set(before);
    }

    std::int64_t count(const QString& query)
    {
        return waitFor(t.db->run([query](sql::Connection& c) { return c.queryInt(query); }));
    }
};
