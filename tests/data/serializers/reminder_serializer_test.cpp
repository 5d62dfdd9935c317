/*
 * Pins how reminders are written to and read from JSON text, and how a reminder is picked out of a
 * larger JSON value. One table is written, read and written again; further tests cover equivalent
 * spellings and texts that must raise FormatError. The last test turns to parseReminder, which
 * takes an already parsed JSON value and gives an empty optional when that value is not a string.
 * A caller therefore meets three outcomes: a reminder, nothing, or an exception.
 */
#include "data/serializers/format_failure.h"
#include "data/serializers/reminder_serializer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// One reminder and the single text it may be written as, compared character for character.
struct WrittenCase {
    const char* name;
    Reminder reminder;
    const char* json;
};

TEST(ReminderSerializerTest, WritesExactTextAndReadsItBack)
{
    const std::vector<WrittenCase> cases{
        {"daily without label", DailyReminder{{8, 0}, std::nullopt},
         R"({"type":"daily","hour":8,"minute":0})"},
        {"daily with label", DailyReminder{{7, 5}, QStringLiteral("Stretch")},
         R"({"type":"daily","hour":7,"minute":5,"label":"Stretch"})"},
        {"weekly without label", WeeklyReminder{{18, 30}, std::nullopt, {Weekday::saturday, Weekday::monday}},
         R"({"type":"weekly","hour":18,"minute":30,"weekdays":["saturday","monday"]})"},
        {"weekly with label", WeeklyReminder{{18, 30}, QStringLiteral("Bins"), {Weekday::tuesday}},
         R"({"type":"weekly","hour":18,"minute":30,"label":"Bins","weekdays":["tuesday"]})"},
        {"weekly never firing", WeeklyReminder{{0, 0}, std::nullopt, {}},
         R"({"type":"weekly","hour":0,"minute":0,"weekdays":[]})"},
        {"due-relative", DueRelativeReminder{{23, 59}, std::nullopt, 0},
         R"({"type":"dueRelative","hour":23,"minute":59,"daysBefore":0})"},
        {"due-relative with label", DueRelativeReminder{{9, 0}, QStringLiteral("Pay \"rent\""), 2},
         R"({"type":"dueRelative","hour":9,"minute":0,"label":"Pay \"rent\"","daysBefore":2})"},
        {"label outside ASCII stays readable", DailyReminder{{6, 45}, QStringLiteral("Café ☕")},
         "{\"type\":\"daily\",\"hour\":6,\"minute\":45,\"label\":\"Café ☕\"}"},
        {"empty label is still a label", DailyReminder{{6, 45}, QString()},
         R"({"type":"daily","hour":6,"minute":45,"label":""})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reminderToJson(c.reminder).toStdString(), c.json);
        const Reminder read = reminderFromJson(QString::fromUtf8(c.json));
        EXPECT_TRUE(read == c.reminder);
        // Writing the value that was read shows that the weekday order survived, such as saturday
        // before monday, which equality does not reveal.
        EXPECT_EQ(reminderToJson(read).toStdString(), c.json);
    }
}

TEST(ReminderSerializerTest, ReadsAnyKeyOrderNullLabelsAndRepeatedDays)
{
    // A null label means the same as no label key, so by the table above it would be written back
    // without the key.
    EXPECT_TRUE(reminderFromJson(QStringLiteral(R"({"label":null,"minute":15,"type":"daily","hour":21})")) ==
                Reminder(DailyReminder{{21, 15}, std::nullopt}));
    // Sunday given twice and ahead of monday still equals the set {monday, sunday}: neither
    // repeats nor order affect equality.
    EXPECT_TRUE(
        reminderFromJson(QStringLiteral(
            R"({"weekdays":["sunday","sunday","monday"],"type":"weekly","hour":9,"minute":0,"label":"Plan"})")) ==
        Reminder(WeeklyReminder{{9, 0}, QStringLiteral("Plan"), {Weekday::monday, Weekday::sunday}}));
    EXPECT_TRUE(
        reminderFromJson(QStringLiteral(R"({"daysBefore":3,"hour":12,"minute":0,"type":"dueRelative"})")) ==
        Reminder(DueRelativeReminder{{12, 0}, std::nullopt, 3}));
}

TEST(ReminderSerializerTest, RejectsWhatItCannotReadExactly)
{
    // The limits are tested one step outside: hour 24, minute 60 and minute -1 fail, while the
    // table above accepts 23:59. In the same way daysBefore takes 0 but not -1. The value 1.0 is
    // refused too, because a number written with a fraction does not count as an integer even when
    // it is whole. A label may be null but not a number.
    expectFormatFailures(
        {
            {R"({"type":"monthly","hour":8,"minute":0})", "Unknown reminder type: monthly", true},
            {R"({"type":"dueDate","hour":8,"minute":0,"daysBefore":1})", "Unknown reminder type: dueDate",
             true},
            {"{", "Invalid JSON", false},
            {R"("daily")", "Expected a JSON object", false},
            {R"({"hour":8,"minute":0})", R"(Missing key "type")", false},
            {R"({"type":"daily","minute":0})", R"(Missing key "hour")", false},
            {R"({"type":"daily","hour":8})", R"(Missing key "minute")", false},
            {R"({"type":"daily","hour":"8","minute":0})", R"("hour")", false},
            {R"({"type":"daily","hour":24,"minute":0})", R"("hour")", false},
            {R"({"type":"daily","hour":8,"minute":60})", R"("minute")", false},
            {R"({"type":"daily","hour":8,"minute":-1})", R"("minute")", false},
            {R"({"type":"daily","hour":8,"minute":0,"label":5})", R"("label")", false},
            {R"({"type":"weekly","hour":8,"minute":0})", R"(Missing key "weekdays")", false},
            {R"({"type":"weekly","hour":8,"minute":0,"weekdays":["Monday"]})", "Unknown weekday: Monday",
             true},
            {R"({"type":"weekly","hour":8,"minute":0,"weekdays":{"monday":true}})", R"("weekdays")", false},
            {R"({"type":"dueRelative","hour":8,"minute":0})", R"(Missing key "daysBefore")", false},
            {R"({"type":"dueRelative","hour":8,"minute":0,"daysBefore":-1})", R"("daysBefore")", false},
            {R"({"type":"dueRelative","hour":8,"minute":0,"daysBefore":1.0})", R"("daysBefore")", false},
        },
        reminderFromJson);
}

TEST(ReminderSerializerTest, OnlyATextDetailsValueIsAReminder)
{
    // The value of "text" is a JSON string that itself contains JSON, so it is parsed twice: here
    // as part of the details, then by parseReminder. "object" holds the same fields without that
    // wrapping.
    const nlohmann::json details = nlohmann::json::parse(R"({
        "text": "{\"type\":\"daily\",\"hour\":8,\"minute\":30}",
        "object": {"type": "daily", "hour": 8, "minute": 30},
        "null": null, "number": 3, "flag": true, "list": ["daily"],
        "broken": "{\"type\":\"hourly\",\"hour\":8,\"minute\":30}"
    })");
    const Reminder expected = DailyReminder{{8, 30}, std::nullopt};

    const auto fromText = parseReminder(details.at("text"));
    // Stops the test before the optional is dereferenced, which is undefined when it is empty.
    ASSERT_TRUE(fromText.has_value());
    EXPECT_TRUE(*fromText == expected);
    for (const char* key : {"object", "null", "number", "flag", "list"})
        EXPECT_FALSE(parseReminder(details.at(key)).has_value()) << key;
    // For an absent key value() returns the null given as its default, whereas at() would throw
    // before parseReminder was reached.
    EXPECT_FALSE(parseReminder(details.value("missing", nlohmann::json())).has_value());
    // A string is taken as meant to be a reminder, so an unknown type inside it is an error and
    // not an empty result.
    EXPECT_THROW((void)parseReminder(details.at("broken")), FormatError);

    // Details kept in stored key order read the same way.
    const nlohmann::ordered_json ordered = nlohmann::ordered_json::parse(details.dump());
    // ordered_json is a different type from json, so parseReminder has to accept both and apply
    // the same string-only rule.
    const auto fromOrdered = parseReminder(ordered.at("text"));
    ASSERT_TRUE(fromOrdered.has_value());
    EXPECT_TRUE(*fromOrdered == expected);
    EXPECT_FALSE(parseReminder(ordered.at("object")).has_value());
}

} // namespace
