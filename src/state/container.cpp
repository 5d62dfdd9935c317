/*
 * Keeps the graph of provider nodes current by marking values stale and recomputing them lazily.
 * Invalidating a node drops its links and ripples to its dependents, which are invalidated the
 * same way; the next read reaches ensureComputed, whose compute run records new links. Coroutines
 * waiting for a node are resumed through queued calls on the container's event loop, except in
 * dispose, which resumes them directly.
 */
#include "state/container.h"

#include <QDebug>
#include <QMetaObject>

namespace state {

Container::Container(QObject* parent) : QObject(parent) {}

Container::~Container()
{
    dispose();
}

// An unknown identity gets an empty slot, which nodeIn then fills through adopt.
std::unique_ptr<detail::NodeBase>& Container::slot(const void* identity)
{
    return m_nodes[identity];
}

detail::NodeBase& Container::adopt(std::unique_ptr<detail::NodeBase>& slot,
                                   std::unique_ptr<detail::NodeBase> node)
{
    slot = std::move(node);
    m_creationOrder.push_back(slot.get());
    return *slot;
}

void Container::ensureComputed(detail::NodeBase& node)
{
    if (m_disposed)
        throw CanceledError(QStringLiteral("The state container was disposed"));
    if (!node.m_fresh)
        node.compute();
}

void Container::invalidateNode(detail::NodeBase& node)
{
    if (m_disposed)
        return;
    runDisposers(node);
    unlinkDependencies(node);
    // Refs of the computation still running hold the old number, so their next watch or read
    // throws and its late result is dropped.
    ++node.m_generation;
    node.m_fresh = false;
    node.discard();
    ripple(node, false);
    // Waiting coroutines do not read again until resumed, so without this the new computation
    // might never start.
    if (!node.m_settleWaiters.empty())
        scheduleCompute(node);
}

void Container::ripple(detail::NodeBase& node, bool settled)
{
    // Copied because invalidating a dependent erases it from this very map.
    const auto dependents = node.m_dependents;
    for (const auto& [dependent, futureOnly] : dependents) {
        // Settling must not restart the computation that was awaiting it.
        if (settled && futureOnly)
            continue;
        invalidateNode(*dependent);
    }
    const auto watchers = node.m_watchers;
    for (Watcher* w : watchers) {
        // An earlier callback may have unsubscribed or destroyed this watcher.
        if (node.m_watchers.contains(w))
            w->changed();
    }
}

void Container::settled(detail::NodeBase& node)
{
    if (node.m_settleWaiters.empty())
        return;
    // Resumed on the next turn, never inside the computation or ripple that settled the node.
    QMetaObject::invokeMethod(
        this,
        [this, n = &node] {
            // Emptied first, since a resumed coroutine may wait on the node again.
            auto waiters = std::exchange(n->m_settleWaiters, {});
            for (auto& resume : waiters)
                resume();
        },
        Qt::QueuedConnection);
}

void Container::scheduleCompute(detail::NodeBase& node)
{
    QMetaObject::invokeMethod(
        this,
        [this, n = &node] {
            // A read may have computed the node before this turn came.
            if (!m_disposed && !n->m_fresh)
                n->compute();
        },
        Qt::QueuedConnection);
}

void Container::link(detail::NodeBase& dependent, detail::NodeBase& dependency, bool futureOnly)
{
    auto [it, inserted] = dependency.m_dependents.try_emplace(&dependent, futureOnly);
    // A full watch wins in either order: watch then future gives false && true, so the dependent
    // still reruns on settling.
    if (!inserted)
        it->second = it->second && futureOnly;
    dependent.m_dependencies.insert(&dependency);
}

void Container::unlinkDependencies(detail::NodeBase& node)
{
    for (detail::NodeBase* dependency : node.m_dependencies)
        dependency->m_dependents.erase(&node);
    node.m_dependencies.clear();
}

void Container::runDisposers(detail::NodeBase& node)
{
    auto disposers = std::exchange(node.m_disposers, {});
    for (auto& dispose : disposers) {
        try {
            dispose();
        } catch (const std::exception& e) {
            qWarning().noquote() << "A disposal callback failed:" << e.what();
        }
    }
}

void Container::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    *m_alive = false;
    // Latest first, so a service outlives what was built on top of it.
    for (auto it = m_creationOrder.rbegin(); it != m_creationOrder.rend(); ++it) {
        detail::NodeBase* node = *it;
        runDisposers(*node);
        // Otherwise a Watcher that outlives the container would reach into destroyed nodes from
        // unwatchAll.
        for (Watcher* w : node->m_watchers)
            w->m_nodes.erase(node);
        node->m_watchers.clear();
        // Waiting computations wake up and find the container gone.
        auto waiters = std::exchange(node->m_settleWaiters, {});
        for (auto& resume : waiters)
            resume();
    }
}

void Watcher::subscribe(detail::NodeBase& node)
{
    if (m_nodes.insert(&node).second)
        node.m_watchers.insert(this);
}

void Watcher::unwatchAll()
{
    for (detail::NodeBase* node : m_nodes)
        node->m_watchers.erase(this);
    m_nodes.clear();
}

} // namespace state
