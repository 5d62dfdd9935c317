#pragma once

#include "data/interchange/todo_record.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The three-way merge of one item (or list entry) between this machine and the server, field by field
// against the version both last agreed on. A field changed on one side takes that side's value; a field
// both changed to different values takes the newer side's (LAST-MODIFIED) and keeps the other value as a
// comment on the item, so no change is lost. Comments are merged as a set: one added on either side
// stays, one deleted on either side (and unchanged on the other) goes.
namespace record_merge {

struct Outcome {
    TodoRecord merged;
    // The names of the fields both sides changed ("title", "due date", …).
    QStringList conflicts;
    // The merged record differs from the server's: it must be uploaded.
    bool differsFromRemote = false;
    // The merged record differs from this machine's: it must be written here.
    bool differsFromLocal = false;
};

// `base` is absent for an object both sides made without the other (same UID): both count as changes.
// `newId` names the conflict comments; `now` dates them (and the merged record when it is new on both).
[[nodiscard]] Outcome merge(const std::optional<TodoRecord>& base, const TodoRecord& local,
                            const TodoRecord& remote, const std::function<QString()>& newId,
                            const QDateTime& now);

// True when the two records say the same in every field the sync carries (times of change aside).
[[nodiscard]] bool sameContent(const TodoRecord& a, const TodoRecord& b);

// The comment kept for a value the merge or a deletion set aside.
[[nodiscard]] QString conflictComment(const QString& field, const QString& value);

} // namespace record_merge
