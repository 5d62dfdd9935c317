/*
 * Builds the search repository on the watched database and hands keepingAlive the shared pointer
 * along with the dereferenced database.
 */
#include "domain/search/search_providers.h"

#include "data/database/app_database.h"
#include "data/search/search_repository.h"
#include "domain/providers/provider_support.h"
#include "domain/providers/repository_providers.h"

const state::Provider<std::shared_ptr<SearchRepository>> searchRepositoryProvider{[](state::Ref& ref) {
    const auto db = ref.watch(dbProvider);
    return keepingAlive<SearchRepository>({db}, *db);
}};
