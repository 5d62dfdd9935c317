#pragma once

#include "foundation/timer.h"
#include "state/container.h"

// The timer seam as a provider, beside the others of seams.h: Qt's timers unless overridden; tests
// override it with fake timers that run on their fake clock.
namespace state {

inline const Provider<std::shared_ptr<TimerFactory>> timerFactoryProvider{
    [](Ref&) -> std::shared_ptr<TimerFactory> { return std::make_shared<QtTimerFactory>(); }};

} // namespace state
