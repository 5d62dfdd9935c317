/*
 * Tests coroutines that await Qt futures and each other, covering values, exceptions, cancellation
 * and the thread they resume on. Most futures are finished by a timer on the test's own thread, so
 * a task only advances while runTask or spinUntil lets events be handled. The remaining tests
 * cover how long things live: a context deleted during a wait and a task whose handle is dropped.
 */
#include "foundation/task.h"
#include "support/async.h"

#include <QPromise>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <thread>

namespace {

QFuture<int> valueLater(int value, int ms = 10)
{
    // The timer's lambda shares ownership of the promise, which has to outlive this function: a
    // QPromise destroyed before it finishes cancels its future.
    auto promise = std::make_shared<QPromise<int>>();
    promise->start();
    QTimer::singleShot(ms, [promise, value] {
        promise->addResult(value);
        promise->finish();
    });
    return promise->future();
}

Task<int> addLater(int a, int b)
{
    const int x = co_await valueLater(a);
    // The second timer starts only once the first value has arrived, so the two waits add up.
    const int y = co_await valueLater(b);
    co_return x + y;
}

Task<int> nested()
{
    const int sum = co_await addLater(2, 3);
    co_return sum * 10;
}

} // namespace

TEST(TaskTest, AwaitsFuturesAndNestedTasks)
{
    EXPECT_EQ(runTask(addLater(1, 2)), 3);
    EXPECT_EQ(runTask(nested()), 50);
}

TEST(TaskTest, ResumesOnTheUiThreadForAFutureFinishedOnAWorker)
{
    QThread* const uiThread = QThread::currentThread();
    auto promise = std::make_shared<QPromise<int>>();
    promise->start();
    std::thread worker([promise] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        promise->addResult(7);
        promise->finish();
    });
    // The future and the thread are parameters rather than captures: a coroutine copies its
    // parameters into its own frame, while captures stay in the lambda object.
    auto task = [](QFuture<int> future, QThread* ui) -> Task<bool> {
        const int v = co_await future;
        co_return v == 7 && QThread::currentThread() == ui;
    };
    EXPECT_TRUE(runTask(task(promise->future(), uiThread)));
    worker.join();
}

TEST(TaskTest, ExceptionsStoredInAFuturePropagate)
{
    auto task = []() -> Task<int> {
        auto promise = std::make_shared<QPromise<int>>();
        promise->start();
        QTimer::singleShot(5, [promise] {
            promise->setException(std::make_exception_ptr(DataError(QStringLiteral("disk says no"))));
            promise->finish();
        });
        co_return co_await promise->future();
    };
    try {
        runTask(task());
        FAIL() << "expected a DataError";
    } catch (const DataError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("disk says no"));
    }
}

TEST(TaskTest, ExceptionsThrownInsideATaskReachTheAwaitingTask)
{
    auto inner = []() -> Task<int> {
        // Suspending first makes the throw happen on resumption, after the caller has already
        // received the task.
        co_await valueLater(1);
        throw StateError(QStringLiteral("inner failed"));
    };
    auto outer = [](Task<int> (*make)()) -> Task<QString> {
        try {
            co_await make();
        } catch (const StateError& e) {
            co_return e.message();
        }
        co_return QString();
    };
    // The plus turns the captureless lambda into the plain function pointer that the outer task
    // takes.
    EXPECT_EQ(runTask(outer(+inner)), QStringLiteral("inner failed"));
}

TEST(TaskTest, ACanceledFutureResumesWithCanceledError)
{
    auto task = []() -> Task<int> {
        auto promise = std::make_shared<QPromise<int>>();
        promise->start();
        QTimer::singleShot(5, [promise] {
            promise->future().cancel();
            promise->finish();
        });
        co_return co_await promise->future();
    };
    EXPECT_THROW(runTask(task()), CanceledError);
}

TEST(TaskTest, ADestroyedContextStopsTheStepWithoutTouchingIt)
{
    auto* context = new QObject;
    bool reachedAfterAwait = false;
    auto task = [](QFuture<int> later, QObject* ctx, bool* reached) -> Task<void> {
        co_await awaitOn(later, ctx);
        *reached = true;
    };
    // The 50 ms leave the future unfinished when the context is deleted just below, so the task is
    // suspended at that moment.
    const QFuture<int> later = valueLater(1, 50);
    Task<void> running = task(later, context, &reachedAfterAwait);
    delete context;
    EXPECT_TRUE(spinUntil([&] { return running.isDone(); }));
    EXPECT_THROW(running.result(), CanceledError);
    // The future finishes later; nothing may resume then.
    ASSERT_TRUE(spinUntil([&] { return later.isFinished(); }));
    // Flushes whatever the finished future may have queued, so that a late resumption would show
    // in the flag.
    deliverPostedEvents();
    EXPECT_FALSE(reachedAfterAwait);
}

TEST(TaskTest, ADroppedTaskKeepsRunningToItsEnd)
{
    // Declared outside the block because the task writes through this pointer after both its
    // handle and the lambda are gone.
    int result = 0;
    {
        auto task = [](int* out) -> Task<void> { *out = co_await valueLater(9); };
        (void)task(&result);
    }
    EXPECT_TRUE(spinUntil([&] { return result == 9; }));
}

TEST(TaskTest, AnAlreadyFinishedFutureDoesNotSuspend)
{
    auto task = []() -> Task<int> { co_return co_await QtFuture::makeReadyFuture(4); };
    Task<int> t = task();
    // No events have been handled since the call, so the task must have run to its end inside the
    // call itself.
    EXPECT_TRUE(t.isDone());
    EXPECT_EQ(t.result(), 4);
}
