/*
 * Gives goal periods their stored names and parses them back by trying each listed period.
 */
#include "data/models/items/goal_period.h"

#include "foundation/errors.h"

QString toName(GoalPeriod period)
{
    switch (period) {
    case GoalPeriod::total:
        return QStringLiteral("total");
    case GoalPeriod::daily:
        return QStringLiteral("daily");
    case GoalPeriod::weekly:
        return QStringLiteral("weekly");
    case GoalPeriod::monthly:
        return QStringLiteral("monthly");
    case GoalPeriod::yearly:
        return QStringLiteral("yearly");
    }
    // Only a value outside the enum gets here, which is undefined behaviour.
    Q_UNREACHABLE();
}

GoalPeriod goalPeriodFromName(const QString& name)
{
    // A new period has to be added to allGoalPeriods as well as to toName, or its stored name
    // throws below.
    for (const GoalPeriod period : allGoalPeriods()) {
        if (name == toName(period))
            return period;
    }
    throw FormatError(QStringLiteral("Unknown goal period: %1").arg(name));
}

QList<GoalPeriod> allGoalPeriods()
{
    return {GoalPeriod::total, GoalPeriod::daily, GoalPeriod::weekly, GoalPeriod::monthly,
            GoalPeriod::yearly};
}
