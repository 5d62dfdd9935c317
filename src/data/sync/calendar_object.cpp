/*
 * Writes single tasks as iCalendar text and reads them back, leaving the fields to ical_mapping.
 * On the way out, calendarWith puts a component into a new calendar and serializes it. On the way
 * in, parseCalendar checks size, shape and nesting before libical parses the text, and masterTodo
 * then picks the task. carriedOver merges two parsed trees, while normalized and entryRecord send
 * a record through writing and reading. Raw component pointers are borrowed from a tree and are
 * valid only while its ComponentPtr lives.
 */
#include "data/sync/calendar_object.h"

#include "data/interchange/ical_mapping.h"

#include <libical/ical.h>

namespace calendar_object {

namespace {

// libical parses nested components recursively: refuse absurd nesting before it sees the text.
constexpr int kMaxNesting = 8;

// Counts BEGIN and END lines without matching their names. Trimming removes the carriage return,
// and upper case makes the test ignore case.
void checkNesting(const QByteArray& ics, const QString& origin)
{
    int depth = 0;
    for (const QByteArray& raw : ics.split('\n')) {
        const QByteArray line = raw.trimmed().toUpper();
        if (line.startsWith("BEGIN:")) {
            // The outer calendar is level 1, a task in it 2 and an alarm in that task 3; the ninth
            // open level throws.
            if (++depth > kMaxNesting)
                throw FormatError(
                    QStringLiteral("%1: components nested deeper than %2").arg(origin).arg(kMaxNesting));
        } else if (line.startsWith("END:")) {
            --depth;
        }
    }
}

// The callback borrows the calendar, which is released on return, so it must not keep the pointer.
QByteArray calendarWith(const std::function<void(icalcomponent*)>& add)
{
    ical_mapping::ComponentPtr calendar = ical_mapping::newCalendar({});
    add(calendar.get());
    return ical_mapping::serialize(calendar.get());
}

// The calendar in `ics`, after the checks every object from a server gets.
ical_mapping::ComponentPtr parseCalendar(const QByteArray& ics, const QString& origin)
{
    // Comes first because the next checks scan and copy the whole text. Exactly 1048576 bytes
    // still pass.
    if (ics.size() > kMaxObjectBytes)
        throw FormatError(QStringLiteral("%1: larger than %2 KB").arg(origin).arg(kMaxObjectBytes / 1024));
    // libical gets a C string, so a zero byte would silently cut the text off there.
    if (ics.contains('\0') || !ics.trimmed().toUpper().startsWith("BEGIN:VCALENDAR"))
        throw FormatError(QStringLiteral("%1: not an iCalendar object").arg(origin));
    checkNesting(ics, origin);
    ical_mapping::ComponentPtr root(icalparser_parse_string(ics.constData()));
    // The parser can return null or a component of another kind, and the code after this relies on
    // a calendar.
    if (!root || icalcomponent_isa(root.get()) != ICAL_VCALENDAR_COMPONENT)
        throw FormatError(QStringLiteral("%1: libical found no calendar in it").arg(origin));
    return root;
}

// The object's task: the VTODO without RECURRENCE-ID when it has overrides, else the first.
icalcomponent* masterTodo(icalcomponent* calendar)
{
    // With an override placed before the master, the override is remembered but the master is
    // still returned. Null when the calendar has no VTODO.
    icalcomponent* master = nullptr;
    for (icalcomponent* c = icalcomponent_get_first_component(calendar, ICAL_VTODO_COMPONENT); c;
         c = icalcomponent_get_next_component(calendar, ICAL_VTODO_COMPONENT)) {
        if (!icalcomponent_get_first_property(c, ICAL_RECURRENCEID_PROPERTY))
            return c;
        if (!master)
            master = c;
    }
    return master;
}

// Empty when the task has no UID; trimmed so that stray spaces do not make the same task look like
// another.
QString uidOf(icalcomponent* todo)
{
    icalproperty* uid = icalcomponent_get_first_property(todo, ICAL_UID_PROPERTY);
    const char* text = uid ? icalproperty_get_uid(uid) : nullptr;
    return text ? QString::fromUtf8(text).trimmed() : QString();
}

// Drops the X-LIC-ERROR properties libical adds where it could not parse something: they are its
// notes, not content.
void dropParseNotes(icalcomponent* component)
{
    // Collected before removal, because libical keeps the position of the walk inside the
    // component and removing a property would disturb it.
    QList<icalproperty*> notes;
    for (icalproperty* p = icalcomponent_get_first_property(component, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(component, ICAL_XLICERROR_PROPERTY))
        notes << p;
    for (icalproperty* p : notes) {
        icalcomponent_remove_property(component, p);
        // Removing only detaches the property, so it has to be freed here.
        icalproperty_free(p);
    }
    // Alarms and other nested components can carry such notes too. Each level walks with the
    // position kept in its own component, so the recursion does not upset this loop.
    for (icalcomponent* c = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT))
        dropParseNotes(c);
}

bool hasZone(icalcomponent* calendar, const char* tzid)
{
    for (icalcomponent* z = icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT); z;
         z = icalcomponent_get_next_component(calendar, ICAL_VTIMEZONE_COMPONENT)) {
        icalproperty* id = icalcomponent_get_first_property(z, ICAL_TZID_PROPERTY);
        // qstrcmp, unlike strcmp, accepts a null pointer.
        if (id && qstrcmp(icalproperty_get_tzid(id), tzid) == 0)
            return true;
    }
    return false;
}

} // namespace

QByteArray itemIcs(const TodoRecord& record)
{
    // Works on a copy, so the caller's record keeps its entries.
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
    // A list entry record that carries its entry is written from the first one, under its parent's
    // UID; other records are written as items.
    const QByteArray ics = ical_mapping::isListEntry(record) && !record.entries.isEmpty()
                               ? entryIcs(record.parentUid.value_or(QString()), record.entries.first())
                               : itemIcs(record);
    ReadObject object = read(ics, record.uid);
    // Without a task in the result, the record is returned unchanged.
    return object.record ? *object.record : record;
}

TodoRecord entryRecord(const QString& listUid, const TodoEntry& entry)
{
    // Depends on entryIcs writing a VTODO: read then either fills the record or throws.
    return *read(entryIcs(listUid, entry), entry.uid).record;
}

QByteArray carriedOver(const QByteArray& serverIcs, const QByteArray& ours)
{
    try {
        ical_mapping::ComponentPtr theirs = parseCalendar(serverIcs, QStringLiteral("carry-over"));
        // Our own text skips the checks for server objects, but a failed parse still falls back to
        // `ours` below.
        ical_mapping::ComponentPtr mine(icalparser_parse_string(ours.constData()));
        icalcomponent* theirTodo = masterTodo(theirs.get());
        icalcomponent* myTodo = mine ? masterTodo(mine.get()) : nullptr;
        // Different UIDs mean different tasks, whose contents must not be mixed.
        if (!theirTodo || !myTodo || uidOf(theirTodo) != uidOf(myTodo))
            return ours;
        // The server's tree is the one changed and serialized in the end, which is how properties
        // unknown to our mapping survive.
        ical_mapping::carryOver(theirTodo, myTodo);
        // The zones our dates name, where the server's object lacks them.
        for (icalcomponent* z = icalcomponent_get_first_component(mine.get(), ICAL_VTIMEZONE_COMPONENT); z;
             z = icalcomponent_get_next_component(mine.get(), ICAL_VTIMEZONE_COMPONENT)) {
            icalproperty* id = icalcomponent_get_first_property(z, ICAL_TZID_PROPERTY);
            // A clone is added because the zone itself belongs to our tree, which frees it. The
            // lookup keeps a zone from being added twice.
            if (id && !hasZone(theirs.get(), icalproperty_get_tzid(id)))
                icalcomponent_add_component(theirs.get(), icalcomponent_new_clone(z));
        }
        // We wrote this text now.
        if (icalproperty* prodid = icalcomponent_get_first_property(theirs.get(), ICAL_PRODID_PROPERTY))
            if (icalproperty* ourProdid = icalcomponent_get_first_property(mine.get(), ICAL_PRODID_PROPERTY))
                icalproperty_set_prodid(prodid, icalproperty_get_prodid(ourProdid));
        // Has to come before serializing, or the notes from parsing the server's text would be
        // uploaded.
        dropParseNotes(theirs.get());
        return ical_mapping::serialize(theirs.get());
    } catch (const AppError&) {
        // An unreadable server object does not stop the upload; it goes ahead with our text alone.
        return ours;
    }
}

ReadObject read(const QByteArray& ics, const QString& origin)
{
    ical_mapping::ComponentPtr root = parseCalendar(ics, origin);
    icalcomponent* master = masterTodo(root.get());
    ReadObject object;
    if (!master) {
        // An object with just an event is valid and gives an absent record, while one with nothing
        // but a time zone falls through to the error.
        for (const icalcomponent_kind other :
             {ICAL_VEVENT_COMPONENT, ICAL_VJOURNAL_COMPONENT, ICAL_VFREEBUSY_COMPONENT})
            if (icalcomponent_get_first_component(root.get(), other))
                return object; // not a task: not ours to show
        throw FormatError(
            QStringLiteral("%1: holds no task, event or journal entry (malformed?)").arg(origin));
    }
    ical_mapping::ReadNotes notes;
    object.record = ical_mapping::readTodo(master, origin, notes);
    // Copied after readTodo, which is given the notes to fill.
    object.notes = notes.dropped;
    return object;
}

} // namespace calendar_object
