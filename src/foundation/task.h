#pragma once

#include "foundation/errors.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFuture>
#include <QFutureWatcher>
#include <QPointer>
#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

// A coroutine that starts at once and runs on the UI thread between its suspensions.
//
// `co_await` a Task from another Task to get its value (exceptions pass through). A Task whose
// object is dropped before it finishes keeps running and frees itself at the end; an exception
// it ends with is then written to the debug log.
//
// Lambda coroutines: the closure is not copied into the frame. A capturing lambda called as a
// temporary is gone after the first suspension, so pass values as parameters instead.
template <typename T = void> class Task;

namespace detail {

struct TaskPromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    bool detached = false;

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept
        {
            auto& p = h.promise();
            if (p.continuation)
                return p.continuation;
            if (p.detached) {
                if (p.error) {
                    try {
                        std::rethrow_exception(p.error);
                    } catch (const std::exception& e) {
                        qWarning().noquote() << "Unhandled error in a background step:" << e.what();
                    } catch (...) {
                        qWarning().noquote() << "Unhandled error in a background step";
                    }
                }
                h.destroy();
            }
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

template <typename T> struct TaskPromise : TaskPromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    template <typename U> void return_value(U&& v) { value.emplace(std::forward<U>(v)); }
};

template <> struct TaskPromise<void> : TaskPromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
};

} // namespace detail

template <typename T> class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : m_handle(h) {}
    Task(Task&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Task& operator=(Task&& other) noexcept
    {
        if (this != &other) {
            release();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { release(); }

    [[nodiscard]] bool isDone() const { return !m_handle || m_handle.done(); }

    // The result of a finished task; rethrows its exception.
    decltype(auto) result() const
    {
        Q_ASSERT(m_handle && m_handle.done());
        if (m_handle.promise().error)
            std::rethrow_exception(m_handle.promise().error);
        if constexpr (!std::is_void_v<T>)
            return *m_handle.promise().value;
    }

    bool await_ready() const noexcept { return isDone(); }
    void await_suspend(std::coroutine_handle<> awaiting) noexcept
    {
        m_handle.promise().continuation = awaiting;
    }
    decltype(auto) await_resume() const
    {
        if (m_handle.promise().error)
            std::rethrow_exception(m_handle.promise().error);
        if constexpr (!std::is_void_v<T>)
            return std::move(*m_handle.promise().value);
    }

private:
    void release()
    {
        if (!m_handle)
            return;
        if (m_handle.done())
            m_handle.destroy();
        else
            m_handle.promise().detached = true;
        m_handle = {};
    }

    Handle m_handle;
};

namespace detail {
template <typename T> Task<T> TaskPromise<T>::get_return_object() noexcept
{
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline Task<void> TaskPromise<void>::get_return_object() noexcept
{
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}

// Awaits a QFuture and resumes on the thread of `context` through a watcher parented to it.
// A canceled future, or a context destroyed before the future finished, resumes with CanceledError;
// an exception stored in the future is rethrown (Qt also marks such a future canceled).
template <typename T> class FutureAwaiter {
public:
    FutureAwaiter(QFuture<T> future, QObject* context) : m_future(std::move(future)), m_context(context) {}

    bool await_ready() const { return m_future.isFinished(); }

    void await_suspend(std::coroutine_handle<> h)
    {
        QObject* parent = m_context ? m_context.data() : QCoreApplication::instance();
        auto* watcher = new QFutureWatcher<T>(parent);
        m_contextGone = std::make_shared<bool>(false);
        auto gone = m_contextGone;
        auto resumed = std::make_shared<bool>(false);
        QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, h, resumed]() {
            if (std::exchange(*resumed, true))
                return;
            watcher->deleteLater();
            h.resume();
        });
        QObject::connect(watcher, &QObject::destroyed, [h, gone, resumed]() {
            if (std::exchange(*resumed, true))
                return;
            *gone = true;
            h.resume();
        });
        watcher->setFuture(m_future);
    }

    T await_resume()
    {
        if (m_contextGone && *m_contextGone)
            throw CanceledError(QStringLiteral("The step's owner went away before it finished"));
        if constexpr (std::is_void_v<T>) {
            m_future.waitForFinished(); // rethrows a stored exception
            if (m_future.isCanceled())
                throw CanceledError(QStringLiteral("Canceled"));
        } else {
            if (m_future.resultCount() > 0)
                return m_future.result();
            m_future.waitForFinished(); // rethrows a stored exception
            throw CanceledError(QStringLiteral("Canceled"));
        }
    }

private:
    QFuture<T> m_future;
    QPointer<QObject> m_context;
    std::shared_ptr<bool> m_contextGone;
};
} // namespace detail

// `co_await awaitOn(future, this)`: resume on `context`'s thread, or fail with CanceledError once
// `context` is destroyed.
template <typename T> detail::FutureAwaiter<T> awaitOn(QFuture<T> future, QObject* context)
{
    return detail::FutureAwaiter<T>(std::move(future), context);
}

// `co_await future`: resume on the application's (UI) thread.
template <typename T> detail::FutureAwaiter<T> operator co_await(QFuture<T> future)
{
    return detail::FutureAwaiter<T>(std::move(future), nullptr);
}
