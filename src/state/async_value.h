#pragma once

#include "foundation/errors.h"

#include <QString>
#include <exception>
#include <optional>

namespace state {

// The message of a stored exception, for "Error: {error}" texts and the debug log.
[[nodiscard]] QString errorText(const std::exception_ptr& error);

// What an asynchronous provider shows its watchers: loading (no value yet), data, or error.
// While it recomputes it keeps its previous data or error and reports `isRefreshing()`; an error
// that follows data keeps that data, so `value()` still gives it.
template <typename T> class AsyncValue {
public:
    enum class State { Loading, Data, Error };

    AsyncValue() = default;

    [[nodiscard]] static AsyncValue data(T value)
    {
        AsyncValue v;
        v.m_state = State::Data;
        v.m_data.emplace(std::move(value));
        return v;
    }

    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] bool isLoading() const { return m_state == State::Loading; }
    [[nodiscard]] bool hasData() const { return m_state == State::Data; }
    [[nodiscard]] bool hasError() const { return m_state == State::Error; }
    // True while a new computation runs and the previous data or error is still shown.
    [[nodiscard]] bool isRefreshing() const { return m_refreshing; }

    // The data, or the previous data while reloading or after a later error; none otherwise.
    [[nodiscard]] const std::optional<T>& value() const { return m_data; }
    [[nodiscard]] std::exception_ptr error() const { return m_error; }
    [[nodiscard]] QString errorMessage() const { return m_error ? errorText(m_error) : QString(); }

    // The same value marked as recomputing; loading when there is nothing to keep.
    [[nodiscard]] AsyncValue refreshing() const
    {
        AsyncValue v = *this;
        v.m_refreshing = m_state != State::Loading;
        return v;
    }

    // A finished computation's data.
    [[nodiscard]] AsyncValue withData(T value) const
    {
        AsyncValue v = data(std::move(value));
        return v;
    }

    // A finished computation's error; earlier data stays readable.
    [[nodiscard]] AsyncValue withError(std::exception_ptr error) const
    {
        AsyncValue v;
        v.m_state = State::Error;
        v.m_error = std::move(error);
        v.m_data = m_data;
        return v;
    }

private:
    State m_state = State::Loading;
    std::optional<T> m_data;
    std::exception_ptr m_error;
    bool m_refreshing = false;
};

} // namespace state
