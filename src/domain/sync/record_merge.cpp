/*
 * Merges two versions of a record by treating them as a list of named fields. fieldsOf pairs a
 * function that reads a field as text with one that copies it, and both merge and sameContent walk
 * that list, so a field added there takes part in merging and comparing alike. merge starts from
 * the server's record, moves local values over it, merges the comments separately, and last
 * compares the result with both inputs to tell which side needs a write.
 */
#include "domain/sync/record_merge.h"

#include "data/interchange/ical_mapping.h"

#include <QCoreApplication>
#include <QSet>
#include <nlohmann/json.hpp>

namespace record_merge {

namespace {

// The texts of this file, in the translators' "SyncMerge" context.
struct SyncMergeTexts {
    Q_DECLARE_TR_FUNCTIONS(SyncMerge)
};

// Cuts times to the minute, so 14:30:05 and 14:30:40 both read as 14:30 and do not count as a
// change. A missing time reads as empty text.
QString timeText(const std::optional<QDateTime>& at)
{
    return at ? at->toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString();
}

// One field the sync carries: how it reads (as comparable text, which is also what a conflict comment
// shows) and how it is taken from one record into another.
struct Field {
    QString key;
    QString label;
    std::function<QString(const TodoRecord&)> read;
    std::function<void(TodoRecord&, const TodoRecord&)> take;
};

// A missing key and a JSON null both read as empty text and so compare as equal. Strings come out
// without quotes, other values as JSON text, such as true or [1,2].
QString detailText(const TodoRecord& r, const std::string& key)
{
    const auto it = r.details.find(key);
    if (it == r.details.end() || it->is_null())
        return {};
    return it->is_string() ? QString::fromStdString(it->get<std::string>())
                           : QString::fromStdString(it->dump());
}

// Copies absence too: a key the source lacks is erased, so taking the side that removed a detail
// removes it from the target as well.
void takeDetail(TodoRecord& to, const TodoRecord& from, const std::string& key)
{
    const auto it = from.details.find(key);
    if (it == from.details.end())
        to.details.erase(key);
    else
        to.details[key] = *it;
}

QString detailLabel(const std::string& key)
{
    if (key == "recurrence")
        return SyncMergeTexts::tr("repeat");
    if (key == "recurrenceEnd")
        return SyncMergeTexts::tr("repeat end");
    if (key == "reminder")
        return SyncMergeTexts::tr("reminder");
    return QString::fromStdString(key);
}

// Starts with the fields common to all records, then adds the check mark and place for list
// entries, or the details by key for other kinds. What `read` returns decides what counts as a
// change: two values with the same text are treated as equal.
QList<Field> fieldsOf(const TodoRecord& a, const TodoRecord& b, const std::optional<TodoRecord>& c)
{
    QList<Field> fields{
        {QStringLiteral("title"), SyncMergeTexts::tr("title"), [](const TodoRecord& r) { return r.common.title.trimmed(); },
         [](TodoRecord& to, const TodoRecord& from) {
             to.common.title = from.common.title;
             // A list entry carries its title in the record and again in its entry. Both move
             // together, or they would disagree after a merge.
             if (!to.entries.isEmpty() && !from.entries.isEmpty())
                 to.entries.first().title = from.entries.first().title;
         }},
        {QStringLiteral("description"), SyncMergeTexts::tr("description"),
         [](const TodoRecord& r) { return r.common.description.value_or(QString()).trimmed(); },
         [](TodoRecord& to, const TodoRecord& from) { to.common.description = from.common.description; }},
        {QStringLiteral("status"), SyncMergeTexts::tr("status"),
         [](const TodoRecord& r) {
             // A taskStatus detail wins over the common status, which serves when the detail is
             // missing or empty. The copying function below moves both, so the pair comes from one
             // side.
             const QString own = detailText(r, "taskStatus");
             return own.isEmpty() ? r.common.status : own;
         },
         [](TodoRecord& to, const TodoRecord& from) {
             to.common.status = from.common.status;
             takeDetail(to, from, "taskStatus");
         }},
        {QStringLiteral("priority"), SyncMergeTexts::tr("priority"),
         [](const TodoRecord& r) {
             return r.common.priority ? QString::number(*r.common.priority) : QString();
         },
         [](TodoRecord& to, const TodoRecord& from) { to.common.priority = from.common.priority; }},
        {QStringLiteral("due"), SyncMergeTexts::tr("due date"), [](const TodoRecord& r) { return timeText(r.common.dueBy); },
         [](TodoRecord& to, const TodoRecord& from) { to.common.dueBy = from.common.dueBy; }},
        {QStringLiteral("start"), SyncMergeTexts::tr("start"),
         [](const TodoRecord& r) { return timeText(r.common.scheduledAt); },
         [](TodoRecord& to, const TodoRecord& from) { to.common.scheduledAt = from.common.scheduledAt; }},
        {QStringLiteral("flag"), SyncMergeTexts::tr("flag"),
         [](const TodoRecord& r) {
             return r.common.flagged == SpaceItemFlag::none ? QString() : spaceItemFlagName(r.common.flagged);
         },
         [](TodoRecord& to, const TodoRecord& from) { to.common.flagged = from.common.flagged; }},
        {QStringLiteral("parent"), SyncMergeTexts::tr("parent"),
         [](const TodoRecord& r) { return r.parentUid.value_or(QString()); },
         [](TodoRecord& to, const TodoRecord& from) { to.parentUid = from.parentUid; }},
        {QStringLiteral("labels"), SyncMergeTexts::tr("labels"),
         [](const TodoRecord& r) {
             // Sorting a copy makes the same labels in another order read alike, while the record
             // keeps its own order.
             QStringList sorted = r.labels;
             sorted.sort();
             return sorted.join(QStringLiteral(", "));
         },
         [](TodoRecord& to, const TodoRecord& from) { to.labels = from.labels; }},
    };
    if (ical_mapping::isListEntry(a) || ical_mapping::isListEntry(b)) {
        const auto entryOf = [](const TodoRecord& r) {
            return r.entries.isEmpty() ? TodoEntry{} : r.entries.first();
        };
        fields << Field{QStringLiteral("checked"), SyncMergeTexts::tr("checked"),
                        [entryOf](const TodoRecord& r) {
                            return entryOf(r).checked ? QStringLiteral("yes") : QStringLiteral("no");
                        },
                        [](TodoRecord& to, const TodoRecord& from) {
                            if (!to.entries.isEmpty() && !from.entries.isEmpty())
                                to.entries.first().checked = from.entries.first().checked;
                        }};
        fields << Field{QStringLiteral("place"), SyncMergeTexts::tr("place in the list"),
                        [entryOf](const TodoRecord& r) { return QString::number(entryOf(r).sortOrder); },
                        [](TodoRecord& to, const TodoRecord& from) {
                            if (!to.entries.isEmpty() && !from.entries.isEmpty())
                                to.entries.first().sortOrder = from.entries.first().sortOrder;
                        }};
        return fields;
    }
    // The kind's own details, key by key (a task's status is read with the status above).
    std::vector<std::string> keys;
    // Keys are collected in the order first seen, so a detail that one side dropped is still
    // compared as long as another record has it.
    for (const TodoRecord* r : {&a, &b, c ? &*c : nullptr}) {
        if (!r)
            continue;
        for (auto it = r->details.begin(); it != r->details.end(); ++it) {
            if (it.key() != "taskStatus" && std::find(keys.begin(), keys.end(), it.key()) == keys.end())
                keys.push_back(it.key());
        }
    }
    // The lambdas copy the key, because the returned fields outlive the local list of keys.
    for (const std::string& key : keys)
        fields << Field{QString::fromStdString(key), detailLabel(key),
                        [key](const TodoRecord& r) { return detailText(r, key); },
                        [key](TodoRecord& to, const TodoRecord& from) { takeDetail(to, from, key); }};
    return fields;
}

// The prefix keeps an id from matching another comment's text. Without an id the trimmed body
// identifies the comment, so editing such a body makes it a different comment.
QString commentKey(const TodoComment& c)
{
    return c.id ? QStringLiteral("id:") + *c.id : QStringLiteral("text:") + c.body.trimmed();
}

// With base {A, B}, local {A, C} and remote {A, B, D} the result is A, C, D: B was in the base and
// is missing locally. Local comments come first, so for a key on both sides the local wording
// stays. Without a base nothing counts as deleted.
QList<TodoComment> mergeComments(const std::optional<TodoRecord>& base, const TodoRecord& local,
                                 const TodoRecord& remote)
{
    QSet<QString> inBase, inLocal, inRemote;
    if (base)
        for (const TodoComment& c : base->comments)
            inBase.insert(commentKey(c));
    for (const TodoComment& c : local.comments)
        inLocal.insert(commentKey(c));
    for (const TodoComment& c : remote.comments)
        inRemote.insert(commentKey(c));
    QList<TodoComment> merged;
    QSet<QString> seen;
    for (const QList<TodoComment>* side : {&local.comments, &remote.comments}) {
        for (const TodoComment& c : *side) {
            const QString key = commentKey(c);
            if (seen.contains(key))
                continue;
            seen.insert(key);
            // Deleted on one side: gone. Added on either: kept.
            if (inBase.contains(key) && (!inLocal.contains(key) || !inRemote.contains(key)))
                continue;
            merged << c;
        }
    }
    return merged;
}

// Adds the body to the key, so an edited comment with the same id makes two records differ.
// Sorting leaves the order of comments out of the comparison.
QStringList commentKeys(const TodoRecord& r)
{
    QStringList keys;
    for (const TodoComment& c : r.comments)
        keys << commentKey(c) + QLatin1Char('\n') + c.body;
    keys.sort();
    return keys;
}

} // namespace

QString conflictComment(const QString& field, const QString& value)
{
    // The two-argument arg() fills both places in one pass, so a value containing "%1" or "%2" is
    // not expanded again. The quotes tell a real value from the "(none)" that stands for an empty
    // one.
    return SyncMergeTexts::tr("Changed on another device: %1 was %2")
        .arg(field, value.isEmpty() ? SyncMergeTexts::tr("(none)") : QStringLiteral("\"%1\"").arg(value));
}

bool sameContent(const TodoRecord& a, const TodoRecord& b)
{
    if (a.itemType != b.itemType)
        return false;
    for (const Field& f : fieldsOf(a, b, std::nullopt)) {
        if (f.read(a) != f.read(b))
            return false;
    }
    return commentKeys(a) == commentKeys(b);
}

Outcome merge(const std::optional<TodoRecord>& base, const TodoRecord& local, const TodoRecord& remote,
              const std::function<QString()>& newId, const QDateTime& now)
{
    Outcome out;
    // On equal times, or when the server's time is invalid, the local side wins; an invalid local
    // time loses to a valid remote one.
    const bool remoteNewer =
        remote.common.updatedAt.isValid() &&
        (!local.common.updatedAt.isValid() || remote.common.updatedAt > local.common.updatedAt);
    out.merged = remote;
    // What this machine keeps that the server does not carry: the local code and times of creation.
    out.merged.common.codeId = local.common.codeId.isEmpty() ? remote.common.codeId : local.common.codeId;
    QList<TodoComment> notes;
    for (const Field& f : fieldsOf(local, remote, base)) {
        const QString l = f.read(local);
        const QString r = f.read(remote);
        if (l == r)
            continue;
        // With base "Milk", local "Oat milk" and remote "Milk", only the local side changed and
        // its title is copied over. Had the remote been "Soy milk", both would count as changed,
        // and the newer title would win. Without a base, any difference is a conflict.
        const std::optional<QString> b = base ? std::optional<QString>(f.read(*base)) : std::nullopt;
        const bool localChanged = !b || *b != l;
        const bool remoteChanged = !b || *b != r;
        if (localChanged && !remoteChanged) {
            f.take(out.merged, local);
        } else if (localChanged && remoteChanged) {
            out.conflicts << f.key;
            if (remoteNewer) {
                notes << TodoComment{newId(), conflictComment(f.label, l), QStringLiteral("user"), now};
            } else {
                f.take(out.merged, local);
                notes << TodoComment{newId(), conflictComment(f.label, r), QStringLiteral("user"), now};
            }
        }
        // Changed only on the server: the server's value is already there.
    }
    out.merged.comments = mergeComments(base, local, remote) + notes;
    // These comparisons come after the conflict notes are added, since a new note must reach both
    // sides.
    out.differsFromRemote = !sameContent(out.merged, remote);
    out.differsFromLocal = !sameContent(out.merged, local);
    // A result new to both sides is dated now. One that equals the local content takes the later
    // of the two times, and one that equals the server's keeps the server's time from the start.
    if (out.differsFromRemote && out.differsFromLocal)
        out.merged.common.updatedAt = now;
    else if (out.differsFromRemote)
        out.merged.common.updatedAt = std::max(local.common.updatedAt, remote.common.updatedAt);
    return out;
}

} // namespace record_merge
