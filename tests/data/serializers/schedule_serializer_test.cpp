/*
 * Pins how schedules are read from JSON text; nothing is written back here. The first test reads
 * one text holding the four rule kinds and compares it with a schedule built by hand. The second
 * runs broken texts through expectFormatFailures, with faults at the top level, in a rule and in
 * the objects nested inside it.
 */
#include "data/serializers/format_failure.h"
#include "data/serializers/schedule_serializer.h"

#include <gtest/gtest.h>

namespace {

TEST(ScheduleSerializerTest, ReadsEveryRuleKind)
{
    // The two monthlyOrdinal rules cover both ways to leave a time out: endTime given as null and
    // the key missing altogether. Both read as std::nullopt.
    const Schedule read = scheduleFromJson(QStringLiteral(R"({"rules":[
        {"type":"weekly","days":["monday","friday","monday"],"start":{"h":9,"m":0},"end":{"h":17,"m":30}},
        {"until":{"time":{"m":0,"h":8},"day":"monday"},"type":"weeklySpan","from":{"day":"friday","time":{"h":18,"m":0}}},
        {"type":"monthlyOrdinal","ordinal":"last","days":["saturday"],"startTime":{"h":10,"m":0},"endTime":null},
        {"type":"monthlyOrdinal","ordinal":"first","days":[]},
        {"type":"yearly","from":{"month":12,"day":24},"until":{"month":1,"day":6},"endTime":{"h":23,"m":59}}
    ]})"));

    // Ranges may run past the end of their cycle and are kept as given: friday 18:00 until monday
    // 8:00, and 24 December until 6 January.
    const Schedule expected{{
        WeeklyRule{{Weekday::friday, Weekday::monday}, {9, 0}, {17, 30}},
        WeeklySpanRule{{Weekday::friday, {18, 0}}, {Weekday::monday, {8, 0}}},
        MonthlyOrdinalRule{OrdinalWeek::last, {Weekday::saturday}, TimeOfDayValue{10, 0}, std::nullopt},
        MonthlyOrdinalRule{OrdinalWeek::first, {}, std::nullopt, std::nullopt},
        YearlyRule{{12, 24}, {1, 6}, std::nullopt, TimeOfDayValue{23, 59}},
    }};
    EXPECT_TRUE(read == expected);
    // An empty rule list is a valid schedule, while a missing "rules" key is refused in the next
    // test.
    EXPECT_TRUE(scheduleFromJson(QStringLiteral(R"({"rules":[]})")).rules.isEmpty());
}

TEST(ScheduleSerializerTest, RejectsWhatItCannotReadExactly)
{
    // The message names the innermost key at fault: a start of {"h":9} is reported as missing "m",
    // but a start of "09:00" is blamed on "start" itself. A weekly rule must have its end, unlike
    // the optional times of monthlyOrdinal, and an optional time that is present must still have
    // the right form.
    expectFormatFailures(
        {
            {R"({"rules":[{"type":"daily","hour":8,"minute":0}]})", "Unknown schedule rule type: daily",
             true},
            {R"({"rules":[{"type":"Weekly","days":[],"start":{"h":1,"m":0},"end":{"h":2,"m":0}}]})",
             "Unknown schedule rule type: Weekly", true},
            {"", "Invalid JSON", false},
            {R"({})", R"(Missing key "rules")", false},
            {R"({"rules":{}})", R"("rules")", false},
            {R"({"rules":["weekly"]})", "schedule rule", false},
            {R"({"rules":[{"type":"weekly","days":["monday"],"start":{"h":9,"m":0}}]})",
             R"(Missing key "end")", false},
            {R"({"rules":[{"type":"weekly","days":["monday"],"start":{"h":9},"end":{"h":10,"m":0}}]})",
             R"(Missing key "m")", false},
            {R"({"rules":[{"type":"weekly","days":["monday"],"start":"09:00","end":{"h":10,"m":0}}]})",
             R"("start")", false},
            {R"({"rules":[{"type":"weeklySpan","from":{"day":"Friday","time":{"h":18,"m":0}},"until":{"day":"monday","time":{"h":8,"m":0}}}]})",
             "Unknown weekday: Friday", true},
            {R"({"rules":[{"type":"weeklySpan","from":{"day":"friday"},"until":{"day":"monday","time":{"h":8,"m":0}}}]})",
             R"(Missing key "time")", false},
            {R"({"rules":[{"type":"monthlyOrdinal","ordinal":"fifth","days":["monday"]}]})",
             "Unknown ordinal week: fifth", true},
            {R"({"rules":[{"type":"monthlyOrdinal","ordinal":"first","days":["monday"],"startTime":"9"}]})",
             R"("startTime")", false},
            {R"({"rules":[{"type":"yearly","from":{"month":13,"day":1},"until":{"month":1,"day":6}}]})",
             R"("month")", false},
            {R"({"rules":[{"type":"yearly","from":{"month":1},"until":{"month":1,"day":6}}]})",
             R"(Missing key "day")", false},
        },
        scheduleFromJson);
}

} // namespace
