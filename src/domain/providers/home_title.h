#pragma once

#include "domain/providers/space_providers.h"
#include "foundation/translated_texts.h"
#include "state/home_selection.h"

#include <QString>

// The home screen's title for a selection: "All of Me", the context's name or the space's name.
// A context or space that is unknown, still loading or failed reads "unknown context" or
// "unknown space". `ref` is a provider's Ref or a view model's BuildRef.
template <typename R> [[nodiscard]] QString getTitle(const R& ref, const HomeSelection& selection)
{
    struct Title {
        const R& ref;
        QString operator()(const AllOfMeSelected&) const { return SpaceTexts::tr("All of Me"); }
        QString operator()(const ContextSelected& s) const
        {
            const auto v = ref.watch(contextProvider(s.contextId));
            if (v.hasError() || !v.value() || !*v.value())
                return SpaceTexts::tr("unknown context");
            return (*v.value())->name;
        }
        QString operator()(const SpaceSelected& s) const
        {
            const auto v = ref.watch(spaceById(s.spaceId));
            if (v.hasError() || !v.value() || !*v.value())
                return SpaceTexts::tr("unknown space");
            return (*v.value())->name;
        }
    };
    return std::visit(Title{ref}, selection);
}
