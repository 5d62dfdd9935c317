#pragma once

#include "data/models/schedule.h"

#include <QString>

// Reads a context's stored schedule. There is no writer: nothing creates or edits schedules, they are only
// kept readable. Throws FormatError for anything it cannot read exactly.
[[nodiscard]] Schedule scheduleFromJson(const QString& text);
