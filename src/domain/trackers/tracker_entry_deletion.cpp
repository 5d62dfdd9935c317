/*
 * Runs one repository delete as a coroutine and invalidates the repository's provider afterwards.
 */
#include "domain/trackers/tracker_entry_deletion.h"

#include "data/repositories/tracker_repository.h"
#include "domain/providers/repository_providers.h"

Task<void> deleteTrackerEntry(QPointer<state::Container> container, QString entryId)
{
    if (!container)
        throw CanceledError(QStringLiteral("The state container was disposed"));
    const auto trackers = container->read(trackerRepositoryProvider);
    co_await trackers->deleteEntry(entryId);
    // The QPointer turns null if the container is destroyed during the await.
    if (container)
        container->invalidate(trackerRepositoryProvider);
}
