/*
 * Gives goal directions their stored names and form labels, and parses the names back.
 */
#include "data/models/items/goal_direction.h"

#include "foundation/errors.h"
#include "foundation/translated_texts.h"

QString toName(GoalDirection direction)
{
    switch (direction) {
    case GoalDirection::atLeast:
        return QStringLiteral("atLeast");
    case GoalDirection::atMost:
        return QStringLiteral("atMost");
    }
    // A value outside the enum is undefined behaviour here, so cast integers must be checked
    // beforehand.
    Q_UNREACHABLE();
}

GoalDirection goalDirectionFromName(const QString& name)
{
    // Searching through toName keeps the names in one place, but a direction missing from
    // allGoalDirections could be written and not read.
    for (const GoalDirection direction : allGoalDirections()) {
        if (name == toName(direction))
            return direction;
    }
    throw FormatError(QStringLiteral("Unknown goal direction: %1").arg(name));
}

QString formLabel(GoalDirection direction)
{
    switch (direction) {
    case GoalDirection::atLeast:
        return GoalTexts::tr("At least");
    case GoalDirection::atMost:
        return GoalTexts::tr("At most");
    }
    Q_UNREACHABLE();
}

QList<GoalDirection> allGoalDirections()
{
    return {GoalDirection::atLeast, GoalDirection::atMost};
}
