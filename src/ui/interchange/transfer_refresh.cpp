/*
 * Invalidates the repositories and the lists of spaces and contexts after data was imported or
 * restored, so that they are built afresh. The work is handed to invalidateAfterFrame() as one
 * callback.
 */
#include "ui/interchange/transfer_refresh.h"

#include "domain/providers/item_providers.h"
#include "domain/providers/repository_providers.h"
#include "domain/providers/space_providers.h"
#include "state/after_frame.h"

void refreshAfterTransfer(state::Container& container, bool everything)
{
    state::Container* c = &container;
    state::invalidateAfterFrame(container, [c, everything] {
        c->invalidate(spaceRepositoryProvider);
        c->invalidate(spaceItemRepositoryProvider);
        c->invalidate(taskRepositoryProvider);
        c->invalidate(itemListRepositoryProvider);
        c->invalidate(commentRepositoryProvider);
        c->invalidate(activeSpaces);
        // Set for a restore, which swaps the whole database; an import leaves contexts and
        // trackers as they are cached.
        if (everything) {
            c->invalidate(contextRepositoryProvider);
            c->invalidate(trackerRepositoryProvider);
            c->invalidate(trackerRegistryProvider);
            c->invalidate(contextsProvider);
        }
    });
}
