/*
 * Judges a change by the sign of its delta, or by distance to the target where that can be
 * measured.
 */
#include "domain/goals/value_delta.h"

#include <cmath>

bool isGoodDelta(MeasurementOrientation orientation, std::optional<double> previous,
                 std::optional<double> target, double delta, double current)
{
    switch (orientation) {
    case MeasurementOrientation::increase:
        return delta > 0;
    case MeasurementOrientation::decrease:
        return delta < 0;
    case MeasurementOrientation::target:
        if (target && previous)
            return std::abs(current - *target) < std::abs(*previous - *target);
        return delta > 0;
    }
    return delta > 0;
}
