#pragma once

#include <QString>

class SpaceItemRepository;
class TrackerRegistry;
class TrackerRepository;

// What computing an item's reminder occurrences needs about the item's space: where its sub-goals and
// trackers are, and the space name that every reminder body ends with. One is built per space; the
// repositories and the registry must outlive every computation that is given it.
struct PlanningContext {
    SpaceItemRepository& items;
    QString spaceId;
    QString spaceName;
    TrackerRepository& trackers;
    const TrackerRegistry& registry;
};
