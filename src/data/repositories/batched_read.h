#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

// The result of one batched read: `co_await` it from a Task. It is ready at once when the read was
// answered from what is kept, otherwise it resumes the awaiting coroutine on the UI thread when its
// round's database job is done (rethrowing that read's failure).
template <typename T> class BatchedRead {
public:
    struct Slot {
        std::optional<T> value;
        std::exception_ptr error;
        std::coroutine_handle<> waiter;
        bool done = false;
    };

    explicit BatchedRead(std::shared_ptr<Slot> slot) : m_slot(std::move(slot)) {}
    static BatchedRead ready(T value)
    {
        auto slot = std::make_shared<Slot>();
        slot->value.emplace(std::move(value));
        slot->done = true;
        return BatchedRead(std::move(slot));
    }

    [[nodiscard]] bool await_ready() const noexcept { return m_slot->done; }
    void await_suspend(std::coroutine_handle<> h) noexcept { m_slot->waiter = h; }
    T await_resume()
    {
        if (m_slot->error)
            std::rethrow_exception(m_slot->error);
        return std::move(*m_slot->value);
    }

private:
    std::shared_ptr<Slot> m_slot;
};

// Reads of a tracker to make together with looking up its id (times in milliseconds since the epoch).
struct TrackerPrefetch {
    bool entries = false;
    std::optional<std::int64_t> entriesFrom; // all entries without it
    bool reading = false;                    // the newest real-number entry
    std::optional<std::int64_t> readingBefore;
};
