#pragma once

#include "data/database/app_database.h"
#include "data/repositories/context_repository.h"
#include "data/repositories/space_repository.h"
#include "domain/providers/repository_providers.h"
#include "domain/providers/space_providers.h"
#include "foundation/app_paths.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "state/seams.h"

// The sidebar and the forms use the one database, repositories and space and context lists that
// every other screen watches, so an edit in a form refreshes them all.
namespace state {
using ::activeSpaces;
using ::contextRepositoryProvider;
using ::contextsProvider;
using ::dbProvider;
using ::spaceRepositoryProvider;
} // namespace state
