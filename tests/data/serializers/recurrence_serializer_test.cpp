/*
 * Pins the JSON text of recurrences in both directions: exact output, reading that ignores key
 * order, and refusal of bad input. The first test runs one table through recurrenceToJson and
 * recurrenceFromJson, so text and value check each other. The second gives the reader text laid
 * out differently from the writer's, and the third hands the reader to expectFormatFailures, which
 * wants a FormatError for each text. The tests share no state.
 */
#include "data/serializers/format_failure.h"
#include "data/serializers/recurrence_serializer.h"

#include <gtest/gtest.h>

namespace {

// The text is compared whole, so key order and the absence of spaces are part of what a row fixes.
// The name only labels a failure.
struct WrittenCase {
    const char* name;
    Recurrence recurrence;
    const char* json;
};

TEST(RecurrenceSerializerTest, WritesExactTextAndReadsItBack)
{
    // The last day of a month has no type of its own: it is written as day -1 in the same
    // dayOfMonth form that holds 25 in the yearly row.
    const std::vector<WrittenCase> cases{
        {"daily", DailyRecurrence{1}, R"({"type":"daily","interval":1})"},
        {"weekly in insertion order", WeeklyRecurrence{2, {Weekday::friday, Weekday::monday}},
         R"({"type":"weekly","interval":2,"days":["friday","monday"]})"},
        {"weekly without days", WeeklyRecurrence{1, {}}, R"({"type":"weekly","interval":1,"days":[]})"},
        {"monthly on the last day", MonthlyRecurrence{1, DayOfMonth{DayOfMonth::lastDay}},
         R"({"type":"monthly","interval":1,"daySpec":{"type":"dayOfMonth","day":-1}})"},
        {"monthly on the third Tuesday",
         MonthlyRecurrence{3, OrdinalWeekday{OrdinalWeek::third, Weekday::tuesday}},
         R"({"type":"monthly","interval":3,"daySpec":{"type":"ordinalWeekday","ordinal":"third","weekday":"tuesday"}})"},
        {"yearly on a fixed day", YearlyRecurrence{12, DayOfMonth{25}},
         R"({"type":"yearly","month":12,"daySpec":{"type":"dayOfMonth","day":25}})"},
        {"yearly on the last Friday",
         YearlyRecurrence{11, OrdinalWeekday{OrdinalWeek::last, Weekday::friday}},
         R"({"type":"yearly","month":11,"daySpec":{"type":"ordinalWeekday","ordinal":"last","weekday":"friday"}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(recurrenceToJson(c.recurrence).toStdString(), c.json);
        const Recurrence read = recurrenceFromJson(QString::fromUtf8(c.json));
        EXPECT_TRUE(read == c.recurrence);
        // Comparing values cannot show a lost day order, since sets with the same days are equal.
        // A reader that sorted friday, monday would pass the check above and fail only here.
        EXPECT_EQ(recurrenceToJson(read).toStdString(), c.json) << "reading keeps the day order";
    }
}

TEST(RecurrenceSerializerTest, ReadsAnyKeyOrderAndWeekdaysAsASet)
{
    const Recurrence read = recurrenceFromJson(
        QStringLiteral(R"({"days":["monday","friday","monday"], "interval": 4, "type":"weekly"})"));
    // Must stop the test on failure, because std::get throws when the variant holds another kind.
    ASSERT_TRUE(std::holds_alternative<WeeklyRecurrence>(read));
    const auto& weekly = std::get<WeeklyRecurrence>(read);
    EXPECT_EQ(weekly.interval, 4);
    // Three names were read but two days remain, so the repeated monday counts once.
    EXPECT_EQ(weekly.days.inOrder(), (QList<Weekday>{Weekday::monday, Weekday::friday}));
    EXPECT_TRUE(read == Recurrence(WeeklyRecurrence{4, {Weekday::friday, Weekday::monday}}));

    // Here "type" comes last outside and second inside daySpec, so keys have to be found by name,
    // not by position.
    EXPECT_TRUE(
        recurrenceFromJson(QStringLiteral(
            R"({"daySpec":{"weekday":"sunday","type":"ordinalWeekday","ordinal":"first"},"month":5,"type":"yearly"})")) ==
        Recurrence(YearlyRecurrence{5, OrdinalWeekday{OrdinalWeek::first, Weekday::sunday}}));
}

TEST(RecurrenceSerializerTest, RejectsWhatItCannotReadExactly)
{
    // Rows marked true fix the whole message; the others only require the part that points at the
    // fault. Numbers must be whole and fit: 1.5 may not be cut to 1, and 4294967296 (2 to the
    // power 32) may not wrap to 0 in 32 bits. Days 0 and 32 are refused although -1 is valid, so
    // the day check is not one plain range.
    expectFormatFailures(
        {
            {R"({"type":"hourly","interval":1})", "Unknown recurrence type: hourly", true},
            {R"({"type":"Daily","interval":1})", "Unknown recurrence type: Daily", true},
            {R"({"type":"monthly","interval":1,"daySpec":{"type":"lastDay"}})",
             "Unknown MonthDaySpec type: lastDay", true},
            {R"({"type":"yearly","month":2,"daySpec":{"type":"","day":1}})",
             "Unknown MonthDaySpec type: ", true},
            {"not json", "Invalid JSON", false},
            {R"(["daily"])", "Expected a JSON object", false},
            {R"({"interval":1})", R"(Missing key "type")", false},
            {R"({"type":7,"interval":1})", R"("type")", false},
            {R"({"type":"daily"})", R"(Missing key "interval")", false},
            {R"({"type":"daily","interval":"1"})", R"("interval")", false},
            {R"({"type":"daily","interval":1.5})", R"("interval")", false},
            {R"({"type":"daily","interval":4294967296})", R"("interval")", false},
            {R"({"type":"weekly","interval":1})", R"(Missing key "days")", false},
            {R"({"type":"weekly","interval":1,"days":["Monday"]})", "Unknown weekday: Monday", true},
            {R"({"type":"weekly","interval":1,"days":"monday"})", R"("days")", false},
            {R"({"type":"weekly","interval":1,"days":[1]})", R"("days")", false},
            {R"({"type":"monthly","interval":1,"daySpec":"last"})", R"("daySpec")", false},
            {R"({"type":"monthly","interval":1,"daySpec":{"type":"dayOfMonth"}})", R"(Missing key "day")",
             false},
            {R"({"type":"monthly","interval":1,"daySpec":{"type":"ordinalWeekday","ordinal":"fifth","weekday":"monday"}})",
             "Unknown ordinal week: fifth", true},
            {R"({"type":"yearly","month":13,"daySpec":{"type":"dayOfMonth","day":1}})", R"("month")", false},
            {R"({"type":"yearly","month":1,"daySpec":{"type":"dayOfMonth","day":0}})", R"("day")", false},
            {R"({"type":"yearly","month":1,"daySpec":{"type":"dayOfMonth","day":32}})", R"("day")", false},
        },
        recurrenceFromJson);
}

} // namespace
