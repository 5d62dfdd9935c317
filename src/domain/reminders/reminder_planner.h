#pragma once

#include "domain/reminders/reminder_occurrence.h"
#include "domain/reminders/reminder_source.h"

#include <QDateTime>
#include <QList>

// Merges the items' occurrences into one plan of at most 40 occurrences, ascending by time.
//
// Items with a due date come first, then higher scores. Every item's next occurrence enters the plan
// in that order, however far ahead it lies; then, while room is left, the item whose last planned
// occurrence is earliest gives its next one, as long as that lies within seven days from `now`.
// Pulls each sequence only as far as the plan needs.
[[nodiscard]] QList<ReminderOccurrence> planReminders(const QDateTime& now, QList<ReminderSource> sources);
