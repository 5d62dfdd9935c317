#include "ui/goals/goal_texts.h"

#include "ui/controls/formatting.h"

#include <QLocale>
#include <cmath>

namespace {

QString englishDateTime(const QDateTime& t, const QString& pattern)
{
    return QLocale(QLocale::English).toString(t.toLocalTime(), pattern);
}

// Halves away from zero, as std::round does.
double nearestWhole(double x)
{
    return std::round(x);
}

} // namespace

QString fmtDelta(double x)
{
    return (x >= 0 ? QStringLiteral("+") : QStringLiteral("−")) + fmtNum(std::abs(x));
}

QString valueChangeText(double delta)
{
    return (delta >= 0 ? QStringLiteral("↑ +") : QStringLiteral("↓ −")) + fmtNum(std::abs(delta)) +
           QStringLiteral(" since last");
}

QString describeSpan(const IntervalValue& span)
{
    const QString pattern = QStringLiteral("MMM d, HH:mm");
    if (!span.end)
        return QStringLiteral("Since ") + englishDateTime(span.start, pattern) +
               QStringLiteral(" — running…");
    // Whole minutes, so a span of 8 h 17 min 59 s reads 8.3h.
    const qint64 minutes = span.start.msecsTo(*span.end) / 60000;
    return englishDateTime(span.start, pattern) + QStringLiteral(" → ") +
           englishDateTime(*span.end, pattern) + QStringLiteral("  (") +
           QString::number(static_cast<double>(minutes) / 60.0, 'f', 1) + QStringLiteral("h)");
}

QString fmtTarget(double hours)
{
    return QStringLiteral("target: ") + fmtNum(hours) + QStringLiteral(" h/day");
}

QString spanMomentText(const QDateTime& moment)
{
    return englishDateTime(moment, QStringLiteral("ddd MMM d, HH:mm"));
}

std::optional<double> readNumber(const QString& text)
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double x = c.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(x))
        return std::nullopt;
    return x;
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
        return QStringLiteral("How much?");
    return QStringLiteral("How many %1?").arg(*unit);
}

QString amountDialogHint(bool positionMode, double total)
{
    if (!positionMode)
        return QStringLiteral("Amount to add");
    return QStringLiteral("Current position (now at %1)").arg(QString::number(nearestWhole(total), 'f', 0));
}

std::optional<std::int64_t> readAmount(const QString& text, bool positionMode, double total)
{
    std::optional<double> x = readNumber(text);
    if (!x || *x < 0)
        return std::nullopt;
    if (positionMode)
        x = nearestWhole(*x - total);
    const double whole = std::trunc(*x);
    if (!(whole > 0) || whole > 9.0e15)
        return std::nullopt;
    return static_cast<std::int64_t>(whole);
}

QString readingDialogTitle(const std::optional<QString>& unit)
{
    if (!unit || unit->isEmpty())
        return QStringLiteral("Log reading");
    return QStringLiteral("Log ") + unit->toLower();
}

QString readingDialogHint(std::optional<double> lastReading)
{
    if (!lastReading)
        return QStringLiteral("Enter value");
    const double x = *lastReading;
    const bool whole = std::trunc(x) == x;
    return QStringLiteral("Last: ") + QString::number(x, 'f', whole ? 0 : 2);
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
