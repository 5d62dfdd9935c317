/*
 * Reads typed values out of an item's details object and builds the JSON values that go into it.
 * The number, text and whole-number readers go through find, so absent and null both mean none,
 * and a value of the wrong type throws FormatError with the key's name. The writers do the reverse
 * and store none as null.
 */
#include "data/models/items/item_details.h"

#include "data/serializers/reminder_serializer.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace item_details {

namespace {

// Folds three cases into nullptr: details that are no object, a missing key and a null value. The
// pointer leads into `details` and lives no longer than it does.
const ItemDetails* find(const ItemDetails& details, const char* key)
{
    if (!details.is_object())
        return nullptr;
    const auto it = details.find(key);
    if (it == details.end() || it->is_null())
        return nullptr;
    return &*it;
}

// Being noreturn lets readers use the value right after their type check, and lets readWholeNumber
// end without a return.
[[noreturn]] void wrongType(const char* key, const char* expected, const ItemDetails& value)
{
    throw FormatError(
        QStringLiteral("Item details \"%1\" must be %2, not %3")
            .arg(QLatin1String(key), QLatin1String(expected), QLatin1String(value.type_name())));
}

} // namespace

ItemDetails emptyObject()
{
    return ItemDetails::object();
}

std::optional<double> readNumber(const ItemDetails& details, const char* key)
{
    const ItemDetails* value = find(details, key);
    if (!value)
        return std::nullopt;
    // Numeric text such as "5" is refused, not converted.
    if (!value->is_number())
        wrongType(key, "a number", *value);
    return value->get<double>();
}

std::optional<QString> readText(const ItemDetails& details, const char* key)
{
    const ItemDetails* value = find(details, key);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        wrongType(key, "text", *value);
    return QString::fromStdString(value->get<std::string>());
}

std::optional<qint64> readWholeNumber(const ItemDetails& details, const char* key)
{
    const ItemDetails* value = find(details, key);
    if (!value)
        return std::nullopt;
    // Has to come before the integer test, which also accepts unsigned values: 9223372036854775808
    // would otherwise pass it and not fit into qint64.
    if (value->is_number_unsigned() && value->get<std::uint64_t>() > std::uint64_t(INT64_MAX))
        wrongType(key, "a whole number of 64 bits", *value);
    if (value->is_number_integer())
        return value->get<qint64>();
    if (value->is_number_float()) {
        const double d = value->get<double>();
        // Whole values written as reals (3.0) are accepted; 2^63 is the first double out of range.
        if (std::isfinite(d) && std::trunc(d) == d && std::abs(d) < 9223372036854775808.0)
            return static_cast<qint64>(d);
    }
    // Reached by text, booleans, objects and arrays, and by reals with a fraction such as 2.5.
    wrongType(key, "a whole number", *value);
}

std::optional<QDateTime> readMillis(const ItemDetails& details, const char* key)
{
    const std::optional<qint64> ms = readWholeNumber(details, key);
    if (!ms)
        return std::nullopt;
    // The result is in local time; the stored count is from the UTC epoch.
    return QDateTime::fromMSecsSinceEpoch(*ms);
}

// Does not use find, so a null value is passed to parseReminder and only a missing key ends early.
std::optional<Reminder> readReminder(const ItemDetails& details)
{
    if (!details.is_object())
        return std::nullopt;
    const auto it = details.find("reminder");
    if (it == details.end())
        return std::nullopt;
    return parseReminder(*it);
}

ItemDetails number(const std::optional<double>& value)
{
    // Both branches are spelled as ItemDetails because the conditional needs one common type.
    return value ? ItemDetails(*value) : ItemDetails(nullptr);
}

ItemDetails text(const std::optional<QString>& value)
{
    return value ? ItemDetails(value->toStdString()) : ItemDetails(nullptr);
}

ItemDetails wholeNumber(const std::optional<qint64>& value)
{
    // The cast picks the standard 64-bit type, which can differ from qint64 by platform.
    return value ? ItemDetails(static_cast<std::int64_t>(*value)) : ItemDetails(nullptr);
}

ItemDetails millis(const std::optional<QDateTime>& value)
{
    return value ? ItemDetails(static_cast<std::int64_t>(value->toMSecsSinceEpoch())) : ItemDetails(nullptr);
}

ItemDetails reminder(const std::optional<Reminder>& value)
{
    // The reminder is stored as a string holding its serialized form, not as a nested object.
    return value ? ItemDetails(reminderToJson(*value).toStdString()) : ItemDetails(nullptr);
}

} // namespace item_details
