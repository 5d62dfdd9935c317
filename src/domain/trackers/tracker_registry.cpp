/*
 * Passes both lookups straight to the repository's find-or-create calls and keeps no state of its
 * own.
 */
#include "domain/trackers/tracker_registry.h"

#include "data/repositories/tracker_repository.h"

QFuture<Tracker> TrackerRegistry::get(const QString& spaceId, const QString& name,
                                      const std::optional<QString>& itemId, TrackerType type) const
{
    // Nothing is awaited here, so a failure in the repository's future reaches the caller
    // unchanged.
    return m_repository.findOrCreate(spaceId, name, itemId, type);
}

QFuture<QString> TrackerRegistry::getId(const QString& spaceId, const QString& name,
                                        const std::optional<QString>& itemId, TrackerType type) const
{
    return m_repository.findOrCreateId(spaceId, name, itemId, type);
}
