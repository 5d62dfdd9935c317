#pragma once

#include "data/models/tracker_value.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>

// The texts goal cards, screens and entry dialogs write, and how the entry dialogs read what the
// user typed. Numbers are read and written the same in every locale: a decimal point, no grouping.

// "+12", "−2.5": the sign (a minus sign for below zero), then the magnitude, whole numbers without
// decimals and others with one.
[[nodiscard]] QString fmtDelta(double x);
// A value goal's change since its previous reading: "↑ +0.5 since last", "↓ −2 since last".
[[nodiscard]] QString valueChangeText(double delta);
// "Since Mar 5, 22:30 — running…" or "Mar 5, 22:30 → Mar 6, 06:45  (8.3h)".
[[nodiscard]] QString describeSpan(const IntervalValue& span);
// "target: 8 h/day".
[[nodiscard]] QString fmtTarget(double hours);
// A date-time as the span dialog shows it: "Wed Mar 12, 14:05".
[[nodiscard]] QString spanMomentText(const QDateTime& moment);

// A trimmed text as a finite real number: "2.5", "-1", "1e3"; none for "2,5", "1,000", "", "inf". The
// decimal separator of the language of the texts reads as well: "2,5" is 2.5 with German texts.
[[nodiscard]] std::optional<double> readNumber(const QString& text);
// A number in plain decimal notation with at least one decimal, as the sub-goal dialog shows it:
// 321 gives "321.0", 0.25 gives "0.25".
[[nodiscard]] QString plainDecimal(double x);

// The amount dialog's texts: "How much?" or "How many {unit}?"; "Amount to add" or
// "Current position (now at {total to the nearest whole number})".
[[nodiscard]] QString amountDialogTitle(const std::optional<QString>& unit);
[[nodiscard]] QString amountDialogHint(bool positionMode, double total);
// What the amount dialog logs for `text`: increment mode takes the whole part of the number,
// position mode the whole part of its distance (to the nearest whole number) from `total`. None
// (the dialog stays open) for a text that is no number, a negative number or an amount below 1.
[[nodiscard]] std::optional<std::int64_t> readAmount(const QString& text, bool positionMode, double total);

// The reading dialog's texts: "Log reading" or "Log {unit in lower case}"; "Enter value" or
// "Last: 40", "Last: 40.50".
[[nodiscard]] QString readingDialogTitle(const std::optional<QString>& unit);
[[nodiscard]] QString readingDialogHint(std::optional<double> lastReading);
// The reading for `text`, exactly as typed; none for a text that is no number or below zero.
[[nodiscard]] std::optional<double> readReading(const QString& text);

// What the sub-goal dialog gives: the trimmed name (none when blank), the starting position (0 when
// empty or no number) and the target (none when empty or no number). Negative numbers are kept.
struct SubGoalInput {
    QString name;
    double startingPosition = 0.0;
    std::optional<double> target;
    bool operator==(const SubGoalInput&) const = default;
};
[[nodiscard]] std::optional<SubGoalInput> readSubGoal(const QString& name, const QString& target,
                                                      const QString& startingPosition);
