/*
 * Holds the inputs for one reminder and turns them into a `Reminder` value on request. `load`
 * resets every input from an existing reminder or from defaults, the setters then change one input
 * at a time, and `result` wraps what `build` makes for QML. The changing properties share the
 * single `changed` signal, so a setter returns early when its input stays the same. Inputs of
 * kinds that are not selected are kept, so switching the kind back and forth loses nothing until
 * the next `load`.
 */
#include "ui/reminders/reminder_dialog_model.h"

#include "foundation/overloaded.h"
#include "foundation/translated_texts.h"
#include "ui/reminders/reminder_texts.h"

void ReminderDialogModel::load(const QVariant& reminder, bool dueDateOffered, const QString& hint)
{
    load(fromVariant<Reminder>(reminder), dueDateOffered, hint);
}

void ReminderDialogModel::load(const std::optional<Reminder>& reminder, bool dueDateOffered,
                               const QString& hint)
{
    m_dueDateOffered = dueDateOffered;
    m_hint = hint.isEmpty() ? ReminderTexts::tr("Defaults to the item title") : hint;
    m_time = reminder ? reminderTime(*reminder) : TimeOfDayValue{9, 0};
    m_label = reminder ? reminderLabel(*reminder).value_or(QString()) : QString();
    // Monday is preselected so that a new reminder switched to weekly passes `canFinish` straight
    // away.
    m_weekdays = WeekdaySet{Weekday::monday};
    m_daysBefore = 0;
    // This is the kind of a new reminder; for a loaded one the visit below replaces it.
    m_kind = dueDateOffered ? Kind::DueDate : Kind::Daily;
    if (reminder) {
        std::visit(Overloaded{
                       [&](const DailyReminder&) { m_kind = Kind::Daily; },
                       [&](const WeeklyReminder& r) {
                           m_kind = Kind::Weekly;
                           m_weekdays = r.weekdays;
                       },
                       [&](const DueRelativeReminder& r) {
                           // Stored data may carry one where the kind is not offered; it opens as daily.
                           m_kind = dueDateOffered ? Kind::DueDate : Kind::Daily;
                           // The stored count is not clamped here: a 40 would stay 40 and could be
                           // lowered but not raised, since `canRaiseDays` needs a value below 30.
                           m_daysBefore = r.daysBefore;
                       },
                   },
                   *reminder);
    }
    Q_EMIT changed();
}

void ReminderDialogModel::setKind(Kind kind)
{
    if (kind == m_kind || (kind == Kind::DueDate && !m_dueDateOffered))
        return;
    m_kind = kind;
    Q_EMIT changed();
}

QString ReminderDialogModel::timeText() const
{
    return ReminderTexts::tr("At %1", "time of day").arg(formatTime(m_time));
}

void ReminderDialogModel::setTime(int hour, int minute)
{
    const TimeOfDayValue next{hour, minute};
    // An invalid time leaves the old one in place, so `build` does not pick up a rejected entry.
    if (!next.isValid() || next == m_time)
        return;
    m_time = next;
    Q_EMIT changed();
}

QVariantList ReminderDialogModel::weekdays() const
{
    QVariantList selected;
    for (const Weekday day : allWeekdays())
        selected << m_weekdays.contains(day);
    return selected;
}

QStringList ReminderDialogModel::weekdayLabels() const
{
    QStringList labels;
    for (const Weekday day : allWeekdays())
        labels << weekdayLabel(day);
    return labels;
}

void ReminderDialogModel::setWeekday(int index, bool selected)
{
    if (index < 0 || index > 6)
        return;
    // The index starts at 0 for Monday and ISO numbers start at 1, so index 6 becomes 7, Sunday.
    const Weekday day = weekdayFromIsoNumber(index + 1);
    if (m_weekdays.contains(day) == selected)
        return;
    m_weekdays = selected ? m_weekdays.with(day) : m_weekdays.without(day);
    Q_EMIT changed();
}

QString ReminderDialogModel::daysBeforeText() const
{
    if (m_daysBefore == 0)
        return ReminderTexts::tr("Starting on the due date");
    return ReminderTexts::tr("Starting %n day(s) before", nullptr, m_daysBefore);
}

void ReminderDialogModel::lowerDays()
{
    if (!canLowerDays())
        return;
    --m_daysBefore;
    Q_EMIT changed();
}

void ReminderDialogModel::raiseDays()
{
    if (!canRaiseDays())
        return;
    ++m_daysBefore;
    Q_EMIT changed();
}

void ReminderDialogModel::setLabel(const QString& label)
{
    if (label == m_label)
        return;
    m_label = label;
    Q_EMIT changed();
}

bool ReminderDialogModel::canFinish() const
{
    return m_kind != Kind::Weekly || !m_weekdays.isEmpty();
}

std::optional<Reminder> ReminderDialogModel::build() const
{
    if (!canFinish())
        return std::nullopt;
    // Surrounding spaces are dropped and a label of nothing but spaces counts as none: "  Gym " is
    // stored as "Gym".
    const QString trimmed = m_label.trimmed();
    const std::optional<QString> label = trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
    switch (m_kind) {
    case Kind::Daily:
        return DailyReminder{m_time, label};
    case Kind::Weekly:
        return WeeklyReminder{m_time, label, m_weekdays};
    case Kind::DueDate:
        return DueRelativeReminder{m_time, label, m_daysBefore};
    }
    // Reached only if `m_kind` holds a value outside the enum, as each kind returns above.
    return std::nullopt;
}

QVariant ReminderDialogModel::result() const
{
    return toVariant(build());
}
