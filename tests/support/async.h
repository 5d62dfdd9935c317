#pragma once

#include "foundation/task.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFuture>

// Spins the event loop until `done()` holds or the timeout passes; false on timeout.
template <typename Pred> bool spinUntil(Pred done, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

// Delivers every event already posted (queued signals from the worker, queued calls, zero-time
// timers) and whatever those post in turn, without waiting for time to pass. Quiet is proved by the
// event that ends the work (a finished future, a settled provider), then this.
inline void deliverPostedEvents()
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (int pass = 0; pass < 1000; ++pass) {
        QCoreApplication::sendPostedEvents();
        if (!dispatcher || !dispatcher->processEvents(QEventLoop::AllEvents))
            break;
    }
}

// Runs a coroutine to completion inside a test and returns its value (rethrowing its exception).
template <typename T> T runTask(Task<T> task, int timeoutMs = 10000)
{
    if (!spinUntil([&] { return task.isDone(); }, timeoutMs))
        throw std::runtime_error("task timed out");
    return task.result();
}

// Waits for a future while the event loop runs, then returns its result (rethrowing its exception).
template <typename T> T waitFor(QFuture<T> future, int timeoutMs = 10000)
{
    if (!spinUntil([&] { return future.isFinished(); }, timeoutMs))
        throw std::runtime_error("future timed out");
    // The worker posts change notices before it finishes the future: deliver them now, so a
    // test that subscribes next does not receive the notice of an earlier write.
    QCoreApplication::processEvents();
    if constexpr (std::is_void_v<T>) {
        future.waitForFinished();
    } else {
        return future.result();
    }
}
