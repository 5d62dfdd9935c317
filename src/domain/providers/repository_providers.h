#pragma once

#include "state/container.h"

#include <memory>

class AppDatabase;
class CommentRepository;
class ContextRepository;
class SpaceRepository;
class TrackerRegistry;
class TrackerRepository;

// The database object and the repositories, one each in the container. A repository value keeps
// the database (and the seams it uses) alive while any computation still holds it, so an
// invalidation never pulls a repository out from under a running step.
//
// The database is opened on first use and closed when the container is disposed. Invalidating a
// repository provider makes a new repository object, which recomputes everything that watches it.
extern const state::Provider<std::shared_ptr<AppDatabase>> dbProvider;
extern const state::Provider<std::shared_ptr<SpaceRepository>> spaceRepositoryProvider;
extern const state::Provider<std::shared_ptr<ContextRepository>> contextRepositoryProvider;
// Every tracker repository made here shares one cache of kept reads, which lives as long as the database.
// Also arms one timer to the next local midnight that invalidates this provider, so figures of
// "today" and of the current period move on when the app stays open past midnight.
extern const state::Provider<std::shared_ptr<TrackerRepository>> trackerRepositoryProvider;
extern const state::Provider<std::shared_ptr<TrackerRegistry>> trackerRegistryProvider;
extern const state::Provider<std::shared_ptr<CommentRepository>> commentRepositoryProvider;
