#pragma once

#include "state/container.h"

#include <memory>

class DesktopNotifier;
class NotificationScheduler;
class ReminderService;

// The desktop's notification service on the session bus; tests put a recording one in its place.
// None means reminders are not delivered (the scheduler is then not supported).
extern const state::Provider<std::shared_ptr<DesktopNotifier>> desktopNotifierProvider;
// One scheduler for the whole run, showing through the desktop notifier.
extern const state::Provider<std::shared_ptr<NotificationScheduler>> notificationSchedulerProvider;
// The reminder service over that scheduler, planning from the container's repositories. It is made
// idle: the reminder host starts it once the scheduler is ready. Disposed with the container.
extern const state::Provider<std::shared_ptr<ReminderService>> reminderServiceProvider;
