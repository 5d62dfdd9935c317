#pragma once

#include "data/database/database_connection.h"

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QSet>
#include <memory>
#include <type_traits>

// The database object. Each operation is a job that runs on the connection's worker thread and
// reports through a QFuture. After each committed write what it changed is announced with changesCommitted
// and the tables it wrote with tablesChanged (in that order, on the thread that owns this object, before
// the job's future finishes there); a rolled-back transaction announces nothing.
class AppDatabase : public QObject {
    Q_OBJECT
public:
    static constexpr int schemaVersion = 4;

    explicit AppDatabase(std::unique_ptr<DatabaseConnection> connection, QObject* parent = nullptr);
    ~AppDatabase() override;

    // Runs `job(sql::Connection&)` on the worker.
    template <typename F> auto run(F job) -> QFuture<std::invoke_result_t<F&, sql::Connection&>>
    {
        return submit<std::invoke_result_t<F&, sql::Connection&>>(std::move(job), false);
    }

    // Runs `job` between BEGIN and COMMIT; any exception rolls every statement back and reaches the caller.
    template <typename F> auto transaction(F job) -> QFuture<std::invoke_result_t<F&, sql::Connection&>>
    {
        return submit<std::invoke_result_t<F&, sql::Connection&>>(std::move(job), true);
    }

    // Runs `job` outside any transaction and then announces every table of the file as written: for a job
    // that replaces the file's whole content (a restore), which no per-row notice reports.
    QFuture<void> replaceContents(std::function<void(sql::Connection&)> job);

    // Calls `callback` after every committed write that touched one of `tables`, while `context` lives.
    QMetaObject::Connection onTablesChanged(QObject* context, QSet<QString> tables,
                                            std::function<void(const QSet<QString>&)> callback);
    // Calls `callback` with what every committed write changed, while `context` lives.
    QMetaObject::Connection onChangesCommitted(QObject* context,
                                               std::function<void(const DatabaseChanges&)> callback);

    // Calls `callback` once, while `context` lives, when the file could not be opened or upgraded.
    QMetaObject::Connection onOpenFailed(QObject* context,
                                         std::function<void(const std::exception_ptr&)> callback);

    // Finishes queued work and closes the file; later operations fail with a state error.
    void close();
    [[nodiscard]] const QString& filePath() const { return m_connection->filePath(); }

Q_SIGNALS:
    void changesCommitted(const DatabaseChanges& changes);
    void tablesChanged(const QSet<QString>& tables);
    void openFailed(const std::exception_ptr& error);

private:
    template <typename R, typename F> QFuture<R> submit(F job, bool inTransaction)
    {
        auto promise = std::make_shared<QPromise<R>>();
        QFuture<R> future = promise->future();
        promise->start();
        const bool queued = m_connection->post(
            [promise, job = std::move(job), inTransaction](DatabaseConnection& dc) mutable {
                try {
                    sql::Connection& c = dc.connection();
                    if (inTransaction) {
                        sql::Transaction tx(c);
                        if constexpr (std::is_void_v<R>) {
                            job(c);
                            tx.commit();
                        } else {
                            R result = job(c);
                            tx.commit();
                            promise->addResult(std::move(result));
                        }
                    } else if constexpr (std::is_void_v<R>) {
                        job(c);
                    } else {
                        promise->addResult(job(c));
                    }
                } catch (...) {
                    promise->setException(std::current_exception());
                }
                dc.flushNotices();
                promise->finish();
            });
        if (!queued) {
            promise->setException(
                std::make_exception_ptr(StateError(QStringLiteral("The database is closed"))));
            promise->finish();
        }
        return future;
    }

    std::unique_ptr<DatabaseConnection> m_connection;
};
