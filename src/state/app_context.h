#pragma once

#include "state/container.h"

#include <QString>
#include <variant>

// Which sidebar entry is highlighted.
struct HomeScreenContext {
    bool operator==(const HomeScreenContext&) const = default;
};
struct SpaceScreenContext {
    QString spaceId;
    bool operator==(const SpaceScreenContext&) const = default;
};
using AppContext = std::variant<HomeScreenContext, SpaceScreenContext>;

inline const state::StateProvider<AppContext> appContextProvider{
    [] { return AppContext{HomeScreenContext{}}; }};

class AppContextNotifier {
public:
    explicit AppContextNotifier(state::Container& container) : m_container(container) {}
    void showHome() { m_container.set(appContextProvider, AppContext{HomeScreenContext{}}); }
    void showSpace(const QString& spaceId)
    {
        m_container.set(appContextProvider, AppContext{SpaceScreenContext{spaceId}});
    }

private:
    state::Container& m_container;
};

// The active context id: "home" at every start. The shell titles its narrow layout with the
// context of this id; nothing but a context's deletion writes it.
inline const state::StateProvider<QString> activeContextIdProvider{[] { return QStringLiteral("home"); }};

class ActiveContextIdNotifier {
public:
    explicit ActiveContextIdNotifier(state::Container& container) : m_container(container) {}
    void set(const QString& id) { m_container.set(activeContextIdProvider, id); }
    // After a context was deleted: back to "home" when the value named that context.
    void contextDeleted(const QString& contextId)
    {
        if (m_container.read(activeContextIdProvider) == QStringLiteral("ctx:") + contextId)
            set(QStringLiteral("home"));
    }

private:
    state::Container& m_container;
};
