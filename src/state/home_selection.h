#pragma once

#include "state/container.h"

#include <QHashFunctions>
#include <QString>
#include <variant>

// Which part of the user's life the home screen shows. Compared by value, so selections serve as
// keys of the home list: selecting the same context again reuses its cached list.
struct AllOfMeSelected {
    bool operator==(const AllOfMeSelected&) const = default;
};
struct ContextSelected {
    QString contextId;
    bool operator==(const ContextSelected&) const = default;
};
struct SpaceSelected {
    QString spaceId;
    bool operator==(const SpaceSelected&) const = default;
};
using HomeSelection = std::variant<AllOfMeSelected, ContextSelected, SpaceSelected>;

size_t qHash(const AllOfMeSelected&, size_t seed = 0);
size_t qHash(const ContextSelected& s, size_t seed = 0);
size_t qHash(const SpaceSelected& s, size_t seed = 0);
size_t qHash(const HomeSelection& s, size_t seed = 0);

// "home", "ctx:{id}" or "space:{id}": the values of the home filter's entries.
[[nodiscard]] QString selectionKey(const HomeSelection& selection);

struct HomeSelectionBuilder {
    // The inverse of selectionKey. Prefixes are case-sensitive; anything else is All of Me.
    [[nodiscard]] static HomeSelection fromKey(const QString& key);
};

// The home screen's selection; starts at All of Me for every run.
inline const state::StateProvider<HomeSelection> homeSelectionProvider{
    [] { return HomeSelection{AllOfMeSelected{}}; }};

// The home filter replaces the selection whole.
class HomeSelectionNotifier {
public:
    explicit HomeSelectionNotifier(state::Container& container) : m_container(container) {}
    void set(HomeSelection selection) { m_container.set(homeSelectionProvider, std::move(selection)); }

private:
    state::Container& m_container;
};
