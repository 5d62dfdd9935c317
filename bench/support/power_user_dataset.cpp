/*
 * Builds a large SQLite database once, caches it under a versioned name and hands out its path. A
 * Generator fills the database in a work folder, and the file is renamed into place only when
 * complete. Spaces, items and comments go through the repositories while a fake clock moves
 * through three years; the goals leave a list of trackers whose entries are shared out and written
 * in bulk afterwards. Ids and values come from two seeded engines, so the order of draws is part
 * of the result: an added or moved draw changes the data after it.
 */
#include "power_user_dataset.h"

#include "bench_async.h"
#include "data/database/app_database.h"
#include "data/repositories/comment_repository.h"
#include "data/repositories/item_list_repository.h"
#include "data/repositories/space_item_repository.h"
#include "data/repositories/space_repository.h"
#include "data/repositories/task_item_repository.h"
#include "data/repositories/tracker_repository.h"
#include "domain/trackers/tracker_names.h"
#include "domain/trackers/tracker_registry.h"
#include "foundation/app_paths.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "foundation/sqlite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

namespace power_user {

namespace {

// Raised whenever a file made before would differ (data, or the indexes an open adds), so caches are remade.
constexpr int kGeneratorVersion = 2;
constexpr std::uint64_t kSeed = 20261214;
constexpr int kHistoryDays = 3 * 365;
constexpr int kLargestSpaceItems = 300;
constexpr int kListEntries = 20;
constexpr int kSubGoals = 5;

using Millis = std::int64_t;

// Reproducible random numbers: only the engine's output is used, never a library distribution.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_engine(seed) {}
    // n must be above zero; the result lies in 0 to n - 1.
    int below(int n) { return static_cast<int>(m_engine() % static_cast<std::uint64_t>(n)); }
    std::int64_t below64(std::int64_t n)
    {
        return static_cast<std::int64_t>(m_engine() % static_cast<std::uint64_t>(n));
    }
    // Keeps the top 53 bits, as many as a double holds exactly, and scales them by 2^-53, so the
    // result is at least 0 and below 1. chance(0) therefore never holds and chance(1) holds each
    // time.
    double unit() { return static_cast<double>(m_engine() >> 11) * 0x1.0p-53; }
    bool chance(double p) { return unit() < p; }
    std::uint64_t next() { return m_engine(); }

private:
    // The standard fixes this engine's output for a given seed but leaves the distributions to
    // each library, so drawing from the raw output gives the same data with every compiler.
    std::mt19937_64 m_engine;
};

// Version-4 UUIDs from the seeded engine, so every run makes the same ids.
class SeededIds final : public IdGenerator {
public:
    explicit SeededIds(std::uint64_t seed) : m_rng(seed) {}
    [[nodiscard]] QString newId() override
    {
        std::uint64_t hi = m_rng.next();
        std::uint64_t lo = m_rng.next();
        // Sets the version digit to 4 and the top two bits of the second half to 10. With
        // 0123456789abcdef in both halves the id becomes 01234567-89ab-4def-8123-456789abcdef. The
        // zero padding below keeps each half at 16 digits, without which the slices would shift.
        hi = (hi & 0xffffffffffff0fffULL) | 0x0000000000004000ULL;
        lo = (lo & 0x3fffffffffffffffULL) | 0x8000000000000000ULL;
        const QString h = QStringLiteral("%1").arg(hi, 16, 16, QLatin1Char('0'));
        const QString l = QStringLiteral("%1").arg(lo, 16, 16, QLatin1Char('0'));
        return h.left(8) + u'-' + h.mid(8, 4) + u'-' + h.mid(12, 4) + u'-' + l.left(4) + u'-' + l.mid(4);
    }

private:
    Rng m_rng;
};

// One entry row in the tracker repository's encoding: the value word and that kind's columns.
struct EntryRow {
    QString id;
    Millis timestamp = 0;
    // entriesOf() fills only the value fields that belong to this word; the others stay empty and
    // are stored as null. An interval without an end is one that is still running.
    QString valueType;
    std::optional<std::int64_t> valueInt;
    std::optional<double> valueDouble;
    std::optional<Millis> intervalStart;
    std::optional<Millis> intervalEnd;
};

// Decides which values entriesOf() makes up. It is kept apart from TrackerType because count,
// amount, reading and measure all live in counter trackers.
enum class Series { count, amount, reading, measure, span };

struct PlannedTracker {
    QString spaceId;
    QString trackerId;
    Series series = Series::count;
    // Stays 0 until planEntries() shares out the entries; a number set before that is kept as it
    // is.
    int entries = 0;
    bool runningSpan = false;
};

// For n = 9 the time is 7 + 9 = 16 hours and 135 % 60 = 15 minutes, and 9 % 4 = 1 picks the Monday
// and Thursday reminder.
Reminder reminderFor(int n)
{
    const TimeOfDayValue time{7 + n % 14, (n * 15) % 60};
    switch (n % 4) {
    case 0:
        return DailyReminder{time, std::nullopt};
    case 1:
        return WeeklyReminder{time, std::nullopt, {Weekday::monday, Weekday::thursday}};
    case 2:
        return DueRelativeReminder{time, std::nullopt, n % 4};
    default:
        return WeeklyReminder{time, QStringLiteral("Check in"), {Weekday::saturday}};
    }
}

GoalPeriod periodFor(int n)
{
    // Goal kinds recur every eight items and periods every five, so a kind meets all the periods
    // in turn: basic goal 10 gets 10 % 5 = 0, daily, and the next one, 18, gets 3, total.
    static const GoalPeriod periods[] = {GoalPeriod::daily, GoalPeriod::weekly, GoalPeriod::monthly,
                                         GoalPeriod::total, GoalPeriod::yearly};
    return periods[n % 5];
}

class Generator {
public:
    Generator(const QString& docsDir, const QString& tempDir)
        : m_paths(docsDir, tempDir), m_db(std::make_unique<AppDatabase>(openAppDatabaseConnection(m_paths)))
    {
        // Only this connection: the generator writes tens of thousands of rows and needs no durability
        // until the file is complete.
        bench::waitFor(m_db->run([](sql::Connection& c) {
            // A crash under these settings can leave a broken file. That costs only a new start,
            // because the file is still in the work folder, which ensureDataset() clears before it
            // generates.
            c.exec(QStringLiteral("PRAGMA synchronous = OFF"));
            c.exec(QStringLiteral("PRAGMA journal_mode = MEMORY"));
        }));
    }

    void generate()
    {
        // The order matters: items look up their space in m_spaceInfo, planEntries() needs every
        // tracker in m_planned, writeEntries() needs the shares it sets, and comments pick from
        // the finished m_topLevel.
        for (int s = 0; s < kSpaces; ++s)
            makeSpace(s);
        for (int i = 0; i < kTopLevelItems; ++i)
            makeItem(i);
        planEntries();
        writeEntries();
        makeComments();
        // Closed here so that the file is finished before ensureDataset() moves it.
        m_db->close();
    }

private:
    struct SpaceInfo {
        QString id;
        QString sourceId;
    };

    QDateTime historyStart() const { return now().addDays(-kHistoryDays); }
    QDateTime randomMoment(const QDateTime& from, const QDateTime& until)
    {
        // The result is at or after from and before until. The lower bound of 1 keeps the modulo
        // in below64() from dividing by zero; an empty or reversed range gives from itself.
        const Millis a = from.toMSecsSinceEpoch();
        const Millis b = until.toMSecsSinceEpoch();
        return QDateTime::fromMSecsSinceEpoch(a + m_rng.below64(std::max<Millis>(1, b - a)));
    }

    void makeSpace(int s)
    {
        NewSpace space;
        space.name = QStringLiteral("Space %1").arg(s + 1);
        space.code = QStringLiteral("S%1").arg(s + 1, 2, 10, QLatin1Char('0'));
        // Random red, green and blue under a fixed top byte of ff, so the colour is fully opaque.
        space.color = 0xff000000u | static_cast<std::uint32_t>(m_rng.next() & 0xffffffu);
        // The repositories were given this clock, so it is set before the create call.
        m_clock.set(historyStart());
        const Space created = bench::waitFor(m_spaces.create(space));
        // Appended in the order of s, so the number from spaceOfItem() can be used as an index
        // into m_spaceInfo.
        m_spaceInfo.push_back(SpaceInfo{created.id, sourceId(created.sources.first())});
    }

    // The largest space takes the first 300 items, the others share the rest in turn.
    static int spaceOfItem(int i)
    {
        // Item 299 still goes to space 0, item 300 to space 1, and after the last space the turn
        // starts again at 1. The result is always below kSpaces.
        return i < kLargestSpaceItems ? 0 : 1 + (i - kLargestSpaceItems) % (kSpaces - 1);
    }

    void makeItem(int i)
    {
        const SpaceInfo& space = m_spaceInfo[static_cast<size_t>(spaceOfItem(i))];
        // Items are at least 30 days old, which leaves room for makeList() to check entries within
        // the last 20 days and still come after the creation.
        const QDateTime created = randomMoment(historyStart(), now().addDays(-30));
        m_clock.set(created);
        // Every third item has a reminder, and i / 3 counts those without gaps, so the four shapes
        // of reminderFor() come up equally often. Items 0, 3, 6 and 9 pass 0, 1, 2 and 3.
        const std::optional<Reminder> reminder =
            i % 3 == 0 ? std::optional<Reminder>(reminderFor(i / 3)) : std::nullopt;
        QString id;
        switch (i % 8) {
        case 0:
            id = makeTask(i, space, reminder);
            break;
        case 1:
            id = makeList(i, space, reminder);
            break;
        default:
            id = makeGoal(i, space, reminder, created);
            break;
        }
        m_topLevel.push_back(id);
        if (m_rng.chance(0.08)) {
            // Starts at 1, so the value 0 is never set as a flag. This draw happens only for
            // flagged items, but the chance above it is drawn for each item.
            const auto flag = static_cast<SpaceItemFlag>(1 + m_rng.below(8));
            bench::waitFor(m_items.setFlagged(id, flag));
        }
    }

    QString makeTask(int i, const SpaceInfo& space, const std::optional<Reminder>& reminder)
    {
        static const TaskStatus statuses[] = {TaskStatus::todo,       TaskStatus::todo,     TaskStatus::todo,
                                              TaskStatus::inProgress, TaskStatus::done,     TaskStatus::done,
                                              TaskStatus::idea,       TaskStatus::cancelled};
        NewTask task;
        task.title = QStringLiteral("Task %1").arg(i);
        if (m_rng.chance(0.3))
            task.description =
                QStringLiteral("Notes for **task %1**: see [the plan](https://orvanti.example).").arg(i);
        // Due dates run from 30 days before now() to 59 days after it, always at 17:00. A draw of
        // 0 gives 14 November 2026 and one of 89 gives 11 February 2027.
        if (m_rng.chance(0.4))
            task.dueBy = QDateTime(now().date().addDays(m_rng.below(90) - 30), QTime(17, 0));
        if (m_rng.chance(0.6))
            task.priority = static_cast<TaskPriority>(m_rng.below(5));
        task.taskStatus = statuses[m_rng.below(8)];
        task.reminder = reminder;
        task.sourceId = space.sourceId;
        task.spaceId = space.id;
        const QString rootId = bench::waitFor(m_tasks.create(task));
        // Three levels: two subtasks with one subtask each.
        for (int k = 0; k < 2; ++k) {
            NewTask child;
            child.title = QStringLiteral("Step %1 of task %2").arg(k + 1).arg(i);
            child.taskStatus = k == 0 ? TaskStatus::done : TaskStatus::todo;
            child.parentId = rootId;
            child.sourceId = space.sourceId;
            child.spaceId = space.id;
            const QString childId = bench::waitFor(m_tasks.create(child));
            // The copy brings along the source and space, but also the child's title, status and
            // parent, so all three are replaced. The first step ends up done with an open subtask
            // below it, the second open with an open one.
            NewTask grandchild = child;
            grandchild.title = QStringLiteral("Detail of step %1 of task %2").arg(k + 1).arg(i);
            grandchild.taskStatus = TaskStatus::todo;
            grandchild.parentId = childId;
            (void)bench::waitFor(m_tasks.create(grandchild));
        }
        return rootId;
    }

    QString makeList(int i, const SpaceInfo& space, const std::optional<Reminder>& reminder)
    {
        NewItemList list;
        list.title = QStringLiteral("List %1").arg(i);
        list.reminder = reminder;
        list.sourceId = space.sourceId;
        list.spaceId = space.id;
        const QString listId = bench::waitFor(m_lists.create(list));
        QStringList entryIds;
        for (int k = 0; k < kListEntries; ++k)
            entryIds << bench::waitFor(m_lists.addNewEntry(listId, QStringLiteral("Entry %1").arg(k + 1)));
        // Anything from no entry to all 20 is checked, from the top of the list down. The clock
        // moves once for the whole list, and the next makeItem() sets it again.
        const int checked = m_rng.below(kListEntries + 1);
        if (checked > 0) {
            m_clock.set(randomMoment(now().addDays(-20), now()));
            for (int k = 0; k < checked; ++k)
                bench::waitFor(m_lists.setChecked(listId, entryIds[k], true));
        }
        return listId;
    }

    // Fills the fields that all goal kinds share. Only the id and code are allocated here; the
    // caller adds what its kind needs and then stores the goal. The creation time is passed in
    // because m_items, unlike the task and list repositories, was given no clock.
    template <typename Goal>
    Goal goalBase(const SpaceInfo& space, const QString& title, const std::optional<Reminder>& reminder,
                  const QDateTime& created, const std::optional<QString>& parentId = std::nullopt)
    {
        Goal goal;
        const AllocatedSpaceItemId allocated = bench::waitFor(m_items.allocate(space.id));
        goal.id = allocated.id;
        goal.codeId = allocated.codeId;
        goal.sourceId = space.sourceId;
        goal.parentId = parentId;
        goal.title = title;
        goal.createdAt = created;
        goal.updatedAt = created;
        goal.reminder = reminder;
        return goal;
    }

    QString makeGoal(int i, const SpaceInfo& space, const std::optional<Reminder>& reminder,
                     const QDateTime& created)
    {
        const QString title = QStringLiteral("Goal %1").arg(i);
        switch (i % 8) {
        case 2: {
            auto goal = goalBase<BasicGoalItem>(space, title, reminder, created);
            goal.target = 1 + i % 5;
            goal.period = periodFor(i);
            goal.direction = i % 7 == 0 ? GoalDirection::atMost : GoalDirection::atLeast;
            return insertGoal(goal, space, logTrackerName(goal.codeId), Series::count, TrackerType::counter);
        }
        case 3: {
            // The first accumulate goal is item 3, which spaceOfItem() puts in the largest space.
            // It alone gets the known title and the fixed number of entries.
            const bool heavy = !m_heavyMade;
            m_heavyMade = true;
            auto goal =
                goalBase<AccumulateGoalItem>(space, heavy ? kHeavyGoalTitle : title, reminder, created);
            goal.target = heavy ? 200 : 10 + i % 90;
            goal.unit = heavy ? std::optional<QString>(QStringLiteral("pages")) : std::nullopt;
            goal.period = heavy ? GoalPeriod::weekly : periodFor(i);
            const QString id =
                insertGoal(goal, space, mainTrackerName(goal.codeId), Series::amount, TrackerType::counter);
            // back() is this goal's tracker only because insertGoal() has just appended it. A
            // count above zero also tells planEntries() to leave it out of the sharing.
            if (heavy)
                m_planned.back().entries = kHeavyGoalEntries;
            return id;
        }
        case 4: {
            auto goal = goalBase<PositionGoalItem>(space, title, reminder, created);
            if (i % 2 == 0)
                goal.target = 100 + i % 400;
            goal.period = periodFor(i);
            goal.startingPosition = i % 50;
            return insertGoal(goal, space, mainTrackerName(goal.codeId), Series::reading,
                              TrackerType::counter);
        }
        case 5: {
            auto goal = goalBase<CompoundGoalItem>(space, title, reminder, created);
            goal.target = 3;
            goal.period = periodFor(i);
            goal.childTarget = 2;
            // The parent is stored without a tracker and before its sub-goals, which carry its id.
            // Their targets are 200, 250, 300, 350 and 400, and each has a tracker of its own.
            // Sub-goals do not enter m_topLevel, so they get no comments or flags.
            bench::waitFor(m_items.insert(SpaceItem{goal}));
            for (int k = 0; k < kSubGoals; ++k) {
                auto sub =
                    goalBase<PositionGoalItem>(space, QStringLiteral("Book %1 of goal %2").arg(k + 1).arg(i),
                                               std::nullopt, created, goal.id);
                sub.target = 200 + 50 * k;
                sub.period = goal.period;
                insertGoal(sub, space, mainTrackerName(sub.codeId), Series::reading, TrackerType::counter);
            }
            return goal.id;
        }
        case 6: {
            auto goal = goalBase<ValueGoalItem>(space, title, reminder, created);
            goal.target = 60 + i % 30;
            goal.unit = QStringLiteral("kg");
            goal.orientation =
                i % 2 == 0 ? MeasurementOrientation::decrease : MeasurementOrientation::increase;
            return insertGoal(goal, space, mainTrackerName(goal.codeId), Series::measure,
                              TrackerType::counter);
        }
        default: {
            auto goal = goalBase<IntervalGoalItem>(space, title, reminder, created);
            if (i % 2 == 1)
                goal.targetHoursPerDay = 8;
            const QString id =
                insertGoal(goal, space, spanTrackerName(goal.codeId), Series::span, TrackerType::interval);
            m_planned.back().runningSpan = i % 32 == 7; // one interval goal in four has a running span
            return id;
        }
        }
    }

    // Stores the goal and names its tracker through the registry, as logging the first entry would.
    template <typename Goal>
    QString insertGoal(const Goal& goal, const SpaceInfo& space, const QString& trackerName, Series series,
                       TrackerType type)
    {
        bench::waitFor(m_items.insert(SpaceItem{goal}));
        const QString trackerId = bench::waitFor(m_registry.getId(space.id, trackerName, goal.id, type));
        // Appended last, with no entries and no running span yet; makeGoal() changes both through
        // back() right after this returns.
        m_planned.push_back(PlannedTracker{space.id, trackerId, series, 0, false});
        return goal.id;
    }

    // Spreads the entries unevenly: a tenth of the trackers are logged daily, a third weekly, the rest
    // rarely.
    void planEntries()
    {
        std::vector<double> weights;
        double total = 0;
        for (const PlannedTracker& t : m_planned) {
            // Rolls 0 to 2 weigh 10, rolls 3 to 12 weigh 2 and the other 17 weigh 0.3. In 30
            // average trackers that is 30 + 20 + 5.1 = 55.1, so the busiest tenth receives about
            // 54 percent of the entries. The heavy goal weighs nothing, as its count is set.
            const int roll = m_rng.below(30);
            const double w = t.entries > 0 ? 0.0 : roll < 3 ? 10.0 : roll < 13 ? 2.0 : 0.3;
            weights.push_back(w);
            total += w;
        }
        const int rest = kTrackerEntries - kHeavyGoalEntries;
        int given = 0;
        for (size_t k = 0; k < m_planned.size(); ++k) {
            if (m_planned[k].entries > 0)
                continue;
            // The cast rounds down, so a tracker can lose a fraction of an entry and the sum can
            // fall short of rest.
            m_planned[k].entries = static_cast<int>(rest * weights[k] / total);
            given += m_planned[k].entries;
        }
        // Hands out what rounding left over, one entry per weighted tracker in turn, until the
        // total is exactly kTrackerEntries. Skipping weight 0 keeps the heavy goal at its fixed
        // number; at least one positive weight is needed for the loop to end.
        for (size_t k = 0; given < rest; k = (k + 1) % m_planned.size()) {
            if (weights[k] > 0) {
                ++m_planned[k].entries;
                ++given;
            }
        }
    }

    std::vector<EntryRow> entriesOf(const PlannedTracker& t)
    {
        const Millis from = historyStart().toMSecsSinceEpoch();
        const Millis until = now().addSecs(-600).toMSecsSinceEpoch();
        std::vector<Millis> times;
        times.reserve(static_cast<size_t>(t.entries));
        for (int k = 0; k < t.entries; ++k)
            times.push_back(from + m_rng.below64(until - from));
        // Sorted before values are made, so that the readings below grow with time.
        std::sort(times.begin(), times.end());
        // The last span of such a tracker starts two hours before now(), at 13:30. A tracker that
        // was given no entries has no running span either.
        if (t.runningSpan && !times.empty())
            times.back() = now().addSecs(-2 * 3600).toMSecsSinceEpoch();

        std::vector<EntryRow> rows;
        rows.reserve(times.size());
        double reading = m_rng.below(50);
        for (size_t k = 0; k < times.size(); ++k) {
            EntryRow row;
            row.id = m_ids.newId();
            row.timestamp = times[k];
            switch (t.series) {
            case Series::count:
                row.valueType = QStringLiteral("int");
                row.valueInt = 1;
                break;
            case Series::amount:
                row.valueType = QStringLiteral("int");
                row.valueInt = 5 + m_rng.below(56);
                break;
            case Series::reading:
                // Adds 0 to 20 to the last reading, so a position never goes back.
                reading += m_rng.below(21);
                row.valueType = QStringLiteral("double");
                row.valueDouble = reading;
                break;
            case Series::measure:
                row.valueType = QStringLiteral("double");
                // Gives 65.0 to 74.9 in steps of a tenth; a draw of 37 makes 70 + 3.7 - 5 = 68.7.
                row.valueDouble = 70.0 + m_rng.below(100) / 10.0 - 5.0;
                break;
            case Series::span:
                row.valueType = QStringLiteral("interval");
                row.intervalStart = times[k];
                // Only the last entry of a running tracker is left without an end. The others last
                // 30 to 539 minutes.
                if (!(t.runningSpan && k + 1 == times.size()))
                    row.intervalEnd = times[k] + 60'000LL * (30 + m_rng.below(510));
                break;
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }

    // The tracker repository logs one entry at a time and stamps it with now; years of history go in
    // bulk instead, one transaction per space, in the repository's row encoding.
    void writeEntries()
    {
        for (const SpaceInfo& space : m_spaceInfo) {
            // The rows are made on this thread, because entriesOf() draws from m_rng and m_ids;
            // the transaction only reads them. The shared pointer lets the lambda hold the batch
            // without copying the rows.
            auto batch = std::make_shared<std::vector<std::pair<QString, std::vector<EntryRow>>>>();
            for (const PlannedTracker& t : m_planned) {
                if (t.spaceId == space.id)
                    batch->emplace_back(t.trackerId, entriesOf(t));
            }
            bench::waitFor(m_db->transaction([batch](sql::Connection& c) {
                auto insert = c.prepare(QStringLiteral(
                    "INSERT INTO tracker_entries (id, tracker_id, timestamp, value_type, value_bool, "
                    "value_int, "
                    "value_duration_ms, value_double, value_interval_start, value_interval_end) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
                for (const auto& [trackerId, rows] : *batch) {
                    for (const EntryRow& row : rows) {
                        insert.reset();
                        // The order must match the ten columns above. The two empty values stand
                        // for value_bool and value_duration_ms, which no series here uses.
                        insert.bindAll(row.id, trackerId, row.timestamp, row.valueType,
                                       std::optional<std::int64_t>(), row.valueInt,
                                       std::optional<std::int64_t>(), row.valueDouble, row.intervalStart,
                                       row.intervalEnd);
                        insert.run();
                    }
                }
            }));
        }
    }

    void makeComments()
    {
        for (int k = 0; k < kComments; ++k) {
            m_clock.set(randomMoment(historyStart().addDays(30), now()));
            // Needs m_topLevel to hold all kTopLevelItems ids, which it does once generate() has
            // made the items.
            const QString& item = m_topLevel[static_cast<size_t>(m_rng.below(kTopLevelItems))];
            bench::waitFor(
                m_comments.insert(item, QStringLiteral("Comment %1: went well, *more* tomorrow.").arg(k)));
        }
    }

    // Members are set up in this order: the paths before the database that opens from them, and
    // the clock, ids and database before the repositories that are built on them. Moving m_db
    // below a repository would make that one use a pointer not yet set.
    FixedAppPaths m_paths;
    FakeClock m_clock{now()};
    SeededIds m_ids{kSeed};
    // A separate engine from the one for ids, so making more ids does not shift the random values.
    Rng m_rng{kSeed + 1};
    std::unique_ptr<AppDatabase> m_db;
    SpaceRepository m_spaces{*m_db, m_ids, m_clock};
    TaskItemRepository m_tasks{*m_db, m_ids, m_clock};
    ItemListRepository m_lists{*m_db, m_ids, m_clock};
    SpaceItemRepository m_items{*m_db, m_ids};
    TrackerRepository m_trackers{*m_db, m_ids, m_clock};
    TrackerRegistry m_registry{m_trackers};
    CommentRepository m_comments{*m_db, m_ids, m_clock};

    std::vector<SpaceInfo> m_spaceInfo;
    std::vector<QString> m_topLevel;
    std::vector<PlannedTracker> m_planned;
    bool m_heavyMade = false;
};

} // namespace

// A fixed moment instead of the system time, since a cached file is used long after it was made.
// It is in local time, so its milliseconds depend on the time zone of the process, which
// search_bench pins first.
QDateTime now()
{
    // A Monday afternoon: weekly periods have just begun, daily ones are half gone.
    return QDateTime(QDate(2026, 12, 14), QTime(15, 30));
}

QString ensureDataset(const QString& cacheDir)
{
    QDir().mkpath(cacheDir);
    const QString path =
        QDir(cacheDir).filePath(QStringLiteral("power_user_v%1.sqlite").arg(kGeneratorVersion));
    // Only the name is checked, so a changed generator keeps getting the old file until the
    // version in that name goes up.
    if (QFileInfo::exists(path))
        return path;
    const QString work = QDir(cacheDir).filePath(QStringLiteral("power_user_generating"));
    // Removes what an interrupted run left, so the Generator does not add to a half-filled
    // database.
    QDir(work).removeRecursively();
    {
        // The inner scope destroys the Generator, and with it the repositories and the database
        // object, before the file is moved.
        Generator generator(work, cacheDir);
        generator.generate();
    }
    // Work folder and target share the cache folder, so the finished file appears under its final
    // name in one step. QFile::rename does not overwrite: if the target has appeared in the
    // meantime it returns false and this throws.
    if (!QFile::rename(QDir(work).filePath(QStringLiteral("orvanti.sqlite")), path))
        throw std::runtime_error("could not move the generated dataset into place");
    QDir(work).removeRecursively();
    return path;
}

} // namespace power_user
