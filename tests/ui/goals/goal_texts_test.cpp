/*
 * Pins the texts that goal cards and dialogs show, and the rules by which typed text becomes a
 * number. Tables of inputs and expected results go through plain functions, so no database,
 * container or event loop takes part. The parsers answer with an optional, which is empty when the
 * input is refused. One test swaps the process-wide default locale and puts it back; the others
 * share no state.
 */
#include "ui/goals/goal_entry_rules.h"
#include "ui/goals/goal_texts.h"

#include <gtest/gtest.h>

namespace {

QDateTime at(int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute, second));
}

TEST(GoalTexts, DeltasSpansAndTargets)
{
    // Whole numbers drop the decimal, others keep one, with halves rounded away from zero: 1.25
    // gives +1.3. The sign comes from the value before rounding, so -0.04 reads −0.0, and zero
    // counts as positive. The minus is U+2212, not the ASCII hyphen.
    const QList<std::pair<double, QString>> deltas{
        {12, "+12"}, {-2.5, "−2.5"}, {0, "+0"}, {-0.04, "−0.0"}, {1.25, "+1.3"}, {-3, "−3"},
    };
    for (const auto& [x, text] : deltas)
        EXPECT_EQ(fmtDelta(x), text) << x;

    struct SpanCase {
        IntervalValue span;
        QString text;
    };
    // 22:30 to 06:45 is 8 h 15 min, so 8.25 shows as 8.3. Equal start and end still make a
    // finished span; a missing end reads as running.
    const QList<SpanCase> spans{
        {{at(3, 5, 22, 30), at(3, 6, 6, 45)}, "Mar 5, 22:30 → Mar 6, 06:45  (8.3h)"},
        // Whole minutes only: 59 seconds over do not count.
        {{at(3, 5, 7, 0), at(3, 5, 8, 0, 59)}, "Mar 5, 07:00 → Mar 5, 08:00  (1.0h)"},
        {{at(3, 5, 7, 0), at(3, 5, 7, 0)}, "Mar 5, 07:00 → Mar 5, 07:00  (0.0h)"},
        {{at(11, 15, 23, 5), std::nullopt}, "Since Nov 15, 23:05 — running…"},
    };
    for (const SpanCase& c : spans)
        EXPECT_EQ(describeSpan(c.span), c.text);

    const QList<std::pair<double, QString>> targets{
        {8, "target: 8 h/day"}, {7.5, "target: 7.5 h/day"}, {7.25, "target: 7.3 h/day"}};
    for (const auto& [hours, text] : targets)
        EXPECT_EQ(fmtTarget(hours), text) << hours;

    EXPECT_EQ(spanMomentText(QDateTime(QDate(2026, 3, 11), QTime(14, 5))), "Wed Mar 11, 14:05");
}

TEST(GoalTexts, NumbersReadTheSameInEveryLocale)
{
    // Copies the current default, so it must be taken before setDefault replaces it.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // German writes a decimal comma, yet the dot is accepted here and a comma refuses the text, be
    // it 2,5 or 1,000. Outer blanks and exponents pass; inf and nan, which C's strtod would
    // accept, do not.
    const QList<std::pair<QString, std::optional<double>>> cases{
        {"2.5", 2.5},          {" 2.5 ", 2.5},          {"-1", -1.0},
        {"1e3", 1000.0},       {"2,5", std::nullopt},   {"1,000", std::nullopt},
        {"", std::nullopt},    {"abc", std::nullopt},   {"inf", std::nullopt},
        {"nan", std::nullopt}, {"2.5.1", std::nullopt},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(readNumber(text), number) << text.toStdString();
    // EXPECT lets the test run on after a failure, so this restore is reached; an ASSERT above it
    // could return early and leave later tests in German.
    QLocale::setDefault(previous);
}

TEST(GoalTexts, AmountDialogReadsIncrementsAndPositions)
{
    EXPECT_EQ(amountDialogTitle(std::nullopt), "How much?");
    EXPECT_EQ(amountDialogTitle(QString()), "How much?");
    EXPECT_EQ(amountDialogTitle(QStringLiteral("km")), "How many km?");
    EXPECT_EQ(amountDialogHint(false, 99.6), "Amount to add");
    EXPECT_EQ(amountDialogHint(true, 99.6), "Current position (now at 100)");
    EXPECT_EQ(amountDialogHint(true, 12.5), "Current position (now at 13)");
    EXPECT_EQ(amountDialogHint(true, -12.5), "Current position (now at -13)");

    struct Case {
        const char* text;
        bool position;
        double total;
        std::optional<std::int64_t> amount; // none: the dialog stays open
    };
    // Increments are cut to whole numbers (2.7 gives 2) and refused when nothing positive is left.
    // Positions subtract the total first and round to the nearest: 101 − 99.6 = 1.4 gives 1, while
    // 110 − 120 is a step back and is refused.
    const QList<Case> cases{
        {"2.7", false, 0, 2},
        {"2.5", false, 0, 2},
        {"0.4", false, 0, std::nullopt},
        {"0", false, 0, std::nullopt},
        {"-3", false, 0, std::nullopt},
        {"2,5", false, 0, std::nullopt},
        {"", false, 0, std::nullopt},
        {" 7 ", false, 0, 7},
        {"135", true, 120, 15},
        {"110", true, 120, std::nullopt},
        {"100", true, 99.6, std::nullopt}, // 0.4 to the nearest whole number is 0
        {"101", true, 99.6, 1},
        {"100.6", true, 99.6, 1},
        {"-5", true, -20, std::nullopt}, // negative input is refused even in position mode
    };
    for (const Case& c : cases)
        EXPECT_EQ(readAmount(QString::fromUtf8(c.text), c.position, c.total), c.amount)
            << c.text << (c.position ? " position " : " increment ") << c.total;
}

TEST(GoalTexts, ReadingDialogTitlesHintsAndReadings)
{
    struct Case {
        std::optional<QString> unit;
        std::optional<double> last;
        const char* title;
        const char* hint;
    };
    // Units are lowercased, and a null or empty one falls back to "reading". A last value of 0 is
    // still shown, unlike a missing one; fractions get two decimals, so 40.5 reads 40.50.
    const QList<Case> cases{
        {std::nullopt, std::nullopt, "Log reading", "Enter value"},
        {QStringLiteral("KG"), 72.25, "Log kg", "Last: 72.25"},
        {QStringLiteral("km"), 40, "Log km", "Last: 40"},
        {QStringLiteral("Pages"), 40.5, "Log pages", "Last: 40.50"},
        {QString(), 0, "Log reading", "Last: 0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readingDialogTitle(c.unit), QString::fromUtf8(c.title));
        EXPECT_EQ(readingDialogHint(c.last), QString::fromUtf8(c.hint));
    }

    // Zero is a valid reading, though the amount dialog refuses it.
    const QList<std::pair<QString, std::optional<double>>> readings{
        {"72.25", 72.25}, {"0", 0.0}, {"-1", std::nullopt}, {"2,5", std::nullopt}, {" ", std::nullopt},
    };
    for (const auto& [text, value] : readings)
        EXPECT_EQ(readReading(text), value) << text.toStdString();
}

TEST(GoalTexts, SubGoalDialogReadsNamesAndOptionalNumbers)
{
    struct Case {
        const char* name;
        const char* target;
        const char* start;
        std::optional<SubGoalInput> result;
    };
    // A blank name refuses the dialog, but an unreadable target becomes none and an unreadable
    // start becomes 0. Negative numbers pass. The result lists start before target, the reverse of
    // the columns here.
    const QList<Case> cases{
        {"   ", "10", "0", std::nullopt},
        {"Book 2", "", "", SubGoalInput{"Book 2", 0.0, std::nullopt}},
        {"  Book 3 ", "321", "40", SubGoalInput{"Book 3", 40.0, 321.0}},
        {"Debt", "-50", "-200", SubGoalInput{"Debt", -200.0, -50.0}},
        {"Odd", "lots", "2,5", SubGoalInput{"Odd", 0.0, std::nullopt}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            readSubGoal(QString::fromUtf8(c.name), QString::fromUtf8(c.target), QString::fromUtf8(c.start)),
            c.result)
            << c.name;

    const QList<std::pair<double, QString>> decimals{
        {321, "321.0"}, {0, "0.0"}, {40.5, "40.5"}, {0.1, "0.1"}, {-7, "-7.0"}};
    for (const auto& [x, text] : decimals)
        EXPECT_EQ(plainDecimal(x), text) << x;
}

TEST(GoalTexts, SpanDialogPicksTheDayAtTheTime)
{
    const GoalEntryRules rules;
    // Has seconds and milliseconds so that the next check shows atTime clearing them and taking
    // just the date from its first argument.
    const QDateTime opened(QDate(2026, 3, 11), QTime(10, 17, 42, 123));
    EXPECT_EQ(rules.atTime(opened.addDays(-1), 23, 10), QDateTime(QDate(2026, 3, 10), QTime(23, 10, 0, 0)));
    EXPECT_EQ(rules.earliestSpanDate().date(), QDate(2000, 1, 1));
    EXPECT_EQ(rules.latestSpanDate(opened), opened.addSecs(24 * 3600));
}

} // namespace
