#pragma once

#include "data/interchange/todo_record.h"
#include "data/models/recurrence.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

typedef struct icalcomponent_impl icalcomponent;
typedef struct icalproperty_impl icalproperty;

// The one mapping between our items and iCalendar VTODOs (libical). Export, import and later sync all
// go through it. What each property carries, and how statuses map back, is described in ARCHITECTURE.md.
namespace ical_mapping {

struct ComponentDeleter {
    void operator()(icalcomponent* component) const;
};
using ComponentPtr = std::unique_ptr<icalcomponent, ComponentDeleter>;

// The space a calendar belongs to.
struct CalendarSpace {
    QString name;
    QString code;
};

// A new VCALENDAR named after the space, carrying its code, with the local time zone's VTIMEZONE.
[[nodiscard]] ComponentPtr newCalendar(const CalendarSpace& space);
// Adds the record's VTODO to the calendar and, for a list, one child VTODO per entry after it.
void addTodo(icalcomponent* calendar, const TodoRecord& record);
// Adds one entry of the list `listUid` as a child VTODO (what addTodo writes for each entry).
void addEntry(icalcomponent* calendar, const QString& listUid, const TodoEntry& entry);
// The calendar as iCalendar text (CRLF line ends, folded lines).
[[nodiscard]] QByteArray serialize(icalcomponent* calendar);

// What reading found and left behind: parts dropped with the reason, and properties nobody maps.
struct ReadNotes {
    QStringList dropped;
    // Property name -> how many VTODOs had it.
    QMap<QString, int> unknownProperties;
};

// Reads one VTODO (an entry of a list is read as a record too; the reader of the file groups it under
// its list). Throws FormatError naming `origin` for a VTODO without UID or SUMMARY, or with a date that
// libical could not read or that lies outside the years 1900 to 2200.
[[nodiscard]] TodoRecord readTodo(icalcomponent* todo, const QString& origin, ReadNotes& notes);
// Puts what the mapping wrote into `ours` (a VTODO of addTodo or addEntry) into `theirs` (the same task
// as the server last gave it), replacing what the mapping reads from `theirs` and keeping every other
// property and sub-component: another program's own and X- properties, alarms we do not model,
// attachments. A repeat rule or alarm the mapping could not read stays too. Throws FormatError when
// `theirs` is not a VTODO the mapping reads.
void carryOver(icalcomponent* theirs, icalcomponent* ours);
// True for the child VTODO of a list entry as we write it.
[[nodiscard]] bool isListEntry(const TodoRecord& record);

// A recurrence as RRULE text ("FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,FR").
[[nodiscard]] QString recurrenceToRrule(const Recurrence& recurrence);
// The recurrence an RRULE describes, when ours can say it; otherwise none and `why` says what did not fit.
// A missing month or day is taken from the due date when there is one.
[[nodiscard]] std::optional<Recurrence>
recurrenceFromRrule(const QString& rrule, const std::optional<QDateTime>& due, QString* why);

// iCalendar PRIORITY (1 highest … 9 lowest, 0 none) of our stored task priority, and back.
// The text of one of our X- properties. A value holding a comma, a semicolon, a backslash or a line break
// is written percent-encoded and marked so: libical writes X- values without escaping commas, and CalDAV
// servers that split such a value at its commas (as Radicale does) would cut it short.
[[nodiscard]] QString xPropertyText(icalproperty* property);

[[nodiscard]] int icalPriority(const std::optional<qint64>& stored);
[[nodiscard]] std::optional<qint64> storedPriority(int icalPriority);

// The earliest and latest years a date may have.
inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2200;

} // namespace ical_mapping
