#pragma once

#include "data/interchange/todo_record.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// One CalDAV calendar object (one resource, one UID) in and out, through the iCalendar mapping of
// data in and out.
namespace calendar_object {

// The largest calendar object read; a bigger one is skipped with a message.
inline constexpr qsizetype kMaxObjectBytes = 1024 * 1024;

// The object of an item (its entries travel as objects of their own).
[[nodiscard]] QByteArray itemIcs(const TodoRecord& record);
// The object of one entry of the list `listUid`.
[[nodiscard]] QByteArray entryIcs(const QString& listUid, const TodoEntry& entry);
// The record as the server would give it back: written and read through the mapping.
[[nodiscard]] TodoRecord normalized(const TodoRecord& record);
[[nodiscard]] TodoRecord entryRecord(const QString& listUid, const TodoEntry& entry);
// What to upload for an object the server already holds as `serverIcs`: the server's object with what
// our mapping writes taken from `ours` and everything else kept, so that nothing another program
// added is lost. `ours` itself when `serverIcs` cannot be read or holds another task.
[[nodiscard]] QByteArray carriedOver(const QByteArray& serverIcs, const QByteArray& ours);

struct ReadObject {
    // Absent for an object without a VTODO (an event, a journal entry).
    std::optional<TodoRecord> record;
    QStringList notes;
};
// Reads the object's VTODO (the master one when it has overrides). Throws FormatError naming `origin`
// for an object that is not iCalendar, too large, or a VTODO the mapping refuses (no UID, bad dates).
[[nodiscard]] ReadObject read(const QByteArray& ics, const QString& origin);

} // namespace calendar_object
