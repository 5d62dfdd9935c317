/*
 * Stores a level as the middle of a band 10000 wide: medium becomes 2 × 10000 + 5000 = 25000.
 */
#include "data/models/items/task_priority.h"

qint64 encodeTaskPriority(TaskPriority priority)
{
    return static_cast<qint64>(priority) * 10000 + 5000;
}

TaskPriority decodeTaskPriority(qint64 stored)
{
    if (stored >= 40000)
        return TaskPriority::veryHigh;
    if (stored < 10000)
        return TaskPriority::veryLow;
    // Only 10000 to 39999 gets here, so the quotient is 1 to 3; 39999 gives high.
    return static_cast<TaskPriority>(stored / 10000);
}
