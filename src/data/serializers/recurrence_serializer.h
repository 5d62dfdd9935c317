#pragma once

#include "data/models/recurrence.h"

#include <QString>

// The stored JSON of a task's recurrence. Writing emits compact JSON with the keys in a fixed order; reading
// accepts any key order and throws FormatError for anything it cannot read exactly.
[[nodiscard]] QString recurrenceToJson(const Recurrence& recurrence);
[[nodiscard]] Recurrence recurrenceFromJson(const QString& text);
