#pragma once

#include "data/models/items/space_item.h"
#include "domain/item/space_item_score.h"
#include "foundation/task.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <optional>

class TrackerRepository;

// Scores kept from one pass of a list to the next. A goal's score (other than a time span's, which grows
// while it runs) depends only on the goal, on today and on what its trackers and sub-goals hold; it is
// given again while none of those changed, so after one entry is logged only that goal is scored anew.
// Tasks and lists are cheap to score and are always scored. Used on the UI thread only.
class ScoreMemo {
public:
    // The item's score: kept, or computed through `reads` and kept. `reads` and `times` must outlive the
    // returned task.
    Task<double> score(SpaceItem item, QString spaceId, TrackerRepository& reads, const ScoreTimes& times);
    // The goal's score when it is kept and still holds; nothing when it has to be computed.
    [[nodiscard]] std::optional<double> kept(const SpaceItem& item, const QString& spaceId,
                                             const ScoreTimes& times, const TrackerRepository& reads) const;

private:
    struct Kept {
        SpaceItem item;
        QString spaceId;
        QDate today;
        ScoreDeps deps;
        quint64 structureVersion = 0;
        double score = 0;
    };

    Task<double> computeAndKeep(SpaceItem item, QString spaceId, TrackerRepository& reads,
                                const ScoreTimes& times);
    [[nodiscard]] std::optional<double> find(const SpaceItem& item, const QString& spaceId,
                                             const QDate& today, const TrackerRepository& reads) const;

    QHash<QString, Kept> m_kept; // by item id
};
