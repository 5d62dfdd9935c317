#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// "Due today", "Due tomorrow", "Due in {n} days", "Overdue by 1 day", "Overdue by {n} days", for the number
// of calendar days from a reminder's date to the due date (negative when the due date has passed).
[[nodiscard]] QString dueDayPhrase(qint64 daysUntilDue);

// The notification body of a reminder shown at `at`: the space name, preceded by the due phrase and " · "
// when the item has a due date. The phrase is relative to `at`, not to the moment of planning, and counts
// plain calendar dates, so daylight-saving changes do not matter.
[[nodiscard]] QString reminderBody(const std::optional<QDateTime>& dueBy, const QDateTime& at,
                                   const QString& spaceName);
