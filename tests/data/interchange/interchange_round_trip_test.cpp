/*
 * Carries items out of one database into an iCalendar file, reads that file into a second database
 * and compares the records of both. seed() fills the source and exportAll() writes it out, so they
 * run in that order before an import. Both sides of the comparison are read through exported(),
 * which means stored rows are compared rather than file text. Two further tests do without the
 * seeded space: one imports a handwritten calendar twice, the other maps repeat rules to
 * recurrences and back with no database.
 */
#include "data/interchange/ical_mapping.h"
#include "data/models/items/task_priority.h"
#include "data/serializers/recurrence_serializer.h"
#include "interchange_fixture.h"

#include <nlohmann/json.hpp>

namespace {

// A small space with every task status, both kinds of due date, each recurrence and reminder kind, a
// tree three levels deep, a list with checked and unchecked entries, a goal, a flag and a comment.
class InterchangeRoundTrip : public ::testing::Test {
protected:
    InterchangeFile from;
    // Starts empty, and its clock is never advanced. Timestamps that match those in `from` must
    // therefore have come out of the file, not from the time of the import.
    InterchangeFile to;
    // Built from `from`, so it must stay declared below it: members are initialised in the order
    // of their declaration.
    QString exportFile = from.t.dir.filePath(QStringLiteral("home.ics"));

    // Creates one task in the seeded space and returns its id, which later calls pass as `parent`
    // to build the tree. It reads m_space, so the space must be stored there first. The clock
    // starts at 10:00 and moves before the task is created, so the first task is made at
    // 10:01:01.234 and the second at 10:02:02.468.
    QString task(const QString& title, TaskStatus status, const std::optional<QString>& parent = std::nullopt,
                 std::optional<QDateTime> due = std::nullopt,
                 std::optional<Recurrence> recurrence = std::nullopt,
                 std::optional<Reminder> reminder = std::nullopt)
    {
        NewTask t;
        t.title = title;
        t.taskStatus = status;
        t.parentId = parent;
        t.dueBy = due;
        t.recurrence = recurrence;
        t.reminder = reminder;
        t.priority = TaskPriority::high;
        t.sourceId = sourceId(m_space.sources.first());
        t.spaceId = m_space.id;
        from.clock.advance(61'234); // distinct times, with milliseconds
        return waitFor(from.tasks.create(t));
    }

    void seed()
    {
        // Stored before anything else, because the tasks, the list and the goals below take their
        // space id and first source from it.
        m_space =
            waitFor(from.spaces.create({.name = QStringLiteral("Home"), .code = QStringLiteral("HOME")}));
        // Midnight is how a due date without a time is held; "Call the painter" below has 14:30
        // and covers the other kind.
        const QDateTime dueDay(QDate(2026, 3, 20), QTime(0, 0));
        // Friday stands before Monday here, so a reader that sorts weekdays returns another order;
        // expectSameRecords compares the parsed recurrence for that reason.
        const QString a = task(QStringLiteral("Paint the fence"), TaskStatus::todo, std::nullopt, dueDay,
                               WeeklyRecurrence{2, {Weekday::friday, Weekday::monday}},
                               DueRelativeReminder{{9, 0}, std::nullopt, 1});
        // The parent chain is a, then b, then "Pick a colour", which gives the three levels.
        const QString b = task(QStringLiteral("Buy paint"), TaskStatus::inProgress, a);
        task(QStringLiteral("Pick a colour"), TaskStatus::done, b);
        task(QStringLiteral("A shed?"), TaskStatus::idea, std::nullopt, std::nullopt, DailyRecurrence{3},
             WeeklyReminder{{18, 30}, QStringLiteral("Shed"), {Weekday::sunday}});
        task(QStringLiteral("Fence is 12 m"), TaskStatus::note);
        task(QStringLiteral("Call the painter"), TaskStatus::cancelled, std::nullopt,
             QDateTime(QDate(2026, 4, 2), QTime(14, 30)),
             MonthlyRecurrence{1, OrdinalWeekday{OrdinalWeek::last, Weekday::friday}});
        // The rule names the last day of October while the due date is 20 March. The two have to
        // survive separately, with neither worked out from the other.
        task(QStringLiteral("Clean gutters"), TaskStatus::todo, std::nullopt, dueDay,
             YearlyRecurrence{10, DayOfMonth{DayOfMonth::lastDay}}, DailyReminder{{7, 15}, std::nullopt});
        waitFor(from.tasks.items().setFlagged(a, SpaceItemFlag::onFire));
        // The comma and the semicolon are characters that iCalendar text has to escape, so this
        // body also tests escaping and unescaping. The comma in "Rollers, 2" does the same for a
        // list entry.
        waitFor(from.comments.insert(a, QStringLiteral("Green, not blue; two coats")));

        NewItemList list;
        list.title = QStringLiteral("Hardware store");
        list.sourceId = sourceId(m_space.sources.first());
        list.spaceId = m_space.id;
        const QString listId = waitFor(from.lists.create(list));
        waitFor(from.lists.addNewEntry(listId, QStringLiteral("Brushes")));
        const QString rollers = waitFor(from.lists.addNewEntry(listId, QStringLiteral("Rollers, 2")));
        // Moves time on by five seconds, so the moment of checking differs from the moment the
        // entry was made.
        from.clock.advance(5'000);
        waitFor(from.lists.setChecked(listId, rollers, true));

        // Goals are inserted as finished items, so the id and code are allocated first and the
        // timestamps are set by hand. The allocation also uses up a number of the space's
        // sequence, which the test of item_sequence counts on.
        const AllocatedSpaceItemId goalId = waitFor(from.tasks.items().allocate(m_space.id));
        BasicGoalItem goal;
        goal.id = goalId.id;
        goal.codeId = goalId.codeId;
        goal.sourceId = sourceId(m_space.sources.first());
        goal.title = QStringLiteral("Run");
        goal.createdAt = from.clock.now();
        goal.updatedAt = from.clock.now();
        goal.itemStatus = SpaceItemStatus::achieved;
        goal.target = 3;
        goal.unit = QStringLiteral("runs");
        goal.period = GoalPeriod::weekly;
        goal.reminder = DailyReminder{{6, 45}, QStringLiteral("Shoes on")};
        waitFor(from.tasks.items().insert(goal));

        // A compound goal with one sub-goal: the sub-goal names its parent.
        const AllocatedSpaceItemId compoundId = waitFor(from.tasks.items().allocate(m_space.id));
        CompoundGoalItem compound;
        compound.id = compoundId.id;
        compound.codeId = compoundId.codeId;
        compound.sourceId = sourceId(m_space.sources.first());
        compound.title = QStringLiteral("Read the classics");
        compound.createdAt = from.clock.now();
        compound.updatedAt = from.clock.now();
        compound.childTarget = 2;
        compound.childUnit = QStringLiteral("books");
        // Inserted before the sub-goal, so the parent is already stored when the child names it.
        waitFor(from.tasks.items().insert(compound));
        const AllocatedSpaceItemId subId = waitFor(from.tasks.items().allocate(m_space.id));
        PositionGoalItem sub;
        sub.id = subId.id;
        sub.codeId = subId.codeId;
        sub.sourceId = sourceId(m_space.sources.first());
        sub.parentId = compound.id;
        sub.title = QStringLiteral("Middlemarch");
        sub.createdAt = from.clock.now();
        sub.updatedAt = from.clock.now();
        sub.target = 880;
        sub.unit = QStringLiteral("pages");
        // Differs from the target of 880, so a mix-up of the two numbers on the way through the
        // file would show.
        sub.startingPosition = 12;
        sub.itemStatus = SpaceItemStatus::started;
        waitFor(from.tasks.items().insert(sub));
    }

    // An ASSERT in a helper leaves only the helper. After a failure here the calling test still
    // goes on to its import.
    void exportAll()
    {
        const auto result = export_writer::write(from.exported(), exportFile);
        ASSERT_EQ(result.files, QStringList{exportFile});
    }

    // Empty until seed() stores the created space, including the sources that task() takes the
    // first of.
    Space m_space;
};

// Everything an item is made of, apart from the source it sits in (a new file has new sources).
void expectSameRecords(const QList<TodoRecord>& expected, const QList<TodoRecord>& actual)
{
    // Has to stop the function on a mismatch, since the loop uses one index for both lists.
    // Records are paired by position, so the order of the export is tested as well.
    ASSERT_EQ(expected.size(), actual.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const TodoRecord& e = expected[i];
        const TodoRecord& a = actual[i];
        // Adds the title to failures inside this pass of the loop; without it they would not tell
        // which item differed.
        SCOPED_TRACE(e.common.title.toStdString());
        EXPECT_EQ(a.uid, e.uid);
        EXPECT_EQ(a.itemType, e.itemType);
        EXPECT_EQ(a.common.id, e.common.id);
        EXPECT_EQ(a.common.parentId, e.common.parentId);
        EXPECT_EQ(a.common.codeId, e.common.codeId);
        EXPECT_EQ(a.common.title, e.common.title);
        EXPECT_EQ(a.common.description, e.common.description);
        EXPECT_EQ(a.common.priority, e.common.priority);
        EXPECT_EQ(a.common.dueBy, e.common.dueBy);
        EXPECT_EQ(a.common.createdAt, e.common.createdAt);
        EXPECT_EQ(a.common.updatedAt, e.common.updatedAt);
        EXPECT_EQ(a.common.status, e.common.status);
        EXPECT_EQ(a.common.flagged, e.common.flagged);
        // A set of weekdays may come back in another order (libical sorts BYDAY); the set is the same.
        ItemDetails ad = a.details;
        // Copies, because the recurrence is erased below and the records themselves are const.
        ItemDetails ed = e.details;
        // A missing key yields a null value here, which is not a string. If just one side has a
        // recurrence, the block is skipped and the comparison of the dumps below reports the
        // difference.
        if (ad.value("recurrence", nlohmann::ordered_json()).is_string() &&
            ed.value("recurrence", nlohmann::ordered_json()).is_string()) {
            EXPECT_EQ(recurrenceFromJson(QString::fromStdString(ad["recurrence"].get<std::string>())),
                      recurrenceFromJson(QString::fromStdString(ed["recurrence"].get<std::string>())));
            // Taken out on both sides once compared by meaning, so that the text comparison does
            // not fail on the order of the weekdays.
            ad.erase("recurrence");
            ed.erase("recurrence");
        }
        // Compares what is left as JSON text, so a key that is lost, added or changed fails here
        // without being listed by name.
        EXPECT_EQ(ad.dump(), ed.dump());
        EXPECT_EQ(a.entries, e.entries);
        EXPECT_EQ(a.comments, e.comments);
        EXPECT_EQ(a.labels, e.labels);
    }
}

TEST_F(InterchangeRoundTrip, AnExportImportedIntoAnEmptyFileGivesTheSameItems)
{
    seed();
    exportAll();
    const ImportSummary summary = to.import({exportFile});
    ASSERT_EQ(summary.targets.size(), 1);
    // Subtasks count as tasks, which makes seven. The three goals are the basic one, the compound
    // one and its sub-goal.
    EXPECT_EQ(summary.targetLines().join(QLatin1Char('|')).toStdString(),
              "7 tasks and 1 list (and 3 goals) into Home (new space HOME)");

    const QList<ExportedSpace> before = from.exported();
    const QList<ExportedSpace> after = to.exported();
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after.first().code, QStringLiteral("HOME"));
    EXPECT_EQ(after.first().name, QStringLiteral("Home"));
    expectSameRecords(before.first().records, after.first().records);
    // New items in the imported space continue after the codes it brought.
    EXPECT_EQ(to.count(QStringLiteral("SELECT item_sequence FROM spaces")), 11);
}

TEST_F(InterchangeRoundTrip, ImportingTheSameFileAgainUpdatesInsteadOfDuplicating)
{
    seed();
    exportAll();
    to.import({exportFile});
    // Counted after the first import and compared after the second, so these checks hold whatever
    // seed() creates.
    const auto items = to.count(QStringLiteral("SELECT count(*) FROM space_items"));
    const auto entries = to.count(QStringLiteral("SELECT count(*) FROM list_entries"));
    const auto comments = to.count(QStringLiteral("SELECT count(*) FROM comments"));

    const ImportSummary again = to.import({exportFile});
    // The same eleven items as in the first import. An item found again counts as an update even
    // though nothing in it has changed.
    EXPECT_EQ(again.targets.first().updates, 11);
    EXPECT_FALSE(again.targets.first().newSpace);
    EXPECT_EQ(to.count(QStringLiteral("SELECT count(*) FROM space_items")), items);
    EXPECT_EQ(to.count(QStringLiteral("SELECT count(*) FROM list_entries")), entries);
    EXPECT_EQ(to.count(QStringLiteral("SELECT count(*) FROM comments")), comments);
    EXPECT_EQ(to.count(QStringLiteral("SELECT count(*) FROM spaces")), 1);
}

// Another program's calendar: its UIDs are not ours, its subtasks name their parent, its checklist is
// plain tasks. A second import of the changed file updates the same items.
TEST(InterchangeForeignCalendar, ForeignUidsAreKeptAndMatchedOnTheNextImport)
{
    InterchangeFile file;
    const QString path = file.t.dir.filePath(QStringLiteral("tasks.ics"));
    // Each part of this text has a check below. The event is skipped and counted, the hourly rule
    // is dropped while its task stays, and LOCATION is reported as unknown. RELATED-TO without a
    // type names the parent, as the iCalendar standard has it.
    const QByteArray first =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\nX-WR-CALNAME:Errands\r\n"
        "BEGIN:VEVENT\r\nUID:ev1\r\nSUMMARY:Dentist\r\nDTSTART:20260310T090000Z\r\nEND:VEVENT\r\n"
        "BEGIN:VTODO\r\nUID:abc@host\r\nSUMMARY:Post office\r\nPRIORITY:1\r\nDUE;VALUE=DATE:20260312\r\n"
        "STATUS:NEEDS-ACTION\r\nLOCATION:Main street\r\nRRULE:FREQ=HOURLY\r\nEND:VTODO\r\n"
        "BEGIN:VTODO\r\nUID:def@host\r\nSUMMARY:Stamps\r\nRELATED-TO:abc@host\r\nSTATUS:COMPLETED\r\n"
        "CATEGORIES:shop,small\r\nEND:VTODO\r\n"
        // A checklist: its items name the list as their parent.
        "BEGIN:VTODO\r\nUID:list@host\r\nSUMMARY:Groceries\r\nX-ORVANTI-KIND:itemList\r\nEND:VTODO\r\n"
        "BEGIN:VTODO\r\nUID:milk@host\r\nSUMMARY:Milk\r\nRELATED-TO:list@host\r\nSTATUS:COMPLETED\r\nEND:"
        "VTODO\r\n"
        "BEGIN:VTODO\r\nUID:bread@host\r\nSUMMARY:Bread\r\nRELATED-TO:list@host\r\nEND:VTODO\r\n"
        "END:VCALENDAR\r\n";
    writeFile(path, first);
    const ImportSummary summary = file.import({path});
    // Five VTODOs give two tasks and one list, because Milk and Bread become entries of Groceries.
    // The code ERRAN is the first five letters of the calendar name in capitals.
    EXPECT_EQ(summary.targetLines().join(QLatin1Char('|')).toStdString(),
              "2 tasks and 1 list into Errands (new space ERRAN)");
    EXPECT_TRUE(
        summary.skipped.contains(QStringLiteral("1 event (VEVENT) skipped: only tasks are imported")));
    EXPECT_TRUE(summary.text().contains(QStringLiteral("repeat rule FREQ=HOURLY dropped")));
    EXPECT_EQ(summary.unknownProperties.value(QStringLiteral("LOCATION")), 1);

    const QList<TodoRecord> records = file.exported().first().records;
    ASSERT_EQ(records.size(), 3);
    ASSERT_EQ(records[2].entries.size(), 2);
    EXPECT_EQ(records[2].entries[0].title, QStringLiteral("Milk"));
    // STATUS:COMPLETED checks an entry; Bread has no STATUS and stays unchecked.
    EXPECT_TRUE(records[2].entries[0].checked);
    EXPECT_FALSE(records[2].entries[1].checked);
    EXPECT_EQ(records[0].common.title, QStringLiteral("Post office"));
    // iCalendar counts from 1 as the highest priority, while the stored number grows with urgency:
    // 1 becomes veryHigh, stored as 45000.
    EXPECT_EQ(records[0].common.priority, encodeTaskPriority(TaskPriority::veryHigh));
    EXPECT_EQ(records[0].common.dueBy, QDateTime(QDate(2026, 3, 12), QTime(0, 0)));
    EXPECT_EQ(records[1].common.parentId, records[0].common.id);
    EXPECT_EQ(records[1].details.value("taskStatus", ""), "done");
    EXPECT_EQ(records[1].labels, (QStringList{QStringLiteral("shop"), QStringLiteral("small")}));

    QByteArray second = first;
    // Changes the title and leaves the UID alone, so the second import can recognise the task by
    // nothing but its UID.
    second.replace("SUMMARY:Post office", "SUMMARY:Post office and bank");
    writeFile(path, second);
    file.import({path});
    // Two tasks and one list, as before; had the UIDs not been matched, the second import would
    // have added three more.
    EXPECT_EQ(file.count(QStringLiteral("SELECT count(*) FROM space_items")), 3);
    EXPECT_EQ(file.count(QStringLiteral("SELECT count(*) FROM list_entries")), 2);
    EXPECT_EQ(file.exported().first().records.first().common.title, QStringLiteral("Post office and bank"));
}

// Reads each rule with a due date, then writes the result out and reads it again without one. The
// written rule must therefore spell out what the first reading took from the due date:
// FREQ=MONTHLY becomes day 14, and the 14 has to be in the text that is written.
TEST(InterchangeRecurrence, RepeatRulesMapBothWaysOrSayWhyNot)
{
    const QDateTime due(QDate(2026, 5, 14), QTime(0, 0)); // a Thursday
    struct Case {
        const char* rule;
        // Empty means that the rule has to be refused with a reason, not replaced by something
        // close to it.
        std::optional<Recurrence> expected;
    };
    // Missing parts come from the due date of 14 May: FREQ=MONTHLY gives day 14, and FREQ=YEARLY
    // gives month 5, day 14. A weekly rule without BYDAY keeps an empty set of days instead. The
    // first number is the interval for daily, weekly and monthly recurrences but the month for
    // yearly ones.
    const Case cases[] = {
        {"FREQ=DAILY;INTERVAL=3", DailyRecurrence{3}},
        {"FREQ=WEEKLY;BYDAY=MO,FR", WeeklyRecurrence{1, {Weekday::monday, Weekday::friday}}},
        {"FREQ=WEEKLY;INTERVAL=2", WeeklyRecurrence{2, {}}},
        {"FREQ=MONTHLY;BYMONTHDAY=-1", MonthlyRecurrence{1, DayOfMonth{-1}}},
        {"FREQ=MONTHLY;INTERVAL=2;BYDAY=3TU",
         MonthlyRecurrence{2, OrdinalWeekday{OrdinalWeek::third, Weekday::tuesday}}},
        {"FREQ=MONTHLY;BYDAY=FR;BYSETPOS=-1",
         MonthlyRecurrence{1, OrdinalWeekday{OrdinalWeek::last, Weekday::friday}}},
        {"FREQ=MONTHLY", MonthlyRecurrence{1, DayOfMonth{14}}},
        {"FREQ=YEARLY", YearlyRecurrence{5, DayOfMonth{14}}},
        {"FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29", YearlyRecurrence{2, DayOfMonth{29}}},
        {"FREQ=HOURLY", std::nullopt},
        {"FREQ=DAILY;BYHOUR=9,17", std::nullopt},
        {"FREQ=MONTHLY;BYMONTHDAY=1,15", std::nullopt},
        {"FREQ=YEARLY;INTERVAL=2", std::nullopt},
        {"FREQ=MONTHLY;BYDAY=MO,TU", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        QString why;
        const auto recurrence = ical_mapping::recurrenceFromRrule(QString::fromLatin1(c.rule), due, &why);
        EXPECT_EQ(recurrence, c.expected);
        // A reason is given exactly when there is no recurrence. `why` is declared inside the
        // loop, so text from an earlier rule cannot leak into this check.
        EXPECT_EQ(why.isEmpty(), c.expected.has_value());
        // What we read, we write back to a rule that reads the same.
        if (recurrence)
            EXPECT_EQ(ical_mapping::recurrenceFromRrule(ical_mapping::recurrenceToRrule(*recurrence),
                                                        std::nullopt, nullptr),
                      recurrence);
    }
}

} // namespace
