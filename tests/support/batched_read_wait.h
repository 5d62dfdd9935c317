#pragma once

#include "data/repositories/batched_read.h"
#include "foundation/task.h"
#include "support/async.h"

#include <utility>

namespace batched_read_wait {
template <typename T> Task<T> awaited(BatchedRead<T> read)
{
    T value = co_await std::move(read);
    co_return value;
}
} // namespace batched_read_wait

// Runs the event loop until the batched read is answered and gives its value (or throws its failure).
template <typename T> T waitFor(BatchedRead<T> read)
{
    return runTask(batched_read_wait::awaited(std::move(read)));
}
