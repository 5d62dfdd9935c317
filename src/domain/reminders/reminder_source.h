#pragma once

#include "data/models/items/space_item.h"
#include "domain/reminders/reminder_occurrence.h"
#include "foundation/lazy_sequence.h"

// One item's part in a plan: the item, its ranking score and its occurrences in ascending time, computed
// only as far as the planner pulls them.
struct ReminderSource {
    SpaceItem item;
    double score = 0.0;
    LazySequence<ReminderOccurrence> occurrences;
};
