#pragma once

#include "data/models/reminder.h"

#include <QString>
#include <nlohmann/json_fwd.hpp>
#include <optional>

// The stored JSON of an item's reminder. Writing emits compact JSON with the keys in a fixed order and leaves
// out an absent label; reading accepts any key order and throws FormatError for anything it cannot read.
[[nodiscard]] QString reminderToJson(const Reminder& reminder);
[[nodiscard]] Reminder reminderFromJson(const QString& text);

// The "reminder" value of an item's details: a text is read with reminderFromJson (and fails as it does);
// any other value (missing/null, a number, an object …) means the item has no reminder.
[[nodiscard]] std::optional<Reminder> parseReminder(const nlohmann::json& value);
[[nodiscard]] std::optional<Reminder> parseReminder(const nlohmann::ordered_json& value);
