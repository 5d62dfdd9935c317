#include "domain/reminders/reminder_body.h"

#include <gtest/gtest.h>

namespace {

QDateTime at(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm"));
}

TEST(ReminderBodyTest, DuePhraseCountsCalendarDaysFromTheReminder)
{
    struct Case {
        const char* due; // nullptr: no due date
        const char* at;
        const char* body;
    };
    const std::vector<Case> cases{
        {nullptr, "2025-03-12 10:00", "Home"},
        {"2025-03-12 00:00", "2025-03-12 10:00", "Due today · Home"},
        {"2025-03-13 00:00", "2025-03-12 10:00", "Due tomorrow · Home"},
        {"2025-03-14 00:00", "2025-03-12 10:00", "Due in 2 days · Home"},
        {"2025-04-11 00:00", "2025-03-12 10:00", "Due in 30 days · Home"},
        {"2025-03-11 00:00", "2025-03-12 10:00", "Overdue by 1 day · Home"},
        {"2025-03-07 00:00", "2025-03-12 10:00", "Overdue by 5 days · Home"},
        // Whole dates, not 24-hour lengths: a late reminder and an early due time are still a day apart ...
        {"2025-03-13 01:00", "2025-03-12 23:00", "Due tomorrow · Home"},
        // ... and a 23-hour day at the start of summer time still counts as one.
        {"2025-03-31 00:00", "2025-03-29 23:30", "Due in 2 days · Home"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        const std::optional<QDateTime> due = c.due ? std::optional(at(c.due)) : std::nullopt;
        EXPECT_EQ(reminderBody(due, at(c.at), QStringLiteral("Home")).toStdString(), c.body);
    }
}

} // namespace
