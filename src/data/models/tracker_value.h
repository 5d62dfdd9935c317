#pragma once

#include <QDateTime>
#include <chrono>
#include <cstdint>
#include <optional>
#include <variant>

// The typed values of tracker entries. Each kind is stored under its own `value_type` word.

// A yes/no entry; stored data may hold it, the app never writes one.
struct BoolValue {
    bool operator==(const BoolValue&) const = default;
};

struct IntValue {
    std::int64_t value = 0;
    bool operator==(const IntValue&) const = default;
};

// A length of time; stored data may hold it, the app never writes one.
struct DurationValue {
    bool operator==(const DurationValue&) const = default;
};

struct DoubleValue {
    double value = 0.0;
    bool operator==(const DoubleValue&) const = default;
};

// A span of time; no end while it is still running.
struct IntervalValue {
    QDateTime start;
    std::optional<QDateTime> end;

    // End minus start, none while running.
    [[nodiscard]] std::optional<std::chrono::milliseconds> duration() const
    {
        if (!end)
            return std::nullopt;
        return std::chrono::milliseconds(start.msecsTo(*end));
    }
    [[nodiscard]] bool isRunning() const { return !end.has_value(); }
    bool operator==(const IntervalValue&) const = default;
};

using TrackerValue = std::variant<BoolValue, IntValue, DurationValue, DoubleValue, IntervalValue>;

// The number an entry adds to sums: an integer as a real, or the real itself; other kinds have none.
[[nodiscard]] inline std::optional<double> numericValue(const TrackerValue& value)
{
    return std::visit(
        [](const auto& v) -> std::optional<double> {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, IntValue>)
                return static_cast<double>(v.value);
            else if constexpr (std::is_same_v<V, DoubleValue>)
                return v.value;
            else if constexpr (std::is_same_v<V, BoolValue>)
                return std::nullopt;
            else if constexpr (std::is_same_v<V, DurationValue>)
                return std::nullopt;
            else {
                static_assert(std::is_same_v<V, IntervalValue>);
                return std::nullopt;
            }
        },
        value);
}

// The span of an interval entry, none for the other kinds.
[[nodiscard]] inline const IntervalValue* asInterval(const TrackerValue& value)
{
    return std::get_if<IntervalValue>(&value);
}
