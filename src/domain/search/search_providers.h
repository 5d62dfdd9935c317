#pragma once

#include "state/container.h"

#include <memory>

class SearchRepository;

// Quick find's repository over the run's database.
extern const state::Provider<std::shared_ptr<SearchRepository>> searchRepositoryProvider;
