/*
 * Carries the worker's notices over to the thread that owns AppDatabase and emits them there as
 * signals. The constructor plugs two sinks into the connection, each posting a queued call, and
 * callers hang their callbacks on the resulting signals. close() unplugs the sinks before the
 * worker drains its queue.
 */
#include "data/database/app_database.h"

#include <QPointer>

AppDatabase::AppDatabase(std::unique_ptr<DatabaseConnection> connection, QObject* parent)
    : QObject(parent), m_connection(std::move(connection))
{
    QPointer<AppDatabase> self(this);
    m_connection->setNoticeSink([self](DatabaseChanges changes) {
        // Called on the worker; deliver on this object's thread.
        QMetaObject::invokeMethod(
            self.data(),
            [self, changes = std::move(changes)] {
                if (self)
                    Q_EMIT self->changesCommitted(changes);
                // A slot of the first signal may have deleted this object, so the guard is checked
                // again.
                if (self && !changes.tables.isEmpty())
                    Q_EMIT self->tablesChanged(changes.tables);
            },
            Qt::QueuedConnection);
    });
    m_connection->setOpenFailureSink([self](std::exception_ptr error) {
        QMetaObject::invokeMethod(
            self.data(),
            [self, error = std::move(error)] {
                if (self)
                    Q_EMIT self->openFailed(error);
            },
            Qt::QueuedConnection);
    });
}

AppDatabase::~AppDatabase()
{
    close();
}

QMetaObject::Connection AppDatabase::onTablesChanged(QObject* context, QSet<QString> tables,
                                                     std::function<void(const QSet<QString>&)> callback)
{
    return connect(
        this, &AppDatabase::tablesChanged, context,
        [tables = std::move(tables), callback = std::move(callback)](const QSet<QString>& written) {
            // With tables {a, b} and a write to {b, c} the callback gets {b, c}, the whole written
            // set and not the overlap; an empty filter never matches.
            if (written.intersects(tables))
                callback(written);
        });
}

QMetaObject::Connection AppDatabase::onChangesCommitted(QObject* context,
                                                        std::function<void(const DatabaseChanges&)> callback)
{
    return connect(this, &AppDatabase::changesCommitted, context, std::move(callback));
}

QMetaObject::Connection AppDatabase::onOpenFailed(QObject* context,
                                                  std::function<void(const std::exception_ptr&)> callback)
{
    return connect(this, &AppDatabase::openFailed, context, std::move(callback));
}

void AppDatabase::close()
{
    // The sinks go first: jobs that still run while the connection closes can commit, but announce
    // nothing.
    m_connection->setNoticeSink({});
    m_connection->setOpenFailureSink({});
    m_connection->close();
}

QFuture<void> AppDatabase::replaceContents(std::function<void(sql::Connection&)> job)
{
    return submit<void>(
        [job = std::move(job), connection = m_connection.get()](sql::Connection& c) {
            job(c);
            // The names are read after the job, so they are those of the new content; submit()
            // then flushes them. A job that throws never gets here and notes nothing.
            QSet<QString> tables;
            auto s = c.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
            while (s.step())
                tables.insert(s.text(0));
            connection->noteTablesWritten(tables);
        },
        false);
}
