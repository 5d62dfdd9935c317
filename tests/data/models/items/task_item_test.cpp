/*
 * Pins down rules of the item models that need no database: how a priority level becomes a number
 * and back, what copyWith keeps, replaces or clears, and how statuses map to each other and to the
 * home list. The cases are tables or plain values, and items are compared whole where that is
 * possible.
 */
#include "data/models/items/space_item.h"
#include "data/models/items/task_priority.h"

#include <gtest/gtest.h>

TEST(TaskItemTest, PriorityEncodingAndDecoding)
{
    // Levels are bands 10000 wide: 39999 is still high and 40000 is veryHigh. Numbers beyond
    // either end fall into the outermost level, so -20000 is veryLow and 1000000 is veryHigh.
    const QList<std::pair<qint64, TaskPriority>> decoded{
        {0, TaskPriority::veryLow},      {9999, TaskPriority::veryLow},   {-20000, TaskPriority::veryLow},
        {10000, TaskPriority::low},      {25000, TaskPriority::medium},   {39999, TaskPriority::high},
        {40000, TaskPriority::veryHigh}, {45000, TaskPriority::veryHigh}, {1000000, TaskPriority::veryHigh},
    };
    for (const auto& [stored, level] : decoded)
        EXPECT_EQ(decodeTaskPriority(stored), level) << stored;

    // A level is stored as the middle of its band: level 3 gives 3 * 10000 + 5000 = 35000.
    const QList<qint64> encoded{5000, 15000, 25000, 35000, 45000};
    for (int i = 0; i < 5; ++i) {
        // Depends on the enumerators running from veryLow to veryHigh without gaps.
        const auto level = static_cast<TaskPriority>(i);
        EXPECT_EQ(encodeTaskPriority(level), encoded[i]);
        EXPECT_EQ(decodeTaskPriority(encodeTaskPriority(level)), level);
    }
}

TEST(TaskItemTest, CopyWithReplacesClearsOrKeeps)
{
    // Fills many fields with values of their own, so one that copyWith drops shows up in the
    // comparison with `expected`.
    TaskItem task;
    task.id = QStringLiteral("t");
    task.parentId = QStringLiteral("p");
    task.codeId = QStringLiteral("HOME-007");
    task.title = QStringLiteral("Old");
    task.description = QStringLiteral("Desc");
    task.dueBy = QDateTime(QDate(2025, 3, 14), QTime(0, 0));
    task.recurrence = DailyRecurrence{1};
    task.reminder = DailyReminder{{8, 0}, std::nullopt};
    task.recurrenceEnd = QDateTime(QDate(2025, 12, 31), QTime(0, 0));
    task.flagged = SpaceItemFlag::pinned;
    task.depth = 2;
    task.subtasks = {TaskItem{}};
    task.updatedAt = QDateTime(QDate(2025, 1, 1), QTime(0, 0));
    const QDateTime now(QDate(2025, 3, 12), QTime(15, 0));

    // Clear flags win over given values.
    const TaskItem cleared = task.copyWith({.description = QStringLiteral("ignored"),
                                            .dueBy = now,
                                            .recurrence = WeeklyRecurrence{},
                                            .reminder = DailyReminder{},
                                            .clearDescription = true,
                                            .clearDueBy = true,
                                            .clearRecurrence = true,
                                            .clearReminder = true},
                                           now);
    EXPECT_EQ(cleared.description, std::nullopt);
    EXPECT_EQ(cleared.dueBy, std::nullopt);
    EXPECT_EQ(cleared.recurrence, std::nullopt);
    EXPECT_EQ(cleared.reminder, std::nullopt);
    // No updatedAt was given, so the moment passed as `now` is used.
    EXPECT_EQ(cleared.updatedAt, now);

    // Earlier than `now`, which shows that a given updatedAt wins over it.
    const QDateTime stamp(QDate(2024, 6, 1), QTime(12, 0));
    const TaskItem replaced = task.copyWith({.title = QStringLiteral("New"),
                                             .priority = 45000,
                                             .taskStatus = TaskStatus::done,
                                             .recurrence = DailyRecurrence{2},
                                             .updatedAt = stamp},
                                            now);
    // Starts as a copy of the task, so fields the change does not name are checked to be kept.
    TaskItem expected = task;
    expected.title = QStringLiteral("New");
    expected.priority = 45000;
    expected.taskStatus = TaskStatus::done;
    expected.recurrence = DailyRecurrence{2};
    expected.updatedAt = stamp;
    EXPECT_EQ(replaced, expected);
}

TEST(TaskItemTest, StatusesOfTheKinds)
{
    const QList<std::pair<TaskStatus, SpaceItemStatus>> taskStatuses{
        {TaskStatus::idea, SpaceItemStatus::newItem},
        {TaskStatus::note, SpaceItemStatus::newItem},
        {TaskStatus::todo, SpaceItemStatus::newItem},
        {TaskStatus::inProgress, SpaceItemStatus::started},
        {TaskStatus::cancelled, SpaceItemStatus::archived},
        {TaskStatus::done, SpaceItemStatus::done},
    };
    // Three task statuses share newItem, so the item status alone cannot tell which of them a task
    // had.
    for (const auto& [taskStatus, status] : taskStatuses) {
        TaskItem task;
        task.taskStatus = taskStatus;
        EXPECT_EQ(itemStatus(task), status);
        EXPECT_EQ(parseTaskStatus(taskStatusName(taskStatus)), taskStatus);
        // A task shows in the home list whatever its status.
        EXPECT_TRUE(showInHome(task));
    }

    for (const SpaceItemStatus status :
         {SpaceItemStatus::newItem, SpaceItemStatus::started, SpaceItemStatus::achieved,
          SpaceItemStatus::done, SpaceItemStatus::archived}) {
        EXPECT_EQ(parseSpaceItemStatus(spaceItemStatusName(status)), status);
        // Goals and lists leave the home list when done or archived; an achieved goal stays.
        const bool open = status != SpaceItemStatus::done && status != SpaceItemStatus::archived;
        IntervalGoalItem goal;
        goal.itemStatus = status;
        ItemListItem list;
        list.itemStatus = status;
        EXPECT_EQ(showInHome(goal), open);
        EXPECT_EQ(showInHome(list), open);
        EXPECT_EQ(itemStatus(goal), status);
    }
    EXPECT_THROW((void)parseSpaceItemStatus(QStringLiteral("New")), FormatError);
    EXPECT_THROW((void)parseSpaceItemStatus(QStringLiteral("todo")), FormatError);
}
