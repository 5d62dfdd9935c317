// Re-planning the reminders of a power user: 20 spaces with 100 reminded items each (tasks, lists and all
// six goal kinds), a year of daily entries in every goal's tracker (about 300,000 entries in all).
//
//   build/bench/reminder_planning_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "data/database/app_database.h"
#include "data/repositories/space_item_repository.h"
#include "data/repositories/tracker_repository.h"
#include "domain/reminders/reminder_occurrences.h"
#include "domain/reminders/reminder_planner.h"
#include "domain/trackers/tracker_names.h"
#include "domain/trackers/tracker_registry.h"
#include "foundation/app_paths.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "foundation/local_time_zone.h"
#include "foundation/task.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kSpaces = 20;
constexpr int kItemsPerSpace = 100;
// Each tracker gets this many past days plus one entry for today, so 366 rows. With 46 trackers a
// space (34 plain goals, and two for each of the 6 compound ones) and 20 spaces that makes 336,720
// entries.
constexpr int kDaysOfHistory = 365;

// Wednesday 2025-03-12 15:00: tracked goals rest, some spans run, due dates lie on both sides.
const QDateTime kNow(QDate(2025, 3, 12), QTime(15, 0));

// Events are handled between two checks of done(), so work that resumes on this thread can go on
// while the caller waits for it.
template <typename Done> void spinUntil(Done done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
}

template <typename T> T waitFor(QFuture<T> future)
{
    spinUntil([&] { return future.isFinished(); });
    // QFuture<void> has no result(), so the void case ends in waitForFinished(), which also
    // rethrows an exception the work ended with.
    if constexpr (!std::is_void_v<T>)
        return future.result();
    else
        future.waitForFinished();
}

template <typename T> T runTask(Task<T> task)
{
    spinUntil([&] { return task.isDone(); });
    return task.result();
}

struct Space {
    QString id;
    QString name;
    QList<SpaceItem> items; // the reminded ones
};

// Spreads kinds and times over n without random numbers: hours run from 7 to 20, minutes over the
// quarters. For n = 17 the hour is 7 + 3 = 10 and the minute 255 % 60 = 15, and 17 % 3 = 2 picks
// the due-relative kind with 17 % 4 = 1 as its last value.
Reminder reminderFor(int n)
{
    const TimeOfDayValue time{7 + n % 14, (n * 15) % 60};
    switch (n % 3) {
    case 0:
        return DailyReminder{time, std::nullopt};
    case 1:
        return WeeklyReminder{time, std::nullopt, {Weekday::monday, Weekday::thursday}};
    default:
        return DueRelativeReminder{time, std::nullopt, n % 4};
    }
}

// The database with every space, item, tracker and entry, and what planning is given.
class Dataset {
public:
    Dataset()
    {
        if (!m_dir.isValid())
            throw std::runtime_error("no temporary folder");
        for (int s = 0; s < kSpaces; ++s)
            m_spaces.append(makeSpace(s));
    }

    [[nodiscard]] const QList<Space>& spaces() const { return m_spaces; }
    // A plan reads through `reads`; a fresh one keeps nothing yet, so every read reaches the database.
    [[nodiscard]] static PlanningContext context(const Space& space, TrackerRepository& reads)
    {
        return PlanningContext{reads, space.id, space.name};
    }
    [[nodiscard]] std::unique_ptr<TrackerRepository> freshReads()
    {
        return std::make_unique<TrackerRepository>(*m_db, m_ids, m_clock);
    }

private:
    Space makeSpace(int s)
    {
        Space space{QStringLiteral("space-%1").arg(s), QStringLiteral("Space %1").arg(s), {}};
        const QString sourceId = space.id + QStringLiteral("-source");
        const QString code = QStringLiteral("S%1").arg(s, 2, 10, QLatin1Char('0'));
        waitFor(m_db->run([space, sourceId, code](sql::Connection& c) {
            c.prepare(QStringLiteral("INSERT INTO spaces (id, name, code, created_at, updated_at) "
                                     "VALUES (?, ?, ?, 0, 0)"))
                .bindAll(space.id, space.name, code)
                .run();
            c.prepare(QStringLiteral("INSERT INTO sources (id, space_id, name) VALUES (?, ?, 'Local')"))
                .bindAll(sourceId, space.id)
                .run();
        }));

        for (int i = 0; i < kItemsPerSpace; ++i) {
            // n is unique over the whole dataset (0 to 1999), while i is the place within the
            // space. The kind follows i, so every space has the same mix; reminders, due dates and
            // entry times follow n.
            const int n = s * kItemsPerSpace + i;
            SpaceItem item = makeItem(i, n);
            // The explicit return type gives every item kind the same SpaceItemBase reference, so
            // the writes below change item itself and not a copy.
            SpaceItemBase& base = std::visit([](auto& kind) -> SpaceItemBase& { return kind; }, item);
            const AllocatedSpaceItemId allocated = waitFor(m_items.allocate(space.id));
            base.id = allocated.id;
            base.codeId = allocated.codeId;
            base.sourceId = sourceId;
            base.title = QStringLiteral("Item %1").arg(n);
            base.createdAt = kNow.addDays(-400);
            base.updatedAt = base.createdAt;
            base.reminder = reminderFor(n);
            // Every fifth item is due between 7 days before kNow and 13 after: n = 5 gives 5 - 7 =
            // -2 days, n = 20 gives 13. Due-relative reminders fall on n % 3 == 2, so only those
            // with n % 15 == 5 have a due date as well.
            if (n % 5 == 0)
                base.dueBy = kNow.addDays(n % 21 - 7);
            waitFor(m_items.insert(item));
            space.items.append(item);
            fillTrackers(item, space.id, n);
        }
        return space;
    }

    // Half tasks, a tenth lists, the rest goals of every kind.
    static SpaceItem makeItem(int i, int n)
    {
        if (i < 50) {
            TaskItem task;
            task.taskStatus = n % 7 == 0 ? TaskStatus::inProgress : TaskStatus::todo;
            return task;
        }
        if (i < 60)
            return ItemListItem{};
        // Here i runs from 60 to 99, so the first four kinds get 7 goals each, the interval and
        // compound kinds 6 each.
        switch (i % 6) {
        case 0:
            return BasicGoalItem{};
        case 1:
            return AccumulateGoalItem{};
        case 2:
            return PositionGoalItem{};
        case 3:
            return ValueGoalItem{};
        case 4: {
            IntervalGoalItem goal;
            goal.targetHoursPerDay = 8;
            return goal;
        }
        default:
            return CompoundGoalItem{};
        }
    }

    // A year of daily entries for each goal; compound goals get two sub-goals with their own.
    void fillTrackers(const SpaceItem& item, const QString& spaceId, int n)
    {
        const SpaceItemBase& base = itemBase(item);
        std::visit(
            [&](const auto& kind) {
                using Kind = std::decay_t<decltype(kind)>;
                // The branch is chosen at compile time for each item kind. Accumulate, position
                // and value goals reach the last branch and share the main tracker name. A
                // compound goal gets no tracker of its own, and tasks and lists match no branch.
                if constexpr (std::is_same_v<Kind, BasicGoalItem>)
                    logDaily(spaceId, logTrackerName(base.codeId), base.id, TrackerType::counter, n);
                else if constexpr (std::is_same_v<Kind, IntervalGoalItem>)
                    logDaily(spaceId, spanTrackerName(base.codeId), base.id, TrackerType::interval, n);
                else if constexpr (std::is_same_v<Kind, CompoundGoalItem>)
                    addSubGoals(kind, spaceId, n);
                else if constexpr (!std::is_same_v<Kind, TaskItem> && !std::is_same_v<Kind, ItemListItem>)
                    logDaily(spaceId, mainTrackerName(base.codeId), base.id, TrackerType::counter, n);
            },
            item);
    }

    void addSubGoals(const CompoundGoalItem& goal, const QString& spaceId, int n)
    {
        // Passing n + k on gives the two trackers different hours: with n = 65 their last entries
        // fall 65 % 6 + 1 = 6 hours and 66 % 6 + 1 = 1 hour before kNow. The sub-goals are stored
        // but not added to Space::items, so they are not planned as items themselves.
        for (int k = 0; k < 2; ++k) {
            PositionGoalItem sub;
            const AllocatedSpaceItemId allocated = waitFor(m_items.allocate(spaceId));
            sub.id = allocated.id;
            sub.codeId = allocated.codeId;
            sub.sourceId = goal.sourceId;
            sub.parentId = goal.id;
            sub.title = QStringLiteral("Part %1").arg(k);
            sub.createdAt = goal.createdAt;
            sub.updatedAt = goal.createdAt;
            waitFor(m_items.insert(SpaceItem{sub}));
            logDaily(spaceId, mainTrackerName(sub.codeId), sub.id, TrackerType::counter, n + k);
        }
    }

    // One entry a day at a time that varies per goal; spans last an hour, and every fourth interval goal has
    // one running since this morning.
    void logDaily(const QString& spaceId, const QString& name, const QString& itemId, TrackerType type, int n)
    {
        const QString trackerId = waitFor(m_registry.getId(spaceId, name, itemId, type));
        const bool spans = type == TrackerType::interval;
        // Interval goals sit at i = 64, 70, 76, 82, 88 and 94, and adding 100 * s never changes n
        // % 4, so in each space those at 64, 76 and 88 get a running span.
        const bool running = spans && n % 4 == 0;
        const std::int64_t first =
            kNow.addDays(-kDaysOfHistory).addSecs(3600LL * (n % 12)).toMSecsSinceEpoch();
        // Today's entry starts 1 to 6 hours before kNow, so a closed one-hour span has ended by
        // kNow. For n = 64 it starts 64 % 6 + 1 = 5 hours earlier, at 10:00.
        const std::int64_t today = kNow.addSecs(-3600LL * (1 + n % 6)).toMSecsSinceEpoch();
        waitFor(m_db->transaction([trackerId, spans, running, first, today](sql::Connection& c) {
            sql::Statement insert = c.prepare(QStringLiteral(
                "INSERT INTO tracker_entries (id, tracker_id, timestamp, value_type, value_int, "
                "value_interval_start, value_interval_end) VALUES (?, ?, ?, ?, ?, ?, ?)"));
            for (int day = 0; day <= kDaysOfHistory; ++day) {
                // Days 0 to 364 step on from first by 24 hours each; the extra last pass uses
                // today instead. Only that last entry can be a running span, which is stored
                // without an end.
                const std::int64_t at = day < kDaysOfHistory ? first + std::int64_t(day) * 86'400'000 : today;
                const std::optional<std::int64_t> end = running && day == kDaysOfHistory
                                                            ? std::nullopt
                                                            : std::optional<std::int64_t>(at + 3'600'000);
                // SQLite takes new values only after a statement that has run is reset, so this
                // must come before bindAll.
                insert.reset();
                if (spans)
                    insert.bindAll(QStringLiteral("%1-%2").arg(trackerId).arg(day), trackerId, at,
                                   QStringLiteral("interval"), std::optional<std::int64_t>(), at, end);
                else
                    insert.bindAll(QStringLiteral("%1-%2").arg(trackerId).arg(day), trackerId, at,
                                   QStringLiteral("int"), std::optional<std::int64_t>(1),
                                   std::optional<std::int64_t>(), std::optional<std::int64_t>());
                insert.run();
            }
        }));
    }

    QTemporaryDir m_dir;
    FixedAppPaths m_paths{m_dir.path() + QStringLiteral("/docs"), m_dir.path()};
    std::unique_ptr<AppDatabase> m_db = std::make_unique<AppDatabase>(openAppDatabaseConnection(m_paths));
    FakeClock m_clock{kNow};
    UuidGenerator m_ids;
    SpaceItemRepository m_items{*m_db, m_ids};
    TrackerRepository m_trackers{*m_db, m_ids, m_clock};
    TrackerRegistry m_registry{m_trackers};
    QList<Space> m_spaces;
};

// Built on the first call, which has to come after main has made the QCoreApplication, and then
// shared by both benchmarks however often the library calls them. Both call it ahead of their
// timed loop, so the building is not measured.
Dataset& dataset()
{
    static Dataset data;
    return data;
}

// Every item's occurrences, computed all at once as the reminder service does, with a score standing in for
// the ranking score.
QList<ReminderSource> gatherSources(Dataset& data)
{
    // Declared before pending, so it is destroyed after the tasks that were given it.
    const std::unique_ptr<TrackerRepository> reads = data.freshReads();
    std::vector<Task<LazySequence<ReminderOccurrence>>> pending;
    QList<SpaceItem> items;
    for (const Space& space : data.spaces()) {
        for (const SpaceItem& item : space.items) {
            pending.push_back(reminderOccurrences(item, kNow, Dataset::context(space, *reads)));
            items.append(item);
        }
    }
    QList<ReminderSource> sources;
    // pending and items were filled side by side, so index i means the same item in both. Scores
    // run from 0 to 16 and repeat (items 0, 17 and 34 all get 0), so the merge also meets ties.
    for (qsizetype i = 0; i < items.size(); ++i)
        sources.append(ReminderSource{items[i], double(i % 17),
                                      runTask(std::move(pending[static_cast<std::size_t>(i)]))});
    return sources;
}

// One re-plan from stored data: read what each item's kind needs, then merge.
void BM_PlanRemindersOf2000Items(benchmark::State& state)
{
    Dataset& data = dataset();
    for (auto _ : state) {
        const QList<ReminderOccurrence> plan = planReminders(kNow, gatherSources(data));
        // A plan of any size but 40 marks the run as failed, so no time is reported for a plan
        // that came out short.
        if (plan.size() != 40)
            state.SkipWithError("the plan is not full");
        benchmark::DoNotOptimize(plan);
    }
}
// Wall time counts here, because the reads run on the database worker and the CPU time of this
// thread would leave them out.
BENCHMARK(BM_PlanRemindersOf2000Items)->Unit(benchmark::kMillisecond)->UseRealTime();

// The merge alone, from sequences already gathered (each run plans from fresh copies of them).
void BM_MergeOf2000Sources(benchmark::State& state)
{
    const QList<ReminderSource> gathered = gatherSources(dataset());
    for (auto _ : state) {
        QList<ReminderSource> sources = gathered;
        // Copying a QList only shares its data until one side changes. Detaching here gives
        // planReminders a list that nothing else holds and leaves gathered whole for the next
        // pass; the copying is part of the measured time.
        sources.detach();
        const QList<ReminderOccurrence> plan = planReminders(kNow, std::move(sources));
        benchmark::DoNotOptimize(plan);
    }
}
BENCHMARK(BM_MergeOf2000Sources)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    pinLocalTimeZone(); // as the app does at start
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize takes the flags it knows out of argv, so anything left is an unknown one and ends
    // the program before the dataset is built.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
