#pragma once

#include "state/container.h"

// What a view model's build gets: `watch` subscribes the view model to a provider, `read` only reads.
// Model views take it to compute their figures, so the view model rebuilds when those change.
class BuildRef {
public:
    BuildRef(state::Container& container, state::Watcher& watcher)
        : m_container(container), m_watcher(watcher)
    {
    }

    template <typename P> typename P::Value watch(const P& p) const
    {
        return m_watcher.watch(m_container, p);
    }
    template <typename P> typename P::Value read(const P& p) const { return m_container.read(p); }
    [[nodiscard]] state::Container& container() const { return m_container; }

private:
    state::Container& m_container;
    state::Watcher& m_watcher;
};
