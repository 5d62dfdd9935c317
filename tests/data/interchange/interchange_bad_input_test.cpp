/*
 * Feeds a table of broken calendar and Taskwarrior files to the importer and checks the error text
 * and the database file after each. A single database with one space serves the whole table, and
 * its hash is taken once before the first import, so a change by any case also shows up in those
 * after it. The expected line numbers follow from how the helpers below build the calendar text.
 */
#include "interchange_fixture.h"

namespace {

QByteArray calendar(const QByteArray& todos)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n" + todos + "END:VCALENDAR\r\n";
}

const QByteArray kGoodTodo = "BEGIN:VTODO\r\nUID:good-1\r\nSUMMARY:Fine\r\nEND:VTODO\r\n";

// Every bad file gets a message that says what is wrong (and where), and the database file stays
// byte for byte as it was: nothing is written before the whole file has been read and checked, and a
// failure while writing rolls the one transaction back.
TEST(InterchangeBadInput, EachBadFileIsRefusedWithItsMessageAndChangesNothing)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* message;
    };
    // Far above the 16 MB limit.
    const QByteArray fifty(50 * 1024 * 1024, 'x');
    const Case cases[] = {
        {"plain text", "Dear diary,\nnothing here.\n",
         "is neither an iCalendar file (.ics) nor a Taskwarrior export"},
        {"binary", QByteArray("BEGIN:VCALENDAR\r\n\0\1\2", 20), "holds binary data"},
        {"no UID", calendar(kGoodTodo + "BEGIN:VTODO\r\nSUMMARY:Lost\r\nEND:VTODO\r\n"),
         "line 8: the task has no UID"},
        {"no SUMMARY", calendar("BEGIN:VTODO\r\nUID:x-1\r\nDUE:20260301T100000Z\r\nEND:VTODO\r\n"),
         "line 4 (UID x-1): the task has no SUMMARY"},
        {"date out of range",
         calendar("BEGIN:VTODO\r\nUID:x-2\r\nSUMMARY:Far\r\nDUE;VALUE=DATE:99991231\r\nEND:VTODO\r\n"),
         "DUE 99991231 is out of range (years 1900 to 2200)"},
        {"date that is no date",
         calendar("BEGIN:VTODO\r\nUID:x-3\r\nSUMMARY:Odd\r\nDUE:2026-13-45\r\nEND:VTODO\r\n"),
         "line 4 (UID x-3): "},
        {"nested a thousand deep", "BEGIN:VCALENDAR\r\n" + QByteArray("BEGIN:VTODO\r\n").repeated(1000),
         "line 9: components nested more than 8 deep"},
        {"50 MB", "BEGIN:VCALENDAR\r\n" + fifty, "is too large to import (50 MB; at most 16 MB)"},
        {"broken JSON", "[{\"uuid\": \"a\", \"description\": ", "is not a Taskwarrior export"},
        {"Taskwarrior task without description",
         "[{\"uuid\":\"0b5c1f6e-1111-4222-8333-944445555666\",\"description\":\"Ok\"},{\"uuid\":\"u2\"}]",
         "record 2 (uuid u2): the task has no description"},
        {"Taskwarrior date out of range",
         "[{\"uuid\":\"u3\",\"description\":\"Late\",\"due\":\"99990101T000000Z\"}]",
         "\"due\" value 99990101T000000Z is out of range"},
        // Read fine, refused while writing: the good task before it is rolled back with it.
        {"goal definition of the wrong type",
         calendar(kGoodTodo + "BEGIN:VTODO\r\nUID:g-1\r\nSUMMARY:Run\r\nX-ORVANTI-KIND:goalBasic\r\n"
                              "X-ORVANTI-DETAILS:{\"target\":\"lots\"}\r\nEND:VTODO\r\n"),
         "line 8 (UID g-1): "},
    };
    InterchangeFile file;
    waitFor(file.spaces.create({.name = QStringLiteral("Home"), .code = QStringLiteral("HOME")}));
    const QByteArray before = file.sha256();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The name is the same for JSON input too, so the format has to be recognised from the
        // content and not from the ending.
        const QString path = file.t.dir.filePath(QStringLiteral("bad.ics"));
        writeFile(path, c.bytes);
        // Stays empty when nothing is thrown, and then fails the check below, so an import that
        // wrongly succeeds is caught too.
        QString message;
        try {
            file.import({path});
        } catch (const AppError& e) {
            message = e.message();
        }
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.message))) << message.toStdString();
        // A hash of the file is stricter than counting rows: it also catches a write that was made
        // and then reversed by a second one.
        EXPECT_EQ(file.sha256(), before);
    }
    // Zero even though two of the calendars hold a valid task in front of the bad one.
    EXPECT_EQ(file.count(QStringLiteral("SELECT count(*) FROM space_items")), 0);
}

} // namespace
