#pragma once

class ScoreMemo;

#include "data/models/items/space_item.h"
#include "state/container.h"
#include "state/home_selection.h"

#include <QList>
#include <memory>

// Every top-level item of a space (root tasks, lists, goals per source), highest score first.
extern const state::AsyncFamily<QList<SpaceItem>, SpaceSelected> spaceItemsForSpace;
// The scores both lists keep between passes (see ScoreMemo); lives as long as the batched reads.
extern const state::Provider<std::shared_ptr<ScoreMemo>> scoreMemoProvider;
// The ten highest-scoring items of the selection that belong on the home screen, none below 0.
extern const state::AsyncFamily<QList<SpaceItem>, HomeSelection> spaceItemsForHomeScreen;
