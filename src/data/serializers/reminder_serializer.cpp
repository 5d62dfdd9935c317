/*
 * Converts a reminder to and from JSON text, with a `type` name for each kind. Hour, minute and
 * the optional label are common to the kinds: commonPart writes them ahead of the kind's own key,
 * and the reader takes them before it branches. The parseReminder overloads serve callers that
 * hold the reminder as a text value inside other JSON, and pass that text on to reminderFromJson.
 */
#include "data/serializers/reminder_serializer.h"

#include "data/serializers/json_fields.h"
#include "foundation/errors.h"
#include "foundation/overloaded.h"

#include <limits>

using namespace json_fields;

namespace {

constexpr const char* kReminder = "reminder";

// The keys every kind shares, in their stored order, before the kind's own key.
OrderedJson commonPart(const char* type, const TimeOfDayValue& time, const std::optional<QString>& label)
{
    OrderedJson json;
    json["type"] = type;
    json["hour"] = time.hour;
    json["minute"] = time.minute;
    // An empty label is still written, and so reads back as present and empty, not as absent.
    if (label)
        json["label"] = label->toStdString();
    return json;
}

} // namespace

QString reminderToJson(const Reminder& reminder)
{
    const OrderedJson json =
        std::visit(Overloaded{
                       [](const DailyReminder& r) { return commonPart("daily", r.time, r.label); },
                       [](const WeeklyReminder& r) {
                           OrderedJson json = commonPart("weekly", r.time, r.label);
                           json["weekdays"] = weekdaysToJson(r.weekdays);
                           return json;
                       },
                       [](const DueRelativeReminder& r) {
                           OrderedJson json = commonPart("dueRelative", r.time, r.label);
                           json["daysBefore"] = r.daysBefore;
                           return json;
                       },
                   },
                   reminder);
    return dump(json);
}

Reminder reminderFromJson(const QString& text)
{
    const Json json = parseObject(text, kReminder);
    const QString type = requireText(json, "type", kReminder);
    const bool daily = type == QLatin1String("daily");
    const bool weekly = type == QLatin1String("weekly");
    const bool dueRelative = type == QLatin1String("dueRelative");
    // The type is settled before the other fields are read, so an unknown kind is reported as such
    // and not as a missing hour. It also lets the last return stand for dueRelative without a
    // test.
    if (!daily && !weekly && !dueRelative)
        throw FormatError(QStringLiteral("Unknown reminder type: %1").arg(type));

    const TimeOfDayValue time{requireIntIn(json, "hour", 0, 23, kReminder),
                              requireIntIn(json, "minute", 0, 59, kReminder)};
    // Not const, so that the branch taken can move it into the result.
    std::optional<QString> label = optionalText(json, "label", kReminder);
    if (daily)
        return DailyReminder{time, std::move(label)};
    if (weekly)
        return WeeklyReminder{time, std::move(label), requireWeekdays(json, "weekdays", kReminder)};
    // Zero is accepted and -1 refused; the upper bound is just what an int can hold.
    return DueRelativeReminder{
        time, std::move(label),
        requireIntIn(json, "daysBefore", 0, std::numeric_limits<int>::max(), kReminder)};
}

std::optional<Reminder> parseReminder(const nlohmann::json& value)
{
    // The reminder is JSON stored as text within JSON, so a nested object does not count as one.
    if (!value.is_string())
        return std::nullopt;
    return reminderFromJson(QString::fromStdString(value.get<std::string>()));
}

// ordered_json is a separate type from json, hence the second overload; both bodies must stay
// alike.
std::optional<Reminder> parseReminder(const nlohmann::ordered_json& value)
{
    if (!value.is_string())
        return std::nullopt;
    return reminderFromJson(QString::fromStdString(value.get<std::string>()));
}
