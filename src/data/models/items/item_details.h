#pragma once

#include "data/models/reminder.h"
#include "foundation/errors.h"

#include <QDateTime>
#include <QString>
#include <nlohmann/json_fwd.hpp>
#include <optional>

// The kind's own fields of an item, stored as one JSON object in the item's details column.
// Keys keep the order in which a kind writes them.
using ItemDetails = nlohmann::ordered_json;

// Readers and writers of single details values. A missing key and a null value both mean "no value";
// a value of the wrong JSON type throws FormatError naming the key.
namespace item_details {

[[nodiscard]] ItemDetails emptyObject();

[[nodiscard]] std::optional<double> readNumber(const ItemDetails& details, const char* key);
[[nodiscard]] std::optional<QString> readText(const ItemDetails& details, const char* key);
// A JSON number without a fractional part.
[[nodiscard]] std::optional<qint64> readWholeNumber(const ItemDetails& details, const char* key);
// Milliseconds since the epoch as a local date-time.
[[nodiscard]] std::optional<QDateTime> readMillis(const ItemDetails& details, const char* key);

// An enumeration stored by name: none gives `fallback`; a value that is not text, or a name that
// `parse` refuses, throws FormatError naming the key.
// The "reminder" value: stored as the reminder's JSON text inside a JSON string. Anything that is
// not a string reads as no reminder; a string that is not a reminder throws.
[[nodiscard]] std::optional<Reminder> readReminder(const ItemDetails& details);

template <typename E, typename Parse>
[[nodiscard]] E readName(const ItemDetails& details, const char* key, E fallback, Parse parse)
{
    const std::optional<QString> name = readText(details, key);
    if (!name)
        return fallback;
    try {
        return parse(*name);
    } catch (const FormatError& e) {
        throw FormatError(QStringLiteral("Item details \"%1\": %2").arg(QLatin1String(key), e.message()));
    }
}

[[nodiscard]] ItemDetails number(const std::optional<double>& value);
[[nodiscard]] ItemDetails text(const std::optional<QString>& value);
[[nodiscard]] ItemDetails wholeNumber(const std::optional<qint64>& value);
[[nodiscard]] ItemDetails millis(const std::optional<QDateTime>& value);
[[nodiscard]] ItemDetails reminder(const std::optional<Reminder>& value);

} // namespace item_details
