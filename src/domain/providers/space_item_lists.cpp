#include "domain/providers/space_item_lists.h"

#include "data/repositories/space_item_repository.h"
#include "data/repositories/tracker_repository.h"
#include "domain/item/score_memo.h"
#include "domain/item/space_item_score.h"
#include "domain/providers/item_providers.h"
#include "domain/providers/repository_providers.h"
#include "domain/providers/space_providers.h"
#include "domain/trackers/tracker_registry.h"
#include "foundation/overloaded.h"
#include "state/seams.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

using state::Ref;

namespace {

constexpr int kHomeListLength = 10;

// An item of the scored list by its index there, with its score.
struct Scored {
    qsizetype index = 0;
    double score = 0;
};

// The current value of a per-source list; loading or failed counts as empty, so one failing
// source does not hide the others.
template <typename P> auto currentList(const Ref& ref, const P& p)
{
    const auto v = ref.watch(p);
    using List = std::remove_cvref_t<decltype(*v.value())>;
    return v.hasData() && v.value() ? *v.value() : List{};
}

// The items of one pass, by reference into the per-source lists it holds (copies that share their
// data with the providers' values and are never changed, so the references stay put): root tasks,
// item lists and top-level goals, each with the index of its space. Only the items shown are copied.
class ItemsToScore {
public:
    struct Entry {
        const TaskItem* task = nullptr;
        const ItemListItem* list = nullptr;
        const SpaceItem* goal = nullptr;
        qsizetype space = 0;
    };

    [[nodiscard]] qsizetype size() const { return static_cast<qsizetype>(m_entries.size()); }
    [[nodiscard]] const Entry& at(qsizetype i) const { return m_entries[static_cast<size_t>(i)]; }
    [[nodiscard]] const QString& spaceId(const Entry& e) const { return m_spaceIds.at(e.space); }
    [[nodiscard]] SpaceItem item(qsizetype i) const
    {
        const Entry& e = at(i);
        if (e.task)
            return SpaceItem{*e.task};
        if (e.list)
            return SpaceItem{*e.list};
        return *e.goal;
    }

    // Root tasks, then item lists, then top-level goals, per source in order, each added when `keep`
    // says so.
    template <typename Keep> void addSpace(const Ref& ref, const Space& space, Keep keep)
    {
        const qsizetype spaceIndex = m_spaceIds.size();
        m_spaceIds << space.id;
        for (const Source& source : space.sources) {
            const QString id = sourceId(source);
            const QList<TaskItem>& tasks = m_tasks.emplace_back(currentList(ref, tasksForSourceProvider(id)));
            const QList<ItemListItem>& lists =
                m_lists.emplace_back(currentList(ref, itemListsForSourceProvider(id)));
            const QList<SpaceItem>& goals = m_goals.emplace_back(currentList(ref, goalItemsForSourceProvider(id)));
            m_entries.reserve(m_entries.size() + static_cast<size_t>(tasks.size() + lists.size() + goals.size()));
            for (const TaskItem& task : tasks) {
                if (keep(task))
                    m_entries.push_back(Entry{&task, nullptr, nullptr, spaceIndex});
            }
            for (const ItemListItem& list : lists) {
                if (keep(list))
                    m_entries.push_back(Entry{nullptr, &list, nullptr, spaceIndex});
            }
            for (const SpaceItem& goal : goals) {
                if (keep(goal))
                    m_entries.push_back(Entry{nullptr, nullptr, &goal, spaceIndex});
            }
        }
    }

private:
    QList<QString> m_spaceIds;
    // Deques: the lists stay where they are as more are added.
    std::deque<QList<TaskItem>> m_tasks;
    std::deque<QList<ItemListItem>> m_lists;
    std::deque<QList<SpaceItem>> m_goals;
    std::vector<Entry> m_entries;
};

// What the home screen shows of each kind: every root task, open lists and goals.
struct HomeKeep {
    bool operator()(const TaskItem&) const { return true; }
    bool operator()(const ItemListItem& list) const { return showInHome(list); }
    bool operator()(const SpaceItem& goal) const { return showInHome(goal); }
};

struct KeepAll {
    bool operator()(const auto&) const { return true; }
};

// Waits for a provider's first settled value; its error is left to whoever reads the value next (a
// list counts it as empty). `p` must outlive the wait: a global provider, or one the caller holds.
template <typename P> Task<void> firstLoadOf(Ref ref, const P& p)
{
    try {
        (void)co_await ref.future(p);
    } catch (const CanceledError&) {
        throw;
    } catch (...) {
    }
}

// As `firstLoadOf` for a family member made for the wait, kept in this frame.
template <typename P> Task<void> firstLoad(Ref ref, P p)
{
    co_await firstLoadOf(ref, p);
}

// Waits until every per-source list of `spaces` that has never loaded has data or an error, so the
// lists are scored once with everything instead of once per arriving source. Lists that already
// have a value (even while they reload) are not waited for. This computation still reruns when one
// of them is invalidated; `itemsOfSpace` then watches their values.
Task<void> awaitFirstLoads(Ref ref, QList<Space> spaces)
{
    // What scoring reads first goes to the database along with the lists, not after them.
    BatchedRead<bool> preload =
        ref.read(trackerRepositoryProvider)
            ->preloadSince(ScoreTimes(ref.read(state::clockProvider)->now()).sinceYesterdayMs);
    std::vector<Task<void>> loading;
    const auto start = [&](const auto& p) {
        if (ref.read(p).isLoading())
            loading.push_back(firstLoad(ref, p));
    };
    for (const Space& space : spaces) {
        for (const Source& source : space.sources) {
            const QString id = sourceId(source);
            start(tasksForSourceProvider(id));
            start(itemListsForSourceProvider(id));
            start(goalItemsForSourceProvider(id));
        }
    }
    // All loads run at once; a canceled wait still lets the others finish first.
    std::exception_ptr canceled;
    for (Task<void>& load : loading) {
        try {
            co_await std::move(load);
        } catch (...) {
            if (!canceled)
                canceled = std::current_exception();
        }
    }
    try {
        (void)co_await std::move(preload);
    } catch (...) {
        // Scoring asks again and meets the failure itself.
    }
    if (canceled)
        std::rethrow_exception(canceled);
}

// Scores every pair at once and ranks them highest first (equal scores in list order). Waits for every
// score before failing, so no score still runs against repositories this step is about to release.
// `pairs` must outlive the returned task.
Task<QList<Scored>> scoreAll(Ref ref, const ItemsToScore& pairs)
{
    // Scores move with tracker data and items (and at midnight, through the tracker repository); the
    // reads themselves are the tracker repository's batched, kept reads, so every score here reads in the
    // same rounds.
    (void)ref.watch(spaceItemRepositoryProvider);
    const auto reads = ref.watch(trackerRepositoryProvider);
    const auto memo = ref.watch(scoreMemoProvider);
    const ScoreTimes times(ref.watch(state::clockProvider)->now());
    // Every tracker's id and recent entries, and every sub-goal, come in one round rather than item by item.
    (void)co_await reads->preloadSince(times.sinceYesterdayMs);

    // Tasks, lists and goals whose kept score still holds are scored here and now; the other goals
    // read their trackers, all in the same rounds.
    QList<Scored> scored;
    scored.reserve(pairs.size());
    std::vector<std::pair<qsizetype, Task<double>>> running;
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        const ItemsToScore::Entry& e = pairs.at(i);
        if (e.task) {
            scored << Scored{i, immediateScore(*e.task, times)};
        } else if (e.list) {
            scored << Scored{i, immediateScore(*e.list, times)};
        } else if (const std::optional<double> kept = memo->kept(*e.goal, pairs.spaceId(e), times, *reads)) {
            scored << Scored{i, *kept};
        } else {
            running.emplace_back(i, memo->score(*e.goal, pairs.spaceId(e), *reads, times));
        }
    }

    std::exception_ptr failure;
    for (auto& [i, task] : running) {
        try {
            const double score = co_await std::move(task);
            scored << Scored{i, score};
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);

    // Highest first, a score that is not a number last; equal scores keep the list's order.
    const auto rank = [](double score) { return std::isnan(score) ? -HUGE_VAL : score; };
    std::sort(scored.begin(), scored.end(), [&rank](const Scored& a, const Scored& b) {
        const double x = rank(a.score);
        const double y = rank(b.score);
        return x > y || (x == y && a.index < b.index);
    });
    co_return scored;
}

std::optional<Space> findSpace(const std::optional<QList<Space>>& spaces, const QString& id)
{
    if (!spaces)
        return std::nullopt;
    for (const Space& s : *spaces) {
        if (s.id == id)
            return s;
    }
    return std::nullopt;
}

} // namespace

const state::Provider<std::shared_ptr<ScoreMemo>> scoreMemoProvider{[](Ref& ref) {
    // Kept scores refer to what the tracker repository's cache keeps, which lives as long as the database.
    (void)ref.watch(dbProvider);
    return std::make_shared<ScoreMemo>();
}};

const state::AsyncFamily<QList<SpaceItem>, SpaceSelected> spaceItemsForSpace{
    [](Ref ref, SpaceSelected selection) -> Task<QList<SpaceItem>> {
        // Until the spaces are known the list stays loading rather than empty.
        if (ref.read(activeSpaces).isLoading())
            co_await firstLoadOf(ref, activeSpaces);
        const std::optional<Space> space = findSpace(ref.watch(activeSpaces).value(), selection.spaceId);
        if (!space)
            co_return QList<SpaceItem>{};
        QList<Space> spaces;
        spaces << *space;
        co_await awaitFirstLoads(ref, spaces);
        ItemsToScore pairs;
        pairs.addSpace(ref, *space, KeepAll{});
        const QList<Scored> scored = co_await scoreAll(ref, pairs);
        QList<SpaceItem> result;
        result.reserve(scored.size());
        for (const Scored& s : scored)
            result << pairs.item(s.index);
        co_return result;
    }};

const state::AsyncFamily<QList<SpaceItem>, HomeSelection> spaceItemsForHomeScreen{
    [](Ref ref, HomeSelection selection) -> Task<QList<SpaceItem>> {
        // Until the spaces are known the list stays loading rather than empty.
        if (ref.read(activeSpaces).isLoading())
            co_await firstLoadOf(ref, activeSpaces);
        const std::optional<QList<Space>> all = ref.watch(activeSpaces).value();
        // What the selection names: every space, a context's spaces or one space.
        struct Named {
            std::optional<QString> contextId;
            std::optional<QString> spaceId;
        };
        const Named named = std::visit(Overloaded{
                                           [](const AllOfMeSelected&) { return Named{}; },
                                           [](const ContextSelected& s) {
                                               return Named{s.contextId, {}};
                                           },
                                           [](const SpaceSelected& s) {
                                               return Named{{}, s.spaceId};
                                           },
                                       },
                                       selection);
        QList<Space> shown;
        if (named.contextId) {
            const auto ofContext = spacesFromContextId(*named.contextId);
            if (ref.read(ofContext).isLoading())
                co_await firstLoadOf(ref, ofContext);
            shown = ref.watch(ofContext).value().value_or(QList<Space>{});
        } else if (named.spaceId) {
            if (const auto space = findSpace(all, *named.spaceId))
                shown << *space;
        } else {
            shown = all.value_or(QList<Space>{});
        }
        co_await awaitFirstLoads(ref, shown);
        ItemsToScore pairs;
        for (const Space& space : shown)
            pairs.addSpace(ref, space, HomeKeep{});
        const QList<Scored> scored = co_await scoreAll(ref, pairs);
        QList<SpaceItem> result;
        for (const Scored& s : scored) {
            if (result.size() == kHomeListLength)
                break;
            if (!std::isnan(s.score) && s.score >= 0)
                result << pairs.item(s.index);
        }
        co_return result;
    }};
