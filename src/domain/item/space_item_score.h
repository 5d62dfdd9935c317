#pragma once

#include "domain/item/space_item.h"
#include "foundation/task.h"

#include <QDateTime>
#include <QString>

class SpaceItemRepository;
class TrackerRegistry;
class TrackerRepository;

// The ranking score of the home and space lists: a base score by kind plus the flag's bonus.
//
// Goals score by freshness (2 when not logged today, +1 when logged in the 24 hours before today) and
// lose 2 once their period's target is reached; a running interval adds 10. Lists score recent changes,
// unchecked entries and recent ticking; open tasks their due date, priority and status; done or
// cancelled tasks fall slowly below 0 from the day they were finished. Looking up a goal's tracker
// creates it when it does not exist yet. `spaceId` is the item's space; `now` fixes today. The
// repositories and the registry must outlive the returned task.
Task<double> spaceItemScore(SpaceItem item, SpaceItemRepository& items, QString spaceId,
                            TrackerRepository& trackers, const TrackerRegistry& registry, QDateTime now);
