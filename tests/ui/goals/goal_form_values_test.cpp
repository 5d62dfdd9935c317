/*
 * Checks the two directions between a goal's numbers and the texts of its form: numberText for
 * showing, parseNumber and parseWholeNumber for reading.
 */
#include "ui/goals/goal_form_values.h"

#include <gtest/gtest.h>
#include <limits>

// Numbers show as plain decimal text with at least one decimal; anything that does not read as a
// finite number gives no value.
TEST(GoalFormValues, NumbersShowWithADecimalAndParseFromTrimmedText)
{
    // 1e20 is written out in full, with no exponent.
    const struct {
        std::optional<double> value;
        const char* text;
    } shown[] = {
        {5.0, "5.0"},      {2.5, "2.5"}, {0.1, "0.1"}, {-3.0, "-3.0"}, {1e20, "100000000000000000000.0"},
        {std::nullopt, ""}};
    for (const auto& c : shown)
        EXPECT_EQ(goal_form::numberText(c.value), QString::fromLatin1(c.text)) << c.text;

    const struct {
        const char* text;
        std::optional<double> number;
        std::optional<qint64> whole;
    } parsed[] = {{" 7 ", 7.0, 7},
                  {"2.5", 2.5, std::nullopt},
                  {"abc", std::nullopt, std::nullopt},
                  {"", std::nullopt, std::nullopt},
                  {"5km", std::nullopt, std::nullopt},
                  {"inf", std::nullopt, std::nullopt},
                  {"nan", std::nullopt, std::nullopt},
                  {"-4", -4.0, -4},
                  {"1e3", 1000.0, std::nullopt}};
    for (const auto& c : parsed) {
        EXPECT_EQ(goal_form::parseNumber(QString::fromLatin1(c.text)), c.number) << c.text;
        EXPECT_EQ(goal_form::parseWholeNumber(QString::fromLatin1(c.text)), c.whole) << c.text;
    }
}
