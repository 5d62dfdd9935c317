#include "data/sync/calendar_object.h"

#include "data/interchange/ical_mapping.h"

#include <libical/ical.h>

namespace calendar_object {

namespace {

// libical parses nested components recursively: refuse absurd nesting before it sees the text.
constexpr int kMaxNesting = 8;

void checkNesting(const QByteArray& ics, const QString& origin)
{
    int depth = 0;
    for (const QByteArray& raw : ics.split('\n')) {
        const QByteArray line = raw.trimmed().toUpper();
        if (line.startsWith("BEGIN:")) {
            if (++depth > kMaxNesting)
                throw FormatError(
                    QStringLiteral("%1: components nested deeper than %2").arg(origin).arg(kMaxNesting));
        } else if (line.startsWith("END:")) {
            --depth;
        }
    }
}

QByteArray calendarWith(const std::function<void(icalcomponent*)>& add)
{
    ical_mapping::ComponentPtr calendar = ical_mapping::newCalendar({});
    add(calendar.get());
    return ical_mapping::serialize(calendar.get());
}

} // namespace

QByteArray itemIcs(const TodoRecord& record)
{
    TodoRecord alone = record;
    alone.entries.clear();
    return calendarWith([&alone](icalcomponent* c) { ical_mapping::addTodo(c, alone); });
}

QByteArray entryIcs(const QString& listUid, const TodoEntry& entry)
{
    return calendarWith([&](icalcomponent* c) { ical_mapping::addEntry(c, listUid, entry); });
}

TodoRecord normalized(const TodoRecord& record)
{
    const QByteArray ics = ical_mapping::isListEntry(record) && !record.entries.isEmpty()
                               ? entryIcs(record.parentUid.value_or(QString()), record.entries.first())
                               : itemIcs(record);
    ReadObject object = read(ics, record.uid);
    return object.record ? *object.record : record;
}

TodoRecord entryRecord(const QString& listUid, const TodoEntry& entry)
{
    return *read(entryIcs(listUid, entry), entry.uid).record;
}

ReadObject read(const QByteArray& ics, const QString& origin)
{
    if (ics.size() > kMaxObjectBytes)
        throw FormatError(QStringLiteral("%1: larger than %2 KB").arg(origin).arg(kMaxObjectBytes / 1024));
    if (ics.contains('\0') || !ics.trimmed().toUpper().startsWith("BEGIN:VCALENDAR"))
        throw FormatError(QStringLiteral("%1: not an iCalendar object").arg(origin));
    checkNesting(ics, origin);
    ical_mapping::ComponentPtr root(icalparser_parse_string(ics.constData()));
    if (!root || icalcomponent_isa(root.get()) != ICAL_VCALENDAR_COMPONENT)
        throw FormatError(QStringLiteral("%1: libical found no calendar in it").arg(origin));
    icalcomponent* master = nullptr;
    for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_VTODO_COMPONENT); c;
         c = icalcomponent_get_next_component(root.get(), ICAL_VTODO_COMPONENT)) {
        if (!icalcomponent_get_first_property(c, ICAL_RECURRENCEID_PROPERTY)) {
            master = c;
            break;
        }
        if (!master)
            master = c;
    }
    ReadObject object;
    if (!master) {
        for (const icalcomponent_kind other :
             {ICAL_VEVENT_COMPONENT, ICAL_VJOURNAL_COMPONENT, ICAL_VFREEBUSY_COMPONENT})
            if (icalcomponent_get_first_component(root.get(), other))
                return object; // not a task: not ours to show
        throw FormatError(
            QStringLiteral("%1: holds no task, event or journal entry (malformed?)").arg(origin));
    }
    ical_mapping::ReadNotes notes;
    object.record = ical_mapping::readTodo(master, origin, notes);
    object.notes = notes.dropped;
    return object;
}

} // namespace calendar_object
