#pragma once

#include "data/models/reminder.h"
#include "foundation/lazy_sequence.h"

#include <QDateTime>
#include <optional>

// The firing times of a reminder strictly after `from`, ascending and computed lazily: each is a local
// calendar date at the reminder's wall-clock time. Daily and weekly reminders never end on their own; a
// due-relative reminder fires from `daysBefore` days before the due date through seven days after it, and
// never without a due date.
[[nodiscard]] LazySequence<QDateTime> candidates(const Reminder& reminder, const QDateTime& from,
                                                 const std::optional<QDateTime>& dueBy);
