#pragma once

#include <QList>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

// A lazy, pull-based sequence: each next() computes one more value on demand, so an endless stream costs
// only what is taken from it. Once next() has returned nothing, the sequence stays exhausted. Copying a
// sequence copies its position: the copies then advance independently.
template <class T> class LazySequence {
public:
    using Pull = std::function<std::optional<T>()>;

    LazySequence() = default; // empty
    explicit LazySequence(Pull pull) : m_pull(std::move(pull)) {}

    [[nodiscard]] static LazySequence empty() { return {}; }

    // A sequence over the values of a list.
    [[nodiscard]] static LazySequence of(QList<T> values)
    {
        return LazySequence([values = std::move(values), index = qsizetype(0)]() mutable -> std::optional<T> {
            if (index >= values.size())
                return std::nullopt;
            return values.at(index++);
        });
    }

    [[nodiscard]] std::optional<T> next()
    {
        if (!m_pull)
            return std::nullopt;
        std::optional<T> value = m_pull();
        if (!value)
            m_pull = nullptr;
        return value;
    }

    // Pulls at most `count` values.
    [[nodiscard]] QList<T> take(qsizetype count)
    {
        QList<T> values;
        while (values.size() < count) {
            std::optional<T> value = next();
            if (!value)
                break;
            values.append(std::move(*value));
        }
        return values;
    }

    template <class F> [[nodiscard]] auto map(F f) && -> LazySequence<std::invoke_result_t<F&, const T&>>
    {
        using U = std::invoke_result_t<F&, const T&>;
        return LazySequence<U>([source = std::move(*this), f = std::move(f)]() mutable -> std::optional<U> {
            std::optional<T> value = source.next();
            if (!value)
                return std::nullopt;
            return f(*value);
        });
    }

    // Keeps the values that satisfy the predicate; pulls the source only as far as the next kept value.
    template <class P> [[nodiscard]] LazySequence filter(P keep) &&
    {
        return LazySequence(
            [source = std::move(*this), keep = std::move(keep)]() mutable -> std::optional<T> {
                while (std::optional<T> value = source.next()) {
                    if (keep(*value))
                        return value;
                }
                return std::nullopt;
            });
    }

    // Ends before the first value that fails the predicate.
    template <class P> [[nodiscard]] LazySequence takeWhile(P holds) &&
    {
        return LazySequence(
            [source = std::move(*this), holds = std::move(holds)]() mutable -> std::optional<T> {
                std::optional<T> value = source.next();
                if (!value || !holds(*value))
                    return std::nullopt;
                return value;
            });
    }

private:
    Pull m_pull;
};
