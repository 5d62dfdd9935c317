/*
 * Tests an item's activity, from plain functions up to a list over a database. mergeActivity joins
 * comments and tracker entries into one newest-first list under a filter, the text functions word
 * the rows, and ActivityRowsModel turns successive lists into inserts, removals and changes. The
 * last tests run ActivityMergedList over stored data: they write through trackers, comment
 * functions, CommentActions or plain SQL, then spin until the rows reach the expected state.
 */
#include "data/database/app_database.h"
#include "data/repositories/comment_repository.h"
#include "data/repositories/tracker_repository.h"
#include "domain/item/comment_writes.h"
#include "domain/trackers/tracker_names.h"
#include "foundation/sqlite.h"
#include "support/async.h"
#include "ui/goals/goal_texts.h"
#include "ui/goals/goal_view_fixture.h"
#include "ui/items/activity.h"
#include "ui/items/activity_merged_list.h"
#include "ui/items/space_item_list_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace {

// Gives a moment in March 2025, with day as the day of the month. The ActivityListTest cases don't
// reach this function: there the at inherited from the fixture hides it and counts days from March
// 11, so at(-1, 18) is Mar 10, 18:00.
QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2025, 3, day), QTime(hour, minute));
}

// The body is derived from the id, so comment "c" has the text "Body c" in the expected rows.
Comment comment(const QString& id, const QDateTime& created, CommentType type = CommentType::user)
{
    return Comment{id, QStringLiteral("item"), QStringLiteral("Body ") + id, type, created};
}

ActivityEntry entry(const QString& id, const QDateTime& when)
{
    return TrackerEntryActivity{TrackerEntry{id, when, IntValue{1}}, EntryRowKind::accumulate, 0.0, {}, {}};
}

// What each activity is, as "comment c1", "entry e1" or "day 2025-03-04".
QString describe(const ActivityEntry& a)
{
    if (const auto* c = std::get_if<CommentActivity>(&a))
        return QStringLiteral("comment ") + c->comment.id;
    if (const auto* e = std::get_if<TrackerEntryActivity>(&a))
        return QStringLiteral("entry ") + e->entry.id;
    // std::get throws if the activity holds a kind not handled above, so a new alternative in the
    // variant needs its own branch here.
    return QStringLiteral("day ") + std::get<DayCountActivity>(a).day.date().toString(Qt::ISODate);
}

TEST(MergeActivity, GivesNewestFirstAndKeepsWhatTheFilterAsksFor)
{
    // e2 and c2 share a timestamp: both show, in either order.
    const QList<Comment> comments{comment("c1", at(3, 9)), comment("c2", at(5, 12))};
    const QList<ActivityEntry> entries{entry("e2", at(5, 12)), entry("e1", at(4, 8)),
                                       DayCountActivity{at(2, 0), 3}};
    struct Case {
        ActivityFilter filter;
        QList<QStringList> expected; // groups whose order among themselves is not fixed
    };
    const QList<Case> cases{
        {ActivityFilter::all, {{"comment c2", "entry e2"}, {"entry e1"}, {"comment c1"}, {"day 2025-03-02"}}},
        {ActivityFilter::comments, {{"comment c2"}, {"comment c1"}}},
        {ActivityFilter::tracking, {{"entry e2"}, {"entry e1"}, {"day 2025-03-02"}}},
    };
    for (const Case& c : cases) {
        QStringList got;
        for (const ActivityEntry& a : mergeActivity(comments, c.filter, entries))
            got << describe(a);
        // Position in got where the next group starts; inside this loop the name hides the at
        // function. In the first case the groups start at 0, 2, 3 and 4, and the final value is 5.
        int at = 0;
        for (const QStringList& group : c.expected) {
            // Both sides are sorted so that order inside a group doesn't matter, while order
            // between groups still does. mid returns a shorter list when rows run out, so missing
            // rows show up as a failed comparison.
            QStringList part = got.mid(at, group.size());
            part.sort();
            QStringList want = group;
            want.sort();
            EXPECT_EQ(part, want) << static_cast<int>(c.filter) << " " << got.join(", ").toStdString();
            at += static_cast<int>(group.size());
        }
        // The loop looks only at as many rows as it expects, so this is what catches surplus rows
        // at the end.
        EXPECT_EQ(got.size(), at) << got.join(", ").toStdString();
    }
    // Without comments, the comments filter leaves nothing.
    EXPECT_TRUE(mergeActivity({}, ActivityFilter::comments, entries).isEmpty());
}

TEST(ActivityRowTexts, EachKindWritesItsRow)
{
    const TrackerEntry number{QStringLiteral("n"), at(5, 7, 30), IntValue{12}};
    // Shown with one decimal, 70.25 becomes 70.3 in the rows below.
    const TrackerEntry real{QStringLiteral("r"), at(5, 7, 30), DoubleValue{70.25}};
    const TrackerEntry running{QStringLiteral("s"), at(5, 22, 30),
                               IntervalValue{at(5, 22, 30), std::nullopt}};
    // From 22:30 to 06:45 the next day is 8.25 hours, which the interval row writes as 8.3h. The
    // span crosses midnight, so both ends carry their date.
    const TrackerEntry finished{QStringLiteral("f"), at(5, 22, 30),
                                IntervalValue{at(5, 22, 30), QDateTime(QDate(2025, 3, 6), QTime(6, 45))}};
    // A missing unit comes in two forms, an empty optional and an optional holding a null QString;
    // the cases expect both to leave no trailing space after the number.
    const std::optional<QString> km = QStringLiteral("km");
    const std::optional<QString> none;
    struct Case {
        QString text;
        QString expected;
    };
    // Position and compound rows write the signed change passed in the activity and not the
    // entry's own value: real holds 70.25, yet its position row reads −2.5 km. The minus is
    // U+2212, not a hyphen, and zero is written +0. An entry whose value doesn't fit the row kind
    // gives an empty text, such as an interval in a value row or a number in an interval row.
    const QList<Case> cases{
        {commentRowText(comment("c", at(5, 14, 7))), "Mar 5, 14:07  —  Body c"},
        {dayCountRowText({at(4, 0), 1}), "2025-03-04  —  1 time"},
        {dayCountRowText({at(4, 0), 3}), "2025-03-04  —  3 times"},
        {entryRowText({number, EntryRowKind::accumulate, 0, {}, km}), "Mar 5, 07:30  —  12 km"},
        {entryRowText({real, EntryRowKind::accumulate, 0, {}, none}), "Mar 5, 07:30  —  70.3"},
        {entryRowText({running, EntryRowKind::accumulate, 0, {}, km}), ""},
        {entryRowText({real, EntryRowKind::position, -2.5, {}, km}), "Mar 5, 07:30  —  −2.5 km"},
        {entryRowText({real, EntryRowKind::position, 12, {}, QString()}), "Mar 5, 07:30  —  +12"},
        {entryRowText(
             {real, EntryRowKind::compound, 3, QStringLiteral("Chapter 1"), QStringLiteral("pages")}),
         "Mar 5, 07:30  —  Chapter 1: +3 pages"},
        {entryRowText({real, EntryRowKind::compound, 0, QStringLiteral("Chapter 2"), none}),
         "Mar 5, 07:30  —  Chapter 2: +0"},
        {entryRowText({real, EntryRowKind::value, 0, {}, QStringLiteral("kg")}), "Mar 5, 07:30  —  70.3 kg"},
        {entryRowText({number, EntryRowKind::value, 0, {}, none}), "Mar 5, 07:30  —  12"},
        {entryRowText({finished, EntryRowKind::value, 0, {}, none}), ""},
        {entryRowText({running, EntryRowKind::interval, 0, {}, none}), "Since Mar 5, 22:30 — running…"},
        {entryRowText({finished, EntryRowKind::interval, 0, {}, none}),
         "Mar 5, 22:30 → Mar 6, 06:45  (8.3h)"},
        {entryRowText({number, EntryRowKind::interval, 0, {}, none}), ""},
        {fmtTarget(8), "target: 8 h/day"},
        {fmtTarget(7.5), "target: 7.5 h/day"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

// The rows model as a list view sees it: every update keeps the model consistent (the tester checks
// each signal) and ends with the wanted rows; small changes arrive as inserts and removals.
TEST(ActivityRows, UpdatesInsertAndRemoveRowsInsteadOfResetting)
{
    ActivityRowsModel rows;
    // Attached before the first update so that it sees every signal. In Fatal mode an inconsistent
    // model aborts the run at the point where it goes wrong.
    QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&rows, &QAbstractItemModel::rowsInserted);
    QSignalSpy removals(&rows, &QAbstractItemModel::rowsRemoved);
    const auto ids = [&] {
        QStringList out;
        for (int i = 0; i < rows.count(); ++i)
            out << rows.idAt(i);
        return out;
    };
    const QList<ActivityEntry> five{entry("e5", at(5, 9)), entry("e4", at(4, 9)), entry("e3", at(3, 9)),
                                    entry("e2", at(2, 9)), entry("e1", at(1, 9))};
    rows.update(five, true);
    EXPECT_EQ(ids(), (QStringList{"e5", "e4", "e3", "e2", "e1"}));

    // A comment between two entries, and one entry gone: one insert, one removal, no reset.
    resets.clear();
    // Forgets the signals of the first fill. The removals spy isn't cleared, so its count of 1
    // below also shows that the fill removed nothing.
    inserts.clear();
    // Against the five rows before, "c" is new between e5 and e4, and e2 is missing.
    QList<ActivityEntry> next{entry("e5", at(5, 9)), CommentActivity{comment("c", at(4, 12))},
                              entry("e4", at(4, 9)), entry("e3", at(3, 9)), entry("e1", at(1, 9))};
    rows.update(next, true);
    EXPECT_EQ(ids(), (QStringList{"e5", "c", "e4", "e3", "e1"}));
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(inserts.count(), 1);
    EXPECT_EQ(removals.count(), 1);
    EXPECT_EQ(rows.data(rows.index(1), ActivityRowsModel::EditableRole).toBool(), true);
    EXPECT_EQ(rows.data(rows.index(0), ActivityRowsModel::DeletableRole).toBool(), true);

    // An edited comment changes its row in place.
    QSignalSpy changes(&rows, &QAbstractItemModel::dataChanged);
    Comment edited = comment("c", at(4, 12));
    // Id, kind and creation time stay the same and only the body differs, so the row is recognised
    // as the same one and reported through dataChanged.
    edited.body = QStringLiteral("Changed");
    next[1] = CommentActivity{edited};
    rows.update(next, true);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(rows.textAt(1), "Mar 4, 12:00  —  Changed");

    // Rows that trade places make a new list; a comment and an entry sharing an id are two rows.
    rows.update({entry("e1", at(6, 9)), entry("e5", at(5, 9)), CommentActivity{comment("e5", at(5, 9))}},
                true);
    EXPECT_EQ(ids(), (QStringList{"e1", "e5", "e5"}));
    // The ids alone can't tell the two e5 rows apart; the kind shows that the last one is the
    // comment. Row identity therefore has to include the kind as well as the id.
    EXPECT_EQ(rows.data(rows.index(2), ActivityRowsModel::KindRole).toInt(),
              static_cast<int>(ActivityRowsModel::Kind::Comment));
    rows.update({}, true);
    EXPECT_EQ(rows.count(), 0);
}

TEST(ActivityRows, ActionCommentsHaveNoActionsAndDayCountsAreNotDeletable)
{
    ActivityRowsModel rows;
    // One row of each sort: an action comment, a user comment and a day count. Only the user
    // comment may be edited, and none of the three is deletable.
    rows.update({CommentActivity{comment("a", at(5, 9), CommentType::action)},
                 CommentActivity{comment("u", at(4, 9))}, DayCountActivity{at(3, 0), 2}},
                false);
    ASSERT_EQ(rows.count(), 3);
    struct Case {
        int row;
        bool action, editable, deletable;
    };
    for (const Case& c :
         QList<Case>{{0, true, false, false}, {1, false, true, false}, {2, false, false, false}}) {
        const QModelIndex i = rows.index(c.row);
        EXPECT_EQ(rows.data(i, ActivityRowsModel::ActionCommentRole).toBool(), c.action) << c.row;
        EXPECT_EQ(rows.data(i, ActivityRowsModel::EditableRole).toBool(), c.editable) << c.row;
        EXPECT_EQ(rows.data(i, ActivityRowsModel::DeletableRole).toBool(), c.deletable) << c.row;
    }
    // A day count stands for a whole day and has no stored id, so the model answers with its ISO
    // date.
    EXPECT_EQ(rows.idAt(2), "2025-03-03");
}

// An accumulate goal's activity list over a real database.
struct ActivityListTest : GoalViewFixture {
    // Null until show is called; waitFor reads its rows even for the failure message, so show must
    // come first.
    std::unique_ptr<ActivityMergedList> list;
    // The copy returned by store, whose id and codeId the tests use to attach comments and tracker
    // entries.
    AccumulateGoalItem goal;

    void SetUp() override
    {
        GoalViewFixture::SetUp();
        AccumulateGoalItem g;
        g.unit = QStringLiteral("km");
        goal = store(g);
    }
    // Builds a fresh list for the item, replacing an earlier one. The item is copied into shared
    // ownership, so the caller's object may be a temporary.
    void show(const SpaceItem& item)
    {
        list = std::make_unique<ActivityMergedList>();
        list->setContainer(&f.c());
        list->setItem(QVariant::fromValue(SpaceItemHandle{std::make_shared<const SpaceItem>(item)}));
    }
    // Spins until done is true and prints the current rows if that doesn't happen. ASSERT_TRUE
    // leaves only this helper, so the calling test goes on to its next line. The name hides the
    // free waitFor for futures, which is why that one is called as ::waitFor in this fixture.
    template <typename Pred> void waitFor(Pred done)
    {
        ASSERT_TRUE(spinUntil([&] { return done(); })) << list->rows()->texts().join(" | ").toStdString();
    }
    // Reads the repository directly, so a test can compare what is stored with what the list
    // shows.
    QList<Comment> storedComments(const QString& itemId)
    {
        return ::waitFor(f.get(commentRepositoryProvider)->forSpaceItem(itemId));
    }
};

TEST_F(ActivityListTest, MergesTheGoalsEntriesWithItsCommentsAndFollowsTheFilter)
{
    const QString tracker = mainTrackerName(goal.codeId);
    logAt(tracker, at(-2, 8), IntValue{5});
    const QString newest = logAt(tracker, at(-1, 18), IntValue{7});
    logAt(tracker, at(-60, 8), IntValue{9}); // outside one month
    show(SpaceItem{goal});
    // Three entries are logged but two are expected, because the default range leaves out the one
    // from 60 days back.
    waitFor([&] { return list->available() && list->rows()->count() == 2; });
    EXPECT_TRUE(list->entriesDeletable());
    EXPECT_EQ(list->rows()->texts(), (QStringList{"Mar 10, 18:00  —  7 km", "Mar 9, 08:00  —  5 km"}));

    // Comments only, with none written: the section stands over an empty list.
    list->setFilter(SpaceItemBodyState::ActivityFilter::Comments);
    waitFor([&] { return list->rows()->count() == 0; });
    EXPECT_TRUE(list->available());

    // A comment added elsewhere shows at once, trimmed; a blank one is never stored.
    f.clock->set(at(0, 9, 15));
    // The clock was set just before, and its 09:15 on March 11 is the time the new comment's row
    // shows.
    ASSERT_TRUE(runTask(addComment(container(), goal.id, QStringLiteral("  Felt good \n"))));
    EXPECT_FALSE(runTask(addComment(container(), goal.id, QStringLiteral(" \n\t "))));
    waitFor([&] { return list->rows()->count() == 1; });
    EXPECT_EQ(list->rows()->textAt(0), "Mar 11, 09:15  —  Felt good");
    EXPECT_EQ(storedComments(goal.id).size(), 1);

    // Everything, newest first; six months reach the older entry.
    list->setFilter(SpaceItemBodyState::ActivityFilter::All);
    // Sixty days before March 11 is January 10, which six months cover, so three entries and one
    // comment make four rows.
    list->setRange(SpaceItemBodyState::Range::SixMonths);
    waitFor([&] { return list->rows()->count() == 4; });
    EXPECT_EQ(list->rows()->texts(), (QStringList{"Mar 11, 09:15  —  Felt good", "Mar 10, 18:00  —  7 km",
                                                  "Mar 9, 08:00  —  5 km", "Jan 10, 08:00  —  9 km"}));
    list->setFilter(SpaceItemBodyState::ActivityFilter::Tracking);
    waitFor([&] { return list->rows()->count() == 3; });

    // Deleting an entry removes it from storage and from the list.
    ASSERT_TRUE(list->deleteEntry(newest));
    // Of the three tracked entries, those of Mar 9 and Jan 10 remain, so Mar 9 moves to the top.
    waitFor([&] { return list->rows()->count() == 2; });
    EXPECT_EQ(list->rows()->textAt(0), "Mar 9, 08:00  —  5 km");
}

TEST_F(ActivityListTest, CommentsAreEditedAndDeletedAndBlanksChangeNothing)
{
    const TaskItem task = store(TaskItem{});
    show(SpaceItem{task});
    // Writes go through this object and are seen through the list. Nothing connects the two
    // directly; they share only the container and the item.
    CommentActions actions;
    actions.setContainer(&f.c());
    actions.setItemId(task.id);

    EXPECT_FALSE(actions.add(QStringLiteral("   ")));
    ASSERT_TRUE(actions.add(QStringLiteral("  First  ")));
    waitFor([&] { return list->rows()->count() == 1; });
    EXPECT_TRUE(list->available());
    EXPECT_FALSE(list->entriesDeletable());
    // The test takes the new comment's id from its row, as add is used here only for whether it
    // accepted the text.
    const QString id = list->rows()->idAt(0);
    EXPECT_EQ(storedComments(task.id).first().body, "First");

    // Saving blanks starts nothing and keeps the text; a real edit is stored trimmed.
    EXPECT_FALSE(actions.save(id, QStringLiteral(" \n ")));
    // Calls the domain function without CommentActions in between, so the refusal of blanks is
    // checked on both levels.
    EXPECT_EQ(runTask(editComment(container(), task.id, id, QStringLiteral("  "))), false);
    EXPECT_EQ(storedComments(task.id).first().body, "First");
    ASSERT_TRUE(actions.save(id, QStringLiteral(" Second ")));
    // An edit leaves the row count at 1, so the wait has to look at the text to notice the change.
    waitFor([&] { return list->rows()->textAt(0).endsWith(QStringLiteral("  —  Second")); });
    EXPECT_EQ(storedComments(task.id).first().body, "Second");

    ASSERT_TRUE(actions.remove(id));
    waitFor([&] { return list->rows()->count() == 0; });
    EXPECT_TRUE(storedComments(task.id).isEmpty());
}

TEST_F(ActivityListTest, AStoredActionCommentShowsWithoutActions)
{
    // The row is inserted by hand, so the timestamp has to be in the millisecond form the table
    // stores.
    const std::int64_t created = sql::toMillis(at(-1, 12));
    const QString itemId = goal.id;
    ::waitFor(f.get(dbProvider)->run([itemId, created](sql::Connection& c) {
        // The three placeholders take the item id, created_at and updated_at, in that order. The
        // lambda captures its values by copy, so it doesn't depend on the test's locals.
        c.prepare(
             QStringLiteral("INSERT INTO comments (id, space_item_id, body, type, created_at, updated_at) "
                            "VALUES ('a1', ?, 'Goal created', 'action', ?, ?)"))
            .bindAll(itemId, created, created)
            .run();
    }));
    // Shown only after the insert has finished, so the list's first load already finds the
    // comment. The goal has no entries, which makes it the single row.
    show(SpaceItem{goal});
    waitFor([&] { return list->rows()->count() == 1; });
    const QModelIndex row = list->rows()->index(0);
    EXPECT_TRUE(list->rows()->data(row, ActivityRowsModel::ActionCommentRole).toBool());
    EXPECT_FALSE(list->rows()->data(row, ActivityRowsModel::EditableRole).toBool());
    EXPECT_EQ(list->rows()->textAt(0), "Mar 10, 12:00  —  Goal created");
}

} // namespace
