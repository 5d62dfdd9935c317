/*
 * Pins down how state::Container caches values, passes invalidation on to dependents, moves async
 * values through their states and disposes of them. The tests define small providers, many of
 * which count their runs, read or watch them through a container, and compare the run counts and
 * watcher notices with what each change should cause. Where the order of completion matters, a
 * Gate holds computations open until the test ends them by index. Results that arrive through the
 * event loop need spinUntil(), runTask() or deliverPostedEvents() before they can be checked.
 */
#include "state/container.h"
#include "support/async.h"
#include "ui/controls/view_model.h"

#include <QPromise>
#include <gtest/gtest.h>

using namespace state;

namespace {

// A computation result the test hands out by hand.
struct Gate {
    // One promise per started computation in start order, so index 0 is the first run and index 1
    // the next.
    QList<std::shared_ptr<QPromise<int>>> pending;

    QFuture<int> next()
    {
        // Shared because a QPromise can only be moved, while the list needs elements it can copy.
        auto p = std::make_shared<QPromise<int>>();
        p->start();
        pending << p;
        return p->future();
    }
    void resolve(int index, int value)
    {
        pending[index]->addResult(value);
        // A result alone does not end the future; the awaiting computation counts it as done only
        // after finish().
        pending[index]->finish();
    }
    void fail(int index, const QString& message)
    {
        pending[index]->setException(std::make_exception_ptr(DataError(message)));
        pending[index]->finish();
    }
};

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};
// Together with operator== this makes Point usable as a hashed key. The fields are mixed in order,
// so {1, 2} and {2, 1} normally hash apart, and equality decides if they do not.
size_t qHash(const Point& p, size_t seed)
{
    return qHashMulti(seed, p.x, p.y);
}

} // namespace

TEST(ContainerTest, AChangeRipplesThroughTwoLevelsOfDependentsAndReachesWatchers)
{
    int middleRuns = 0;
    int topRuns = 0;
    const StateProvider<int> base{[] { return 1; }};
    const Provider<int> middle{[&](Ref& ref) {
        ++middleRuns;
        return ref.watch(base) * 10;
    }};
    const AsyncProvider<int> top{[&](Ref ref) -> Task<int> {
        ++topRuns;
        co_return ref.watch(middle) + 1;
    }};

    Container c;
    int notices = 0;
    Watcher w([&] { ++notices; });
    // 1 * 10 + 1 gives 11. Nothing in the coroutine suspends, so the value is there without
    // running the event loop.
    EXPECT_EQ(w.watch(c, top).value(), 11);
    EXPECT_EQ(c.read(top).value(), 11); // cached
    EXPECT_EQ(middleRuns, 1);
    EXPECT_EQ(topRuns, 1);

    c.set(base, 2);
    // The change passes through two levels but reaches the watcher as one notice. The new value is
    // 2 * 10 + 1 = 21.
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(c.read(top).value(), 21);
    EXPECT_EQ(middleRuns, 2);
    EXPECT_EQ(topRuns, 2);

    c.set(base, 2); // the same value is no change
    EXPECT_EQ(notices, 1);

    // Invalidating the middle ripples up but leaves the base alone.
    c.invalidate(middle);
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(c.read(top).value(), 21);
    EXPECT_EQ(middleRuns, 3);
    EXPECT_EQ(c.read(base), 2);

    // A provider invalidated while nobody watches it is simply recomputed on the next read.
    w.unwatchAll();
    c.set(base, 3);
    // Still 2, as the watcher has let go, yet the read below gets 3 * 10 + 1 = 31.
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(c.read(top).value(), 31);
}

TEST(ContainerTest, AsyncValuesGoFromLoadingToDataAndKeepThePreviousDataWhileReloading)
{
    Gate gate;
    const AsyncProvider<int> p{[&](Ref) -> Task<int> { co_return co_await gate.next(); }};
    Container c;
    int notices = 0;
    Watcher w([&] { ++notices; });

    AsyncValue<int> v = w.watch(c, p);
    EXPECT_TRUE(v.isLoading());
    EXPECT_FALSE(v.value().has_value());

    gate.resolve(0, 7);
    ASSERT_TRUE(spinUntil([&] { return c.read(p).hasData(); }));
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(c.read(p).value(), 7);
    EXPECT_FALSE(c.read(p).isRefreshing());

    c.invalidate(p);
    // By the time this read returns, the second run is waiting on gate entry 1, and the old 7 is
    // handed out marked as refreshing.
    v = c.read(p);
    EXPECT_TRUE(v.hasData());
    EXPECT_TRUE(v.isRefreshing());
    EXPECT_EQ(v.value(), 7);

    gate.resolve(1, 8);
    // hasData() already holds because of the old value, so the wait has to look at isRefreshing().
    ASSERT_TRUE(spinUntil([&] { return !c.read(p).isRefreshing(); }));
    EXPECT_EQ(c.read(p).value(), 8);
}

TEST(ContainerTest, AnErrorKeepsThePreviousDataAndThePreviousErrorStaysWhileReloading)
{
    Gate gate;
    const AsyncProvider<int> p{[&](Ref) -> Task<int> { co_return co_await gate.next(); }};
    Container c;
    (void)c.read(p);
    gate.fail(0, QStringLiteral("disk gone"));
    ASSERT_TRUE(spinUntil([&] { return c.read(p).hasError(); }));
    EXPECT_FALSE(c.read(p).value().has_value()); // failed without earlier data
    EXPECT_EQ(c.read(p).errorMessage(), QStringLiteral("disk gone"));

    c.invalidate(p);
    EXPECT_TRUE(c.read(p).hasError()); // the previous error while reloading
    EXPECT_TRUE(c.read(p).isRefreshing());
    gate.resolve(1, 5);
    // There was no data before this point, so hasData() can only turn true with the new result.
    ASSERT_TRUE(spinUntil([&] { return c.read(p).hasData(); }));

    c.invalidate(p);
    (void)c.read(p);
    gate.fail(2, QStringLiteral("locked"));
    ASSERT_TRUE(spinUntil([&] { return c.read(p).hasError(); }));
    // The failed reload carries the 5 of the run before it, next to the new error message.
    EXPECT_EQ(c.read(p).value(), 5);
    EXPECT_EQ(c.read(p).errorMessage(), QStringLiteral("locked"));
}

TEST(ContainerTest, AnInvalidationDuringLoadingDropsTheStaleResult)
{
    Gate gate;
    int afterAwait = 0;
    const StateProvider<int> other{[] { return 0; }};
    const AsyncProvider<int> p{[&](Ref ref) -> Task<int> {
        const int v = co_await gate.next();
        ++afterAwait;
        co_return v + ref.watch(other); // a superseded run stops here
    }};
    Container c;
    int notices = 0;
    Watcher w([&] { ++notices; });
    (void)w.watch(c, p);
    c.invalidate(p);
    (void)c.read(p); // starts the second computation
    // Entry 0 now belongs to the stale run and entry 1 to the current one. Ending them in reverse
    // order is the case in which a late result could overwrite a newer one.
    ASSERT_EQ(gate.pending.size(), 2);

    gate.resolve(1, 2);
    ASSERT_TRUE(spinUntil([&] { return c.read(p).hasData(); }));
    gate.resolve(0, 1); // the stale one finishes last
    // The stale run must change nothing, so there is no state to wait for; draining the events
    // gives it its chance to do harm.
    deliverPostedEvents();
    EXPECT_EQ(c.read(p).value(), 2);
    // Both runs got past their await, so the stale one was stopped at its watch and not while it
    // was waiting.
    EXPECT_EQ(afterAwait, 2);
    EXPECT_EQ(notices, 2); // the invalidation and the fresh result, not the stale one

    // The stale run failed on its watch, so it left no dependency behind.
    c.set(other, 1);
    EXPECT_EQ(notices, 3);
}

TEST(ContainerTest, FamilyMembersWithEqualKeysShareOneValue)
{
    int runs = 0;
    const AsyncFamily<QString, Point> f{[&](Ref, Point key) -> Task<QString> {
        ++runs;
        co_return QStringLiteral("%1,%2").arg(key.x).arg(key.y);
    }};
    const AsyncFamily<int, QString> lengths{
        [&](Ref, QString key) -> Task<int> { co_return int(key.size()); }};
    Container c;
    EXPECT_EQ(c.read(f(Point{1, 2})).value(), QStringLiteral("1,2"));
    EXPECT_EQ(c.read(f(Point{1, 2})).value(), QStringLiteral("1,2"));
    EXPECT_EQ(c.read(f(Point{2, 1})).value(), QStringLiteral("2,1"));
    // Three reads over two distinct keys: the second read of {1, 2} came from the cache.
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(c.read(lengths(QStringLiteral("abc"))).value(), 3);

    // Invalidating one member leaves the others cached.
    c.invalidate(f(Point{1, 2}));
    (void)c.read(f(Point{1, 2}));
    (void)c.read(f(Point{2, 1}));
    EXPECT_EQ(runs, 3);
}

TEST(ContainerTest, ValuesWithoutWatchersAreKeptAndDisposalCallbacksRunOnInvalidationAndDispose)
{
    QStringList log;
    int runs = 0;
    const Provider<std::shared_ptr<int>> service{[&](Ref& ref) {
        // Copied into the callback, so each log entry names the run it belongs to even after the
        // counter has moved on.
        const int n = ++runs;
        ref.onDispose([&log, n] { log << QStringLiteral("dispose %1").arg(n); });
        return std::make_shared<int>(n);
    }};
    auto c = std::make_unique<Container>();
    {
        Watcher w([] {});
        EXPECT_EQ(*w.watch(*c, service), 1);
    }
    EXPECT_EQ(*c->read(service), 1); // not evicted when its last watcher went
    EXPECT_EQ(runs, 1);

    c->invalidate(service);
    EXPECT_EQ(log, QStringList{"dispose 1"});
    EXPECT_EQ(*c->read(service), 2);

    c->dispose();
    // Only the second value was still alive here; the first had its callback run at the
    // invalidation.
    EXPECT_EQ(log, (QStringList{"dispose 1", "dispose 2"}));
    EXPECT_THROW((void)c->read(service), CanceledError);
    c.reset(); // destroying a disposed container does not dispose twice
    EXPECT_EQ(log.size(), 2);
}

TEST(ContainerTest, OverridesReplaceAComputationAndSurviveInvalidation)
{
    const Provider<QString> name{[](Ref&) { return QStringLiteral("real"); }};
    const Provider<QString> greeting{[&](Ref& ref) { return QStringLiteral("hello ") + ref.watch(name); }};
    Container c;
    c.overrideWith(name, QStringLiteral("fake"));
    EXPECT_EQ(c.read(greeting), QStringLiteral("hello fake"));
    // Without the override this would bring the real computation back and the greeting would
    // change to "hello real".
    c.invalidate(name);
    EXPECT_EQ(c.read(greeting), QStringLiteral("hello fake"));
}

TEST(ContainerTest, FutureWaitsForTheSettledValueAndErrorsPassThrough)
{
    Gate gate;
    const AsyncFamily<int, int> f{[&](Ref, int key) -> Task<int> { co_return key* co_await gate.next(); }};
    int derivedRuns = 0;
    const AsyncProvider<int> derived{[&](Ref ref) -> Task<int> {
        ++derivedRuns;
        co_return co_await ref.future(f(3)) + 1;
    }};
    Container c;
    Task<int> t = c.future(derived);
    // c.future() has already started the derived computation and the one it awaits, so gate entry
    // 0 exists.
    gate.resolve(0, 2);
    // 3 * 2 from the family member, plus 1.
    EXPECT_EQ(runTask(std::move(t)), 7);
    EXPECT_EQ(derivedRuns, 1); // settling the awaited value does not rerun its awaiter

    c.invalidate(f(3)); // reaches the awaiter as well
    Task<int> again = c.future(derived);
    // The rerun has to reach the gate before entry 1 can be failed.
    ASSERT_TRUE(spinUntil([&] { return gate.pending.size() == 2; }));
    gate.fail(1, QStringLiteral("no"));
    // The error of f(3) passes through the co_await in the derived provider to the caller.
    EXPECT_THROW(runTask(std::move(again)), DataError);
}

namespace {
class CountingViewModel final : public ViewModel {
public:
    const StateProvider<int>* a = nullptr;
    const StateProvider<int>* b = nullptr;
    int seen = 0;

protected:
    void build(BuildRef& ref) override { seen = ref.watch(*a) + ref.watch(*b); }
};
} // namespace

TEST(ContainerTest, AViewModelBuildsOnceForABurstOfChanges)
{
    const StateProvider<int> a{[] { return 1; }};
    const StateProvider<int> b{[] { return 10; }};
    Container c;
    CountingViewModel vm;
    // build() dereferences both pointers, so they must be set before setContainer().
    vm.a = &a;
    vm.b = &b;
    int signals = 0;
    QObject::connect(&vm, &ViewModel::changed, [&] { ++signals; });
    vm.setContainer(&c);
    ASSERT_TRUE(spinUntil([&] { return vm.buildCount() == 1; }));
    EXPECT_EQ(vm.seen, 11);

    c.set(a, 2);
    c.set(b, 20);
    c.set(a, 3);
    deliverPostedEvents();
    // Three changes in one turn lead to a single further build, which sees only the final values,
    // 3 + 20 = 23. Each build emits changed once, hence two signals with the first build included.
    EXPECT_EQ(vm.buildCount(), 2);
    EXPECT_EQ(signals, 2);
    EXPECT_EQ(vm.seen, 23);
}
