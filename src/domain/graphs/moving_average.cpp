/*
 * Smooths a chart line with a trailing mean that skips missing values.
 */
#include "domain/graphs/moving_average.h"

#include <algorithm>

QList<std::optional<double>> MovingAverage::calculate(const QList<std::optional<double>>& values)
{
    constexpr qsizetype kWindow = 7;
    QList<std::optional<double>> out;
    out.reserve(values.size());
    for (qsizetype i = 0; i < values.size(); ++i) {
        double sum = 0.0;
        int present = 0;
        // The window is shorter at the start of the list, so the values 4, missing, 8 give 4, 4,
        // 6.
        for (qsizetype k = std::max<qsizetype>(0, i - (kWindow - 1)); k <= i; ++k) {
            if (values[k]) {
                sum += *values[k];
                ++present;
            }
        }
        // Dividing by the values present keeps gaps from pulling the mean towards 0.
        out << (present > 0 ? std::optional<double>(sum / present) : std::nullopt);
    }
    return out;
}
