#pragma once

#include "data/models/items/space_item.h"
#include "domain/reminders/planning_context.h"
#include "domain/reminders/reminder_occurrence.h"
#include "foundation/lazy_sequence.h"
#include "foundation/task.h"

#include <QDateTime>

// The item's reminder occurrences after `now`, ascending, within the coming 366 days.
//
// Nothing for an item without a reminder or one that is done or archived (a done or cancelled task).
// Tasks and lists are reminded at every firing time. Other goals skip firing times within three hours
// after their latest entry; an interval goal with a running span is not reminded to start before it
// should stop (or, without a daily target, not again today) and gets a "Stop: " reminder at the
// moment its target is reached. An item whose first ten firing times are all skipped is not reminded.
//
// What the item's kind needs from storage (recent entries, the running span, the sub-goals of a compound
// goal) is read first; the sequence itself is then computed lazily without touching storage. Looking up a
// goal's tracker creates it when it does not exist yet.
Task<LazySequence<ReminderOccurrence>> reminderOccurrences(SpaceItem item, QDateTime now,
                                                           PlanningContext context);
