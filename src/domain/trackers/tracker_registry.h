#pragma once

#include "data/models/tracker.h"

#include <QFuture>
#include <QString>
#include <optional>

class TrackerRepository;

// The one way goals reach their trackers: find a tracker by space and name, creating it on first use.
class TrackerRegistry {
public:
    explicit TrackerRegistry(TrackerRepository& repository) : m_repository(repository) {}

    // The tracker named `name` in the space. The item id and type only matter when it has to be
    // created; an existing tracker is given unchanged whatever its item and type.
    [[nodiscard]] QFuture<Tracker> get(const QString& spaceId, const QString& name,
                                       const std::optional<QString>& itemId,
                                       TrackerType type = TrackerType::counter) const;
    // The id of the tracker that get() gives, without reading its entries (scores and id lookups
    // need no more).
    [[nodiscard]] QFuture<QString> getId(const QString& spaceId, const QString& name,
                                         const std::optional<QString>& itemId,
                                         TrackerType type = TrackerType::counter) const;

private:
    TrackerRepository& m_repository;
};
