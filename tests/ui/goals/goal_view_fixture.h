#pragma once

#include "data/models/items/space_item.h"
#include "data/repositories/space_item_repository.h"
#include "data/repositories/space_repository.h"
#include "data/repositories/tracker_repository.h"
#include "domain/providers/item_providers.h"
#include "domain/providers/repository_providers.h"
#include "domain/trackers/tracker_registry.h"
#include "state/build_ref.h"
#include "support/provider_fixture.h"

#include <QPointer>
#include <gtest/gtest.h>

// A container over a real database with the space HOME, a clock pinned to Wednesday 2026-03-11
// 10:00, and a watcher standing in for a view model's build.
struct GoalViewFixture : ::testing::Test {
    ProviderFixture f;
    Space space;
    QString source;
    bool changed = false;
    state::Watcher watcher{[this] { changed = true; }};
    BuildRef ref{f.c(), watcher};

    QDateTime now() const { return f.clock->now(); }
    QDateTime at(int daysFromToday, int hour, int minute = 0) const
    {
        return QDateTime(now().date().addDays(daysFromToday), QTime(hour, minute));
    }
    QPointer<state::Container> container() { return f.container.get(); }

    void SetUp() override
    {
        NewSpace s;
        s.name = QStringLiteral("Home");
        s.code = QStringLiteral("HOME");
        space = waitFor(f.get(spaceRepositoryProvider)->create(s));
        source = sourceId(space.sources.first());
    }

    // Gives the goal an id and code of the space and stores it.
    template <typename Goal> Goal store(Goal goal)
    {
        const auto items = f.get(spaceItemRepositoryProvider);
        const AllocatedSpaceItemId allocated = waitFor(items->allocate(space.id));
        goal.id = allocated.id;
        goal.codeId = allocated.codeId;
        goal.sourceId = source;
        goal.title = QStringLiteral("Goal ") + allocated.codeId;
        if (!goal.createdAt.isValid())
            goal.createdAt = now().addDays(-60);
        if (!goal.updatedAt.isValid())
            goal.updatedAt = goal.createdAt;
        waitFor(items->insert(SpaceItem{goal}));
        return goal;
    }

    // Logs straight into the named tracker as if at `when`, without refreshing any provider.
    QString logAt(const QString& trackerName, const QDateTime& when, const TrackerValue& value)
    {
        const auto trackers = f.get(trackerRepositoryProvider);
        const QString trackerId =
            waitFor(TrackerRegistry(*trackers).getId(space.id, trackerName, std::nullopt));
        const QDateTime keep = now();
        f.clock->set(when);
        const QString entryId = waitFor(trackers->logEntry(trackerId, value));
        f.clock->set(keep);
        return entryId;
    }

    // What a build would show once every provider it watches has settled: computes, and while some
    // watched provider is still loading waits for it to report and computes again.
    template <typename F> auto settle(F compute)
    {
        for (;;) {
            watcher.unwatchAll();
            changed = false;
            auto value = compute();
            if (watcher.settled())
                return value;
            if (!spinUntil([&] { return changed; }))
                throw std::runtime_error("a watched provider never settled");
        }
    }

    // Whether `write` renewed the plain provider `p` by the moment it finished, before any further
    // event-loop turn: true for refreshes made at once, false for those left until after the frame.
    template <typename T, typename P> bool renewedAtOnce(Task<T> write, const P& p)
    {
        auto check = [](Task<T> w, state::Container* c, const P* provider,
                        typename P::Value before) -> Task<bool> {
            co_await w;
            co_return c->read(*provider) != before;
        };
        const auto before = f.get(p);
        return runTask(check(std::move(write), &f.c(), &p, before));
    }

    // Spins until the watcher hears of a change (a refresh after the frame).
    void awaitRefresh()
    {
        ASSERT_TRUE(spinUntil([&] { return changed; })) << "no refresh";
    }
};
