/*
 * Wraps SQLite's C handles in objects that free them on destruction and turn failures into
 * exceptions. A Connection compiles SQL into a Statement; the caller binds its parameters, steps
 * it and reads the columns of the current row. A Statement points back at its Connection to fetch
 * error messages, so a connection has to stay where it is while statements from prepare() are in
 * use; a move re-points only the kept ones. Repeated queries go through reuse() or a
 * StatementCache, both keyed by the SQL text.
 */
#include "foundation/sqlite.h"

#include <sqlite3.h>
#include <utility>

namespace sql {

struct Connection::Reused {
    struct Hash {
        size_t operator()(const QString& s) const noexcept { return qHash(s); }
    };
    std::unordered_map<QString, std::unique_ptr<Statement>, Hash> statements;
};

Connection::Connection() = default;

Connection::Connection(const QString& path)
{
    open(path);
}

Connection::~Connection()
{
    close();
}

// The kept statements point at their connection; a moved connection takes them along.
void Connection::adoptReused() noexcept
{
    if (m_reused)
        for (auto& [sql, statement] : m_reused->statements)
            statement->m_connection = this;
}

Connection::Connection(Connection&& other) noexcept
    : m_db(std::exchange(other.m_db, nullptr)), m_reused(std::move(other.m_reused))
{
    adoptReused();
}

Connection& Connection::operator=(Connection&& other) noexcept
{
    if (this != &other) {
        // Frees this object's own statements and database before their pointers are overwritten.
        close();
        m_db = std::exchange(other.m_db, nullptr);
        m_reused = std::move(other.m_reused);
        adoptReused();
    }
    return *this;
}

void Connection::dropReused() noexcept
{
    m_reused.reset();
}

void Connection::open(const QString& path)
{
    // An open connection is replaced; if the new open fails, the object stays closed.
    close();
    sqlite3* db = nullptr;
    // NOMUTEX leaves out SQLite's lock per connection, so two threads must not use one connection
    // at the same time.
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        // SQLite usually hands back a handle even when opening fails, and it still has to be
        // closed. The message is copied first because its memory belongs to that handle.
        sqlite3_close(db);
        throw SqliteError(QStringLiteral("Could not open %1: %2").arg(path, message), rc);
    }
    // From here on errors carry the detailed code: a broken UNIQUE constraint gives 2067, not 19.
    // The low byte is still the basic code (2067 & 0xff = 19).
    sqlite3_extended_result_codes(db, 1);
    m_db = db;
}

void Connection::close() noexcept
{
    // The kept statements are finalized while their connection is still open.
    dropReused();
    if (m_db) {
        // With statements still alive elsewhere, close_v2 defers freeing the connection until the
        // last one is finalized, where sqlite3_close would refuse.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

// SQLite keeps only the latest error of a connection, so call this straight after the call that
// failed, before another one replaces the message.
void Connection::fail(int code) const
{
    const QString message =
        m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(code));
    throw SqliteError(message, code);
}

void Connection::exec(const QString& sql)
{
    if (!m_db)
        throw StateError(QStringLiteral("The database is not open"));
    char* error = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString message = error ? QString::fromUtf8(error) : QString::fromUtf8(sqlite3_errstr(rc));
        // SQLite allocated this text, so its own free function releases it, after the copy above.
        sqlite3_free(error);
        throw SqliteError(message, rc);
    }
}

Statement Connection::prepare(const QString& sql)
{
    if (!m_db)
        throw StateError(QStringLiteral("The database is not open"));
    sqlite3_stmt* stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    // No tail pointer is passed, so only the first statement in the text is compiled; exec() is
    // the one that runs several.
    const int rc = sqlite3_prepare_v2(m_db, utf8.constData(), static_cast<int>(utf8.size()), &stmt, nullptr);
    if (rc != SQLITE_OK)
        fail(rc);
    return Statement(*this, stmt);
}

ReusedStatement Connection::reuse(const QString& sql)
{
    if (!m_reused)
        m_reused = std::make_unique<Reused>();
    auto it = m_reused->statements.find(sql);
    // prepare() runs before the insertion, so SQL that fails to compile throws and leaves no entry
    // behind.
    if (it == m_reused->statements.end())
        it = m_reused->statements.emplace(sql, std::make_unique<Statement>(prepare(sql))).first;
    it->second->reset();
    return ReusedStatement(*it->second);
}

// The guard must go before its connection is closed, since closing destroys the statement it
// points at. The bound values stay until reuse() next hands the statement out and clears them.
ReusedStatement::~ReusedStatement()
{
    sqlite3_reset(m_statement->m_stmt);
}

int Connection::changes() const noexcept
{
    // Counts the rows of the latest INSERT, UPDATE or DELETE; other statements leave the number as
    // it was.
    return m_db ? sqlite3_changes(m_db) : 0;
}

bool Connection::inTransaction() const noexcept
{
    // Autocommit is off between BEGIN and its end, so this also sees a transaction begun through
    // exec().
    return m_db && sqlite3_get_autocommit(m_db) == 0;
}

std::int64_t Connection::queryInt(const QString& sql)
{
    Statement s = prepare(sql);
    if (!s.step())
        throw DataError(QStringLiteral("No row for: %1").arg(sql));
    // A NULL reads as 0: SUM over an empty table still yields a row, so it gives 0 and does not
    // throw.
    return s.int64(0);
}

Statement::~Statement()
{
    // Null after a move, when the new owner finalizes the handle.
    if (m_stmt)
        sqlite3_finalize(m_stmt);
}

Statement::Statement(Statement&& other) noexcept
    : m_connection(other.m_connection), m_stmt(std::exchange(other.m_stmt, nullptr))
{
}

Statement& Statement::bind(int index, std::nullptr_t)
{
    const int rc = sqlite3_bind_null(m_stmt, index);
    if (rc != SQLITE_OK)
        m_connection->fail(rc);
    return *this;
}

Statement& Statement::bind(int index, const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which are gone once this method returns. An
    // empty string is bound as empty text, not as NULL.
    const int rc =
        sqlite3_bind_text(m_stmt, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK)
        m_connection->fail(rc);
    return *this;
}

Statement& Statement::bind(int index, std::int64_t value)
{
    const int rc = sqlite3_bind_int64(m_stmt, index, value);
    if (rc != SQLITE_OK)
        m_connection->fail(rc);
    return *this;
}

Statement& Statement::bind(int index, double value)
{
    const int rc = sqlite3_bind_double(m_stmt, index, value);
    if (rc != SQLITE_OK)
        m_connection->fail(rc);
    return *this;
}

Statement& Statement::bind(int index, const QDateTime& value)
{
    return bind(index, toMillis(value));
}

bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The message is read before the reset, which ends the failed run so that the statement holds
    // no read open.
    const QString message = QString::fromUtf8(sqlite3_errmsg(m_connection->handle()));
    sqlite3_reset(m_stmt);
    throw SqliteError(message, rc);
}

void Statement::run()
{
    while (step()) {
    }
}

Statement& StatementCache::get(const QString& sql)
{
    auto it = m_statements.find(sql);
    if (it == m_statements.end())
        it = m_statements.emplace(sql, std::make_unique<Statement>(m_connection.prepare(sql))).first;
    // Asking for the same SQL again restarts the same statement, so finish reading the first run's
    // rows before that.
    it->second->reset();
    return *it->second;
}

void Statement::reset()
{
    // A reset alone keeps the bound values, hence the second call. Its return code only repeats
    // the error of the last step, which step() has already thrown.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

QString Statement::text(int column) const
{
    // The text is fetched before its size: the fetch may convert the value to UTF-8, and the size
    // must be that of the converted bytes. Columns count from 0, unlike parameters.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    const int size = sqlite3_column_bytes(m_stmt, column);
    return data ? QString::fromUtf8(data, size) : QString();
}

std::string_view Statement::utf8View(int column) const
{
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    const int size = sqlite3_column_bytes(m_stmt, column);
    return data ? std::string_view(data, static_cast<size_t>(size)) : std::string_view();
}

std::optional<QString> Statement::optText(int column) const
{
    // Asked before the value is read, because a conversion makes the column's reported type
    // unreliable.
    if (isNull(column))
        return std::nullopt;
    return text(column);
}

std::int64_t Statement::int64(int column) const
{
    // NULL comes back as 0; optInt64() tells the two apart.
    return sqlite3_column_int64(m_stmt, column);
}

std::optional<std::int64_t> Statement::optInt64(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return int64(column);
}

double Statement::real(int column) const
{
    return sqlite3_column_double(m_stmt, column);
}

std::optional<double> Statement::optReal(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return real(column);
}

QDateTime Statement::dateTime(int column) const
{
    // A NULL column becomes 0 and so the epoch itself, the start of 1970 in UTC; use optDateTime()
    // where NULL can occur.
    return fromMillis(int64(column));
}

std::optional<QDateTime> Statement::optDateTime(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return dateTime(column);
}

Transaction::Transaction(Connection& connection) : m_connection(connection)
{
    // SQLite does not nest BEGIN: inside an open transaction this throws, and as the object was
    // never built, no ROLLBACK touches the outer one. A plain BEGIN takes no write lock until the
    // first write.
    m_connection.exec(QStringLiteral("BEGIN"));
}

Transaction::~Transaction()
{
    if (!m_done) {
        try {
            m_connection.exec(QStringLiteral("ROLLBACK"));
        } catch (...) {
            // Destructors never throw; a failed rollback leaves SQLite to end the transaction.
        }
    }
}

void Transaction::commit()
{
    m_connection.exec(QStringLiteral("COMMIT"));
    // Reached only if COMMIT succeeded; after a failed one the destructor still rolls back.
    m_done = true;
}

} // namespace sql
