#pragma once

#include "foundation/task.h"

#include <QCoreApplication>
#include <QFuture>
#include <type_traits>

// Waits for a result while this thread's event loop keeps turning (the window and queued answers go on).
template <typename T> T waitFor(QFuture<T> future)
{
    while (!future.isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if constexpr (std::is_void_v<T>)
        future.waitForFinished();
    else
        return future.result();
}

template <typename T> T waitFor(Task<T> task)
{
    while (!task.isDone())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return task.result();
}
