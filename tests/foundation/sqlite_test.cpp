/*
 * Tests prepared statements that a connection keeps for reuse and lends out through a guard. Each
 * test works on a fresh database file, so that several connections can open the same data. The
 * tests follow a statement through repeated use, an abandoned read, a move of its connection and
 * the closing of it.
 */
#include "foundation/sqlite.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

class ReusedStatementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("t.sqlite"));
        // Local to the set-up, so each test opens its own connections to a file that already holds
        // the three rows.
        sql::Connection c(path);
        c.exec(QStringLiteral("CREATE TABLE t (k TEXT, v INTEGER); "
                              "INSERT INTO t VALUES ('a', 1), ('a', 2), ('b', 3)"));
    }

    static QList<std::int64_t> values(sql::Connection& c, const QString& key)
    {
        auto s = c.reuse(QStringLiteral("SELECT v FROM t WHERE k = ? ORDER BY v"));
        s->bind(1, key);
        QList<std::int64_t> out;
        while (s->step())
            out << s->int64(0);
        // The guard goes out of scope on return, which is what lets the next call ask for the same
        // SQL again.
        return out;
    }

    QTemporaryDir dir;
    QString path;
};

TEST_F(ReusedStatementTest, IsPreparedOnceAndGivenFreshEachTime)
{
    sql::Connection c(path);
    EXPECT_EQ(values(c, QStringLiteral("a")), (QList<std::int64_t>{1, 2}));
    EXPECT_EQ(values(c, QStringLiteral("b")), (QList<std::int64_t>{3}));
    // One statement kept, whatever the parameters.
    int kept = 0;
    // Passing null yields the connection's first prepared statement, and passing a statement
    // yields the one after it.
    for (sqlite3_stmt* s = sqlite3_next_stmt(c.handle(), nullptr); s; s = sqlite3_next_stmt(c.handle(), s))
        ++kept;
    EXPECT_EQ(kept, 1);
}

TEST_F(ReusedStatementTest, ARunLeftHalfReadHoldsNoLockOnceItsGuardGoes)
{
    sql::Connection reader(path);
    {
        auto s = reader.reuse(QStringLiteral("SELECT v FROM t"));
        // One row of three is read, so the statement has not run to completion and its read is
        // still open.
        ASSERT_TRUE(s->step()); // rows left unread
    }
    // Another connection can write: the reader's read ended with the guard.
    sql::Connection writer(path);
    // Without a wait, a lock still held by the reader makes the insert fail at once.
    sqlite3_busy_timeout(writer.handle(), 0);
    EXPECT_NO_THROW(writer.exec(QStringLiteral("INSERT INTO t VALUES ('c', 4)")));
    EXPECT_EQ(values(reader, QStringLiteral("c")), (QList<std::int64_t>{4}));
}

TEST_F(ReusedStatementTest, KeptStatementsMoveWithTheirConnection)
{
    auto first = std::make_unique<sql::Connection>(path);
    EXPECT_EQ(values(*first, QStringLiteral("a")).size(), 2);
    sql::Connection moved(std::move(*first));
    first.reset(); // the statements kept must not point at the connection they were made on
    EXPECT_EQ(values(moved, QStringLiteral("a")).size(), 2);
    {
        auto s = moved.reuse(QStringLiteral("SELECT v FROM t WHERE k = ?"));
        try {
            // The statement has a single parameter, so index 5 makes SQLite answer SQLITE_RANGE.
            s->bind(5, QStringLiteral("no such parameter"));
            ADD_FAILURE() << "bound a parameter the statement does not have";
        } catch (const sql::SqliteError& e) {
            EXPECT_EQ(e.code(), SQLITE_RANGE);
            EXPECT_TRUE(e.message().contains(QStringLiteral("range"))) << e.message().toStdString();
        }
    }
    // The block above has ended by now, so no guard is still out when the connection closes.
    moved.close();
    EXPECT_FALSE(moved.isOpen());
}

} // namespace
