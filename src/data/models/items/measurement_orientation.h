#pragma once

#include <QList>
#include <QString>

// Which change of a value goal's reading is good.
enum class MeasurementOrientation { increase, decrease, target };

[[nodiscard]] QString toName(MeasurementOrientation orientation);
// Exact, case-sensitive; any other text throws FormatError.
[[nodiscard]] MeasurementOrientation measurementOrientationFromName(const QString& name);
[[nodiscard]] QList<MeasurementOrientation> allMeasurementOrientations();
