#pragma once

// Force-included in the clang fuzz build: clang before 17 deduces no template arguments for
// aggregates, so the visitor helper gets its deduction guide spelled out here.
#include "foundation/overloaded.h"

template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;
