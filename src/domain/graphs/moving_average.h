#pragma once

#include <QList>
#include <optional>

struct MovingAverage {
    // For each index the mean of the values present among it and the six before it; nothing when
    // all seven are missing. As long as the input.
    [[nodiscard]] static QList<std::optional<double>> calculate(const QList<std::optional<double>>& values);
};
