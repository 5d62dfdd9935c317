/*
 * Puts comments, tracker entries and day counts into one list ordered by time and writes the text
 * of each row. mergeActivity orders the variants by the moment activityTimestamp gives them, then
 * copies them out. The row text functions work later on single activities and share the time
 * format, separator and unit rule of the small helpers. Nothing here keeps state between calls.
 */
#include "ui/items/activity.h"

#include "foundation/overloaded.h"
#include "foundation/text_locale.h"
#include "foundation/translated_texts.h"
#include "ui/controls/formatting.h"
#include "ui/goals/goal_texts.h"

#include <QLocale>
#include <algorithm>
#include <vector>

namespace {

const QString kSeparator = QStringLiteral("  —  ");

QString rowTime(const QDateTime& t)
{
    return localDateTime(t.toLocalTime(), ItemTexts::tr("MMM d, HH:mm", "date format"));
}

QString withUnit(const QString& text, const std::optional<QString>& unit)
{
    // A goal may have no unit or an empty one; both leave the text as it is, so no trailing space
    // shows. "12" with "km" gives "12 km".
    return unit && !unit->isEmpty() ? text + QLatin1Char(' ') + *unit : text;
}

bool isComment(const ActivityEntry& a)
{
    return std::holds_alternative<CommentActivity>(a);
}

} // namespace

QDateTime activityTimestamp(const ActivityEntry& activity)
{
    return std::visit(Overloaded{
                          [](const CommentActivity& c) { return c.comment.createdAt; },
                          [](const TrackerEntryActivity& e) { return e.entry.timestamp; },
                          [](const DayCountActivity& d) { return d.day; },
                      },
                      activity);
}

QList<ActivityEntry> mergeActivity(const QList<Comment>& comments, ActivityFilter filter,
                                   const QList<ActivityEntry>& entries)
{
    // Each timestamp is turned into a number once: comparing local date-times converts them on
    // every comparison, which a period list of many thousand entries would feel.
    struct Keyed {
        qint64 stamp;
        // Points into `entries` or `commentEntries`, so the sort moves small pairs and not whole
        // variants. Neither list may change once the pointers are taken.
        const ActivityEntry* entry;
    };
    // Declared outside the branch because the pointers taken below must stay valid until the last
    // copy.
    QList<ActivityEntry> commentEntries;
    if (filter != ActivityFilter::tracking) {
        commentEntries.reserve(comments.size());
        for (const Comment& c : comments)
            commentEntries.append(CommentActivity{c});
    }
    std::vector<Keyed> keyed;
    keyed.reserve(static_cast<size_t>(entries.size() + commentEntries.size()));
    if (filter != ActivityFilter::comments) {
        for (const ActivityEntry& e : entries) {
            // Comment rows come from `comments` alone; one that also stood in `entries` would
            // otherwise show twice.
            if (!isComment(e))
                keyed.push_back({activityTimestamp(e).toMSecsSinceEpoch(), &e});
        }
    }
    for (const ActivityEntry& e : commentEntries)
        keyed.push_back({activityTimestamp(e).toMSecsSinceEpoch(), &e});
    // Greater stamps go first. A day count carries local midnight, so a comment written at 14:07
    // that day stands above it.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return a.stamp > b.stamp; });
    QList<ActivityEntry> merged;
    merged.reserve(static_cast<qsizetype>(keyed.size()));
    for (const Keyed& k : keyed)
        merged.append(*k.entry);
    return merged;
}

QString commentRowText(const Comment& comment)
{
    return rowTime(comment.createdAt) + kSeparator + comment.body;
}

QString dayCountRowText(const DayCountActivity& day)
{
    return localDate(day.day.toLocalTime().date(), ItemTexts::tr("yyyy-MM-dd", "date format")) + kSeparator +
           ItemTexts::tr("%n time(s)", nullptr, day.count);
}

QString describeReading(const TrackerEntry& entry, const std::optional<QString>& unit)
{
    const auto reading = numericValue(entry.value);
    if (!reading)
        return {};
    return withUnit(rowTime(entry.timestamp) + kSeparator + fmtNum(*reading), unit);
}

QString entryRowText(const TrackerEntryActivity& a)
{
    switch (a.kind) {
    case EntryRowKind::accumulate:
    case EntryRowKind::value:
        return describeReading(a.entry, a.unit);
    case EntryRowKind::position:
        return withUnit(rowTime(a.entry.timestamp) + kSeparator + fmtDelta(a.delta), a.unit);
    case EntryRowKind::compound:
        return withUnit(rowTime(a.entry.timestamp) + kSeparator + a.subGoalTitle + QStringLiteral(": ") +
                            fmtDelta(a.delta),
                        a.unit);
    case EntryRowKind::interval:
        // asInterval gives null for a value that is no interval, and the row text is then empty.
        if (const IntervalValue* span = asInterval(a.entry.value))
            return describeSpan(*span);
        return {};
    }
    return {};
}
