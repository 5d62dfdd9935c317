#pragma once

#include "foundation/app_paths.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "foundation/preferences.h"
#include "state/container.h"

// The platform seams as providers. AppServices overrides them with the run's instances; tests
// override them with fakes. The defaults are the real implementations.
namespace state {

inline const Provider<std::shared_ptr<Clock>> clockProvider{
    [](Ref&) -> std::shared_ptr<Clock> { return std::make_shared<SystemClock>(); }};

inline const Provider<std::shared_ptr<IdGenerator>> idGeneratorProvider{
    [](Ref&) -> std::shared_ptr<IdGenerator> { return std::make_shared<UuidGenerator>(); }};

inline const Provider<std::shared_ptr<Preferences>> preferencesProvider{
    [](Ref&) -> std::shared_ptr<Preferences> { return std::make_shared<SettingsPreferences>(); }};

inline const Provider<std::shared_ptr<AppPaths>> appPathsProvider{
    [](Ref&) -> std::shared_ptr<AppPaths> { return std::make_shared<StandardAppPaths>(); }};

} // namespace state
