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

using state::Ref;

namespace {

constexpr int kHomeListLength = 10;

// An item of the scored list by its index there, with its score.
struct Scored {
    qsizetype index = 0;
    double score = 0;
};

using ItemsToScore = QList<std::pair<SpaceItem, QString>>; // each item with its space id

// The current value of a per-source list; loading or failed counts as empty, so one failing
// source does not hide the others.
template <typename P> auto currentList(const Ref& ref, const P& p)
{
    const auto v = ref.watch(p);
    using List = std::remove_cvref_t<decltype(*v.value())>;
    return v.hasData() && v.value() ? *v.value() : List{};
}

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

// Root tasks, then item lists, then top-level goals, per source in order, each added to `out` with the
// space's id when `keep` says so.
template <typename Keep>
void addItemsOfSpace(const Ref& ref, const Space& space, Keep keep, ItemsToScore& out)
{
    const auto add = [&](SpaceItem item) {
        if (keep(item))
            out.emplaceBack(std::move(item), space.id);
    };
    for (const Source& source : space.sources) {
        const QString id = sourceId(source);
        for (const TaskItem& task : currentList(ref, tasksForSourceProvider(id)))
            add(SpaceItem{task});
        for (const ItemListItem& list : currentList(ref, itemListsForSourceProvider(id)))
            add(SpaceItem{list});
        for (const SpaceItem& goal : currentList(ref, goalItemsForSourceProvider(id)))
            add(goal);
    }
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

    std::vector<Task<double>> running;
    running.reserve(pairs.size());
    for (const auto& [item, spaceId] : pairs)
        running.push_back(memo->score(item, spaceId, *reads, times));

    QList<Scored> scored;
    std::exception_ptr failure;
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        try {
            const double score = co_await std::move(running[static_cast<size_t>(i)]);
            scored << Scored{i, score};
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
    std::stable_sort(scored.begin(), scored.end(),
                     [](const Scored& a, const Scored& b) { return a.score > b.score; });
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
        addItemsOfSpace(
            ref, *space, [](const SpaceItem&) { return true; }, pairs);
        const QList<Scored> scored = co_await scoreAll(ref, pairs);
        QList<SpaceItem> result;
        result.reserve(scored.size());
        for (const Scored& s : scored)
            result << pairs[s.index].first;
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
            addItemsOfSpace(ref, space, showInHome, pairs);
        const QList<Scored> scored = co_await scoreAll(ref, pairs);
        QList<SpaceItem> result;
        for (const Scored& s : scored) {
            if (result.size() == kHomeListLength)
                break;
            if (!std::isnan(s.score) && s.score >= 0)
                result << pairs[s.index].first;
        }
        co_return result;
    }};
