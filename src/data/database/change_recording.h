#pragma once

#include <QByteArray>
#include <QFuture>

class AppDatabase;

// Undoable writes. What the writes queued between startRecording and finishRecording change in the
// app's tables comes back as an SQLite changeset (every row before and after, ids and timestamps
// included); revertRecorded takes such a change back in one transaction, and refuses with a
// StateError, changing nothing, when a row it would restore has changed since.
namespace changes {

// Queue these around the write, in the same turn of the UI thread, so that nothing else comes
// between them on the worker.
QFuture<void> startRecording(AppDatabase& db);
QFuture<QByteArray> finishRecording(AppDatabase& db);

QFuture<void> revertRecorded(AppDatabase& db, const QByteArray& changeset);

} // namespace changes
