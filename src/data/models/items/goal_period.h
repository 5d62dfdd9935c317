#pragma once

#include <QList>
#include <QString>

// The span a goal measures itself over. Goals stored without a period read as total.
enum class GoalPeriod { total, daily, weekly, monthly, yearly };

[[nodiscard]] QString toName(GoalPeriod period);
// Exact, case-sensitive; any other text throws FormatError.
[[nodiscard]] GoalPeriod goalPeriodFromName(const QString& name);
// In declaration order, as the period selector lists them (each labelled with its stored name).
[[nodiscard]] QList<GoalPeriod> allGoalPeriods();
