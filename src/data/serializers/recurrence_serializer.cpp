/*
 * Converts a recurrence to and from JSON in which a `type` text decides what other keys are
 * present. Writing visits the variant and fills an ordered object, so the order of the assignments
 * is the stored key order. Reading takes `type` first and then asks for the keys of that kind.
 * Monthly and yearly recurrences nest a daySpec object, which has its own type and its own pair of
 * functions. The names are spelled out on both sides and must stay equal, or stored text can no
 * longer be read.
 */
#include "data/serializers/recurrence_serializer.h"

#include "data/serializers/json_fields.h"
#include "foundation/errors.h"
#include "foundation/overloaded.h"

using namespace json_fields;

namespace {

constexpr const char* kRecurrence = "recurrence";
constexpr const char* kDaySpec = "daySpec";

// The visitor has no catch-all, so a new alternative in MonthDaySpec has to be given its JSON form
// here and a matching branch in daySpecFromJson.
OrderedJson daySpecToJson(const MonthDaySpec& daySpec)
{
    return std::visit(Overloaded{
                          [](const DayOfMonth& d) {
                              OrderedJson json;
                              json["type"] = "dayOfMonth";
                              json["day"] = d.day;
                              return json;
                          },
                          [](const OrdinalWeekday& o) {
                              OrderedJson json;
                              json["type"] = "ordinalWeekday";
                              json["ordinal"] = toName(o.ordinal).toStdString();
                              json["weekday"] = toName(o.weekday).toStdString();
                              return json;
                          },
                      },
                      daySpec);
}

MonthDaySpec daySpecFromJson(const Json& json)
{
    const QString type = requireText(json, "type", kDaySpec);
    if (type == QLatin1String("dayOfMonth")) {
        // The lower bound is DayOfMonth::lastDay instead of 1, so that special value gets through
        // as well as the plain days up to 31.
        const int day = requireIntIn(json, "day", DayOfMonth::lastDay, 31, kDaySpec);
        // Zero gets a check of its own, worded like the message requireIntIn would give.
        if (day == 0)
            throw FormatError(QStringLiteral("Value 0 out of range for \"day\" in daySpec"));
        return DayOfMonth{day};
    }
    if (type == QLatin1String("ordinalWeekday"))
        return OrdinalWeekday{requireOrdinal(json, "ordinal", kDaySpec),
                              requireWeekday(json, "weekday", kDaySpec)};
    throw FormatError(QStringLiteral("Unknown MonthDaySpec type: %1").arg(type));
}

} // namespace

QString recurrenceToJson(const Recurrence& recurrence)
{
    // A daily recurrence with interval 3 becomes {"type":"daily","interval":3}.
    OrderedJson json;
    std::visit(Overloaded{
                   [&](const DailyRecurrence& r) {
                       json["type"] = "daily";
                       json["interval"] = r.interval;
                   },
                   [&](const WeeklyRecurrence& r) {
                       json["type"] = "weekly";
                       json["interval"] = r.interval;
                       json["days"] = weekdaysToJson(r.days);
                   },
                   [&](const MonthlyRecurrence& r) {
                       json["type"] = "monthly";
                       json["interval"] = r.interval;
                       json["daySpec"] = daySpecToJson(r.daySpec);
                   },
                   [&](const YearlyRecurrence& r) {
                       // This kind has no interval: the key is neither written here nor asked for
                       // when reading.
                       json["type"] = "yearly";
                       json["month"] = r.month;
                       json["daySpec"] = daySpecToJson(r.daySpec);
                   },
               },
               recurrence);
    return dump(json);
}

Recurrence recurrenceFromJson(const QString& text)
{
    const Json json = parseObject(text, kRecurrence);
    const QString type = requireText(json, "type", kRecurrence);
    if (type == QLatin1String("daily"))
        return DailyRecurrence{requireInt(json, "interval", kRecurrence)};
    // Braced initializers run from left to right, so a bad interval is reported before bad days.
    if (type == QLatin1String("weekly"))
        return WeeklyRecurrence{requireInt(json, "interval", kRecurrence),
                                requireWeekdays(json, "days", kRecurrence)};
    if (type == QLatin1String("monthly"))
        return MonthlyRecurrence{requireInt(json, "interval", kRecurrence),
                                 daySpecFromJson(requireObject(json, "daySpec", kRecurrence))};
    if (type == QLatin1String("yearly"))
        return YearlyRecurrence{requireIntIn(json, "month", 1, 12, kRecurrence),
                                daySpecFromJson(requireObject(json, "daySpec", kRecurrence))};
    // Type names are compared exactly, case included. Keys that the chosen kind does not use are
    // ignored, but an unknown type is an error.
    throw FormatError(QStringLiteral("Unknown recurrence type: %1").arg(type));
}
