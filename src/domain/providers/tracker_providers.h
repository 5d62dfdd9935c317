#pragma once

#include "data/models/comment.h"
#include "data/models/tracker.h"
#include "domain/goals/goal_period.h"
#include "state/container.h"

#include <QHashFunctions>
#include <QList>
#include <optional>

// A tracker's entries in the current period of one kind.
struct TrackerEntriesOnPeriodRequest {
    QString trackerId;
    GoalPeriod period = GoalPeriod::total;
    bool operator==(const TrackerEntriesOnPeriodRequest&) const = default;
};
size_t qHash(const TrackerEntriesOnPeriodRequest& request, size_t seed = 0);

struct TrackerEntriesOnPeriod {
    QList<TrackerEntry> entries; // oldest first
    [[nodiscard]] int count() const { return static_cast<int>(entries.size()); }
    // Integer and real payloads added as real numbers; other kinds skipped.
    [[nodiscard]] double sum() const { return sumEntries(entries); }
    bool operator==(const TrackerEntriesOnPeriod&) const = default;
};

// Names a goal's tracker: found by space and name, created on first use.
struct TrackerIdRequest {
    std::optional<QString> itemId;
    QString name;
    QString spaceId;
    bool operator==(const TrackerIdRequest&) const = default;
};
size_t qHash(const TrackerIdRequest& request, size_t seed = 0);

// The tracker with all its entries, oldest first; an error when there is no such tracker.
extern const state::AsyncFamily<Tracker, QString> trackerByIdProvider;
// The id of the named tracker, created (as a counter) on first use.
extern const state::AsyncFamily<QString, TrackerIdRequest> trackerIdByName;
// Every entry of the tracker, oldest first.
extern const state::AsyncFamily<QList<TrackerEntry>, QString> trackerAllEntries;
// The entries of the period that contains the moment of computing, both ends inclusive. The
// tracker repository is renewed at every local midnight, so this follows the calendar.
extern const state::AsyncFamily<TrackerEntriesOnPeriod, TrackerEntriesOnPeriodRequest> trackerItemsForPeriod;
// The item's comments, oldest first.
extern const state::AsyncFamily<QList<Comment>, QString> commentsForSpaceItem;
