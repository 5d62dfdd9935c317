#pragma once

#include "data/models/comment.h"
#include "data/models/tracker.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
#include <variant>

// What an item's activity list shows: everything, only the comments, or everything but them.
enum class ActivityFilter { all, comments, tracking };

struct CommentActivity {
    Comment comment;
    bool operator==(const CommentActivity&) const = default;
};

// How a goal kind writes one of its tracker entries as a row.
enum class EntryRowKind { accumulate, position, compound, value, interval };

// One tracker entry of a goal's period list, with what its kind's row needs: the change from the
// reading before (position goals and compound goals' sub-goals), the sub-goal's title and the unit
// (the goal's, a compound goal's sub-goal's). The text is made only when a row is drawn.
struct TrackerEntryActivity {
    TrackerEntry entry;
    EntryRowKind kind = EntryRowKind::accumulate;
    double delta = 0.0;
    QString subGoalTitle;
    std::optional<QString> unit;
    bool operator==(const TrackerEntryActivity&) const = default;
};

// A basic goal's count of entries on one day (local midnight).
struct DayCountActivity {
    QDateTime day;
    int count = 0;
    bool operator==(const DayCountActivity&) const = default;
};

using ActivityEntry = std::variant<CommentActivity, TrackerEntryActivity, DayCountActivity>;

// The comment's creation, the entry's timestamp, or the day.
[[nodiscard]] QDateTime activityTimestamp(const ActivityEntry& activity);

// The entries (tracker entries or day counts) and one activity per comment, newest first, kept by
// the filter. Equal timestamps keep no particular order.
[[nodiscard]] QList<ActivityEntry> mergeActivity(const QList<Comment>& comments, ActivityFilter filter,
                                                 const QList<ActivityEntry>& entries);

// Row texts: "Mar 5, 14:07  —  the body"; "2025-03-05  —  3 times"; and the kinds' entry rows:
// accumulate "Mar 5, 07:30  —  12 km", position "…  —  +2.5 kg", compound "…  —  Chapter 1: +3 pages",
// value "…  —  70.5 kg", interval the span text. An entry its kind cannot show gives an empty text.
[[nodiscard]] QString commentRowText(const Comment& comment);
[[nodiscard]] QString dayCountRowText(const DayCountActivity& day);
[[nodiscard]] QString entryRowText(const TrackerEntryActivity& activity);
// A value goal's reading: the entry time, the reading (no decimals when whole, else one) and the
// unit; empty for an entry that is no number.
[[nodiscard]] QString describeReading(const TrackerEntry& entry, const std::optional<QString>& unit);
