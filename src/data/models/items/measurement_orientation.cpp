#include "data/models/items/measurement_orientation.h"

#include "foundation/errors.h"

#include <array>

namespace {
constexpr std::array<const char*, 3> kNames{"increase", "decrease", "target"};
} // namespace

QString toName(MeasurementOrientation orientation)
{
    return QString::fromLatin1(kNames[static_cast<std::size_t>(orientation)]);
}

MeasurementOrientation measurementOrientationFromName(const QString& name)
{
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (name == QLatin1String(kNames[i]))
            return static_cast<MeasurementOrientation>(i);
    }
    throw FormatError(QStringLiteral("Unknown measurement orientation: %1").arg(name));
}

QList<MeasurementOrientation> allMeasurementOrientations()
{
    return {MeasurementOrientation::increase, MeasurementOrientation::decrease,
            MeasurementOrientation::target};
}
