/*
 * Translates orientations to their stored names and back through one table.
 */
#include "data/models/items/measurement_orientation.h"

#include "foundation/errors.h"

#include <array>

namespace {
// Must keep the enum's declaration order, because both directions cast between index and
// enumerator: "decrease" at index 1 stands for MeasurementOrientation::decrease. Swapping two
// names would change the meaning of values already stored.
constexpr std::array<const char*, 3> kOrientationNames{"increase", "decrease", "target"};
} // namespace

QString toName(MeasurementOrientation orientation)
{
    return QString::fromLatin1(kOrientationNames[static_cast<std::size_t>(orientation)]);
}

MeasurementOrientation measurementOrientationFromName(const QString& name)
{
    for (std::size_t i = 0; i < kOrientationNames.size(); ++i) {
        if (name == QLatin1String(kOrientationNames[i]))
            return static_cast<MeasurementOrientation>(i);
    }
    throw FormatError(QStringLiteral("Unknown measurement orientation: %1").arg(name));
}

QList<MeasurementOrientation> allMeasurementOrientations()
{
    return {MeasurementOrientation::increase, MeasurementOrientation::decrease,
            MeasurementOrientation::target};
}
