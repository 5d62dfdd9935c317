/*
 * Checks how goals, tasks and lists pass between item objects and rows of space_items. The tests
 * either write through the `items` repository and inspect the stored row, or plant a raw row with
 * insertRow and decode it with the static fromRow, so writing and reading can fail separately.
 * newGoal and goalCases supply the goals together with the exact details text expected for them.
 * The expected codes and counts rely on the fixture starting with space-1, coded HOME, at item
 * sequence 0, and on source-1 belonging to it. A call on the repository returns a pending result,
 * and waitFor must collect it before the next check depends on it.
 */
#include "data/repositories/item_fixture.h"

#include <QSignalSpy>
#include <nlohmann/json.hpp>

namespace {

// Common fields as a newly created goal in the HOME space has them.
template <typename Kind> Kind newGoal(const QString& id, const QString& title)
{
    // Kind may be any goal type with these common fields; the fields special to one kind keep
    // their defaults until the caller sets them. The code is built from the id, so goals with
    // different ids also get different codes, for example "b" gives HOME-b.
    Kind goal;
    goal.id = id;
    goal.sourceId = QStringLiteral("source-1");
    goal.codeId = QStringLiteral("HOME-") + id;
    goal.title = title;
    // The two times differ so that a mix-up of the columns shows. The 250 ms in updatedAt matter
    // too: the stored value is compared with toMSecsSinceEpoch(), so a column cut to whole seconds
    // would fail.
    goal.createdAt = QDateTime(QDate(2025, 3, 1), QTime(8, 0));
    goal.updatedAt = QDateTime(QDate(2025, 3, 2), QTime(9, 30, 15, 250));
    return goal;
}

// The stored form of this reminder is spelled out by hand in goalCases. A change to the time or
// label here needs the same change in that text.
const Reminder kMorning = DailyReminder{{7, 45}, QStringLiteral("Stretch")};

// The details are kept as exact text and not as parsed JSON, because the order of the keys and the
// form of the numbers are part of what is checked.
struct GoalCase {
    SpaceItem item;
    std::string details;
};

// One goal of each kind with every field set, and the details text it must be stored with.
QList<GoalCase> goalCases()
{
    // The reminder is stored as a JSON text inside the JSON object, hence the escaped quotes. The
    // fragment has no braces of its own: a case puts "{" before it and the remaining keys after
    // it.
    const std::string reminder =
        R"("reminder":"{\"type\":\"daily\",\"hour\":7,\"minute\":45,\"label\":\"Stretch\"}")";

    auto basic = newGoal<BasicGoalItem>(QStringLiteral("b"), QStringLiteral("Water"));
    basic.reminder = kMorning;
    // Targets are real numbers, so 8 is stored as 8.0. The days per week of the interval goal are
    // a whole number and are stored as 5.
    basic.target = 8;
    basic.unit = QStringLiteral("glasses");
    basic.direction = GoalDirection::atMost;
    basic.period = GoalPeriod::daily;
    basic.flagged = SpaceItemFlag::hot;
    basic.description = QStringLiteral("Plain *water*");

    // Direction and reminder are left unset here. The expected text therefore shows the default
    // "atLeast", and shows that a missing reminder is written as null and not left out.
    auto accumulate = newGoal<AccumulateGoalItem>(QStringLiteral("a"), QStringLiteral("Run"));
    accumulate.target = 50.5;
    accumulate.unit = QStringLiteral("km");
    accumulate.period = GoalPeriod::weekly;
    accumulate.itemStatus = SpaceItemStatus::done;

    auto position = newGoal<PositionGoalItem>(QStringLiteral("p"), QStringLiteral("Book"));
    // The parent belongs to the common fields and does not appear in the details. It names the
    // compound goal "c" below, whose row has to exist before this one is inserted.
    position.parentId = QStringLiteral("c");
    position.target = 321;
    position.startingPosition = 40;
    position.period = GoalPeriod::monthly;

    auto compound = newGoal<CompoundGoalItem>(QStringLiteral("c"), QStringLiteral("Books"));
    compound.reminder = kMorning;
    compound.target = 1000;
    compound.unit = QStringLiteral("pages");
    compound.period = GoalPeriod::yearly;
    compound.childTarget = 12;
    compound.childUnit = QStringLiteral("books");

    // This kind has an orientation in place of direction and period, so those two keys are absent
    // from its expected text.
    auto value = newGoal<ValueGoalItem>(QStringLiteral("v"), QStringLiteral("Weight"));
    value.target = 75;
    value.unit = QStringLiteral("kg");
    value.orientation = MeasurementOrientation::target;
    value.itemStatus = SpaceItemStatus::archived;

    auto interval = newGoal<IntervalGoalItem>(QStringLiteral("i"), QStringLiteral("Sleep"));
    interval.targetHoursPerDay = 7.5;
    interval.targetDaysPerWeek = 5;
    interval.flagged = SpaceItemFlag::dropped;

    // The list is in insertion order. Its first entry is also inserted alone by
    // TargetedWritesChangeOnlyTheirColumn, so it has to be a goal without a parent.
    return {
        {basic, "{" + reminder + R"(,"target":8.0,"unit":"glasses","direction":"atMost","period":"daily"})"},
        {accumulate,
         R"({"reminder":null,"target":50.5,"unit":"km","direction":"atLeast","period":"weekly"})"},
        // The compound goal goes first: it is the sub-goal's parent.
        {compound, "{" + reminder +
                       R"(,"target":1000.0,"unit":"pages","direction":"atLeast","period":"yearly",)"
                       R"("childTarget":12.0,"childUnit":"books"})"},
        {position, R"({"reminder":null,"target":321.0,"unit":null,"direction":"atLeast","period":"monthly",)"
                   R"("startingPosition":40.0})"},
        {value, R"({"reminder":null,"target":75.0,"unit":"kg","orientation":"target"})"},
        {interval, R"({"reminder":null,"targetHoursPerDay":7.5,"targetDaysPerWeek":5})"},
    };
}

} // namespace

// Adds nothing to the fixture; the separate type gives these tests a suite name of their own.
class SpaceItemRepositoryTest : public ItemFixture {};

TEST_F(SpaceItemRepositoryTest, AllocatesCodesFromTheSpaceSequencePaddedToThreeDigits)
{
    // Each pair holds the stored sequence and the code the next allocation must give. Three digits
    // are a minimum width and not a limit: 41 gives HOME-042, while 999 gives HOME-1000 with
    // nothing cut off.
    const QList<std::pair<int, QString>> cases{{0, QStringLiteral("HOME-001")},
                                               {41, QStringLiteral("HOME-042")},
                                               {998, QStringLiteral("HOME-999")},
                                               {999, QStringLiteral("HOME-1000")}};
    for (const auto& [stored, expected] : cases) {
        // Neither this statement nor the counts below name a space, so they suit a database with a
        // single space. Another space in the fixture would need a WHERE clause here.
        exec(QStringLiteral("UPDATE spaces SET item_sequence = ?"), stored);
        const AllocatedSpaceItemId allocated = waitFor(items.allocate(QStringLiteral("space-1")));
        EXPECT_EQ(allocated.codeId, expected);
        EXPECT_FALSE(allocated.id.isEmpty());
        // The column holds the last number given out, not the next one: with 41 stored, the
        // allocation returns 42 and leaves 42 behind.
        EXPECT_EQ(count(QStringLiteral("SELECT item_sequence FROM spaces")), stored + 1);
    }
    // Allocation bumps the sequence alone; the space's own edit time stays.
    EXPECT_EQ(count(QStringLiteral("SELECT updated_at FROM spaces")), 0);
}

TEST_F(SpaceItemRepositoryTest, NumbersAreNeverReusedAndConcurrentAllocationsDiffer)
{
    const AllocatedSpaceItemId first = waitFor(items.allocate(QStringLiteral("space-1")));
    auto goal = newGoal<BasicGoalItem>(first.id, QStringLiteral("Gone soon"));
    // newGoal derives a code from the id, so the allocated code has to be put in its place for the
    // row to really occupy HOME-001.
    goal.codeId = first.codeId;
    waitFor(items.insert(goal));
    waitFor(items.remove(first.id));
    // The table is empty again at this point. A number taken from the row count or from the
    // highest existing code would be HOME-001 once more; the sequence in the space gives 2.
    EXPECT_EQ(waitFor(items.allocate(QStringLiteral("space-1"))).codeId, QStringLiteral("HOME-002"));

    // Two repositories asking at once, neither waiting for the other.
    SpaceItemRepository other(*t.db, ids);
    // Both allocations are started before either result is collected. Waiting for the first one
    // here would turn this into two calls in a row, which the lines above already cover.
    auto a = items.allocate(QStringLiteral("space-1"));
    auto b = other.allocate(QStringLiteral("space-1"));
    const QString codeA = waitFor(a).codeId;
    const QString codeB = waitFor(b).codeId;
    EXPECT_NE(codeA, codeB);
    // Compared as a set because the test does not depend on which of the two repositories is
    // served first, just on 3 and 4 both being used once.
    EXPECT_EQ((QSet<QString>{codeA, codeB}),
              (QSet<QString>{QStringLiteral("HOME-003"), QStringLiteral("HOME-004")}));
}

TEST_F(SpaceItemRepositoryTest, AllocatingInAMissingSpaceFailsAndChangesNothing)
{
    EXPECT_THROW(waitFor(items.allocate(QStringLiteral("no-such-space"))), DataError);
    // The sequence of the existing space must still be 0, so the failed call has not counted up
    // some other row.
    EXPECT_EQ(count(QStringLiteral("SELECT item_sequence FROM spaces")), 0);
}

TEST_F(SpaceItemRepositoryTest, EveryGoalKindIsStoredWithItsKeysInOrderAndReadsBackEqual)
{
    for (const GoalCase& c : goalCases()) {
        const SpaceItemBase& base = itemBase(c.item);
        // Insertion follows the order of goalCases, which puts the compound goal before the
        // sub-goal that refers to it. The rows stay in the table from one round to the next.
        waitFor(items.insert(c.item));
        const SpaceItemRow stored = row(base.id);
        // A text comparison, so a changed key order, a null left out or 8 in place of 8.0 fails
        // here even though the JSON would mean the same.
        EXPECT_EQ(stored.details, QString::fromStdString(c.details)) << itemType(c.item).toStdString();
        EXPECT_EQ(stored.itemType, itemType(c.item));
        EXPECT_EQ(stored.status, spaceItemStatusName(itemStatus(c.item)));
        EXPECT_EQ(stored.flagged, spaceItemFlagName(base.flagged));
        EXPECT_EQ(stored.updatedAt, base.updatedAt.toMSecsSinceEpoch());
        // Decoding starts from the raw row checked above and not from the item that was inserted,
        // so a field that was never stored cannot slip through.
        const std::optional<SpaceItem> read = SpaceItemRepository::fromRow(stored);
        // A fatal check, because the next line dereferences the optional.
        ASSERT_TRUE(read.has_value());
        EXPECT_TRUE(*read == c.item) << itemType(c.item).toStdString();
    }
}

TEST_F(SpaceItemRepositoryTest, RowsWithoutAFactoryReadAsNone)
{
    // Tasks and lists are known kinds that this repository does not decode itself, and goalMystery
    // merely looks like a goal. In all three cases the answer is an empty optional and not an
    // exception, so callers can skip such rows.
    for (const QString type :
         {QStringLiteral("task"), QStringLiteral("itemList"), QStringLiteral("goalMystery")}) {
        insertRow(type, type);
        EXPECT_FALSE(SpaceItemRepository::fromRow(row(type)).has_value()) << type.toStdString();
    }
}

TEST_F(SpaceItemRepositoryTest, NullDetailsGiveEveryKindItsDefaults)
{
    // The type doubles as the row id, which lets the helper below find a row by its type name.
    // Taking the types from factories() gives a newly registered kind a row as well, but its
    // defaults still need checks of their own.
    for (const QString type : SpaceItemRepository::factories().keys())
        insertRow(type, type);
    insertRow(QStringLiteral("t"), QStringLiteral("task"));
    insertRow(QStringLiteral("l"), QStringLiteral("itemList"));

    // The helper dereferences without a check, so it is meant for types that have a factory. The
    // std::get calls below also check the kind, since they throw when the variant holds another
    // alternative.
    const auto read = [&](const QString& type) { return *SpaceItemRepository::fromRow(row(type)); };
    const auto basic = std::get<BasicGoalItem>(read(QStringLiteral("goalBasic")));
    EXPECT_EQ(basic.target, std::nullopt);
    EXPECT_EQ(basic.unit, std::nullopt);
    EXPECT_EQ(basic.direction, GoalDirection::atLeast);
    EXPECT_EQ(basic.period, GoalPeriod::total);
    EXPECT_EQ(basic.reminder, std::nullopt);
    const auto accumulate = std::get<AccumulateGoalItem>(read(QStringLiteral("goalAccumulate")));
    EXPECT_EQ(accumulate.period, GoalPeriod::total);
    EXPECT_EQ(accumulate.direction, GoalDirection::atLeast);
    const auto position = std::get<PositionGoalItem>(read(QStringLiteral("goalPosition")));
    // A missing starting position reads as the number 0, whereas a missing target stays empty. The
    // two must not be confused: no target is different from a target of 0.
    EXPECT_EQ(position.startingPosition, 0.0);
    EXPECT_EQ(position.target, std::nullopt);
    const auto compound = std::get<CompoundGoalItem>(read(QStringLiteral("goalCompound")));
    EXPECT_EQ(compound.childTarget, std::nullopt);
    EXPECT_EQ(compound.childUnit, std::nullopt);
    const auto value = std::get<ValueGoalItem>(read(QStringLiteral("goalValue")));
    EXPECT_EQ(value.orientation, MeasurementOrientation::increase);
    const auto interval = std::get<IntervalGoalItem>(read(QStringLiteral("goalInterval")));
    EXPECT_EQ(interval.targetHoursPerDay, std::nullopt);
    EXPECT_EQ(interval.targetDaysPerWeek, std::nullopt);
    EXPECT_EQ(interval.itemStatus, SpaceItemStatus::newItem);

    const SpaceItemRow taskRow = row(QStringLiteral("t"));
    // fromRow gives nothing for a task, so the item is put together from its two halves: the
    // common columns and the decoded details. decodeDetails has to accept a null text for this to
    // work.
    const TaskItem task = TaskItem::fromCommon(SpaceItemRepository::commonFromRow(taskRow),
                                               SpaceItemRepository::decodeDetails(taskRow.details));
    EXPECT_EQ(task.taskStatus, TaskStatus::todo);
    EXPECT_EQ(task.recurrence, std::nullopt);
    EXPECT_EQ(task.recurrenceEnd, std::nullopt);
    const SpaceItemRow listRow = row(QStringLiteral("l"));
    const ItemListItem list = ItemListItem::fromCommon(SpaceItemRepository::commonFromRow(listRow),
                                                       SpaceItemRepository::decodeDetails(listRow.details));
    EXPECT_EQ(list.lastCheckedAt, std::nullopt);
    EXPECT_EQ(list.reminder, std::nullopt);
}

TEST_F(SpaceItemRepositoryTest, FlagsReadLeniently_AndNoneIsStoredByName)
{
    // Names are matched exactly, so "pinned" is recognised and "Pinned" is not. Unknown, empty and
    // null values fall back to none and do not fail the read, unlike an unknown status, which
    // raises a FormatError in IllTypedDetailsFailTheReadNamingTheField.
    const QList<std::pair<std::optional<QString>, SpaceItemFlag>> cases{
        {QStringLiteral("none"), SpaceItemFlag::none},
        {QStringLiteral("sparkly"), SpaceItemFlag::none},
        {std::nullopt, SpaceItemFlag::none},
        {QString(), SpaceItemFlag::none},
        {QStringLiteral("Pinned"), SpaceItemFlag::none},
        {QStringLiteral("pinned"), SpaceItemFlag::pinned},
        {QStringLiteral("onFire"), SpaceItemFlag::onFire},
        {QStringLiteral("dropped"), SpaceItemFlag::dropped},
    };
    int n = 0;
    for (const auto& [stored, expected] : cases) {
        const QString id = QStringLiteral("g%1").arg(++n);
        insertRow(id, QStringLiteral("goalBasic"), {}, {}, QStringLiteral("newItem"), stored);
        EXPECT_EQ(itemBase(*SpaceItemRepository::fromRow(row(id))).flagged, expected)
            << stored.value_or(QStringLiteral("NULL")).toStdString();
    }

    waitFor(items.insert(newGoal<ValueGoalItem>(QStringLiteral("plain"), QStringLiteral("Plain"))));
    // newGoal sets no flag, and the column then holds the word "none" and not null. Null is
    // accepted when reading but is not what an insert writes.
    EXPECT_EQ(row(QStringLiteral("plain")).flagged, QStringLiteral("none"));
    waitFor(items.setFlagged(QStringLiteral("g1"), SpaceItemFlag::none));
    EXPECT_EQ(row(QStringLiteral("g1")).flagged, QStringLiteral("none"));
}

TEST_F(SpaceItemRepositoryTest, TargetedWritesChangeOnlyTheirColumn)
{
    const SpaceItem goal = goalCases().first().item;
    const QString id = itemBase(goal).id;
    waitFor(items.insert(goal));
    const SpaceItemRow before = row(id);

    waitFor(items.setFlagged(id, SpaceItemFlag::cold));
    // The expected row starts as a full copy and changes one field per write. Comparing whole rows
    // catches any other column a write touches: setting the flag, for instance, must leave
    // updatedAt alone. The copy is carried on, so the later comparison also shows that touch keeps
    // the flag.
    SpaceItemRow expected = before;
    expected.flagged = QStringLiteral("cold");
    EXPECT_EQ(row(id), expected);

    const QDateTime later(QDate(2025, 4, 1), QTime(12, 0));
    waitFor(items.touch(id, later));
    expected.updatedAt = later.toMSecsSinceEpoch();
    EXPECT_EQ(row(id), expected);

    // Writes to an id without a row do nothing.
    waitFor(items.touch(QStringLiteral("missing"), later));
    waitFor(items.setFlagged(QStringLiteral("missing"), SpaceItemFlag::hot));
    waitFor(items.remove(QStringLiteral("missing")));
    // The count stays at the one goal inserted above, so writes to the missing id have neither
    // created a row nor removed the existing one.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM space_items")), 1);
}

TEST_F(SpaceItemRepositoryTest, UpdateRewritesTheItemButNeverItsIdentity)
{
    auto goal = newGoal<PositionGoalItem>(QStringLiteral("p"), QStringLiteral("Book"));
    goal.target = 300;
    waitFor(items.insert(goal));

    // The changes come in two groups: the ones up to updatedAt must reach the row, the four after
    // it must not.
    auto changed = goal;
    changed.title = QStringLiteral("Another book");
    changed.description = QStringLiteral("Hardcover");
    // Going from 300 to no target checks that the update writes the null, and does not skip an
    // empty field and keep the old number.
    changed.target.reset();
    changed.startingPosition = 12;
    changed.itemStatus = SpaceItemStatus::done;
    changed.reminder = kMorning;
    changed.updatedAt = QDateTime(QDate(2025, 3, 20), QTime(18, 0));
    // None of these may reach the row.
    changed.sourceId = QStringLiteral("elsewhere");
    changed.codeId = QStringLiteral("XXX-999");
    changed.parentId = QStringLiteral("someone");
    changed.createdAt = QDateTime(QDate(2030, 1, 1), QTime(0, 0));
    waitFor(items.update(changed));

    // Starts from the changed goal and takes back the four identity fields, so one comparison
    // covers both the fields that were rewritten and those that were kept.
    auto expected = changed;
    expected.sourceId = goal.sourceId;
    expected.codeId = goal.codeId;
    expected.parentId = goal.parentId;
    expected.createdAt = goal.createdAt;
    EXPECT_TRUE(*SpaceItemRepository::fromRow(row(goal.id)) == SpaceItem(expected));
    EXPECT_EQ(row(goal.id).itemType, QStringLiteral("goalPosition"));
}

TEST_F(SpaceItemRepositoryTest, IllTypedDetailsFailTheReadNamingTheField)
{
    // Here `mentions` is a piece of text that the error message must contain: the quoted field
    // name in most cases, otherwise the offending value or the kind of fault.
    struct Case {
        QString type;
        std::optional<QString> details;
        QString status;
        QString mentions;
    };
    const QString ok = QStringLiteral("newItem");
    // Each case breaks one thing: a wrong JSON type, an unknown name, an unknown status or a
    // details text that is no JSON object. The status case has null details, so nothing but the
    // status can be the cause. 2.5 days is refused because the field is a whole number; 4.0 is
    // accepted in the next test.
    const QList<Case> cases{
        {QStringLiteral("goalBasic"), QStringLiteral(R"({"target":"5"})"), ok, QStringLiteral("\"target\"")},
        {QStringLiteral("goalBasic"), QStringLiteral(R"({"unit":3})"), ok, QStringLiteral("\"unit\"")},
        {QStringLiteral("goalAccumulate"), QStringLiteral(R"({"direction":"sideways"})"), ok,
         QStringLiteral("\"direction\"")},
        {QStringLiteral("goalAccumulate"), QStringLiteral(R"({"period":"fortnightly"})"), ok,
         QStringLiteral("fortnightly")},
        {QStringLiteral("goalPosition"), QStringLiteral(R"({"period":7})"), ok, QStringLiteral("\"period\"")},
        {QStringLiteral("goalPosition"), QStringLiteral(R"({"startingPosition":"0"})"), ok,
         QStringLiteral("\"startingPosition\"")},
        {QStringLiteral("goalCompound"), QStringLiteral(R"({"childTarget":[2]})"), ok,
         QStringLiteral("\"childTarget\"")},
        {QStringLiteral("goalValue"), QStringLiteral(R"({"orientation":"up"})"), ok,
         QStringLiteral("\"orientation\"")},
        {QStringLiteral("goalInterval"), QStringLiteral(R"({"targetDaysPerWeek":2.5})"), ok,
         QStringLiteral("\"targetDaysPerWeek\"")},
        {QStringLiteral("goalInterval"), QStringLiteral(R"({"reminder":"{\"type\":\"hourly\"}"})"), ok,
         QStringLiteral("hourly")},
        {QStringLiteral("goalValue"), std::nullopt, QStringLiteral("finished"), QStringLiteral("finished")},
        {QStringLiteral("goalValue"), QStringLiteral("not json"), ok, QStringLiteral("not JSON")},
        {QStringLiteral("goalValue"), QStringLiteral("[1, 2]"), ok, QStringLiteral("not a JSON object")},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString id = QStringLiteral("bad%1").arg(++n);
        insertRow(id, c.type, {}, c.details, c.status);
        // Twice: a text read before fails again (nothing of a failed read is kept for the next one).
        for (int read = 0; read < 2; ++read) {
            // An exception of another type is not caught here and fails the test, so the error
            // type is checked along with its message. ADD_FAILURE does not end the test, so the
            // remaining cases still run.
            try {
                (void)SpaceItemRepository::fromRow(row(id));
                ADD_FAILURE() << "read without error: " << c.details.value_or(c.status).toStdString();
            } catch (const FormatError& e) {
                EXPECT_TRUE(e.message().contains(c.mentions)) << e.message().toStdString();
            }
        }
    }
}

TEST_F(SpaceItemRepositoryTest, AcceptedDetailsVariants)
{
    // Whole numbers written as reals, integers where reals are expected, and a reminder that is not text.
    insertRow(
        QStringLiteral("i"), QStringLiteral("goalInterval"), {},
        QStringLiteral(R"({"targetHoursPerDay":8,"targetDaysPerWeek":4.0,"reminder":{"type":"daily"}})"));
    const auto interval = std::get<IntervalGoalItem>(*SpaceItemRepository::fromRow(row(QStringLiteral("i"))));
    EXPECT_EQ(interval.targetHoursPerDay, 8.0);
    // 4.0 has no fractional part and is read as the integer 4.
    EXPECT_EQ(interval.targetDaysPerWeek, 4);
    // A reminder that is an object and not a text counts as no reminder. This differs from a
    // reminder text with an unknown type, which fails the read.
    EXPECT_EQ(interval.reminder, std::nullopt);
}

TEST_F(SpaceItemRepositoryTest, RowsForSourceFilterBySourceAndType)
{
    // The second source lies in the same space, so a query that filtered by space would return its
    // rows too and be noticed.
    exec(QStringLiteral("INSERT INTO sources (id, space_id, name) VALUES ('source-2', 'space-1', 'Local')"));
    insertRow(QStringLiteral("1"), QStringLiteral("task"));
    insertRow(QStringLiteral("2"), QStringLiteral("goalBasic"));
    insertRow(QStringLiteral("3"), QStringLiteral("task"));
    insertRow(QStringLiteral("4"), QStringLiteral("task"), {}, {}, QStringLiteral("newItem"), {},
              QStringLiteral("source-2"));
    // Reduces rows to their ids in the order received. Inside this test the name hides the
    // fixture's own `ids`.
    const auto ids = [](const QList<SpaceItemRow>& rows) {
        QStringList out;
        for (const auto& r : rows)
            out << r.id;
        return out;
    };
    // Without a type, rows of any type come back; with one, the goal "2" drops out.
    EXPECT_EQ(ids(waitFor(items.getRowsForSource(QStringLiteral("source-1")))), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(ids(waitFor(items.getRowsForSource(QStringLiteral("source-1"), QStringLiteral("task")))),
              (QStringList{"1", "3"}));
    EXPECT_EQ(waitFor(items.getRowById(QStringLiteral("nope"))), std::nullopt);

    // Children: of that parent, that type and that source only, in storage order.
    const QString position = QStringLiteral("goalPosition");
    // "6" is inserted before "5" on purpose, so sorting by id would give a different result from
    // storage order. Rows 7, 8 and 9 each miss the query in one respect: the type, the parent and
    // the source.
    insertRow(QStringLiteral("6"), position, QStringLiteral("2"));
    insertRow(QStringLiteral("5"), position, QStringLiteral("2"));
    insertRow(QStringLiteral("7"), QStringLiteral("goalBasic"), QStringLiteral("2"));
    insertRow(QStringLiteral("8"), position, QStringLiteral("3"));
    insertRow(QStringLiteral("9"), position, QStringLiteral("2"), {}, QStringLiteral("newItem"), {},
              QStringLiteral("source-2"));
    EXPECT_EQ(ids(waitFor(items.getChildRows(QStringLiteral("source-1"), QStringLiteral("2"), position))),
              (QStringList{"6", "5"}));
    EXPECT_TRUE(
        waitFor(items.getChildRows(QStringLiteral("source-1"), QStringLiteral("1"), position)).isEmpty());

    // Top-level goals: every goal kind of that source without a parent, in storage order; not the tasks,
    // lists, unknown kinds or sub-goals. Asked twice, as each pass does (the statement is kept).
    insertRow(QStringLiteral("10"), QStringLiteral("itemList"));
    insertRow(QStringLiteral("11"), QStringLiteral("goalMystery"));
    // An unknown kind is left out although its name starts with "goal", so the query has to go by
    // the known kinds and not by a prefix.
    insertRow(QStringLiteral("12"), QStringLiteral("goalValue"));
    insertRow(QStringLiteral("13"), QStringLiteral("goalCompound"), {}, {}, QStringLiteral("newItem"), {},
              QStringLiteral("source-2"));
    const auto goalIds = [](const QList<SpaceItem>& goals) {
        QStringList out;
        for (const SpaceItem& goal : goals)
            out << itemBase(goal).id;
        return out;
    };
    // The sources alternate within a pass, so a kept statement that held on to its earlier source
    // or position would give a wrong list by the second call.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(goalIds(waitFor(items.getTopLevelGoalsForSource(QStringLiteral("source-1")))),
                  (QStringList{"2", "12"}));
        EXPECT_EQ(goalIds(waitFor(items.getTopLevelGoalsForSource(QStringLiteral("source-2")))),
                  (QStringList{"13"}));
    }
}
