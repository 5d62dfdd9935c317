/*
 * Tests how an edited task is merged into the copy the server holds. A table case gives the
 * server's text, an edit, the lines that must stay or go and the number of alarms. uploadAfter
 * takes it through reading, editing, writing and merging, and the loop then reads the result again
 * and compares it with the same edit made on a fresh reading. The last test covers server text
 * from which nothing can be carried over.
 */
#include "data/interchange/ical_mapping.h"
#include "data/models/items/item_details.h"
#include "data/sync/calendar_object.h"

#include <gtest/gtest.h>

#include <functional>

// Uploading over an object the server already holds keeps what another program put there and replaces
// what our mapping reads, with the edge cases of what the mapping reads but could not represent.
namespace {

// The body must end with a line break, because END:VCALENDAR is joined straight to it. The foreign
// PRODID lets a case check that ours replaces it.
QByteArray calendar(const QByteArray& body)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\n" + body + "END:VCALENDAR\r\n";
}

// iCalendar folds long lines with a line break followed by a space. Folds have to be joined before
// the line ends are changed, as the first pattern needs the "\r\n" still in place: "SUMM\r\n
// ARY:x\r\n" becomes "SUMMARY:x\n".
QByteArray unfolded(QByteArray ics)
{
    return ics.replace("\r\n ", "").replace("\r\n", "\n");
}

// What the sync uploads for the server's object after the local edit `change`.
QByteArray uploadAfter(const QByteArray& server, const std::function<void(TodoRecord&)>& change)
{
    // The server text must hold a readable task, as the record is used without a check.
    TodoRecord record = *calendar_object::read(server, QStringLiteral("t")).record;
    change(record);
    // List entries are written by a function of their own that needs the uid of the parent list,
    // so such a record must have a parent and at least one entry.
    const QByteArray ours = ical_mapping::isListEntry(record)
                                ? calendar_object::entryIcs(*record.parentUid, record.entries.first())
                                : calendar_object::itemIcs(record);
    return unfolded(calendar_object::carriedOver(server, ours));
}

TEST(CalendarObjectCarryOver, KeepsWhatWeDoNotReadAndReplacesWhatWeDo)
{
    // Changes the title alone, so any other difference in the upload comes from the merge.
    const auto rename = [](TodoRecord& r) { r.common.title = QStringLiteral("Renamed"); };
    // The kept and gone texts are searched for in the unfolded upload. A closing "\n" ties a text
    // to the end of its line, while "DESCRIPTION:" without one matches whatever the value.
    struct Case {
        const char* name;
        QByteArray server;
        std::function<void(TodoRecord&)> change;
        QList<QByteArray> kept;
        QList<QByteArray> gone;
        int alarms;
    };
    // A property missing from ours counts as removed here only if we could read it. FREQ=WEEKLY is
    // read, so erasing the recurrence drops it, but FREQ=HOURLY is not, so its absence says
    // nothing and the rule stays. Alarms follow the same rule: the display alarm an hour before
    // the due date is read as the reminder and replaced, while the audio one stays, which makes
    // two. Without a due date the same display alarm is not read and stays.
    const Case cases[] = {
        {"foreign properties, parts and overrides",
         calendar("X-WR-CALNAME:\r\nBEGIN:VTODO\r\nUID:u1\r\nSUMMARY:Old\r\nLOCATION:Desk\r\nURL:https://"
                  "example.invalid/\r\n"
                  "X-OTHER-APP:7\r\nRELATED-TO;RELTYPE=SIBLING:u9\r\nDESCRIPTION:Notes\r\nEND:VTODO\r\n"
                  "BEGIN:VTODO\r\nUID:u1\r\nRECURRENCE-ID:20260301T090000Z\r\nSUMMARY:Once\r\nEND:VTODO\r\n"),
         rename,
         {"SUMMARY:Renamed\n", "LOCATION:Desk\n", "URL:https://example.invalid/\n", "X-OTHER-APP:7\n",
          "RELATED-TO;RELTYPE=SIBLING:u9\n", "DESCRIPTION:Notes\n", "RECURRENCE-ID:20260301T090000Z\n",
          "SUMMARY:Once\n", "PRODID:-//Orvanti//Orvanti//EN\n"},
         {"SUMMARY:Old\n", "PRODID:-//Other//EN\n", "X-LIC-ERROR"},
         0},
        {"a description cleared here goes",
         calendar("BEGIN:VTODO\r\nUID:u1\r\nSUMMARY:Old\r\nDESCRIPTION:Notes\r\nEND:VTODO\r\n"),
         [](TodoRecord& r) { r.common.description.reset(); },
         {},
         {"DESCRIPTION:"},
         0},
        {"a part-way percentage stays beside a status that is not done",
         calendar("BEGIN:VTODO\r\nUID:u1\r\nSUMMARY:Old\r\nSTATUS:IN-PROCESS\r\nPERCENT-COMPLETE:40\r\n"
                  "END:VTODO\r\n"),
         rename,
         {"PERCENT-COMPLETE:40\n", "STATUS:IN-PROCESS\n"},
         {},
         0},
        {"a repeat rule we could not read stays",
         calendar("BEGIN:VTODO\r\nUID:u1\r\nSUMMARY:Old\r\nDUE:20260301T090000Z\r\nRRULE:FREQ=HOURLY\r\n"
                  "END:VTODO\r\n"),
         rename,
         {"RRULE:FREQ=HOURLY\n"},
         {},
         0},
        {"a repeat rule removed here goes",
         calendar("BEGIN:VTODO\r\nUID:u1\r\nSUMMARY:Old\r\nDUE:20260301T090000Z\r\nRRULE:FREQ=WEEKLY\r\n"
                  "END:VTODO\r\n"),
         [](TodoRecord& r) { r.details.erase("recurrence"); },
         {},
         {"RRULE:FREQ=WEEKLY"},
         0},
        {"an alarm read as our reminder is replaced by ours, another one stays",
         calendar("BEGIN:VTODO\r\nUID:u1\r\nSUMMARY:Old\r\nDUE:20260301T180000Z\r\n"
                  "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT1H\r\nDESCRIPTION:Theirs\r\nEND:VALARM\r\n"
                  "BEGIN:VALARM\r\nACTION:AUDIO\r\nTRIGGER:-PT5M\r\nEND:VALARM\r\n"
                  "END:VTODO\r\n"),
         rename,
         {"ACTION:AUDIO\n", "X-ORVANTI-ALARM:reminder\n"},
         {"DESCRIPTION:Theirs\n"},
         2},
        {"an alarm removed here goes with our reminder",
         calendar("BEGIN:VTODO\r\nUID:u1\r\nSUMMARY:Old\r\nDUE:20260301T180000Z\r\n"
                  "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT1H\r\nDESCRIPTION:Theirs\r\nEND:VALARM\r\n"
                  "END:VTODO\r\n"),
         [](TodoRecord& r) { r.details.erase("reminder"); },
         {},
         {"BEGIN:VALARM"},
         0},
        {"an alarm we could not read (no due date) stays",
         calendar("BEGIN:VTODO\r\nUID:u1\r\nSUMMARY:Old\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\n"
                  "TRIGGER:-PT1H\r\nDESCRIPTION:Theirs\r\nEND:VALARM\r\nEND:VTODO\r\n"),
         rename,
         {"DESCRIPTION:Theirs\n"},
         {},
         1},
        {"a list entry keeps the fields an entry does not have",
         calendar("BEGIN:VTODO\r\nUID:e1\r\nSUMMARY:Milk\r\nX-ORVANTI-KIND:listEntry\r\n"
                  "RELATED-TO:list-1\r\nDESCRIPTION:Oat\r\nDUE:20260301T090000Z\r\nEND:VTODO\r\n"),
         [](TodoRecord& r) { r.entries.first().title = QStringLiteral("Renamed"); },
         {"SUMMARY:Renamed\n", "DESCRIPTION:Oat\n", "DUE:20260301T090000Z\n",
          "RELATED-TO;RELTYPE=PARENT:list-1\n"},
         {"SUMMARY:Milk\n", "RELATED-TO:list-1\n"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray up = uploadAfter(c.server, c.change);
        for (const QByteArray& line : c.kept)
            EXPECT_TRUE(up.contains(line)) << line.toStdString() << " missing from\n" << up.toStdString();
        for (const QByteArray& line : c.gone)
            EXPECT_FALSE(up.contains(line)) << line.toStdString() << " left in\n" << up.toStdString();
        // The number shows doubled alarms, which the text searches above would miss.
        EXPECT_EQ(up.count("BEGIN:VALARM"), c.alarms) << up.toStdString();
        // One UID per task (none doubled), and the result reads back as the record we meant.
        EXPECT_EQ(up.count("\nUID:"), c.server.count("BEGIN:VTODO")) << up.toStdString();
        // The server text is read afresh and edited in the same way, so the expected record does
        // not depend on the merge under test.
        TodoRecord meant = *calendar_object::read(c.server, QStringLiteral("t")).record;
        c.change(meant);
        const TodoRecord back = *calendar_object::read(up, QStringLiteral("t")).record;
        // An entry keeps its title in entries, so the task fields below do not apply. value(0)
        // gives an empty entry when the list is empty, so a lost entry fails the comparison
        // instead of reading out of range.
        if (ical_mapping::isListEntry(meant)) {
            EXPECT_EQ(back.entries.value(0).title, meant.entries.first().title);
            continue;
        }
        EXPECT_EQ(back.common.title, meant.common.title);
        EXPECT_EQ(back.common.description, meant.common.description);
        // A rule we cannot read is missing on both sides, so the FREQ=HOURLY case compares equal
        // here; its line is checked by the kept texts.
        EXPECT_EQ(item_details::readText(back.details, "recurrence"),
                  item_details::readText(meant.details, "recurrence"));
        // Compares only whether there is a reminder, not its time.
        EXPECT_EQ(item_details::readReminder(back.details).has_value(),
                  item_details::readReminder(meant.details).has_value());
    }
}

// Without a matching task on the server there is nothing to merge into, so our object goes up as
// it is.
TEST(CalendarObjectCarryOver, AServerObjectWeCannotUseGivesOursUnchanged)
{
    TodoRecord record;
    record.uid = QStringLiteral("u1");
    record.itemType = QStringLiteral("task");
    record.common.title = QStringLiteral("Mine");
    const QByteArray ours = calendar_object::itemIcs(record);
    // The three texts fail for different reasons: no calendar at all, a task with another uid, and
    // the right uid on an event instead of a task. The results are compared without unfolding, so
    // they must match byte for byte.
    for (const QByteArray& server :
         {QByteArray("<html>not a calendar</html>"),
          calendar("BEGIN:VTODO\r\nUID:someone-else\r\nSUMMARY:Theirs\r\nEND:VTODO\r\n"),
          calendar("BEGIN:VEVENT\r\nUID:u1\r\nSUMMARY:An event\r\nEND:VEVENT\r\n")})
        EXPECT_EQ(calendar_object::carriedOver(server, ours), ours) << server.toStdString();
}

} // namespace
