/*
 * Collects Qt's warnings and errors through a global message handler that a MessageLog installs
 * for its lifetime and that passes every message on to the handler before it.
 */
#include "support/message_log.h"

#include <QMutex>

namespace {
// Qt can call the handler from any thread, so the list is reached only under this lock.
QMutex mutex;
QStringList* recorded = nullptr;
QtMessageHandler previousHandler = nullptr;

void record(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        const QMutexLocker lock(&mutex);
        if (recorded)
            recorded->append(message);
    }
    if (previousHandler)
        previousHandler(type, context, message);
}
} // namespace

MessageLog::MessageLog()
{
    const QMutexLocker lock(&mutex);
    // The handler has one list to write to, so only one log may live at a time.
    Q_ASSERT(!recorded);
    recorded = new QStringList;
    m_previous = qInstallMessageHandler(record);
    previousHandler = m_previous;
}

MessageLog::~MessageLog()
{
    qInstallMessageHandler(m_previous);
    const QMutexLocker lock(&mutex);
    delete recorded;
    recorded = nullptr;
    previousHandler = nullptr;
}

QStringList MessageLog::warnings() const
{
    const QMutexLocker lock(&mutex);
    return *recorded;
}

int MessageLog::count(const QString& fragment) const
{
    const QMutexLocker lock(&mutex);
    int n = 0;
    for (const QString& m : *recorded)
        n += m.contains(fragment) ? 1 : 0;
    return n;
}
