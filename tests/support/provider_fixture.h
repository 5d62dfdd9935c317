#pragma once

#include "foundation/app_paths.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "foundation/preferences.h"
#include "state/container.h"
#include "state/seams.h"
#include "support/async.h"

#include <QTemporaryDir>
#include <memory>

// A container over a real database file in a temporary folder, with a pinned clock and counted ids.
struct ProviderFixture {
    QTemporaryDir dir;
    std::shared_ptr<FakeClock> clock =
        std::make_shared<FakeClock>(QDateTime(QDate(2026, 3, 11), QTime(10, 0))); // a Wednesday
    std::shared_ptr<SequentialIdGenerator> ids = std::make_shared<SequentialIdGenerator>();
    std::unique_ptr<state::Container> container = makeContainer();

    std::unique_ptr<state::Container> makeContainer()
    {
        auto c = std::make_unique<state::Container>();
        c->overrideWith(state::clockProvider, std::shared_ptr<Clock>(clock));
        c->overrideWith(state::idGeneratorProvider, std::shared_ptr<IdGenerator>(ids));
        c->overrideWith(state::preferencesProvider,
                        std::shared_ptr<Preferences>(std::make_shared<MemoryPreferences>()));
        c->overrideWith(state::appPathsProvider, std::shared_ptr<AppPaths>(std::make_shared<FixedAppPaths>(
                                                     dir.path() + QStringLiteral("/docs"), dir.path())));
        return c;
    }

    state::Container& c() { return *container; }

    // The settled data of an async provider (rethrows its error).
    template <typename P> typename P::Data settled(const P& p) { return runTask(container->future(p)); }

    // Waits until an async provider has settled, with data or with an error.
    template <typename P> void settle(const P& p)
    {
        try {
            (void)settled(p);
        } catch (...) {
        }
    }

    // A repository (or other plain provider value).
    template <typename P> typename P::Value get(const P& p) { return container->read(p); }
};
