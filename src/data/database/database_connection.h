#pragma once

#include "foundation/sqlite.h"

#include <QSet>
#include <QString>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class AppPaths;

// What one committed write changed: the tables it wrote and, because tracker entries are kept in memory
// per tracker, the trackers whose entries it inserted, updated or deleted (cascades included).
struct DatabaseChanges {
    QSet<QString> tables;
    QSet<QString> entryTrackerIds;
};

// The database file and the one worker thread that runs every statement on it, one job at a time.
// The file is opened lazily, by the first job: foreign keys on, then the tables created or upgraded.
class DatabaseConnection {
public:
    using Job = std::function<void(DatabaseConnection&)>;
    using NoticeSink = std::function<void(DatabaseChanges)>;
    using OpenFailureSink = std::function<void(std::exception_ptr)>;

    explicit DatabaseConnection(QString filePath);
    ~DatabaseConnection();
    DatabaseConnection(const DatabaseConnection&) = delete;
    DatabaseConnection& operator=(const DatabaseConnection&) = delete;

    [[nodiscard]] const QString& filePath() const { return m_filePath; }

    // Queues a job for the worker. Returns false once the connection is closed.
    bool post(Job job);

    // Worker side: the open connection; throws the opening failure for this and every later job.
    [[nodiscard]] sql::Connection& connection();

    // Worker side: hands what was written since the last commit to the sink, unless a transaction is
    // still open.
    void flushNotices();

    // Worker side: counts `tables` as written by the current job, for writes SQLite reports to no hook
    // (a restore that replaces the whole file).
    void noteTablesWritten(const QSet<QString>& tables);

    // Where committed writes are reported (called on the worker thread).
    void setNoticeSink(NoticeSink sink);
    // Where a failure to open or upgrade the file is reported, once (called on the worker thread).
    void setOpenFailureSink(OpenFailureSink sink);

    // Finishes the queued jobs, closes the file and stops the worker. Safe to call twice.
    void close();
    [[nodiscard]] bool isClosed() const;

private:
    void workerLoop();
    void openNow();

    QString m_filePath;
    sql::Connection m_connection;
    std::exception_ptr m_openError;
    bool m_opened = false;
    DatabaseChanges m_pending;
    NoticeSink m_sink;
    OpenFailureSink m_openFailureSink;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_closing = false;
    std::thread m_worker;
};

// The path of the app's database file: "orvanti.sqlite" in the documents folder.
[[nodiscard]] QString appDatabaseFile(const AppPaths& paths);

// The file "orvanti.sqlite" in the documents folder (created with its parents when missing).
// SQLite's temporary directory is set to the temporary folder once per process.
[[nodiscard]] std::unique_ptr<DatabaseConnection> openAppDatabaseConnection(const AppPaths& paths);
