#pragma once

#include "data/models/items/space_item.h"
#include "data/repositories/space_item_repository.h"

#include <QDateTime>
#include <QString>
#include <optional>

// The six goal forms.
enum class GoalFormKind { basic, accumulate, position, compound, value, interval };

// What a goal form holds while it is open: its texts as typed and its choices.
struct GoalFormValues {
    QString title;
    QString description;
    std::optional<Reminder> reminder;
    QString target;
    QString unit;
    QString startingPosition;
    QString childTarget;
    QString childUnit;
    QString targetHoursPerDay;
    QString targetDaysPerWeek;
    GoalDirection direction = GoalDirection::atLeast;
    GoalPeriod period = GoalPeriod::total;
    MeasurementOrientation orientation = MeasurementOrientation::increase;

    bool operator==(const GoalFormValues&) const = default;
};

namespace goal_form {

// A number as a field shows it: plain decimal text with at least one decimal (5 shows as "5.0");
// empty for none.
[[nodiscard]] QString numberText(std::optional<double> value);
// The trimmed text as a real number; none when it is empty, not a number, or not finite.
[[nodiscard]] std::optional<double> parseNumber(const QString& text);
// The trimmed text as a whole number; none otherwise ("2.5" gives none).
[[nodiscard]] std::optional<qint64> parseWholeNumber(const QString& text);
// The trimmed text, or none when that is empty.
[[nodiscard]] std::optional<QString> optionalText(const QString& text);

[[nodiscard]] QString createTitle(GoalFormKind kind);
[[nodiscard]] QString editTitle(GoalFormKind kind);
// The form that edits `goal`; none for a task or a list.
[[nodiscard]] std::optional<GoalFormKind> kindOf(const SpaceItem& goal);

// A new form's values: empty texts and the kind's default choices.
[[nodiscard]] GoalFormValues defaults(GoalFormKind kind);
// The values an edit form starts with. A position goal's stored starting position of 0 shows empty.
[[nodiscard]] GoalFormValues valuesOf(const SpaceItem& goal);

// `goal` with the form's values: title and description trimmed (an empty description is none), the
// reminder, the kind's own fields parsed, `updatedAt` = `now`. Everything the form does not show
// stays as it was.
[[nodiscard]] SpaceItem applyValues(SpaceItem goal, const GoalFormValues& values, const QDateTime& now);
// A new goal of `kind` with the allocated id and code in `sourceId`: status new, no flag, no parent,
// created and updated `now`.
[[nodiscard]] SpaceItem newGoal(GoalFormKind kind, const AllocatedSpaceItemId& id, const QString& sourceId,
                                const GoalFormValues& values, const QDateTime& now);

} // namespace goal_form
