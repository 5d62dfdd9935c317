/*
 * Decodes JSON text into an object and hands out its members with their type already checked. The
 * readers for required text, integers, objects and arrays go through require, which looks the key
 * up, then test the kind of value before converting it; the weekday and ordinal readers build on
 * those. A failed check here ends in fail, which throws, so the code after it can rely on the
 * value. References returned point into the caller's JSON, which has to outlive them.
 */
#include "data/serializers/json_fields.h"

#include "foundation/errors.h"

#include <limits>

namespace json_fields {

namespace {

// Marked noreturn so that a check can end with this call and the statements after it need no else
// branch.
[[noreturn]] void fail(const QString& message)
{
    throw FormatError(message);
}

// For key "hour" and record "reminder" this gives `"hour" in reminder`.
QString keyIn(const char* key, const char* what)
{
    return QStringLiteral("\"%1\" in %2").arg(QString::fromUtf8(key), QString::fromUtf8(what));
}

} // namespace

Json parseObject(const QString& text, const char* what)
{
    Json json;
    try {
        json = Json::parse(text.toStdString());
    } catch (const Json::exception& e) {
        // The library's own exception is turned into FormatError, so callers have one error type
        // to handle.
        fail(QStringLiteral("Invalid JSON for %1: %2")
                 .arg(QString::fromUtf8(what), QString::fromUtf8(e.what())));
    }
    // The parser also accepts a list or a bare value at the top level, which later lookups would
    // misreport as a missing key.
    if (!json.is_object())
        fail(QStringLiteral("Expected a JSON object for %1").arg(QString::fromUtf8(what)));
    return json;
}

const Json& require(const Json& object, const char* key, const char* what)
{
    // A key holding null counts as present here; the type checks of the callers then refuse it.
    const auto it = object.find(key);
    if (it == object.end())
        fail(QStringLiteral("Missing key %1").arg(keyIn(key, what)));
    return *it;
}

QString requireText(const Json& object, const char* key, const char* what)
{
    const Json& value = require(object, key, what);
    if (!value.is_string())
        fail(QStringLiteral("Expected text for %1").arg(keyIn(key, what)));
    return QString::fromStdString(value.get<std::string>());
}

int requireInt(const Json& object, const char* key, const char* what)
{
    const Json& value = require(object, key, what);
    // A number written as 3.0 is a float to the parser and is refused too.
    if (!value.is_number_integer())
        fail(QStringLiteral("Expected an integer for %1").arg(keyIn(key, what)));
    constexpr auto lowest = static_cast<std::int64_t>(std::numeric_limits<int>::min());
    constexpr auto highest = static_cast<std::int64_t>(std::numeric_limits<int>::max());
    // Parsed non-negative numbers are stored unsigned and negative ones signed, so each is
    // compared in its own type. Read as signed, 18446744073709551615 would become -1 and pass.
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(highest)
                          : value.get<std::int64_t>() >= lowest && value.get<std::int64_t>() <= highest;
    if (!fits)
        fail(QStringLiteral("Integer out of range for %1").arg(keyIn(key, what)));
    return value.get<int>();
}

int requireIntIn(const Json& object, const char* key, int min, int max, const char* what)
{
    const int value = requireInt(object, key, what);
    if (value < min || value > max)
        fail(QStringLiteral("Value %1 out of range for %2").arg(value).arg(keyIn(key, what)));
    return value;
}

const Json& requireObject(const Json& object, const char* key, const char* what)
{
    const Json& value = require(object, key, what);
    if (!value.is_object())
        fail(QStringLiteral("Expected an object for %1").arg(keyIn(key, what)));
    return value;
}

const Json& requireArray(const Json& object, const char* key, const char* what)
{
    const Json& value = require(object, key, what);
    if (!value.is_array())
        fail(QStringLiteral("Expected an array for %1").arg(keyIn(key, what)));
    return value;
}

std::optional<QString> optionalText(const Json& object, const char* key, const char* what)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return std::nullopt;
    if (!it->is_string())
        fail(QStringLiteral("Expected text for %1").arg(keyIn(key, what)));
    return QString::fromStdString(it->get<std::string>());
}

Weekday requireWeekday(const Json& object, const char* key, const char* what)
{
    return weekdayFromName(requireText(object, key, what));
}

OrdinalWeek requireOrdinal(const Json& object, const char* key, const char* what)
{
    return ordinalWeekFromName(requireText(object, key, what));
}

WeekdaySet requireWeekdays(const Json& object, const char* key, const char* what)
{
    WeekdaySet days;
    // An empty array gives an empty set.
    for (const Json& element : requireArray(object, key, what)) {
        if (!element.is_string())
            fail(QStringLiteral("Expected weekday names for %1").arg(keyIn(key, what)));
        days.add(weekdayFromName(QString::fromStdString(element.get<std::string>())));
    }
    return days;
}

OrderedJson weekdaysToJson(const WeekdaySet& days)
{
    OrderedJson array = OrderedJson::array();
    for (const Weekday day : days)
        array.push_back(toName(day).toStdString());
    return array;
}

QString dump(const OrderedJson& json)
{
    // Writes one line and keeps non-ASCII characters as they are; invalid UTF-8 becomes the
    // replacement character instead of throwing.
    return QString::fromStdString(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace json_fields
