/*
 * Runs queued jobs on one worker thread and collects what they write. post() feeds the queue; the
 * worker takes the oldest job, the first call to connection() opens the file, and flushNotices()
 * passes the collected changes on. SQLite's hooks and the temporary triggers fill m_pending, which
 * like the open state is used by the worker alone and needs no lock. The mutex guards the queue,
 * the closing flag and the two sinks.
 */
#include "data/database/database_connection.h"

#include "data/database/schema.h"
#include "data/search/search_index.h"
#include "foundation/app_paths.h"
#include "foundation/private_file.h"

#include <QDir>
#include <mutex>
#include <sqlite3.h>
#include <utility>

namespace {

void onUpdate(void* pending, int, const char*, const char* table, sqlite3_int64)
{
    static_cast<DatabaseChanges*>(pending)->tables.insert(QString::fromUtf8(table));
}

void onRollback(void* pending)
{
    *static_cast<DatabaseChanges*>(pending) = {};
}

// Called by the triggers below with the tracker id of an entry row that was written.
void noteEntryTracker(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    auto* pending = static_cast<DatabaseChanges*>(sqlite3_user_data(context));
    for (int i = 0; i < argc; ++i) {
        // A NULL id yields no text and is skipped. The text is fetched before its byte count
        // because the fetch may convert the value and change its length.
        if (const auto* text = sqlite3_value_text(argv[i]))
            pending->entryTrackerIds.insert(
                QString::fromUtf8(reinterpret_cast<const char*>(text), sqlite3_value_bytes(argv[i])));
    }
    sqlite3_result_null(context);
}

// Temporary triggers live with this connection only: they tell which trackers' entries a write touched,
// whichever statement or cascade made it, and leave the file as it is. An old file upgraded without a
// tracker_entries table has no entries to watch.
void watchEntryWrites(sql::Connection& c, DatabaseChanges* pending)
{
    if (c.queryInt(QStringLiteral(
            "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'tracker_entries'")) == 0)
        return;
    // The -1 accepts any number of arguments: inserts and deletes pass one id, updates two, so an
    // entry moved from tracker a to b marks both.
    if (sqlite3_create_function_v2(c.handle(), "note_entry_tracker", -1, SQLITE_UTF8, pending,
                                   &noteEntryTracker, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw DataError(QStringLiteral("Could not register the entry watch"));
    c.exec(QStringLiteral("CREATE TEMP TRIGGER entry_inserted AFTER INSERT ON main.tracker_entries "
                          "BEGIN SELECT note_entry_tracker(NEW.tracker_id); END"));
    c.exec(QStringLiteral("CREATE TEMP TRIGGER entry_updated AFTER UPDATE ON main.tracker_entries "
                          "BEGIN SELECT note_entry_tracker(OLD.tracker_id, NEW.tracker_id); END"));
    c.exec(QStringLiteral("CREATE TEMP TRIGGER entry_deleted AFTER DELETE ON main.tracker_entries "
                          "BEGIN SELECT note_entry_tracker(OLD.tracker_id); END"));
}

} // namespace

DatabaseConnection::DatabaseConnection(QString filePath) : m_filePath(std::move(filePath))
{
    m_worker = std::thread([this] { workerLoop(); });
}

DatabaseConnection::~DatabaseConnection()
{
    close();
}

bool DatabaseConnection::post(Job job)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_closing)
            return false;
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
    return true;
}

void DatabaseConnection::workerLoop()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_closing || !m_jobs.empty(); });
            // The queue is empty here only when closing, so jobs queued before close() still run:
            // with three waiting, all three finish first.
            if (m_jobs.empty())
                break;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        // Runs without the lock, so a job may post another. It must catch its own exceptions: one
        // that escapes the thread function ends the process.
        job(*this);
    }
    m_connection.close();
}

void DatabaseConnection::openNow()
{
    // Set before the attempt, so a failed opening is not tried again and later jobs get the stored
    // error.
    m_opened = true;
    try {
        const QDir folder = QFileInfo(m_filePath).absoluteDir();
        if (!folder.exists() && !QDir().mkpath(folder.absolutePath()))
            throw DataError(QStringLiteral("Could not create the folder %1").arg(folder.absolutePath()));
        // The file holds a person's private notes: only its owner reads it. SQLite gives the journal
        // it keeps beside the file the file's own mode.
        createPrivateFileIfMissing(m_filePath);
        m_connection.open(m_filePath);
        // SQLite keeps this setting per connection and ignores it inside a transaction, so it is
        // made at the opening, ahead of the schema work.
        m_connection.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        schema::createOrUpgrade(m_connection);
        schema::ensureSecondaryIndexes(m_connection);
        search_index::ensure(m_connection);
        watchEntryWrites(m_connection, &m_pending);
        // Hooked up after the schema work, whose writes are therefore not announced as changes.
        sqlite3_update_hook(m_connection.handle(), &onUpdate, &m_pending);
        sqlite3_rollback_hook(m_connection.handle(), &onRollback, &m_pending);
    } catch (...) {
        m_connection.close();
        m_openError = std::current_exception();
        OpenFailureSink sink;
        {
            // Copied under the lock but called outside it, so the sink may use methods that take
            // the same mutex.
            const std::lock_guard lock(m_mutex);
            sink = m_openFailureSink;
        }
        if (sink)
            sink(m_openError);
    }
}

sql::Connection& DatabaseConnection::connection()
{
    if (!m_opened)
        openNow();
    if (m_openError)
        std::rethrow_exception(m_openError);
    return m_connection;
}

void DatabaseConnection::flushNotices()
{
    // During an open transaction the changes stay in m_pending and wait for a flush after the
    // commit; a job that only read has none.
    if ((m_pending.tables.isEmpty() && m_pending.entryTrackerIds.isEmpty()) || m_connection.inTransaction())
        return;
    DatabaseChanges changes = std::exchange(m_pending, {});
    NoticeSink sink;
    {
        const std::lock_guard lock(m_mutex);
        sink = m_sink;
    }
    if (sink)
        sink(std::move(changes));
}

void DatabaseConnection::noteTablesWritten(const QSet<QString>& tables)
{
    m_pending.tables.unite(tables);
}

void DatabaseConnection::setNoticeSink(NoticeSink sink)
{
    const std::lock_guard lock(m_mutex);
    m_sink = std::move(sink);
}

void DatabaseConnection::close()
{
    {
        const std::lock_guard lock(m_mutex);
        // A close() called on the worker cannot join its own thread, which stays joinable; a later
        // call from outside passes this check and joins it.
        if (m_closing && !m_worker.joinable())
            return;
        m_closing = true;
    }
    m_wake.notify_one();
    if (m_worker.joinable() && m_worker.get_id() != std::this_thread::get_id())
        m_worker.join();
}

void DatabaseConnection::setOpenFailureSink(OpenFailureSink sink)
{
    const std::lock_guard lock(m_mutex);
    m_openFailureSink = std::move(sink);
}

bool DatabaseConnection::isClosed() const
{
    const std::lock_guard lock(m_mutex);
    // True from the start of close(), while queued jobs may still be running.
    return m_closing;
}

QString appDatabaseFile(const AppPaths& paths)
{
    return QDir(paths.documentsDir()).filePath(QStringLiteral("orvanti.sqlite"));
}

std::unique_ptr<DatabaseConnection> openAppDatabaseConnection(const AppPaths& paths)
{
    static std::once_flag tempDirOnce;
    std::call_once(tempDirOnce, [&paths] {
        // sqlite3_temp_directory must be memory from sqlite3_malloc; it is set once and kept.
        const QByteArray dir = QDir::toNativeSeparators(paths.tempDir()).toUtf8();
        sqlite3_temp_directory = sqlite3_mprintf("%s", dir.constData());
    });
    // The file is not opened yet; that waits for the first job, by which time the temporary
    // directory is set.
    return std::make_unique<DatabaseConnection>(appDatabaseFile(paths));
}
