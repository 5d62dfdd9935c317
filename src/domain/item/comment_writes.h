#pragma once

#include "foundation/task.h"
#include "state/container.h"

#include <QPointer>
#include <QString>
#include <optional>

// Writing the comments on an item. Each write refreshes that item's comments after the frame, so
// every list of them shows the change; a failed write is reported to the run's write-failure sink,
// still refreshes, and then throws. Texts are stored trimmed, and a text that is blank once trimmed
// is never stored.

// The text a comment is stored with: trimmed; none when nothing is left.
[[nodiscard]] std::optional<QString> commentBody(const QString& text);

// Adds a user comment created now; gives its id, or none (and writes nothing) for a blank text.
Task<std::optional<QString>> addComment(QPointer<state::Container> container, QString itemId, QString text);
// Replaces the comment's text; false (and writes nothing) for a blank text.
Task<bool> editComment(QPointer<state::Container> container, QString itemId, QString commentId, QString text);
Task<void> deleteComment(QPointer<state::Container> container, QString itemId, QString commentId);
