/*
 * Turns numbers, time spans and readings into the short translated texts that goal cards and
 * dialogs show, and parses what the user typed back into values. Parsing starts in readNumber, and
 * the amount, reading and sub-goal readers put their own limits on top of it. Nothing is stored
 * between calls: a result depends on the arguments, the text locale and the current translation.
 */
#include "ui/goals/goal_texts.h"

#include "foundation/text_locale.h"
#include "foundation/translated_texts.h"
#include "ui/controls/formatting.h"

#include <QLocale>
#include <cmath>

namespace {

QString textDateTime(const QDateTime& t, const QString& pattern)
{
    return localDateTime(t.toLocalTime(), pattern);
}

// Halves away from zero, as std::round does.
double nearestWhole(double x)
{
    return std::round(x);
}

} // namespace

QString fmtDelta(double x)
{
    // Zero takes the plus sign. The sign is written here and fmtNum gets only the magnitude, so a
    // second minus cannot appear.
    return (x >= 0 ? QStringLiteral("+") : QStringLiteral("−")) + fmtNum(std::abs(x));
}

QString valueChangeText(double delta)
{
    return GoalTexts::tr("%1 since last", "a reading's change")
        .arg((delta >= 0 ? QStringLiteral("↑ +") : QStringLiteral("↓ −")) + fmtNum(std::abs(delta)));
}

QString describeSpan(const IntervalValue& span)
{
    // The pattern itself is translated, so a language can choose its own order of day and month
    // for both ends.
    const QString pattern = GoalTexts::tr("MMM d, HH:mm", "date format");
    if (!span.end)
        return GoalTexts::tr("Since %1 — running…").arg(textDateTime(span.start, pattern));
    // Whole minutes, so a span of 8 h 17 min 59 s reads 8.3h.
    const qint64 minutes = span.start.msecsTo(*span.end) / 60000;
    return GoalTexts::tr("%1 → %2  (%3h)", "a time span and its hours")
        .arg(textDateTime(span.start, pattern), textDateTime(*span.end, pattern),
             QString::number(static_cast<double>(minutes) / 60.0, 'f', 1));
}

QString fmtTarget(double hours)
{
    return GoalTexts::tr("target: %1 h/day").arg(fmtNum(hours));
}

QString spanMomentText(const QDateTime& moment)
{
    return textDateTime(moment, GoalTexts::tr("ddd MMM d, HH:mm", "date format"));
}

std::optional<double> readNumber(const QString& text)
{
    // A decimal point always; the text locale's decimal separator as well ("2,5" in German).
    for (QLocale locale : {QLocale::c(), textLocale()}) {
        // Group separators have to fail in the first pass, otherwise a comma could be taken as
        // grouping before the text locale sees it. "2,5" fails as C text and then reads as 2.5 in
        // German; "1.000" is 1 in every language, because the C pass comes first.
        locale.setNumberOptions(QLocale::RejectGroupSeparator);
        bool ok = false;
        const double x = locale.toDouble(text.trimmed(), &ok);
        // The conversion also accepts "inf" and "nan", so success alone does not mean a usable
        // number.
        if (ok && std::isfinite(x))
            return x;
    }
    return std::nullopt;
}

QString plainDecimal(double x)
{
    // The shortest text that reads back as the same number, in fixed notation.
    const QString text = QString::number(x, 'f', QLocale::FloatingPointShortest);
    return text.contains(QLatin1Char('.')) ? text : text + QStringLiteral(".0");
}

QString amountDialogTitle(const std::optional<QString>& unit)
{
    if (!unit || unit->isEmpty())
        return GoalTexts::tr("How much?");
    return GoalTexts::tr("How many %1?").arg(*unit);
}

QString amountDialogHint(bool positionMode, double total)
{
    if (!positionMode)
        return GoalTexts::tr("Amount to add");
    return GoalTexts::tr("Current position (now at %1)").arg(QString::number(nearestWhole(total), 'f', 0));
}

std::optional<std::int64_t> readAmount(const QString& text, bool positionMode, double total)
{
    std::optional<double> x = readNumber(text);
    if (!x || *x < 0)
        return std::nullopt;
    // With a total of 40, typing 52.6 gives 12.6 and so 13; typing 38 gives -2, which is refused
    // below.
    if (positionMode)
        x = nearestWhole(*x - total);
    const double whole = std::trunc(*x);
    // Written as a negation so that NaN, which fails every comparison, is refused too. The upper
    // limit lies below 2^53, so the double is still exact and the cast cannot overflow.
    if (!(whole > 0) || whole > 9.0e15)
        return std::nullopt;
    return static_cast<std::int64_t>(whole);
}

QString readingDialogTitle(const std::optional<QString>& unit)
{
    if (!unit || unit->isEmpty())
        return GoalTexts::tr("Log reading");
    return GoalTexts::tr("Log %1", "log a reading of the unit").arg(unit->toLower());
}

QString readingDialogHint(std::optional<double> lastReading)
{
    if (!lastReading)
        return GoalTexts::tr("Enter value");
    const double x = *lastReading;
    const bool whole = std::trunc(x) == x;
    return GoalTexts::tr("Last: %1").arg(QString::number(x, 'f', whole ? 0 : 2));
}

std::optional<double> readReading(const QString& text)
{
    const std::optional<double> x = readNumber(text);
    if (!x || *x < 0)
        return std::nullopt;
    return x;
}

std::optional<SubGoalInput> readSubGoal(const QString& name, const QString& target,
                                        const QString& startingPosition)
{
    SubGoalInput input;
    input.name = name.trimmed();
    if (input.name.isEmpty())
        return std::nullopt;
    input.target = readNumber(target);
    input.startingPosition = readNumber(startingPosition).value_or(0.0);
    return input;
}
