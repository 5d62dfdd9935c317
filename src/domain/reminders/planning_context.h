#pragma once

#include <QString>

class TrackerRepository;

// What computing an item's reminder occurrences needs about the item's space: the tracker repository whose
// batched reads give its sub-goals and trackers (so a whole plan reads together), and the space name that
// every reminder body ends with. One is built per space; the repository must outlive every computation
// that is given it.
struct PlanningContext {
    TrackerRepository& trackers;
    QString spaceId;
    QString spaceName;
};
