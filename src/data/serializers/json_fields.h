#pragma once

#include "data/models/ordinal_week.h"
#include "data/models/time_of_day_value.h"
#include "data/models/weekday.h"

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// Strict field access shared by the record serializers. Every failure throws FormatError naming the key and
// the record being read; nothing is repaired or skipped.
namespace json_fields {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Decodes text that must hold one JSON object.
[[nodiscard]] Json parseObject(const QString& text, const char* what);

[[nodiscard]] const Json& require(const Json& object, const char* key, const char* what);
[[nodiscard]] QString requireText(const Json& object, const char* key, const char* what);
[[nodiscard]] int requireInt(const Json& object, const char* key, const char* what);
// An integer within [min, max].
[[nodiscard]] int requireIntIn(const Json& object, const char* key, int min, int max, const char* what);
[[nodiscard]] const Json& requireObject(const Json& object, const char* key, const char* what);
[[nodiscard]] const Json& requireArray(const Json& object, const char* key, const char* what);
// Missing or null means none; any other non-text value is a format error.
[[nodiscard]] std::optional<QString> optionalText(const Json& object, const char* key, const char* what);

[[nodiscard]] Weekday requireWeekday(const Json& object, const char* key, const char* what);
[[nodiscard]] OrdinalWeek requireOrdinal(const Json& object, const char* key, const char* what);
// An array of weekday names; order and repeats carry no meaning.
[[nodiscard]] WeekdaySet requireWeekdays(const Json& object, const char* key, const char* what);

// The day names in the order the days were added to the set.
[[nodiscard]] OrderedJson weekdaysToJson(const WeekdaySet& days);

// Compact text without extra whitespace.
[[nodiscard]] QString dump(const OrderedJson& json);

} // namespace json_fields
