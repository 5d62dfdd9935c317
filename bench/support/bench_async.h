#pragma once

#include "foundation/task.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFuture>

// Waiting helpers for benchmark programs. A future of the database worker is waited for by blocking (the
// worker needs nothing from this thread); a coroutine is driven by the event loop, which its awaits wake.
namespace bench {

template <typename Done> void spinUntil(Done done)
{
    // QCoreApplication::processEvents with a time limit never blocks, so waiting that way would spin; the
    // dispatcher itself sleeps until the next event (every result of the worker is one).
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    while (!done())
        dispatcher->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // Outside a running event loop nothing delivers deleteLater(); left queued, the objects would pile up
    // and every later turn of the loop would walk past them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <typename T> T waitFor(QFuture<T> future)
{
    future.waitForFinished();
    QCoreApplication::processEvents();
    if constexpr (!std::is_void_v<T>)
        return future.result();
}

template <typename T> T runTask(Task<T> task)
{
    spinUntil([&] { return task.isDone(); });
    return task.result();
}

} // namespace bench
