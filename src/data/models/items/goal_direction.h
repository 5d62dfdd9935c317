#pragma once

#include <QList>
#include <QString>

// Whether a goal's target is a minimum to reach (atLeast) or a maximum not to exceed (atMost) within its
// period. Goals stored without a direction read as atLeast.
enum class GoalDirection { atLeast, atMost };

[[nodiscard]] QString toName(GoalDirection direction);
// Exact, case-sensitive; any other text throws FormatError.
[[nodiscard]] GoalDirection goalDirectionFromName(const QString& name);
// "At least" / "At most", as the goal forms show them.
[[nodiscard]] QString formLabel(GoalDirection direction);
[[nodiscard]] QList<GoalDirection> allGoalDirections();
