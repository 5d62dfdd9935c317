#pragma once

#include "data/models/items/measurement_orientation.h"

#include <optional>

// Whether a value goal's change from `previous` to `current` (by `delta`) is good: up for increase,
// down for decrease, strictly closer to the target for target (which needs both a target and a previous
// reading); in every other case a rise is good.
[[nodiscard]] bool isGoodDelta(MeasurementOrientation orientation, std::optional<double> previous,
                               std::optional<double> target, double delta, double current);
