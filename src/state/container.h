#pragma once

#include "foundation/errors.h"
#include "foundation/task.h"
#include "state/async_value.h"

#include <QHashFunctions>
#include <QObject>
#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// The reactive container: named, cached computations (providers) that record what they watch and
// recompute when any of it changes or when they are invalidated.
//
// - `Provider<T>`: computed synchronously on first use (services, repositories).
// - `StateProvider<T>`: a value set from outside (navigation state).
// - `AsyncProvider<T>` and `AsyncFamily<T, Key>`: `Task<T>` computations whose watchers see an
//   AsyncValue<T>; a family holds one such value per key, keys compared by value.
//
// A provider object is only an identity and a recipe: keep it alive for the whole run (a
// namespace-scope `inline const`). Its values live in a Container, one per key ever used, and are
// never evicted. Invalidating a value drops it (an async value keeps showing the previous data
// while it recomputes), runs its disposal callbacks, and ripples to every provider that watched it
// and to every external Watcher. A computation superseded by an invalidation is discarded when it
// finishes; its further `watch`/`read` calls fail with CanceledError so it stops early.
namespace state {

class Container;
class Ref;
class Watcher;

namespace detail {

class NodeBase {
public:
    explicit NodeBase(Container& container) : m_container(container) {}
    virtual ~NodeBase() = default;
    NodeBase(const NodeBase&) = delete;
    NodeBase& operator=(const NodeBase&) = delete;

    // Computes the value of the current generation (an async node starts its computation).
    virtual void compute() = 0;
    // The value is out of date: a plain node drops it, an async node keeps it as the previous one.
    virtual void discard() = 0;
    // An async node is settled when its current computation has finished.
    [[nodiscard]] virtual bool isSettled() const { return m_fresh; }

    Container& m_container;
    // Providers that watched this one; `true` marks those that only awaited its settled value and
    // therefore do not recompute when it settles, only when it is invalidated.
    std::unordered_map<NodeBase*, bool> m_dependents;
    std::unordered_set<NodeBase*> m_dependencies;
    std::unordered_set<Watcher*> m_watchers;
    std::vector<std::function<void()>> m_disposers;
    std::vector<std::function<void()>> m_settleWaiters;
    quint64 m_generation = 0;
    bool m_fresh = false;
};

template <typename Key> struct KeyHash {
    size_t operator()(const Key& key) const { return qHash(key, 0); }
};

struct FamilyStoreBase {
    virtual ~FamilyStoreBase() = default;
};

template <typename Key> struct FamilyStore final : FamilyStoreBase {
    std::unordered_map<Key, std::unique_ptr<NodeBase>, KeyHash<Key>> nodes;
};

} // namespace detail

// The handle a computation gets: watch and read other providers, register disposal callbacks.
// Copy it into coroutines by value (it is small); it stays safe after the container is gone.
class Ref {
public:
    Ref(Container& container, detail::NodeBase& node);

    // The value of `p`; this computation reruns when it changes.
    template <typename P> typename P::Value watch(const P& p) const;
    // The value of `p` without depending on it.
    template <typename P> typename P::Value read(const P& p) const;
    // Waits for the settled data of an async provider (rethrowing its error). This computation
    // reruns when `p` is invalidated, not when it settles.
    template <typename P> Task<typename P::Data> future(const P& p) const;
    template <typename P> void invalidate(const P& p) const;
    // Recompute when `p` is invalidated, without reading it or reacting to its new values.
    template <typename P> void refreshWith(const P& p) const;

    void onDispose(std::function<void()> callback) const;
    // False once this computation was superseded by an invalidation or the container was disposed.
    [[nodiscard]] bool isCurrent() const;
    [[nodiscard]] Container& container() const { return *m_container; }

private:
    void ensureCurrent() const;

    Container* m_container;
    detail::NodeBase* m_node;
    quint64 m_generation;
    std::shared_ptr<bool> m_alive;
};

namespace detail {

template <typename T> class PlainNode final : public NodeBase {
public:
    PlainNode(Container& c, std::function<T(Ref&)> build) : NodeBase(c), m_build(std::move(build)) {}

    void compute() override
    {
        m_fresh = true;
        if (m_override) {
            m_value = m_override;
            return;
        }
        m_error = nullptr;
        m_value.reset();
        Ref ref(m_container, *this);
        try {
            m_value.emplace(m_build(ref));
        } catch (...) {
            m_error = std::current_exception();
        }
    }
    void discard() override
    {
        m_value.reset();
        m_error = nullptr;
    }
    [[nodiscard]] T get() const
    {
        if (m_error)
            std::rethrow_exception(m_error);
        return *m_value;
    }

    std::function<T(Ref&)> m_build;
    std::optional<T> m_value;
    std::optional<T> m_override;
    std::exception_ptr m_error;
};

template <typename T> class StateNode final : public NodeBase {
public:
    StateNode(Container& c, std::function<T()> initial) : NodeBase(c), m_initial(std::move(initial)) {}

    void compute() override
    {
        m_fresh = true;
        m_value.emplace(m_initial());
    }
    void discard() override { m_value.reset(); }
    [[nodiscard]] T get() const { return *m_value; }

    std::function<T()> m_initial;
    std::optional<T> m_value;
};

template <typename T> class AsyncNode final : public NodeBase {
public:
    AsyncNode(Container& c, std::function<Task<T>(Ref)> build) : NodeBase(c), m_build(std::move(build)) {}

    void compute() override;
    void discard() override { m_value = m_value.refreshing(); }
    [[nodiscard]] bool isSettled() const override { return m_fresh && !m_running; }
    [[nodiscard]] AsyncValue<T> get() const { return m_value; }

    std::function<Task<T>(Ref)> m_build;
    AsyncValue<T> m_value;
    bool m_running = false;

private:
    static Task<void> drive(Task<T> task, AsyncNode* self, quint64 generation, std::shared_ptr<bool> alive);
    void finish(std::optional<T> data, std::exception_ptr error);
};

} // namespace detail

// A value computed synchronously once, e.g. a service or a repository. Use std::shared_ptr<X> as
// T for objects; a computation that holds a copy keeps the object alive past an invalidation.
template <typename T> class Provider {
public:
    using Value = T;
    using NodeType = detail::PlainNode<T>;

    explicit Provider(std::function<T(Ref&)> build) : m_build(std::move(build)) {}
    Provider(const Provider&) = delete;
    Provider& operator=(const Provider&) = delete;

    detail::NodeBase& nodeIn(Container& c) const;

private:
    std::function<T(Ref&)> m_build;
};

// A value held in the container and replaced from outside; invalidating it restores the initial value.
template <typename T> class StateProvider {
public:
    using Value = T;
    using NodeType = detail::StateNode<T>;

    explicit StateProvider(std::function<T()> initial) : m_initial(std::move(initial)) {}
    StateProvider(const StateProvider&) = delete;
    StateProvider& operator=(const StateProvider&) = delete;

    detail::NodeBase& nodeIn(Container& c) const;

private:
    std::function<T()> m_initial;
};

// One asynchronous value. `build` is a coroutine taking the Ref by value.
template <typename T> class AsyncProvider {
public:
    using Value = AsyncValue<T>;
    using Data = T;
    using NodeType = detail::AsyncNode<T>;

    explicit AsyncProvider(std::function<Task<T>(Ref)> build) : m_build(std::move(build)) {}
    AsyncProvider(const AsyncProvider&) = delete;
    AsyncProvider& operator=(const AsyncProvider&) = delete;

    detail::NodeBase& nodeIn(Container& c) const;

private:
    std::function<Task<T>(Ref)> m_build;
};

// One asynchronous value per key; keys need operator== and qHash. `family(key)` names a member.
template <typename T, typename Key> class AsyncFamily {
public:
    using Build = std::function<Task<T>(Ref, Key)>;

    class Member {
    public:
        using Value = AsyncValue<T>;
        using Data = T;
        using NodeType = detail::AsyncNode<T>;

        Member(const AsyncFamily& family, Key key) : m_family(&family), m_key(std::move(key)) {}
        detail::NodeBase& nodeIn(Container& c) const;
        [[nodiscard]] const Key& key() const { return m_key; }

    private:
        const AsyncFamily* m_family;
        Key m_key;
    };

    explicit AsyncFamily(Build build) : m_build(std::move(build)) {}
    AsyncFamily(const AsyncFamily&) = delete;
    AsyncFamily& operator=(const AsyncFamily&) = delete;

    [[nodiscard]] Member operator()(Key key) const { return Member(*this, std::move(key)); }

private:
    Build m_build;
};

// Holds every provider value of one run. Disposing it runs every disposal callback (the database
// provider's closes the database); afterwards reads fail with CanceledError.
class Container : public QObject {
    Q_OBJECT
public:
    explicit Container(QObject* parent = nullptr);
    ~Container() override;

    template <typename P> typename P::Value read(const P& p)
    {
        auto& node = static_cast<typename P::NodeType&>(nodeOf(p));
        ensureComputed(node);
        return node.get();
    }

    // Waits until an async provider has settled and gives its data, or rethrows its error.
    template <typename P> Task<typename P::Data> future(const P& p)
    {
        return awaitSettled<typename P::Data>(this, m_alive, nodeOf(p));
    }

    template <typename P> void invalidate(const P& p)
    {
        if (auto* node = existingNode(p))
            invalidateNode(*node);
    }

    // Replaces a state provider's value; watchers hear of it only when it differs.
    template <typename T> void set(const StateProvider<T>& p, T value)
    {
        auto& node = static_cast<detail::StateNode<T>&>(nodeOf(p));
        ensureComputed(node);
        if (*node.m_value == value)
            return;
        node.m_value.emplace(std::move(value));
        ripple(node, false);
    }

    // Gives a plain provider a fixed value instead of its computation (seams, tests). Call it
    // before the provider's first use.
    template <typename T> void overrideWith(const Provider<T>& p, T value)
    {
        auto& node = static_cast<detail::PlainNode<T>&>(nodeOf(p));
        node.m_override.emplace(std::move(value));
        invalidateNode(node);
    }

    void dispose();
    [[nodiscard]] bool isDisposed() const { return m_disposed; }

    // The node of a provider, created on first use.
    template <typename P> detail::NodeBase& nodeOf(const P& p)
    {
        if (m_disposed)
            throw CanceledError(QStringLiteral("The state container was disposed"));
        return p.nodeIn(*this);
    }

private:
    friend class Ref;
    friend class Watcher;
    template <typename T> friend class Provider;
    template <typename T> friend class StateProvider;
    template <typename T> friend class AsyncProvider;
    template <typename T, typename Key> friend class AsyncFamily;
    template <typename T> friend class detail::AsyncNode;

    template <typename P> detail::NodeBase* existingNode(const P& p)
    {
        if (m_disposed)
            return nullptr;
        return &p.nodeIn(*this);
    }

    std::unique_ptr<detail::NodeBase>& slot(const void* identity);
    template <typename Key> detail::FamilyStore<Key>& familyStore(const void* identity)
    {
        auto& store = m_families[identity];
        if (!store)
            store = std::make_unique<detail::FamilyStore<Key>>();
        return static_cast<detail::FamilyStore<Key>&>(*store);
    }
    detail::NodeBase& adopt(std::unique_ptr<detail::NodeBase>& slot, std::unique_ptr<detail::NodeBase> node);

    void ensureComputed(detail::NodeBase& node);
    void invalidateNode(detail::NodeBase& node);
    // Tells dependents and watchers that `node` changed; `settled` skips those that only awaited it.
    void ripple(detail::NodeBase& node, bool settled);
    void settled(detail::NodeBase& node);
    void link(detail::NodeBase& dependent, detail::NodeBase& dependency, bool futureOnly);
    void unlinkDependencies(detail::NodeBase& node);
    void runDisposers(detail::NodeBase& node);
    void scheduleCompute(detail::NodeBase& node);

    struct SettleAwaiter {
        detail::NodeBase* node;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h)
        {
            node->m_settleWaiters.push_back([h] { h.resume(); });
        }
        void await_resume() const noexcept {}
    };

    template <typename T>
    static Task<T> awaitSettled(Container* self, std::shared_ptr<bool> alive, detail::NodeBase& node)
    {
        auto* typed = static_cast<detail::AsyncNode<T>*>(&node);
        for (;;) {
            if (!*alive)
                throw CanceledError(QStringLiteral("The state container was disposed"));
            self->ensureComputed(*typed);
            if (typed->isSettled()) {
                const AsyncValue<T> v = typed->get();
                if (v.hasError())
                    std::rethrow_exception(v.error());
                co_return *v.value();
            }
            co_await SettleAwaiter{typed};
        }
    }

    std::unordered_map<const void*, std::unique_ptr<detail::NodeBase>> m_nodes;
    std::unordered_map<const void*, std::unique_ptr<detail::FamilyStoreBase>> m_families;
    std::vector<detail::NodeBase*> m_creationOrder;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    bool m_disposed = false;
};

// An outside observer (a view model): `watch` subscribes it to a provider and returns the value;
// `onChange` runs every time a watched provider changes until `unwatchAll` or destruction.
class Watcher {
public:
    explicit Watcher(std::function<void()> onChange) : m_onChange(std::move(onChange)) {}
    ~Watcher() { unwatchAll(); }
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;

    template <typename P> typename P::Value watch(Container& c, const P& p)
    {
        auto& node = c.nodeOf(p);
        subscribe(node);
        return c.read(p);
    }
    void unwatchAll();
    // True when no watched provider is still computing its value.
    [[nodiscard]] bool settled() const
    {
        for (const detail::NodeBase* node : m_nodes) {
            if (!node->isSettled())
                return false;
        }
        return true;
    }

private:
    friend class Container;
    void subscribe(detail::NodeBase& node);
    void changed() const
    {
        if (m_onChange)
            m_onChange();
    }

    std::function<void()> m_onChange;
    std::unordered_set<detail::NodeBase*> m_nodes;
};

// ---- implementation ----

inline Ref::Ref(Container& container, detail::NodeBase& node)
    : m_container(&container), m_node(&node), m_generation(node.m_generation), m_alive(container.m_alive)
{
}

inline bool Ref::isCurrent() const
{
    return *m_alive && m_node->m_generation == m_generation;
}

inline void Ref::ensureCurrent() const
{
    if (!isCurrent())
        throw CanceledError(QStringLiteral("A newer computation replaced this one"));
}

template <typename P> typename P::Value Ref::watch(const P& p) const
{
    ensureCurrent();
    auto& node = m_container->nodeOf(p);
    m_container->link(*m_node, node, false);
    return m_container->read(p);
}

template <typename P> typename P::Value Ref::read(const P& p) const
{
    ensureCurrent();
    return m_container->read(p);
}

template <typename P> Task<typename P::Data> Ref::future(const P& p) const
{
    ensureCurrent();
    auto& node = m_container->nodeOf(p);
    m_container->link(*m_node, node, true);
    return Container::awaitSettled<typename P::Data>(m_container, m_alive, node);
}

template <typename P> void Ref::refreshWith(const P& p) const
{
    ensureCurrent();
    m_container->link(*m_node, m_container->nodeOf(p), true);
}

template <typename P> void Ref::invalidate(const P& p) const
{
    if (*m_alive)
        m_container->invalidate(p);
}

inline void Ref::onDispose(std::function<void()> callback) const
{
    ensureCurrent();
    m_node->m_disposers.push_back(std::move(callback));
}

template <typename T> detail::NodeBase& Provider<T>::nodeIn(Container& c) const
{
    auto& s = c.slot(this);
    return s ? *s : c.adopt(s, std::make_unique<detail::PlainNode<T>>(c, m_build));
}

template <typename T> detail::NodeBase& StateProvider<T>::nodeIn(Container& c) const
{
    auto& s = c.slot(this);
    return s ? *s : c.adopt(s, std::make_unique<detail::StateNode<T>>(c, m_initial));
}

template <typename T> detail::NodeBase& AsyncProvider<T>::nodeIn(Container& c) const
{
    auto& s = c.slot(this);
    return s ? *s : c.adopt(s, std::make_unique<detail::AsyncNode<T>>(c, m_build));
}

template <typename T, typename Key> detail::NodeBase& AsyncFamily<T, Key>::Member::nodeIn(Container& c) const
{
    auto& store = c.familyStore<Key>(m_family);
    auto& s = store.nodes[m_key];
    if (s)
        return *s;
    Build build = m_family->m_build;
    Key key = m_key;
    return c.adopt(
        s, std::make_unique<detail::AsyncNode<T>>(
               c, [build = std::move(build), key = std::move(key)](Ref ref) { return build(ref, key); }));
}

namespace detail {

template <typename T> void AsyncNode<T>::compute()
{
    m_fresh = true;
    m_running = true;
    m_value = m_value.refreshing();
    const quint64 generation = m_generation;
    Ref ref(m_container, *this);
    Task<T> task;
    try {
        task = m_build(ref);
    } catch (...) {
        finish(std::nullopt, std::current_exception());
        m_container.settled(*this);
        return;
    }
    if (task.isDone()) {
        // Finished without suspending: nobody saw it loading, so only waiters need telling.
        try {
            finish(std::optional<T>(task.result()), nullptr);
        } catch (...) {
            finish(std::nullopt, std::current_exception());
        }
        m_container.settled(*this);
        return;
    }
    [[maybe_unused]] Task<void> running = drive(std::move(task), this, generation, m_container.m_alive);
}

template <typename T> void AsyncNode<T>::finish(std::optional<T> data, std::exception_ptr error)
{
    m_running = false;
    m_value = data ? m_value.withData(std::move(*data)) : m_value.withError(std::move(error));
}

template <typename T>
Task<void> AsyncNode<T>::drive(Task<T> task, AsyncNode* self, quint64 generation, std::shared_ptr<bool> alive)
{
    std::optional<T> data;
    std::exception_ptr error;
    try {
        T value = co_await task;
        data.emplace(std::move(value));
    } catch (...) {
        error = std::current_exception();
    }
    if (!*alive || self->m_generation != generation)
        co_return; // superseded by an invalidation: dropped
    self->finish(std::move(data), std::move(error));
    self->m_container.ripple(*self, true);
    self->m_container.settled(*self);
}

} // namespace detail

} // namespace state
