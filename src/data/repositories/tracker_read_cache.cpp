/*
 * Answers tracker reads from memory where it can and batches the rest into one database job. A
 * read method looks in the shared State first; on a miss it adds a request to the pending round,
 * and the first request of a round posts a flush, so reads asked for in one go share a
 * transaction. The worker runs the round in the order asked; back on the UI thread each result is
 * kept if the generations it depends on are unchanged, and its waiter is resumed either way.
 * Committed changes raise those generations and drop what they touch.
 */
#include "data/repositories/tracker_read_cache.h"

#include "data/database/app_database.h"
#include "data/models/items/compound_goal_item.h"
#include "data/repositories/read_ahead.h"
#include "data/repositories/space_item_repository.h"
#include "data/repositories/tracker_queries.h"
#include "foundation/clock.h"
#include "foundation/errors.h"
#include "foundation/id_generator.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

namespace {

using Millis = std::int64_t;
// Stands for "no lower bound". Being the smallest value, it passes every `horizon <= from` test,
// and a horizon equal to it means that the tracker's whole history is kept.
constexpr Millis kNoBound = std::numeric_limits<Millis>::min();
// Stands for "no upper bound", and is also the key under which a reading or total without that
// bound is kept.
constexpr Millis kNoBefore = std::numeric_limits<Millis>::max();
// Newest readings (and period totals) kept per tracker, by their bounds; period bounds move on, so old ones
// are let go.
constexpr qsizetype kKeptReadingsPerTracker = 16;

// A few values by key, in insertion order: a tracker keeps one or two readings and totals at a
// time, and thousands of trackers are kept, so a hash table's first allocation would cost far more.
template <typename Key, typename Value> class SmallMap {
public:
    // Null means the key was never kept, which differs from a kept empty value. The pointer leads
    // into the list, so it must be used before the next insert or clear.
    [[nodiscard]] const Value* find(const Key& key) const
    {
        for (const auto& [k, v] : m_items) {
            if (k == key)
                return &v;
        }
        return nullptr;
    }
    // Replaces the value of an equal key, so keys stay unique. A plain append would leave find()
    // returning the older value.
    void insert(const Key& key, Value value)
    {
        for (auto& [k, v] : m_items) {
            if (k == key) {
                v = std::move(value);
                return;
            }
        }
        m_items.emplace_back(key, std::move(value));
    }
    // The map sets no limit itself; newestReadingBeforeMs and totalsMs compare this with
    // kKeptReadingsPerTracker before they insert.
    [[nodiscard]] qsizetype size() const { return m_items.size(); }
    void clear() { m_items.clear(); }

private:
    QList<std::pair<Key, Value>> m_items;
};

// What is kept of one tracker.
struct KeptTracker {
    // Every entry with timestamp >= `horizon`, oldest first, when `hasEntries`.
    bool hasEntries = false;
    // Has a meaning only with `hasEntries`. A horizon of 1000 can answer reads from 1000 or from
    // 5000, but not from 500, even when the list is empty.
    Millis horizon = kNoBound;
    // The entries and their stamps run in parallel: index i in one belongs to index i in the
    // other. Searches go over the stamps and the result is cut from the entries, so both must be
    // replaced together.
    StampedEntries entries;
    // An empty optional kept here means that the read was done and found no reading before that
    // bound.
    SmallMap<Millis, std::optional<TrackerEntry>> readings;  // by `before`
    // Found by the exact pair of bounds; a total is not derived from that of another period.
    SmallMap<std::pair<Millis, Millis>, EntryTotals> totals; // by `from` and `until`
    // The outer optional tells whether the newest entry was read, the inner one whether there is
    // any.
    std::optional<std::optional<TrackerEntry>> newest;
};

// The index of the first kept entry with timestamp >= `from`.
qsizetype firstFrom(const KeptTracker& kept, Millis from)
{
    // The binary search needs ascending stamps. With 10, 20, 20, 30 a `from` of 20 gives 1, the
    // first of the equals, and 31 gives 4, the size, meaning none.
    const QList<Millis>& stamps = kept.entries.stamps;
    return std::lower_bound(stamps.cbegin(), stamps.cend(), from) - stamps.cbegin();
}

} // namespace

// Held by shared pointer: a posted flush shares it, while a round already sent holds a weak one.
// The read functions run on the worker get no State, just the values they captured; keeping
// happens in finish().
struct TrackerReadCache::State {
    // Lets reads with different result types share one round. The order is execute, then fail if
    // the job went wrong, then finish, which must come last because it resumes the reader.
    struct Request {
        virtual ~Request() = default;
        // On the worker.
        virtual void execute(sql::StatementCache& statements) noexcept = 0;
        virtual void fail(std::exception_ptr error) noexcept = 0;
        // On the UI thread: keeps the result when nothing changed since it was asked for, then resumes.
        virtual void finish(State* state) = 0;
    };

    // `Kept` is what is read and kept, `T` what the reader is given of it (the same unless `give` says).
    template <typename T, typename Kept = T> struct TypedRequest : Request {
        // Shared with the BatchedRead given to the reader, so the result has a place whichever of
        // the two goes first.
        std::shared_ptr<typename BatchedRead<T>::Slot> slot =
            std::make_shared<typename BatchedRead<T>::Slot>();
        // `read` and `give` run on the worker; `current` and `keep` run in finish() on the UI
        // thread, so just these two may look at the State.
        std::function<Kept(sql::StatementCache&)> read;
        std::function<T(const Kept&)> give; // only when T is not Kept
        std::function<void(State&, const Kept&)> keep;
        // What must be unchanged for the result to be kept.
        std::function<bool(const State&)> current;
        // Holds the wider result between execute and finish, since the slot carries just the part
        // cut for the reader.
        std::optional<Kept> result; // only when T is not Kept

        // An error stays in this request's slot, so the other reads of the round still run and the
        // job does not fail because of it. If `give` throws, the slot has no value and nothing is
        // kept either.
        void execute(sql::StatementCache& statements) noexcept override
        {
            try {
                if constexpr (std::is_same_v<T, Kept>) {
                    slot->value.emplace(read(statements));
                } else {
                    result.emplace(read(statements));
                    slot->value.emplace(give(*result));
                }
            } catch (...) {
                slot->error = std::current_exception();
            }
        }
        void fail(std::exception_ptr error) noexcept override
        {
            // Fills a slot that execute left empty, for example because the job failed before
            // reaching this request. An error or value already there stays.
            if (!slot->value && !slot->error)
                slot->error = error;
        }
        void finish(State* state) override
        {
            // Keeping comes before resuming, so a reader that at once asks the cache again finds
            // the result. An outdated result is still handed to the reader that asked; it is just
            // not kept. `state` is null once the cache's state is gone.
            if (state && slot->value && current(*state)) {
                if constexpr (std::is_same_v<T, Kept>)
                    keep(*state, *slot->value);
                else
                    keep(*state, *result);
            }
            slot->done = true;
            // The waiter is taken out of the slot before it runs, so it cannot be resumed twice.
            // It is empty when nobody is waiting yet.
            if (auto waiter = std::exchange(slot->waiter, {}))
                waiter.resume();
        }
    };

    using Round = std::vector<std::shared_ptr<Request>>;

    // Set by the constructor and not owned. The database must outlive the cache, whose destructor
    // may still start a job on it.
    AppDatabase* db = nullptr;
    IdGenerator* ids = nullptr;
    Clock* clock = nullptr;

    // Tracker ids and sub-goals change with spaces, items and trackers; entries with their tracker.
    quint64 structureGeneration = 0;
    quint64 entryWrites = 0; // every entry write announced, of any tracker
    // A tracker not listed counts as 0. Counts are not removed when a tracker is forgotten,
    // because one that started again at 0 could match an old snapshot.
    QHash<QString, quint64> trackerGenerations;

    QHash<QString, QHash<QString, QString>> trackerIds; // by space, then name
    // A parent without sub-goals is kept with an empty list, so that it is not read again.
    QHash<QString, QList<PositionGoalItem>> subGoals;   // by parent (a parent has one source)
    QHash<QString, KeptTracker> trackers;               // by tracker id
    // Since when every tracker's entries were read in one go; gone when tracker ids and sub-goals are.
    std::optional<Millis> preloadedFrom;
    // Separate from `preloadedFrom`, because a preload can be asked for without the sub-goals.
    bool subGoalsPreloaded = false;

    // Null while no read is waiting; otherwise it holds at least one request.
    std::shared_ptr<Round> pending;

    // The tracker's entries since `from`, unless more are kept already.
    void keepEntries(const QString& trackerId, Millis from, const StampedEntries& entries)
    {
        KeptTracker& kept = trackers[trackerId];
        // The wider range wins whatever order the reads finish in: with entries kept from 1000, a
        // read from 500 replaces them and a read from 2000 is ignored.
        if (!kept.hasEntries || from < kept.horizon) {
            kept.hasEntries = true;
            kept.horizon = from;
            kept.entries = entries;
        }
    }

    // Tracker ids and sub-goals may have changed (trackers are deleted with their items and spaces).
    void forgetStructure()
    {
        // Raising the count makes reads already under way fail their structureUnchanged check, so
        // they cannot put back what is cleared here. Kept entries stay, as they go by tracker id
        // and are dropped by forgetTracker.
        ++structureGeneration;
        trackerIds.clear();
        subGoals.clear();
        preloadedFrom.reset();
        subGoalsPreloaded = false;
    }

    // Some of the tracker's entries changed.
    void forgetTracker(const QString& trackerId)
    {
        // Everything kept of the tracker goes, since one changed entry may alter its readings,
        // totals and newest entry alike. The tracker's own count stops reads that know its id;
        // `entryWrites` stops those that cover many trackers or do not know the id yet.
        trackers.remove(trackerId);
        ++trackerGenerations[trackerId];
        ++entryWrites;
    }

    template <typename T>
    BatchedRead<T> enqueue(std::function<T(sql::StatementCache&)> read,
                           std::function<void(State&, const T&)> keep,
                           std::function<bool(const State&)> current)
    {
        auto request = std::make_shared<TypedRequest<T>>();
        request->read = std::move(read);
        request->keep = std::move(keep);
        request->current = std::move(current);
        return add<T>(request, request->slot);
    }

    // For reads that fetch and keep more than the reader asked for, as entriesBetween does with
    // its upper bound.
    template <typename T, typename Kept>
    BatchedRead<T>
    enqueueGiving(std::function<Kept(sql::StatementCache&)> read, std::function<T(const Kept&)> give,
                  std::function<void(State&, const Kept&)> keep, std::function<bool(const State&)> current)
    {
        auto request = std::make_shared<TypedRequest<T, Kept>>();
        request->read = std::move(read);
        request->give = std::move(give);
        request->keep = std::move(keep);
        request->current = std::move(current);
        return add<T>(request, request->slot);
    }

    // Must be followed by scheduleFlush before the next add: a flush is posted only while the
    // round holds exactly one request.
    template <typename T>
    BatchedRead<T> add(std::shared_ptr<Request> request, std::shared_ptr<typename BatchedRead<T>::Slot> slot)
    {
        if (!pending)
            pending = std::make_shared<Round>();
        pending->push_back(std::move(request));
        return BatchedRead<T>(std::move(slot));
    }

    std::function<bool(const State&)> structureUnchanged() const
    {
        return [generation = structureGeneration](const State& s) {
            return s.structureGeneration == generation;
        };
    }

    // Takes the count at the time of asking. If it was 2 then and an entry is written before the
    // read finishes, it is 3 by then and the result is not kept.
    std::function<bool(const State&)> trackerUnchanged(const QString& trackerId) const
    {
        return [trackerId, mine = trackerGenerations.value(trackerId)](const State& s) {
            return s.trackerGenerations.value(trackerId) == mine;
        };
    }

    // Runs the pending round as one job; its reads finish together on the UI thread.
    static void flush(const std::shared_ptr<State>& state)
    {
        // Taken out before the job starts, so reads asked for from now on form a new round with
        // its own flush. Null when nothing is waiting, as in the destructor of an idle cache.
        std::shared_ptr<Round> round = std::exchange(state->pending, nullptr);
        if (!round)
            return;
        // The round needs a write transaction's guarantees even though it is mostly reads, because
        // trackerId's find-or-create may insert a row.
        QFuture<void> done = state->db->transaction([round](sql::Connection& c) {
            sql::StatementCache statements(c);
            for (const auto& request : *round)
                request->execute(statements);
        });
        // Taking the future itself lets the continuation run after a failure or cancellation too;
        // otherwise the waiters would never be resumed.
        done.then(QCoreApplication::instance(), [round, weak = std::weak_ptr<State>(state)](QFuture<void> f) {
            try {
                // The job is over by now, so this does not block; it rethrows the job's exception,
                // if there was one.
                f.waitForFinished();
            } catch (...) {
                for (const auto& request : *round)
                    request->fail(std::current_exception());
            }
            // Qt also reports a future that ended with an exception as canceled. The real error
            // was put into the slots above, and fail() does not overwrite it.
            if (f.isCanceled()) {
                const auto canceled = std::make_exception_ptr(CanceledError(QStringLiteral("Canceled")));
                for (const auto& request : *round)
                    request->fail(canceled);
            }
            // Locked once for the whole loop, so the state stays alive even if a resumed reader
            // destroys the cache.
            const std::shared_ptr<State> alive = weak.lock();
            for (const auto& request : *round)
                request->finish(alive.get());
        });
    }
};

TrackerReadCache::TrackerReadCache(AppDatabase& db, IdGenerator& ids, Clock& clock, QObject* parent)
    : QObject(parent), m_state(std::make_shared<State>())
{
    m_state->db = &db;
    m_state->ids = &ids;
    m_state->clock = &clock;
    // The callback holds a plain pointer to the state, so it must not run once the cache is
    // destroyed.
    db.onChangesCommitted(this, [state = m_state.get()](const DatabaseChanges& changes) {
        static const QSet<QString> structure{QStringLiteral("spaces"), QStringLiteral("space_items"),
                                             QStringLiteral("trackers")};
        if (changes.tables.intersects(structure))
            state->forgetStructure();
        for (const QString& trackerId : changes.entryTrackerIds)
            state->forgetTracker(trackerId);
    });
}

// A flush posted to this object is dropped with it, so the pending round is sent from here. Its
// readers are resumed later from the event loop.
TrackerReadCache::~TrackerReadCache()
{
    // Reads asked for but not yet sent still run, so nothing waits on them for ever.
    State::flush(m_state);
}

void TrackerReadCache::scheduleFlush()
{
    // Three reads asked for in a row bring the round to 1, 2 and 3 requests, and just the first
    // posts a flush. It runs when control returns to the event loop.
    if (m_state->pending && m_state->pending->size() == 1) {
        QMetaObject::invokeMethod(
            this, [state = m_state] { State::flush(state); }, Qt::QueuedConnection);
    }
}

BatchedRead<QString> TrackerReadCache::trackerId(const QString& spaceId, const QString& name,
                                                 const std::optional<QString>& itemId, TrackerType type,
                                                 const TrackerPrefetch& prefetch)
{
    // With a known id the prefetch is not looked at; later reads of the tracker fetch what they
    // need themselves.
    if (auto space = m_state->trackerIds.constFind(spaceId); space != m_state->trackerIds.cend()) {
        if (auto it = space->constFind(name); it != space->cend())
            return BatchedRead<QString>::ready(*it);
    }
    // The fresh id and time are used only if the space has no tracker of this name; otherwise
    // findOrCreateId gives the stored id.
    const TrackerRow row = tracker_queries::newTrackerRow(m_state->ids->newId(), spaceId, name, itemId, type,
                                                          m_state->clock->now());
    // What is read along with the id, handed over to be kept.
    struct Along {
        std::optional<StampedEntries> entries;
        std::optional<std::optional<TrackerEntry>> reading;
    };
    // Written by the worker in the read and looked at in the keep function after the job is over,
    // so the two do not touch it at the same time.
    auto along = std::make_shared<Along>();
    auto read = m_state->enqueue<QString>(
        [row, prefetch, along](sql::StatementCache& s) {
            const QString id = tracker_queries::findOrCreateId(s, row);
            // The id is known only inside the job, so entries and reading are read here instead of
            // costing the caller a second round.
            if (prefetch.entries) {
                StampedEntries read;
                read.entries =
                    tracker_queries::entries(s, id, prefetch.entriesFrom, std::nullopt, &read.stamps);
                along->entries = std::move(read);
            }
            if (prefetch.reading)
                along->reading = tracker_queries::newestReading(s, id, prefetch.readingBefore);
            return id;
        },
        [spaceId, name, prefetch, along, entryWrites = m_state->entryWrites](State& state,
                                                                             const QString& id) {
            state.trackerIds[spaceId].insert(name, id);
            // The tracker's own writes could not be told apart before its id was known: what was read along
            // is kept only when no entry was written at all meanwhile.
            if (state.entryWrites != entryWrites)
                return;
            KeptTracker& kept = state.trackers[id];
            const Millis from = prefetch.entriesFrom.value_or(kNoBound);
            // The same rule as in keepEntries, but the entries are moved out, since nothing else
            // uses them.
            if (along->entries && (!kept.hasEntries || from < kept.horizon)) {
                kept.hasEntries = true;
                kept.horizon = from;
                kept.entries = std::move(*along->entries);
            }
            // The key must be formed as in newestReadingBeforeMs, or the lookup there would miss
            // it.
            if (along->reading)
                kept.readings.insert(prefetch.readingBefore.value_or(kNoBefore), *along->reading);
        },
        m_state->structureUnchanged());
    scheduleFlush();
    return read;
}

BatchedRead<StampedEntries> TrackerReadCache::entriesSince(const QString& trackerId,
                                                           const std::optional<QDateTime>& from)
{
    std::optional<Millis> bound;
    if (from)
        bound = from->toMSecsSinceEpoch();
    return entriesSinceMs(trackerId, bound);
}

BatchedRead<StampedEntries> TrackerReadCache::entriesSinceMs(const QString& trackerId,
                                                             std::optional<Millis> from)
{
    // The query gets the optional, so a missing bound stays out of the statement; comparisons and
    // the horizon use `f`.
    const Millis f = from.value_or(kNoBound);
    if (auto it = m_state->trackers.constFind(trackerId);
        it != m_state->trackers.cend() && it->hasEntries && it->horizon <= f) {
        // With stamps 10, 20, 30 and a horizon of 5, a `from` of 8 gives the whole list, 15 gives
        // the last two entries, and 3 lies before the horizon and goes to the database.
        const qsizetype first = firstFrom(*it, f);
        if (first == 0)
            return BatchedRead<StampedEntries>::ready(it->entries);
        return BatchedRead<StampedEntries>::ready(
            StampedEntries{it->entries.entries.sliced(first), it->entries.stamps.sliced(first)});
    }
    auto read = m_state->enqueue<StampedEntries>(
        [trackerId, from](sql::StatementCache& s) {
            StampedEntries read;
            read.entries = tracker_queries::entries(s, trackerId, from, std::nullopt, &read.stamps);
            return read;
        },
        [trackerId, f](State& state, const StampedEntries& entries) {
            state.keepEntries(trackerId, f, entries);
        },
        m_state->trackerUnchanged(trackerId));
    scheduleFlush();
    return read;
}

BatchedRead<QList<TrackerEntry>> TrackerReadCache::entriesBetween(const QString& trackerId,
                                                                  const std::optional<QDateTime>& from,
                                                                  const std::optional<QDateTime>& until)
{
    std::optional<Millis> fromMs;
    if (from)
        fromMs = from->toMSecsSinceEpoch();
    const Millis f = fromMs.value_or(kNoBound);
    const Millis u = until ? until->toMSecsSinceEpoch() : kNoBefore;
    // Entries kept since `f` or earlier, from `f` on and cut after `u`.
    const auto cut = [f, u](const StampedEntries& since) {
        // Both bounds are included, hence lower_bound for the start and upper_bound for the end:
        // of 10, 20, 20, 30 the range 20 to 20 gives indexes 1 to 3, both entries at 20.
        const QList<Millis>& stamps = since.stamps;
        const auto first = std::lower_bound(stamps.cbegin(), stamps.cend(), f) - stamps.cbegin();
        const auto end = std::upper_bound(stamps.cbegin(), stamps.cend(), u) - stamps.cbegin();
        if (first == 0 && end == stamps.size())
            return since.entries;
        // An `until` before `from` would give a negative length: of 10, 20, 20, 30 the range 25 to
        // 15 gives first 3 and end 1. It is raised to 0, giving an empty list.
        return since.entries.sliced(first, std::max<qsizetype>(end - first, 0));
    };
    if (auto it = m_state->trackers.constFind(trackerId);
        it != m_state->trackers.cend() && it->hasEntries && it->horizon <= f)
        return BatchedRead<QList<TrackerEntry>>::ready(cut(it->entries));
    // Read from `from` on without the upper bound, so what is read can be kept for later reads.
    auto read = m_state->enqueueGiving<QList<TrackerEntry>, StampedEntries>(
        [trackerId, fromMs](sql::StatementCache& s) {
            StampedEntries read;
            read.entries = tracker_queries::entries(s, trackerId, fromMs, std::nullopt, &read.stamps);
            return read;
        },
        cut,
        [trackerId, f](State& state, const StampedEntries& entries) {
            state.keepEntries(trackerId, f, entries);
        },
        m_state->trackerUnchanged(trackerId));
    scheduleFlush();
    return read;
}

BatchedRead<std::optional<TrackerEntry>>
TrackerReadCache::newestReading(const QString& trackerId, const std::optional<QDateTime>& before)
{
    std::optional<Millis> bound;
    if (before)
        bound = before->toMSecsSinceEpoch();
    return newestReadingBeforeMs(trackerId, bound);
}

BatchedRead<std::optional<TrackerEntry>> TrackerReadCache::newestReadingBeforeMs(const QString& trackerId,
                                                                                 std::optional<Millis> before)
{
    using Result = std::optional<TrackerEntry>;
    const Millis b = before.value_or(kNoBefore);
    if (auto it = m_state->trackers.constFind(trackerId); it != m_state->trackers.cend()) {
        if (it->hasEntries) {
            // Every entry at or after the horizon is kept: the newest kept reading before `b` is the answer
            // when there is one, and there is none at all when the horizon reaches back to the start.
            for (qsizetype i = before ? firstFrom(*it, b) : it->entries.entries.size(); i > 0; --i) {
                // `i` counts the entries before the bound, so the walk starts at the last of them:
                // of 10, 20, 30 a bound of 30 starts at 20. Entries of other value types are
                // passed over.
                const TrackerEntry& e = it->entries.entries.at(i - 1);
                if (std::holds_alternative<DoubleValue>(e.value))
                    return BatchedRead<Result>::ready(e);
            }
            if (it->horizon == kNoBound)
                return BatchedRead<Result>::ready(std::nullopt);
        }
        // Reached when the kept entries hold no reading before `b` but older ones may exist.
        if (const auto* r = it->readings.find(b))
            return BatchedRead<Result>::ready(*r);
    }
    auto read = m_state->enqueue<Result>(
        [trackerId, before](sql::StatementCache& s) {
            return tracker_queries::newestReading(s, trackerId, before);
        },
        [trackerId, b](State& state, const Result& reading) {
            KeptTracker& kept = state.trackers[trackerId];
            // The limit clears all readings at once: with 16 kept, the next one starts the map
            // anew. The tracker's entries and totals stay.
            if (kept.readings.size() >= kKeptReadingsPerTracker)
                kept.readings.clear();
            kept.readings.insert(b, reading);
        },
        m_state->trackerUnchanged(trackerId));
    scheduleFlush();
    return read;
}

BatchedRead<EntryTotals> TrackerReadCache::totalsMs(const QString& trackerId, std::optional<Millis> fromMs,
                                                    std::optional<Millis> untilMs)
{
    const Millis from = fromMs.value_or(kNoBound);
    const Millis until = untilMs.value_or(kNoBefore);
    if (auto it = m_state->trackers.constFind(trackerId); it != m_state->trackers.cend()) {
        // Adds oldest first, as the database query does, because the order of floating-point
        // additions can change the last digits of the sum.
        if (it->hasEntries && it->horizon <= from) {
            EntryTotals totals;
            for (qsizetype i = firstFrom(*it, from); i < it->entries.stamps.size(); ++i) {
                // Stamps ascend, so the first one past `until` ends the range; one equal to it
                // still counts.
                if (it->entries.stamps.at(i) > until)
                    break;
                // Counted before the value is looked at: an entry without a numeric value raises
                // the count but not the sum.
                ++totals.count;
                if (const auto n = numericValue(it->entries.entries.at(i).value))
                    totals.sum += *n;
            }
            return BatchedRead<EntryTotals>::ready(totals);
        }
        if (const auto* t = it->totals.find({from, until}))
            return BatchedRead<EntryTotals>::ready(*t);
    }
    auto read = m_state->enqueue<EntryTotals>(
        [trackerId, fromMs, untilMs](sql::StatementCache& s) {
            return tracker_queries::totals(s, trackerId, fromMs, untilMs);
        },
        [trackerId, from, until](State& state, const EntryTotals& totals) {
            KeptTracker& kept = state.trackers[trackerId];
            if (kept.totals.size() >= kKeptReadingsPerTracker)
                kept.totals.clear();
            kept.totals.insert({from, until}, totals);
        },
        m_state->trackerUnchanged(trackerId));
    scheduleFlush();
    return read;
}

BatchedRead<std::optional<TrackerEntry>> TrackerReadCache::newestEntry(const QString& trackerId)
{
    using Result = std::optional<TrackerEntry>;
    if (auto it = m_state->trackers.constFind(trackerId); it != m_state->trackers.cend()) {
        // Entries are kept without an upper bound, so the last one is the newest of all, whatever
        // the horizon.
        if (it->hasEntries && !it->entries.entries.isEmpty())
            return BatchedRead<Result>::ready(it->entries.entries.last());
        // An empty list proves that there is no entry only when it reaches back to the start;
        // otherwise an older one may exist.
        if (it->hasEntries && it->horizon == kNoBound)
            return BatchedRead<Result>::ready(std::nullopt);
        if (it->newest)
            return BatchedRead<Result>::ready(*it->newest);
    }
    auto read = m_state->enqueue<Result>(
        [trackerId](sql::StatementCache& s) { return tracker_queries::newestEntry(s, trackerId); },
        [trackerId](State& state, const Result& newest) { state.trackers[trackerId].newest = newest; },
        m_state->trackerUnchanged(trackerId));
    scheduleFlush();
    return read;
}

BatchedRead<QList<PositionGoalItem>> TrackerReadCache::subGoals(const QString& sourceId,
                                                                const QString& parentId)
{
    // Looked up by the parent alone; `sourceId` serves just the query on a miss.
    if (auto it = m_state->subGoals.constFind(parentId); it != m_state->subGoals.cend())
        return BatchedRead<QList<PositionGoalItem>>::ready(*it);
    auto read = m_state->enqueue<QList<PositionGoalItem>>(
        [sourceId, parentId](sql::StatementCache& s) {
            const QList<SpaceItemRow> rows =
                space_item_rows::selectChildren(s, sourceId, parentId, QString(PositionGoalItem::itemType));
            return SpaceItemRepository::positionGoalsFromRows(rows);
        },
        [parentId](State& state, const QList<PositionGoalItem>& goals) {
            state.subGoals.insert(parentId, goals);
        },
        m_state->structureUnchanged());
    scheduleFlush();
    return read;
}

namespace {

// What a preload reads: every tracker, its entries since the preload's start, and (when asked for) the
// sub-goals of every compound goal.
struct Preload {
    QList<tracker_queries::TrackerName> trackers;
    QHash<QString, StampedEntries> entries; // by tracker id; trackers without any left out
    QHash<QString, QList<PositionGoalItem>> subGoals;
};

void readPreload(sql::StatementCache& s, std::int64_t fromMs, bool withSubGoals, Preload& preload)
{
    preload.trackers = tracker_queries::allTrackers(s);
    preload.entries = tracker_queries::entriesOfAllSince(s, fromMs);
    if (!withSubGoals)
        return;
    const space_item_rows::ChildRowsOfAll rows = space_item_rows::selectChildrenOfAll(
        s, QString(CompoundGoalItem::itemType), QString(PositionGoalItem::itemType));
    // Every compound goal gets a list first, even an empty one. Without that, a goal without
    // sub-goals would look unread in the cache and cost a query of its own.
    QHash<QString, QList<SpaceItemRow>> byParent;
    for (const QString& parent : rows.parentIds)
        byParent[parent];
    for (const SpaceItemRow& row : rows.children)
        byParent[*row.parentId] << row;
    for (auto it = byParent.cbegin(); it != byParent.cend(); ++it)
        preload.subGoals.insert(it.key(), SpaceItemRepository::positionGoalsFromRows(it.value()));
}

} // namespace

// Reads with sub-goals and files the result under `fromMs`; preloadSince finds it when called with
// the same start and with sub-goals.
void TrackerReadCache::readPreloadAhead(sql::Connection& c, std::int64_t fromMs)
{
    sql::StatementCache statements(c);
    auto preload = std::make_shared<Preload>();
    readPreload(statements, fromMs, true, *preload);
    read_ahead::keep(read_ahead::Kind::trackerPreload, QString::number(fromMs), std::move(preload));
}

BatchedRead<bool> TrackerReadCache::preloadSince(std::int64_t fromMs, bool withSubGoals)
{
    // An earlier preload covers a later start. Trackers forgotten since then are not read again
    // here; their next reads go to the database one by one.
    if (m_state->preloadedFrom && *m_state->preloadedFrom <= fromMs &&
        (!withSubGoals || m_state->subGoalsPreloaded))
        return BatchedRead<bool>::ready(true);
    auto preload = std::make_shared<Preload>();
    // The `true` just tells that the preload is over; the data travels in `preload`, filled on the
    // worker and kept on the UI thread.
    auto read = m_state->enqueue<bool>(
        [fromMs, withSubGoals, preload](sql::StatementCache& s) {
            // Read while the window was built, when the file has not changed since.
            if (withSubGoals) {
                if (auto ahead = read_ahead::take<std::shared_ptr<Preload>>(
                        s.connection(), read_ahead::Kind::trackerPreload, QString::number(fromMs))) {
                    *preload = std::move(**ahead);
                    return true;
                }
            }
            readPreload(s, fromMs, withSubGoals, *preload);
            return true;
        },
        [fromMs, withSubGoals, preload](State& state, const bool&) {
            // A tracker without entries gets an empty list with the horizon set, so reads from
            // `fromMs` on need no query. Trackers already kept from the same start or earlier are
            // left as they are.
            for (const tracker_queries::TrackerName& t : preload->trackers) {
                state.trackerIds[t.spaceId].insert(t.name, t.id);
                KeptTracker& kept = state.trackers[t.id];
                if (!kept.hasEntries || fromMs < kept.horizon) {
                    kept.hasEntries = true;
                    kept.horizon = fromMs;
                    kept.entries = preload->entries.value(t.id);
                }
            }
            for (auto it = preload->subGoals.cbegin(); it != preload->subGoals.cend(); ++it)
                state.subGoals.insert(it.key(), it.value());
            state.preloadedFrom = fromMs;
            state.subGoalsPreloaded = state.subGoalsPreloaded || withSubGoals;
        },
        // Kept only when neither tracker ids, sub-goals nor any entry changed meanwhile.
        [structure = m_state->structureGeneration, writes = m_state->entryWrites](const State& s) {
            return s.structureGeneration == structure && s.entryWrites == writes;
        });
    scheduleFlush();
    return read;
}

// Starts at 0 and rises with each announced change to the tracker's entries, so an equal value
// later means that none was announced in between.
quint64 TrackerReadCache::trackerVersion(const QString& trackerId) const
{
    return m_state->trackerGenerations.value(trackerId);
}

// Rises when spaces, items or trackers change; entry writes alone do not move it.
quint64 TrackerReadCache::structureVersion() const
{
    return m_state->structureGeneration;
}
