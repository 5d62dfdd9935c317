#pragma once

#include "data/database/app_database.h"
#include "data/models/context.h"
#include "data/models/space.h"
#include "data/repositories/context_repository.h"
#include "data/repositories/space_repository.h"
#include "state/container.h"
#include "state/seams.h"

#include <QList>
#include <memory>

// The database, the space and context repositories, and the space and context lists.
namespace state {

inline const Provider<std::shared_ptr<AppDatabase>> dbProvider{[](Ref& ref) {
    const auto paths = ref.watch(appPathsProvider);
    auto db = std::make_shared<AppDatabase>(openAppDatabaseConnection(*paths));
    ref.onDispose([db] { db->close(); });
    return db;
}};

inline const Provider<std::shared_ptr<SpaceRepository>> spaceRepositoryProvider{[](Ref& ref) {
    const auto db = ref.watch(dbProvider);
    const auto ids = ref.watch(idGeneratorProvider);
    const auto clock = ref.watch(clockProvider);
    // The repository holds references: keep what it refers to alive with it.
    auto* repo = new SpaceRepository(*db, *ids, *clock);
    return std::shared_ptr<SpaceRepository>(repo, [db, ids, clock](SpaceRepository* r) { delete r; });
}};

inline const Provider<std::shared_ptr<ContextRepository>> contextRepositoryProvider{[](Ref& ref) {
    const auto db = ref.watch(dbProvider);
    const auto ids = ref.watch(idGeneratorProvider);
    auto* repo = new ContextRepository(*db, *ids);
    return std::shared_ptr<ContextRepository>(repo, [db, ids](ContextRepository* r) { delete r; });
}};

// Every space in storage order.
inline const AsyncProvider<QList<Space>> activeSpaces{[](Ref ref) -> Task<QList<Space>> {
    const auto repo = ref.watch(spaceRepositoryProvider);
    co_return co_await repo->getAll();
}};

// Every context in storage order.
inline const AsyncProvider<QList<Context>> contextsProvider{[](Ref ref) -> Task<QList<Context>> {
    const auto repo = ref.watch(contextRepositoryProvider);
    co_return co_await repo->getAll();
}};

} // namespace state
