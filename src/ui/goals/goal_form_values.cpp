/*
 * Converts between goals and the text fields of the goal form. One direction fills the form from a
 * goal; the other writes the form back, and a new goal is a blank one put through that same write,
 * so creating and editing follow the same rules. On writing, text is trimmed, and a blank optional
 * field or a number that cannot be read becomes no value. The read and write sides must cover the
 * same fields: one that is written but not read would be overwritten with its form default on the
 * next edit.
 */
#include "ui/goals/goal_form_values.h"

#include "foundation/overloaded.h"
#include "foundation/translated_texts.h"

#include <QLocale>
#include <cmath>

namespace goal_form {

namespace {

// The fields shared by the four goals measured per period.
template <typename Goal> void readPeriodFields(GoalFormValues& values, const Goal& goal)
{
    values.target = numberText(goal.target);
    values.unit = goal.unit.value_or(QString());
    values.direction = goal.direction;
    values.period = goal.period;
}

// The counterpart of readPeriodFields. The stored target is replaced in any case, so text that is
// not a number clears it instead of keeping the old one.
template <typename Goal> void writePeriodFields(Goal& goal, const GoalFormValues& values)
{
    goal.target = parseNumber(values.target);
    goal.unit = optionalText(values.unit);
    goal.direction = values.direction;
    goal.period = values.period;
}

void readCommon(GoalFormValues& values, const SpaceItemBase& goal)
{
    values.title = goal.title;
    values.description = goal.description.value_or(QString());
    values.reminder = goal.reminder;
}

void writeCommon(SpaceItemBase& goal, const GoalFormValues& values, const QDateTime& now)
{
    goal.title = values.title.trimmed();
    goal.description = optionalText(values.description);
    goal.reminder = values.reminder;
    // Set on every write, without checking whether any field changed.
    goal.updatedAt = now;
}

} // namespace

QString numberText(std::optional<double> value)
{
    if (!value)
        return {};
    // Gives the fewest digits that read back as the same double, without an exponent, so 0.1
    // becomes "0.1" and parseNumber() returns the same value.
    QString text = QString::number(*value, 'f', QLocale::FloatingPointShortest);
    // Whole numbers come out without a decimal point and get one here: 5 turns from "5" into
    // "5.0". Infinity and NaN have no point either and must not gain the suffix.
    if (std::isfinite(*value) && !text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

std::optional<double> parseNumber(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<qint64> parseWholeNumber(const QString& text)
{
    bool ok = false;
    // Takes whole decimal numbers only: " 5 " gives 5, while "2.5", "5.0", blank text and numbers
    // too large for 64 bits give none.
    const qint64 value = text.trimmed().toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<QString> optionalText(const QString& text)
{
    // Inner spaces stay and outer ones go: "  km " becomes "km", and a text of spaces alone
    // becomes none.
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

QString createTitle(GoalFormKind kind)
{
    switch (kind) {
    case GoalFormKind::basic:
        return GoalTexts::tr("Create Basic Goal");
    case GoalFormKind::accumulate:
        return GoalTexts::tr("Create \"Do Some Of It\" Goal");
    case GoalFormKind::position:
        return GoalTexts::tr("Create \"Keep Going\" Goal");
    case GoalFormKind::compound:
        return GoalTexts::tr("Create \"To The End, Again\" Goal");
    case GoalFormKind::value:
        return GoalTexts::tr("Create \"Let's Get There\" Goal");
    case GoalFormKind::interval:
        return GoalTexts::tr("Create \"It Takes Time\" Goal");
    }
    // Reached only for a value outside the enum, since each kind returns above.
    return {};
}

QString editTitle(GoalFormKind kind)
{
    switch (kind) {
    case GoalFormKind::basic:
        return GoalTexts::tr("Edit Basic Goal");
    case GoalFormKind::accumulate:
        return GoalTexts::tr("Edit \"Do Some Of It\" Goal");
    case GoalFormKind::position:
        return GoalTexts::tr("Edit \"Keep Going\" Goal");
    case GoalFormKind::compound:
        return GoalTexts::tr("Edit \"To The End, Again\" Goal");
    case GoalFormKind::value:
        return GoalTexts::tr("Edit \"Let's Get There\" Goal");
    case GoalFormKind::interval:
        return GoalTexts::tr("Edit \"It Takes Time\" Goal");
    }
    return {};
}

std::optional<GoalFormKind> kindOf(const SpaceItem& goal)
{
    // The lambdas spell out their return type because std::visit needs the same one from all of
    // them; a bare nullopt would have a type of its own. Tasks and item lists have no goal form
    // and give none.
    return std::visit(
        Overloaded{
            [](const TaskItem&) -> std::optional<GoalFormKind> { return std::nullopt; },
            [](const ItemListItem&) -> std::optional<GoalFormKind> { return std::nullopt; },
            [](const BasicGoalItem&) -> std::optional<GoalFormKind> { return GoalFormKind::basic; },
            [](const AccumulateGoalItem&) -> std::optional<GoalFormKind> { return GoalFormKind::accumulate; },
            [](const PositionGoalItem&) -> std::optional<GoalFormKind> { return GoalFormKind::position; },
            [](const CompoundGoalItem&) -> std::optional<GoalFormKind> { return GoalFormKind::compound; },
            [](const ValueGoalItem&) -> std::optional<GoalFormKind> { return GoalFormKind::value; },
            [](const IntervalGoalItem&) -> std::optional<GoalFormKind> { return GoalFormKind::interval; },
        },
        goal);
}

// Only basic and compound goals get a period of their own here; all else keeps the initial values
// of GoalFormValues.
GoalFormValues defaults(GoalFormKind kind)
{
    GoalFormValues values;
    switch (kind) {
    case GoalFormKind::basic:
        values.period = GoalPeriod::daily;
        break;
    case GoalFormKind::compound:
        values.period = GoalPeriod::yearly;
        break;
    // Accumulate and position goals keep the initial period. Value and interval goals do not use
    // one: applyValues() never writes it for them.
    case GoalFormKind::accumulate:
    case GoalFormKind::position:
    case GoalFormKind::value:
    case GoalFormKind::interval:
        break;
    }
    return values;
}

GoalFormValues valuesOf(const SpaceItem& goal)
{
    GoalFormValues values;
    // Runs before the kind is known, so a task or an item list also yields its title, description
    // and reminder, with the other fields at their defaults.
    readCommon(values, itemBase(goal));
    std::visit(Overloaded{
                   [](const TaskItem&) {},
                   [](const ItemListItem&) {},
                   [&](const BasicGoalItem& g) { readPeriodFields(values, g); },
                   [&](const AccumulateGoalItem& g) { readPeriodFields(values, g); },
                   [&](const PositionGoalItem& g) {
                       readPeriodFields(values, g);
                       // A starting position of 0 is shown as a blank field. applyValues() turns
                       // blank back into 0, so the value survives a round trip.
                       values.startingPosition =
                           g.startingPosition == 0 ? QString() : numberText(g.startingPosition);
                   },
                   [&](const CompoundGoalItem& g) {
                       readPeriodFields(values, g);
                       values.childTarget = numberText(g.childTarget);
                       values.childUnit = g.childUnit.value_or(QString());
                   },
                   [&](const ValueGoalItem& g) {
                       values.target = numberText(g.target);
                       values.unit = g.unit.value_or(QString());
                       values.orientation = g.orientation;
                   },
                   [&](const IntervalGoalItem& g) {
                       values.targetHoursPerDay = numberText(g.targetHoursPerDay);
                       // Must not use numberText(): it would write 5 as "5.0", which
                       // parseWholeNumber() refuses, and saving an unchanged form would then lose
                       // the target.
                       values.targetDaysPerWeek =
                           g.targetDaysPerWeek ? QString::number(*g.targetDaysPerWeek) : QString();
                   },
               },
               goal);
    return values;
}

// Works on its own copy and returns it, so a caller who passes an lvalue keeps the original.
// Fields the form does not have, such as the id, code and creation time, carry over unchanged.
SpaceItem applyValues(SpaceItem goal, const GoalFormValues& values, const QDateTime& now)
{
    std::visit(Overloaded{
                   [](TaskItem&) {},
                   [](ItemListItem&) {},
                   [&](BasicGoalItem& g) {
                       // Each goal branch calls writeCommon itself instead of one call up front,
                       // because tasks and item lists have to come back untouched, including their
                       // update time.
                       writeCommon(g, values, now);
                       writePeriodFields(g, values);
                   },
                   [&](AccumulateGoalItem& g) {
                       writeCommon(g, values, now);
                       writePeriodFields(g, values);
                   },
                   [&](PositionGoalItem& g) {
                       writeCommon(g, values, now);
                       writePeriodFields(g, values);
                       // The starting position is a plain number, so blank or unreadable text has
                       // to become 0 rather than none.
                       g.startingPosition = parseNumber(values.startingPosition).value_or(0);
                   },
                   [&](CompoundGoalItem& g) {
                       writeCommon(g, values, now);
                       writePeriodFields(g, values);
                       g.childTarget = parseNumber(values.childTarget);
                       g.childUnit = optionalText(values.childUnit);
                   },
                   [&](ValueGoalItem& g) {
                       writeCommon(g, values, now);
                       g.target = parseNumber(values.target);
                       g.unit = optionalText(values.unit);
                       g.orientation = values.orientation;
                   },
                   [&](IntervalGoalItem& g) {
                       writeCommon(g, values, now);
                       g.targetHoursPerDay = parseNumber(values.targetHoursPerDay);
                       // A fraction is not rounded: "2.5" leaves the goal without a target for
                       // days.
                       g.targetDaysPerWeek = parseWholeNumber(values.targetDaysPerWeek);
                   },
               },
               goal);
    return goal;
}

SpaceItem newGoal(GoalFormKind kind, const AllocatedSpaceItemId& id, const QString& sourceId,
                  const GoalFormValues& values, const QDateTime& now)
{
    // Each goal kind is a separate type, so a generic lambda sets the fields they share and wraps
    // the result in a SpaceItem. It fills in what the form does not supply: identity, source,
    // creation time, flag and status, with no parent.
    const auto start = [&]<typename Goal>(Goal goal) -> SpaceItem {
        goal.id = id.id;
        goal.codeId = id.codeId;
        goal.sourceId = sourceId;
        goal.parentId.reset();
        goal.createdAt = now;
        goal.updatedAt = now;
        goal.flagged = SpaceItemFlag::none;
        goal.itemStatus = SpaceItemStatus::newItem;
        return goal;
    };
    // The lambda is called at once, so the switch can choose the type the variable starts with.
    SpaceItem goal = [&]() -> SpaceItem {
        switch (kind) {
        case GoalFormKind::basic:
            return start(BasicGoalItem{});
        case GoalFormKind::accumulate:
            return start(AccumulateGoalItem{});
        case GoalFormKind::position:
            return start(PositionGoalItem{});
        case GoalFormKind::compound:
            return start(CompoundGoalItem{});
        case GoalFormKind::value:
            return start(ValueGoalItem{});
        case GoalFormKind::interval:
            // Interval goals leave the switch for the return below it. That gives the lambda a
            // result on every path; a value outside the enum would become an interval goal too.
            break;
        }
        return start(IntervalGoalItem{});
    }();
    // The form's values go in last, through the same code as an edit. It sets updatedAt again to
    // the same now, so a new goal has equal creation and update times.
    return applyValues(std::move(goal), values, now);
}

} // namespace goal_form
