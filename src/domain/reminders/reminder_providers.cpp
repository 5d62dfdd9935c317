/*
 * Wires the reminder objects together: the notifier goes into the scheduler, and the scheduler
 * into the service, which gets the plan pass as a callback and so needs no knowledge of the
 * container.
 */
#include "domain/reminders/reminder_providers.h"

#include "data/notifications/dbus_desktop_notifier.h"
#include "domain/providers/repository_providers.h"
#include "domain/reminders/local_notification_scheduler.h"
#include "domain/reminders/reminder_plan_pass.h"
#include "domain/reminders/reminder_service.h"
#include "state/seams.h"
#include "state/timer_factory_provider.h"

#include <QPointer>

using state::Ref;

const state::Provider<std::shared_ptr<DesktopNotifier>> desktopNotifierProvider{
    [](Ref&) -> std::shared_ptr<DesktopNotifier> { return std::make_shared<DBusDesktopNotifier>(); }};

const state::Provider<std::shared_ptr<NotificationScheduler>> notificationSchedulerProvider{
    [](Ref& ref) -> std::shared_ptr<NotificationScheduler> {
        return std::make_shared<LocalNotificationScheduler>(ref.watch(desktopNotifierProvider),
                                                            ref.watch(state::clockProvider),
                                                            ref.watch(state::timerFactoryProvider));
    }};

const state::Provider<std::shared_ptr<ReminderService>> reminderServiceProvider{[](Ref& ref) {
    const auto scheduler = ref.watch(notificationSchedulerProvider);
    const auto timers = ref.read(state::timerFactoryProvider);
    // The callback may run when the container is already gone. The pointer is then null, and
    // planAllReminders throws CanceledError instead of reading from a destroyed object.
    QPointer<state::Container> container(&ref.container());
    // The timer factory is passed by reference; the service uses it only in its constructor, to
    // create the debounce timer.
    auto service = std::make_shared<ReminderService>(
        scheduler, ref.read(dbProvider),
        [container](QDateTime now) { return planAllReminders(container, std::move(now)); },
        ref.read(state::clockProvider), *timers);
    // A weak pointer, so that the handler does not itself keep the service alive.
    ref.onDispose([weak = std::weak_ptr<ReminderService>(service)] {
        if (const auto s = weak.lock())
            s->dispose();
    });
    return service;
}};
