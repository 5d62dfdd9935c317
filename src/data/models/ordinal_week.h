#pragma once

#include <QString>

// Which occurrence of a weekday within a month: the first … fourth, or the last.
enum class OrdinalWeek { first, second, third, fourth, last };

[[nodiscard]] QString toName(OrdinalWeek ordinal);
// Exact, case-sensitive; any other text throws FormatError.
[[nodiscard]] OrdinalWeek ordinalWeekFromName(const QString& name);
