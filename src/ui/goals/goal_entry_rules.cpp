/*
 * Gives QML access to the C++ functions that word the goal entry dialogs and read their input,
 * converting types on the way. An empty unit string becomes no unit, and an empty result becomes
 * an invalid QVariant, which QML sees as undefined. No state is kept, so the methods can be called
 * in any order.
 */
#include "ui/goals/goal_entry_rules.h"

#include "ui/goals/goal_texts.h"

namespace {

std::optional<QString> optionalUnit(const QString& unit)
{
    return unit.isEmpty() ? std::nullopt : std::optional<QString>(unit);
}

} // namespace

QString GoalEntryRules::amountTitle(const QString& unit) const
{
    return amountDialogTitle(optionalUnit(unit));
}

QString GoalEntryRules::amountHint(bool positionMode, double total) const
{
    return amountDialogHint(positionMode, total);
}

QVariant GoalEntryRules::readAmount(const QString& text, bool positionMode, double total) const
{
    // Without the leading :: the name would find this method instead of the free function.
    const auto amount = ::readAmount(text, positionMode, total);
    return amount ? QVariant(static_cast<qint64>(*amount)) : QVariant();
}

QString GoalEntryRules::readingTitle(const QString& unit) const
{
    return readingDialogTitle(optionalUnit(unit));
}

QString GoalEntryRules::readingHint(const QVariant& lastReading) const
{
    bool ok = false;
    const double last = lastReading.toDouble(&ok);
    // Undefined and null both mean there is no last reading, and so does a value that is not a
    // number. A real 0 passes these checks and counts as a reading.
    return readingDialogHint(
        lastReading.isValid() && !lastReading.isNull() && ok ? std::optional<double>(last) : std::nullopt);
}

QVariant GoalEntryRules::readReading(const QString& text) const
{
    const auto reading = ::readReading(text);
    return reading ? QVariant(*reading) : QVariant();
}

QVariant GoalEntryRules::readSubGoal(const QString& name, const QString& target,
                                     const QString& startingPosition) const
{
    const auto input = ::readSubGoal(name, target, startingPosition);
    if (!input)
        return {};
    QVariantMap result{{QStringLiteral("name"), input->name},
                       {QStringLiteral("startingPosition"), input->startingPosition}};
    // The key is left out when there is no target, so reading it in QML gives undefined.
    if (input->target)
        result.insert(QStringLiteral("target"), *input->target);
    return result;
}

QString GoalEntryRules::spanMoment(const QDateTime& moment) const
{
    return spanMomentText(moment);
}

QDateTime GoalEntryRules::earliestSpanDate() const
{
    return QDateTime(QDate(2000, 1, 1), QTime(0, 0));
}

QDateTime GoalEntryRules::latestSpanDate(const QDateTime& now) const
{
    return now.addSecs(24 * 3600);
}

QDateTime GoalEntryRules::atTime(const QDateTime& date, int hour, int minute) const
{
    // The day is taken in local time, since it can differ from the UTC day: 23:30 UTC is already
    // 01:30 the next day at UTC+2.
    return QDateTime(date.toLocalTime().date(), QTime(hour, minute));
}
