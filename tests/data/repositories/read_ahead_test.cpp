#include "data/repositories/item_fixture.h"
#include "data/repositories/read_ahead.h"
#include "data/repositories/task_item_repository.h"

namespace {

class ReadAheadTest : public ItemFixture {
protected:
    // What a job finds read ahead for the source's root tasks: their titles, or nothing.
    std::optional<QStringList> takeRootTasks()
    {
        return waitFor(t.db->run([](sql::Connection& c) -> std::optional<QStringList> {
            const auto kept =
                read_ahead::take<QList<TaskItem>>(c, read_ahead::Kind::rootTasks, QStringLiteral("source-1"));
            if (!kept)
                return std::nullopt;
            QStringList titles;
            for (const TaskItem& task : *kept)
                titles << task.title;
            return titles;
        }));
    }

    TaskItemRepository tasks{*t.db, ids, clock};
};

TEST_F(ReadAheadTest, AnAnswerIsHandedOutOnceAndEqualsAFreshRead)
{
    insertRow(QStringLiteral("A"), QStringLiteral("task"));
    insertRow(QStringLiteral("G"), QStringLiteral("goalBasic"));
    read_ahead::start(*t.db, 0);
    EXPECT_EQ(takeRootTasks(), QStringList{QStringLiteral("A")});
    EXPECT_EQ(takeRootTasks(), std::nullopt);
    // The other answers are there for the asks, and equal what the repositories read.
    const QList<SpaceItem> goals = waitFor(items.getTopLevelGoalsForSource(QStringLiteral("source-1")));
    ASSERT_EQ(goals.size(), 1);
    EXPECT_EQ(itemBase(goals.first()).id, QStringLiteral("G"));
}

TEST_F(ReadAheadTest, AnyWriteInBetweenDropsTheAnswers)
{
    insertRow(QStringLiteral("A"), QStringLiteral("task"));
    struct Case {
        const char* name;
        std::function<void()> write;
        QStringList titlesAfter;
    };
    const QList<Case> cases{
        {"a write of this app", [&] { insertRow(QStringLiteral("B"), QStringLiteral("task")); },
         {QStringLiteral("A"), QStringLiteral("B")}},
        {"a write of another program",
         [&] {
             sql::Connection other(t.filePath());
             other.exec(QStringLiteral("UPDATE space_items SET title = 'A2' WHERE id = 'A'"));
         },
         {QStringLiteral("A2"), QStringLiteral("B")}},
    };
    for (const Case& c : cases) {
        read_ahead::start(*t.db, 0);
        c.write();
        // The ask reads afresh and sees the write; nothing read before it is left to hand out.
        QStringList titles;
        for (const TaskItem& task : waitFor(tasks.getRootTasksForSource(QStringLiteral("source-1"))))
            titles << task.title;
        EXPECT_EQ(titles, c.titlesAfter) << c.name;
        EXPECT_EQ(takeRootTasks(), std::nullopt) << c.name;
    }
}

} // namespace
