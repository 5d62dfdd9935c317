/*
 * Reads a schedule by walking its `rules` array and turning each element into the rule its `type`
 * names. Small readers for times, week points and month days nest inside one another and rely on
 * the checked field access of json_fields. The first bad rule throws, so a partly filled schedule
 * is never returned; an empty array gives a schedule without rules.
 */
#include "data/serializers/schedule_serializer.h"

#include "data/serializers/json_fields.h"
#include "foundation/errors.h"

using namespace json_fields;

namespace {

// These names go into error messages and tell which nested part failed: an hour of 24 is reported
// as `Value 24 out of range for "h" in time`.
constexpr const char* kSchedule = "schedule";
constexpr const char* kRule = "schedule rule";
constexpr const char* kTime = "time";
constexpr const char* kWeekPoint = "week point";
constexpr const char* kMonthDay = "month and day";

// {"h": hour, "m": minute}
TimeOfDayValue timeFromJson(const Json& json)
{
    return TimeOfDayValue{requireIntIn(json, "h", 0, 23, kTime), requireIntIn(json, "m", 0, 59, kTime)};
}

// A missing time is reported against the rule, a bad hour or minute against the time itself.
TimeOfDayValue requireTime(const Json& object, const char* key)
{
    return timeFromJson(requireObject(object, key, kRule));
}

// Missing or null means no time.
std::optional<TimeOfDayValue> optionalTime(const Json& object, const char* key)
{
    const auto it = object.find(key);
    // Null has to be caught here, because requireTime would refuse it as not being an object.
    if (it == object.end() || it->is_null())
        return std::nullopt;
    return requireTime(object, key);
}

// Expects a shape like {"day": name, "time": {"h": 9, "m": 30}}.
WeekPoint requireWeekPoint(const Json& object, const char* key)
{
    const Json& point = requireObject(object, key, kRule);
    return WeekPoint{requireWeekday(point, "day", kWeekPoint),
                     timeFromJson(requireObject(point, "time", kWeekPoint))};
}

MonthDay requireMonthDay(const Json& object, const char* key)
{
    const Json& json = requireObject(object, key, kRule);
    return MonthDay{requireIntIn(json, "month", 1, 12, kMonthDay),
                    requireIntIn(json, "day", 1, 31, kMonthDay)};
}

ScheduleRule ruleFromJson(const Json& json)
{
    // Array elements arrive here unchecked; without this test a bare number would be reported as a
    // missing "type" key.
    if (!json.is_object())
        throw FormatError(QStringLiteral("Expected an object for a schedule rule"));
    const QString type = requireText(json, "type", kRule);
    if (type == QLatin1String("weekly"))
        return WeeklyRule{requireWeekdays(json, "days", kRule), requireTime(json, "start"),
                          requireTime(json, "end")};
    if (type == QLatin1String("weeklySpan"))
        return WeeklySpanRule{requireWeekPoint(json, "from"), requireWeekPoint(json, "until")};
    // The two times are optional independently of each other, so a rule may have one without the
    // other; a weekly rule needs both.
    if (type == QLatin1String("monthlyOrdinal"))
        return MonthlyOrdinalRule{requireOrdinal(json, "ordinal", kRule),
                                  requireWeekdays(json, "days", kRule), optionalTime(json, "startTime"),
                                  optionalTime(json, "endTime")};
    if (type == QLatin1String("yearly"))
        return YearlyRule{requireMonthDay(json, "from"), requireMonthDay(json, "until"),
                          optionalTime(json, "startTime"), optionalTime(json, "endTime")};
    throw FormatError(QStringLiteral("Unknown schedule rule type: %1").arg(type));
}

} // namespace

Schedule scheduleFromJson(const QString& text)
{
    const Json json = parseObject(text, kSchedule);
    Schedule schedule;
    // Rules keep the order they have in the array.
    for (const Json& rule : requireArray(json, "rules", kSchedule))
        schedule.rules.append(ruleFromJson(rule));
    return schedule;
}
