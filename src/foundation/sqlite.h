#pragma once

#include "foundation/errors.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

// A small RAII layer over the SQLite C API. Values always go in through bound parameters.
namespace sql {

// A failure reported by SQLite, with its message and (extended) result code.
class SqliteError : public DataError {
public:
    SqliteError(const QString& message, int code) : DataError(message), m_code(code) {}
    [[nodiscard]] int code() const noexcept { return m_code; }

private:
    int m_code;
};

class Statement;
class ReusedStatement;

class Connection {
public:
    Connection();
    explicit Connection(const QString& path);
    ~Connection();
    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void open(const QString& path);
    void close() noexcept;
    [[nodiscard]] bool isOpen() const noexcept { return m_db != nullptr; }

    // Runs one or more statements without parameters.
    void exec(const QString& sql);
    [[nodiscard]] Statement prepare(const QString& sql);
    // A statement prepared once for the connection's life, for a query run again and again (one per
    // space or source in every pass), given reset and with its parameters cleared. The returned guard
    // resets it when it goes, so no read stays open. Not for a query that may run again while the rows
    // of the first run are still being read.
    [[nodiscard]] ReusedStatement reuse(const QString& sql);
    [[nodiscard]] int changes() const noexcept;
    [[nodiscard]] bool inTransaction() const noexcept;

    // The first column of the first row of a query without parameters.
    [[nodiscard]] std::int64_t queryInt(const QString& sql);

    [[nodiscard]] sqlite3* handle() const noexcept { return m_db; }
    [[noreturn]] void fail(int code) const;

private:
    struct Reused;
    void dropReused() noexcept;
    void adoptReused() noexcept;

    sqlite3* m_db = nullptr;
    std::unique_ptr<Reused> m_reused;
};

class Statement {
public:
    Statement(Connection& connection, sqlite3_stmt* stmt) : m_connection(&connection), m_stmt(stmt) {}
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters are numbered from 1.
    Statement& bind(int index, std::nullptr_t);
    Statement& bind(int index, const QString& value);
    Statement& bind(int index, const char* value) { return bind(index, QString::fromUtf8(value)); }
    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, int value) { return bind(index, static_cast<std::int64_t>(value)); }
    Statement& bind(int index, bool value) { return bind(index, static_cast<std::int64_t>(value ? 1 : 0)); }
    Statement& bind(int index, double value);
    // A date-time as milliseconds since the epoch.
    Statement& bind(int index, const QDateTime& value);
    template <typename T> Statement& bind(int index, const std::optional<T>& value)
    {
        if (value)
            return bind(index, *value);
        return bind(index, nullptr);
    }

    // Binds every argument in order, starting at parameter 1.
    template <typename... Args> Statement& bindAll(const Args&... args)
    {
        int i = 0;
        (bind(++i, args), ...);
        return *this;
    }

    // Steps once; true while a row is available.
    bool step();
    // Runs a statement that returns no rows to its end.
    void run();
    void reset();

    [[nodiscard]] bool isNull(int column) const;
    [[nodiscard]] QString text(int column) const;
    [[nodiscard]] std::optional<QString> optText(int column) const;
    // The column's UTF-8 bytes, valid until the next step or reset; empty for NULL.
    [[nodiscard]] std::string_view utf8View(int column) const;
    [[nodiscard]] std::int64_t int64(int column) const;
    [[nodiscard]] std::optional<std::int64_t> optInt64(int column) const;
    [[nodiscard]] double real(int column) const;
    [[nodiscard]] std::optional<double> optReal(int column) const;
    // Milliseconds since the epoch as a local date-time.
    [[nodiscard]] QDateTime dateTime(int column) const;
    [[nodiscard]] std::optional<QDateTime> optDateTime(int column) const;

private:
    friend class Connection;
    friend class ReusedStatement;

    Connection* m_connection;
    sqlite3_stmt* m_stmt;
};

// A statement kept by its connection (see Connection::reuse), reset when this goes.
class ReusedStatement {
public:
    explicit ReusedStatement(Statement& statement) : m_statement(&statement) {}
    ~ReusedStatement();
    ReusedStatement(const ReusedStatement&) = delete;
    ReusedStatement& operator=(const ReusedStatement&) = delete;

    Statement& operator*() const noexcept { return *m_statement; }
    Statement* operator->() const noexcept { return m_statement; }

private:
    Statement* m_statement;
};

// Prepared statements kept for the length of one database job, so a job that runs the same query many
// times prepares it once. `get` gives the statement reset and with its parameters cleared.
class StatementCache {
public:
    explicit StatementCache(Connection& connection) : m_connection(connection) {}
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    Statement& get(const QString& sql);
    [[nodiscard]] Connection& connection() const { return m_connection; }

private:
    Connection& m_connection;
    struct Hash {
        size_t operator()(const QString& s) const noexcept { return qHash(s); }
    };
    std::unordered_map<QString, std::unique_ptr<Statement>, Hash> m_statements;
};

// BEGIN on construction; ROLLBACK when it leaves scope without commit().
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Connection& m_connection;
    bool m_done = false;
};

[[nodiscard]] inline std::int64_t toMillis(const QDateTime& dt)
{
    return dt.toMSecsSinceEpoch();
}
[[nodiscard]] inline QDateTime fromMillis(std::int64_t ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms);
}

} // namespace sql
