#pragma once

#include "domain/reminders/reminder_occurrence.h"
#include "foundation/task.h"

#include <QDateTime>
#include <QList>
#include <QPointer>

namespace state {
class Container;
}

// One full re-plan at `now` over the container's repositories: for every space in the order the space
// repository lists them, and every source of the space, its tasks at every depth (each before its
// subtasks), then its lists, then its goals; each reminded item scored and asked for its occurrences;
// then the merged plan. Tasks that can be marked done offer "Mark done", basic goals "Log".
Task<QList<ReminderOccurrence>> planAllReminders(QPointer<state::Container> container, QDateTime now);
