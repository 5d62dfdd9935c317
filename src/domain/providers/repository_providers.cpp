/*
 * Builds the database and the repositories on top of it, each from the providers it watches, so a
 * replaced dependency leads to a new repository. The tracker repository has two extras: a read
 * cache from a provider of its own, and a MidnightTimer whose callback invalidates the very
 * provider that created it. A new day therefore replaces the repository and its timer, but not the
 * cache.
 */
#include "domain/providers/repository_providers.h"

#include "data/database/app_database.h"
#include "data/repositories/comment_repository.h"
#include "data/repositories/context_repository.h"
#include "data/repositories/space_repository.h"
#include "data/repositories/tracker_read_cache.h"
#include "data/repositories/tracker_repository.h"
#include "domain/providers/midnight_timer.h"
#include "domain/providers/provider_support.h"
#include "domain/trackers/tracker_registry.h"
#include "state/seams.h"
#include "state/write_failure_sink.h"

using state::Ref;

const state::Provider<std::shared_ptr<AppDatabase>> dbProvider{[](Ref& ref) {
    const auto paths = ref.watch(state::appPathsProvider);
    auto db = std::make_shared<AppDatabase>(openAppDatabaseConnection(*paths));
    // A file that cannot be opened (read-only and in need of an upgrade, a full disk) fails every
    // screen's read; the shell also says why.
    if (const auto failures = ref.read(state::writeFailureSinkProvider))
        db->onOpenFailed(db.get(),
                         [failures](const std::exception_ptr& error) { failures->openFailed(error); });
    // The weak pointer keeps this handler from prolonging the database's life. If the object still
    // exists it is closed here, even while a repository holds it.
    ref.onDispose([weak = std::weak_ptr<AppDatabase>(db)] {
        if (auto d = weak.lock())
            d->close();
    });
    return db;
}};

const state::Provider<std::shared_ptr<SpaceRepository>> spaceRepositoryProvider{[](Ref& ref) {
    const auto db = ref.watch(dbProvider);
    const auto ids = ref.watch(state::idGeneratorProvider);
    const auto clock = ref.watch(state::clockProvider);
    return keepingAlive<SpaceRepository>({db, ids, clock}, *db, *ids, *clock);
}};

const state::Provider<std::shared_ptr<ContextRepository>> contextRepositoryProvider{[](Ref& ref) {
    const auto db = ref.watch(dbProvider);
    const auto ids = ref.watch(state::idGeneratorProvider);
    return keepingAlive<ContextRepository>({db, ids}, *db, *ids);
}};

namespace {

// What the tracker repositories keep of their reads: it outlives each repository, which is made anew
// whenever tracker data changes.
const state::Provider<std::shared_ptr<TrackerReadCache>> trackerReadCacheProvider{[](Ref& ref) {
    // The tracker repository is deliberately not among the watched providers: watching it would
    // empty the cache at each invalidation.
    const auto db = ref.watch(dbProvider);
    const auto ids = ref.watch(state::idGeneratorProvider);
    const auto clock = ref.watch(state::clockProvider);
    return keepingAlive<TrackerReadCache>({db, ids, clock}, *db, *ids, *clock);
}};

} // namespace

const state::Provider<std::shared_ptr<TrackerRepository>> trackerRepositoryProvider{[](Ref& ref) {
    const auto db = ref.watch(dbProvider);
    const auto ids = ref.watch(state::idGeneratorProvider);
    const auto clock = ref.watch(state::clockProvider);
    const auto cache = ref.watch(trackerReadCacheProvider);
    // The callback runs long after this function has returned, so it captures the container's
    // address and not the local ref.
    state::Container* container = &ref.container();
    auto* timer = new MidnightTimer(clock, [container] { container->invalidate(trackerRepositoryProvider); });
    // The timer has no parent, so this handler is what frees it. Deletion is deferred because the
    // invalidation can come from the timer's own callback, while its check is still on the stack.
    ref.onDispose([timer] { timer->deleteLater(); });
    return keepingAlive<TrackerRepository>({db, ids, clock}, *db, *ids, *clock, cache);
}};

const state::Provider<std::shared_ptr<TrackerRegistry>> trackerRegistryProvider{[](Ref& ref) {
    // Watching the repository means the registry is made anew with it, at midnight too, and does
    // not go on using the replaced one.
    const auto repository = ref.watch(trackerRepositoryProvider);
    return keepingAlive<TrackerRegistry>({repository}, *repository);
}};

const state::Provider<std::shared_ptr<CommentRepository>> commentRepositoryProvider{[](Ref& ref) {
    const auto db = ref.watch(dbProvider);
    const auto ids = ref.watch(state::idGeneratorProvider);
    const auto clock = ref.watch(state::clockProvider);
    return keepingAlive<CommentRepository>({db, ids, clock}, *db, *ids, *clock);
}};
