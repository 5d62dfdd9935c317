#include "domain/reminders/reminder_body.h"

QString dueDayPhrase(qint64 daysUntilDue)
{
    if (daysUntilDue == 0)
        return QStringLiteral("Due today");
    if (daysUntilDue == 1)
        return QStringLiteral("Due tomorrow");
    if (daysUntilDue >= 2)
        return QStringLiteral("Due in %1 days").arg(daysUntilDue);
    if (daysUntilDue == -1)
        return QStringLiteral("Overdue by 1 day");
    return QStringLiteral("Overdue by %1 days").arg(-daysUntilDue);
}

QString reminderBody(const std::optional<QDateTime>& dueBy, const QDateTime& at, const QString& spaceName)
{
    if (!dueBy)
        return spaceName;
    const qint64 days = at.toLocalTime().date().daysTo(dueBy->toLocalTime().date());
    return dueDayPhrase(days) + QStringLiteral(" · ") + spaceName;
}
