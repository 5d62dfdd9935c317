#include "data/database/database_connection.h"

#include "data/database/schema.h"
#include "foundation/app_paths.h"

#include <QDir>
#include <mutex>
#include <sqlite3.h>

namespace {

void onUpdate(void* self, int, const char*, const char* table, sqlite3_int64)
{
    static_cast<QSet<QString>*>(self)->insert(QString::fromUtf8(table));
}

void onRollback(void* self)
{
    static_cast<QSet<QString>*>(self)->clear();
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
            if (m_jobs.empty())
                break;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        job(*this);
    }
    m_connection.close();
}

void DatabaseConnection::openNow()
{
    m_opened = true;
    try {
        const QDir folder = QFileInfo(m_filePath).absoluteDir();
        if (!folder.exists() && !QDir().mkpath(folder.absolutePath()))
            throw DataError(QStringLiteral("Could not create the folder %1").arg(folder.absolutePath()));
        m_connection.open(m_filePath);
        m_connection.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        schema::createOrUpgrade(m_connection);
        schema::ensureSecondaryIndexes(m_connection);
        sqlite3_update_hook(m_connection.handle(), &onUpdate, &m_pendingTables);
        sqlite3_rollback_hook(m_connection.handle(), &onRollback, &m_pendingTables);
    } catch (...) {
        m_connection.close();
        m_openError = std::current_exception();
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
    if (m_pendingTables.isEmpty() || m_connection.inTransaction())
        return;
    QSet<QString> tables;
    tables.swap(m_pendingTables);
    NoticeSink sink;
    {
        const std::lock_guard lock(m_mutex);
        sink = m_sink;
    }
    if (sink)
        sink(std::move(tables));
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
        if (m_closing && !m_worker.joinable())
            return;
        m_closing = true;
    }
    m_wake.notify_one();
    if (m_worker.joinable() && m_worker.get_id() != std::this_thread::get_id())
        m_worker.join();
}

bool DatabaseConnection::isClosed() const
{
    const std::lock_guard lock(m_mutex);
    return m_closing;
}

std::unique_ptr<DatabaseConnection> openAppDatabaseConnection(const AppPaths& paths)
{
    static std::once_flag tempDirOnce;
    std::call_once(tempDirOnce, [&paths] {
        // sqlite3_temp_directory must be memory from sqlite3_malloc; it is set once and kept.
        const QByteArray dir = QDir::toNativeSeparators(paths.tempDir()).toUtf8();
        sqlite3_temp_directory = sqlite3_mprintf("%s", dir.constData());
    });
    const QString file = QDir(paths.documentsDir()).filePath(QStringLiteral("orvanti.sqlite"));
    return std::make_unique<DatabaseConnection>(file);
}
