#pragma once

#include <QtGlobal>

// How urgent a task is. Stored in the shared integer priority column as index × 10000 + 5000.
enum class TaskPriority { veryLow, low, medium, high, veryHigh };

[[nodiscard]] qint64 encodeTaskPriority(TaskPriority priority);
// Values below 40000 give the level at value ÷ 10000 (so everything below 10000, negatives included,
// is veryLow); 40000 and above give veryHigh.
[[nodiscard]] TaskPriority decodeTaskPriority(qint64 stored);
