/*
 * Builds the body text of a reminder from the number of local calendar days between its own date
 * and the due date.
 */
#include "domain/reminders/reminder_body.h"

#include "foundation/translated_texts.h"

QString dueDayPhrase(qint64 daysUntilDue)
{
    if (daysUntilDue == 0)
        return ReminderTexts::tr("Due today");
    if (daysUntilDue == 1)
        return ReminderTexts::tr("Due tomorrow");
    if (daysUntilDue >= 2)
        return ReminderTexts::tr("Due in %n day(s)", nullptr, static_cast<int>(daysUntilDue));
    return ReminderTexts::tr("Overdue by %n day(s)", nullptr, static_cast<int>(-daysUntilDue));
}

QString reminderBody(const std::optional<QDateTime>& dueBy, const QDateTime& at, const QString& spaceName)
{
    if (!dueBy)
        return spaceName;
    // Only the dates count: shown at 23:50 for something due at 00:10 the next day, this gives 1,
    // "Due tomorrow".
    const qint64 days = at.toLocalTime().date().daysTo(dueBy->toLocalTime().date());
    return dueDayPhrase(days) + QStringLiteral(" · ") + spaceName;
}
