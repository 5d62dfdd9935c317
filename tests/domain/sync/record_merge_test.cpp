/*
 * Feeds small in-memory records to record_merge::merge and checks the merged record, its comments
 * and its conflict list. The table test builds base, local and remote from the same task, applies
 * one edit to each side and sets which side is newer. Two further tests cover the comment list and
 * a merge without a base. The current time and the comment ids are passed in, so nothing depends
 * on a real clock.
 */
#include "domain/sync/record_merge.h"

#include <gtest/gtest.h>

// The three-way merge, field by field, as a table: which value wins, which is kept as a comment.
namespace {

// kEarly and kLate become the updatedAt of the two sides and decide which is newer; both lie after
// the updatedAt in baseTask().
const QDateTime kEarly(QDate(2026, 3, 1), QTime(9, 0));
const QDateTime kLate(QDate(2026, 3, 1), QTime(10, 0));
const QDateTime kNow(QDate(2026, 3, 2), QTime(8, 0));

// Returns a fresh record on each call, so an edit to the local copy cannot reach the remote copy
// or the base.
TodoRecord baseTask()
{
    TodoRecord r;
    r.uid = QStringLiteral("t1");
    r.common.title = QStringLiteral("Call the plumber");
    r.common.status = QStringLiteral("newItem");
    r.details["taskStatus"] = "todo";
    r.common.updatedAt = QDateTime(QDate(2026, 2, 1), QTime(8, 0));
    return r;
}

// One row of the table: two edits to the same base task and the outcome expected. Rows are filled
// by position, so taskStatus comes before due.
struct Case {
    const char* name;
    std::function<void(TodoRecord&)> local;
    std::function<void(TodoRecord&)> remote;
    // True stamps remote with kLate and local with kEarly. "changed there only" sets it to false
    // and still expects the remote title: age matters only when both sides changed the field.
    bool remoteNewer;
    // Expected: title, due (empty for none), status, comments, conflicts.
    QString title;
    QString taskStatus;
    std::optional<QDateTime> due;
    QStringList comments;
    QStringList conflicts;
    // Also true when the remote value won but a conflict comment was added, since the remote
    // record lacks that comment.
    bool differsFromRemote;
};

const auto none = [](TodoRecord&) {};
// The lambda keeps only the pointer, so the text must outlive the row; string literals do.
const auto retitle = [](const char* t) {
    return [t](TodoRecord& r) { r.common.title = QString::fromUtf8(t); };
};
// Sets the status in both places where baseTask() holds it, so the record stays consistent.
const auto done = [](TodoRecord& r) {
    r.details["taskStatus"] = "done";
    r.common.status = QStringLiteral("done");
};
const QDateTime kDue(QDate(2026, 4, 1), QTime(0, 0));
const auto due = [](TodoRecord& r) { r.common.dueBy = kDue; };

TEST(RecordMerge, EachFieldTakesTheSideThatChangedItAndTheNewerOfTwoChanges)
{
    const QString base = QStringLiteral("Call the plumber");
    const QList<Case> cases{
        {"nothing changed", none, none, true, base, "todo", std::nullopt, {}, {}, false},
        {"changed here only",
         retitle("Call Bob"),
         none,
         true,
         QStringLiteral("Call Bob"),
         "todo",
         std::nullopt,
         {},
         {},
         true},
        {"changed there only",
         none,
         retitle("Call Bob"),
         false,
         QStringLiteral("Call Bob"),
         "todo",
         std::nullopt,
         {},
         {},
         false},
        {"same change on both",
         retitle("Call Bob"),
         retitle("Call Bob"),
         true,
         QStringLiteral("Call Bob"),
         "todo",
         std::nullopt,
         {},
         {},
         false},
        {"different fields",
         retitle("Call Bob"),
         due,
         true,
         QStringLiteral("Call Bob"),
         "todo",
         kDue,
         {},
         {},
         true},
        {"both changed, there newer",
         retitle("Call Bob"),
         retitle("Call Ann"),
         true,
         QStringLiteral("Call Ann"),
         "todo",
         std::nullopt,
         {record_merge::conflictComment(QStringLiteral("title"), QStringLiteral("Call Bob"))},
         {QStringLiteral("title")},
         true},
        {"both changed, here newer",
         retitle("Call Bob"),
         retitle("Call Ann"),
         false,
         QStringLiteral("Call Bob"),
         "todo",
         std::nullopt,
         {record_merge::conflictComment(QStringLiteral("title"), QStringLiteral("Call Ann"))},
         {QStringLiteral("title")},
         true},
        {"status here, title there",
         done,
         retitle("Call Ann"),
         true,
         QStringLiteral("Call Ann"),
         "done",
         std::nullopt,
         {},
         {},
         true},
        {"status on both, there newer",
         [](TodoRecord& r) {
             // Both status fields differ between the sides, yet one conflict is expected, and its
             // comment carries the taskStatus text "inProgress", not "started".
             r.details["taskStatus"] = "inProgress";
             r.common.status = QStringLiteral("started");
         },
         done,
         true,
         base,
         "done",
         std::nullopt,
         {record_merge::conflictComment(QStringLiteral("status"), QStringLiteral("inProgress"))},
         {QStringLiteral("status")},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TodoRecord local = baseTask();
        TodoRecord remote = baseTask();
        c.local(local);
        c.remote(remote);
        // The stamps differ from the base and from each other in every row, even in "nothing
        // changed", which expects no conflict and no difference: updatedAt alone does not count as
        // a change.
        local.common.updatedAt = c.remoteNewer ? kEarly : kLate;
        remote.common.updatedAt = c.remoteNewer ? kLate : kEarly;
        // Numbers the comment ids c1, c2 and so on, starting again for each row.
        int n = 0;
        const record_merge::Outcome out = record_merge::merge(
            baseTask(), local, remote, [&n]() { return QStringLiteral("c%1").arg(++n); }, kNow);
        EXPECT_EQ(out.merged.common.title, c.title);
        EXPECT_EQ(item_details::readText(out.merged.details, "taskStatus"), c.taskStatus);
        EXPECT_EQ(out.merged.common.dueBy, c.due);
        QStringList comments;
        for (const TodoComment& comment : out.merged.comments)
            comments << comment.body;
        EXPECT_EQ(comments, c.comments);
        EXPECT_EQ(out.conflicts, c.conflicts);
        EXPECT_EQ(out.differsFromRemote, c.differsFromRemote);
    }
}

// Compares comments with the base: d1 is in the base and on the remote but gone locally, so it
// counts as deleted, while a comment missing from the base counts as added.
TEST(RecordMerge, CommentsAddedOnEitherSideStayAndOnesDeletedOnOneSideGo)
{
    TodoRecord base = baseTask();
    base.comments = {
        TodoComment{QStringLiteral("k1"), QStringLiteral("kept"), QStringLiteral("user"), kEarly},
        TodoComment{QStringLiteral("d1"), QStringLiteral("deleted here"), QStringLiteral("user"), kEarly}};
    TodoRecord local = base;
    local.comments.removeAt(1);
    local.comments << TodoComment{QStringLiteral("n1"), QStringLiteral("new here"), QStringLiteral("user"),
                                  kLate};
    TodoRecord remote = base;
    // This comment has no id, so it can't be matched by one and must still come through as new.
    remote.comments << TodoComment{std::nullopt, QStringLiteral("from another app"), QStringLiteral("user"),
                                   kLate};
    const record_merge::Outcome out = record_merge::merge(
        base, local, remote, [] { return QStringLiteral("x"); }, kNow);
    QStringList bodies;
    for (const TodoComment& c : out.merged.comments)
        bodies << c.body;
    // The order is checked too: the shared comment, then the local addition, then the remote one.
    EXPECT_EQ(bodies, (QStringList{QStringLiteral("kept"), QStringLiteral("new here"),
                                   QStringLiteral("from another app")}));
    // The result differs from both sides: remote still has d1 and lacks "new here", and local
    // lacks "from another app".
    EXPECT_TRUE(out.differsFromRemote);
    EXPECT_TRUE(out.differsFromLocal);
}

// With no base, a field that differs counts as changed on both sides, so the newer remote title
// wins and the local one becomes a comment. The status is equal on both sides and adds none, hence
// exactly one comment.
TEST(RecordMerge, WithoutABaseBothSidesCountAsChanges)
{
    TodoRecord local = baseTask();
    TodoRecord remote = baseTask();
    remote.common.title = QStringLiteral("Call the plumber today");
    remote.common.updatedAt = kLate;
    local.common.updatedAt = kEarly;
    const record_merge::Outcome out = record_merge::merge(
        std::nullopt, local, remote, [] { return QStringLiteral("x"); }, kNow);
    EXPECT_EQ(out.merged.common.title, QStringLiteral("Call the plumber today"));
    ASSERT_EQ(out.merged.comments.size(), 1);
    EXPECT_EQ(out.merged.comments[0].body,
              record_merge::conflictComment(QStringLiteral("title"), QStringLiteral("Call the plumber")));
}

} // namespace
