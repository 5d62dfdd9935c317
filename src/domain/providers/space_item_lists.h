#pragma once

#include "domain/item/space_item.h"
#include "state/container.h"
#include "state/home_selection.h"

#include <QList>

// Every top-level item of a space (root tasks, lists, goals per source), highest score first.
extern const state::AsyncFamily<QList<SpaceItem>, SpaceSelected> spaceItemsForSpace;
// The ten highest-scoring items of the selection that belong on the home screen, none below 0.
extern const state::AsyncFamily<QList<SpaceItem>, HomeSelection> spaceItemsForHomeScreen;
