/*
 * Finds the space of a source through one provider, either watched during a build or awaited once
 * from a container.
 */
#include "domain/item/item_space.h"

#include "domain/providers/space_providers.h"

std::optional<Space> getSpace(const BuildRef& ref, const SpaceItemBase& item)
{
    const auto value = ref.watch(spaceFromSourceId(item.sourceId));
    // An error wins: none is given even if a value stands beside it.
    if (value.hasError() || !value.value())
        return std::nullopt;
    return *value.value();
}

Task<std::optional<Space>> resolveSpace(QPointer<state::Container> container, QString sourceId)
{
    if (!container)
        throw CanceledError(QStringLiteral("The state container was disposed"));
    std::optional<Space> space = co_await container->future(spaceFromSourceId(sourceId));
    co_return space;
}
