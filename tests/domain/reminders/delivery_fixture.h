/*
 * Extends ProviderFixture for tests of reminder delivery. The constructor puts the fake timers and
 * the recording notifier into the container before a test body can read their providers. The add
 * helpers wait for the repository to finish, so the space or id they return belongs to a completed
 * write.
 */
#pragma once

#include "data/notifications/desktop_notifier.h"
#include "data/repositories/item_list_repository.h"
#include "data/repositories/space_item_repository.h"
#include "data/repositories/space_repository.h"
#include "data/repositories/task_item_repository.h"
#include "domain/providers/item_providers.h"
#include "domain/providers/repository_providers.h"
#include "domain/reminders/reminder_providers.h"
#include "foundation/timer.h"
#include "state/timer_factory_provider.h"
#include "support/provider_fixture.h"

// A container over a real database whose timers run on the fixture's fake clock and whose
// notifications go to a recording notifier; with helpers that store reminded items.
struct DeliveryFixture : ProviderFixture {
    // Built from the base class's clock, which is ready because base members are constructed
    // first.
    std::shared_ptr<FakeTimers> timers = std::make_shared<FakeTimers>(clock);
    // Kept by its concrete type so that a test can get at the records; the container receives the
    // same object as a DesktopNotifier.
    std::shared_ptr<RecordingDesktopNotifier> notifier = std::make_shared<RecordingDesktopNotifier>();

    DeliveryFixture()
    {
        c().overrideWith(state::timerFactoryProvider, std::shared_ptr<TimerFactory>(timers));
        c().overrideWith(desktopNotifierProvider, std::shared_ptr<DesktopNotifier>(notifier));
    }

    static Reminder dailyAt(int hour, int minute)
    {
        return DailyReminder{TimeOfDayValue{hour, minute}, std::nullopt};
    }

    Space addSpace(const QString& name, const QString& code)
    {
        NewSpace s;
        s.name = name;
        s.code = code;
        return waitFor(get(spaceRepositoryProvider)->create(s));
    }

    // The space must have at least one source, since the first one is used. A parentId makes the
    // task a subtask; without one it is top level.
    QString addTask(const Space& space, const QString& title, std::optional<Reminder> reminder,
                    std::optional<QString> parentId = std::nullopt)
    {
        NewTask task;
        task.title = title;
        task.reminder = std::move(reminder);
        task.parentId = std::move(parentId);
        task.sourceId = sourceId(space.sources.first());
        task.spaceId = space.id;
        return waitFor(get(taskRepositoryProvider)->create(task));
    }

    QString addList(const Space& space, const QString& title, std::optional<Reminder> reminder)
    {
        NewItemList list;
        list.title = title;
        list.reminder = std::move(reminder);
        list.sourceId = sourceId(space.sources.first());
        list.spaceId = space.id;
        return waitFor(get(itemListRepositoryProvider)->create(list));
    }

    QString addBasicGoal(const Space& space, const QString& title, std::optional<Reminder> reminder)
    {
        const auto items = get(spaceItemRepositoryProvider);
        // The goal carries its id and codeId into the insert, so both are allocated beforehand.
        const AllocatedSpaceItemId allocated = waitFor(items->allocate(space.id));
        BasicGoalItem goal;
        goal.id = allocated.id;
        goal.codeId = allocated.codeId;
        goal.sourceId = sourceId(space.sources.first());
        goal.title = title;
        goal.reminder = std::move(reminder);
        // Relative to the fake clock, so the goal is ten days old whatever time a test has set.
        goal.createdAt = clock->now().addDays(-10);
        goal.updatedAt = goal.createdAt;
        waitFor(items->insert(SpaceItem{goal}));
        return goal.id;
    }

    // Meant for queries that yield one integer. The query is captured by value, so the callback
    // does not depend on the caller's string.
    [[nodiscard]] qint64 count(const QString& query)
    {
        return waitFor(get(dbProvider)->run([query](sql::Connection& c) {
            return static_cast<qint64>(c.queryInt(query));
        }));
    }
};
