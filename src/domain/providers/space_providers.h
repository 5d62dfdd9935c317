#pragma once

#include "data/models/context.h"
#include "data/models/space.h"
#include "state/container.h"

#include <QList>
#include <optional>

// Spaces and contexts as the screens read them.

// Every space in storage order.
extern const state::AsyncProvider<QList<Space>> activeSpaces;
// The space of that id from the current space list; none while the list has no value, an error
// when no space has that id.
extern const state::AsyncFamily<std::optional<Space>, QString> spaceById;
// The space that owns a source. Refreshed whenever the space list is, so an edited space shows at once.
extern const state::AsyncFamily<std::optional<Space>, QString> spaceFromSourceId;
// A context's member spaces in membership order. Refreshed whenever the space or context list
// is, so changed members show at once.
extern const state::AsyncFamily<QList<Space>, QString> spacesFromContextId;
// Every context in storage order.
extern const state::AsyncProvider<QList<Context>> contextsProvider;
// The context of that id from the current context list, following its changes; none while the
// list has no value, an error when no context has that id.
extern const state::AsyncFamily<std::optional<Context>, QString> contextProvider;
