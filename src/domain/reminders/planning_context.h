#pragma once

#include <QString>

class BatchedReads;

// What computing an item's reminder occurrences needs about the item's space: the reads of its sub-goals
// and trackers (batched, so a whole plan reads together), and the space name that every reminder body
// ends with. One is built per space; the reads must outlive every computation that is given it.
struct PlanningContext {
    BatchedReads& reads;
    QString spaceId;
    QString spaceName;
};
