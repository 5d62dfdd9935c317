/*
 * Loads the space and context lists from their repositories and derives single entries from them.
 * The lookups by id search the list that is already loaded and send no query of their own. The
 * lookups by source and by context ask the repository directly and use the lists only as a signal
 * to refresh.
 */
#include "domain/providers/space_providers.h"

#include "data/repositories/context_repository.h"
#include "data/repositories/space_repository.h"
#include "domain/providers/repository_providers.h"

using state::Ref;

const state::AsyncProvider<QList<Space>> activeSpaces{[](Ref ref) -> Task<QList<Space>> {
    const auto repository = ref.watch(spaceRepositoryProvider);
    auto result = co_await repository->getAll();
    co_return result;
}};

const state::AsyncFamily<std::optional<Space>, QString> spaceById{
    [](Ref ref, QString spaceId) -> Task<std::optional<Space>> {
        // Watching the list reruns this lookup when the list changes, so a space that has been
        // removed turns from a value into the error below.
        const auto spaces = ref.watch(activeSpaces).value();
        if (!spaces)
            co_return std::nullopt;
        for (const Space& space : *spaces) {
            if (space.id == spaceId)
                co_return space;
        }
        // Reached only with a list at hand, which keeps an unknown id apart from a list that has
        // no value yet.
        throw DataError(QStringLiteral("No space has the id %1").arg(spaceId));
    }};

const state::AsyncFamily<std::optional<Space>, QString> spaceFromSourceId{
    [](Ref ref, QString sourceId) -> Task<std::optional<Space>> {
        const auto repository = ref.watch(spaceRepositoryProvider);
        ref.refreshWith(activeSpaces);
        auto result = co_await repository->getBySourceId(sourceId);
        co_return result;
    }};

const state::AsyncFamily<QList<Space>, QString> spacesFromContextId{
    [](Ref ref, QString contextId) -> Task<QList<Space>> {
        const auto repository = ref.watch(spaceRepositoryProvider);
        ref.refreshWith(activeSpaces);
        // contextsProvider is defined further down. The header declares it, and this body runs
        // only when the provider is computed.
        ref.refreshWith(contextsProvider);
        auto result = co_await repository->getByContextId(contextId);
        co_return result;
    }};

const state::AsyncProvider<QList<Context>> contextsProvider{[](Ref ref) -> Task<QList<Context>> {
    const auto repository = ref.watch(contextRepositoryProvider);
    auto result = co_await repository->getAll();
    co_return result;
}};

const state::AsyncFamily<std::optional<Context>, QString> contextProvider{
    [](Ref ref, QString contextId) -> Task<std::optional<Context>> {
        const auto contexts = ref.watch(contextsProvider).value();
        if (!contexts)
            co_return std::nullopt;
        for (const Context& context : *contexts) {
            if (context.id == contextId)
                co_return context;
        }
        throw DataError(QStringLiteral("No context has the id %1").arg(contextId));
    }};
