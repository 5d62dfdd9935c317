/*
 * Translates ordinal weeks to their names and back, using the position in one table as the
 * enumerator's value.
 */
#include "data/models/ordinal_week.h"

#include "foundation/errors.h"

#include <array>

namespace {
// Must keep the enum's order: "last" at index 4 stands for OrdinalWeek::last, not a fifth week.
constexpr std::array<const char*, 5> kOrdinalNames{"first", "second", "third", "fourth", "last"};
}

QString toName(OrdinalWeek ordinal)
{
    return QString::fromLatin1(kOrdinalNames.at(static_cast<std::size_t>(ordinal)));
}

OrdinalWeek ordinalWeekFromName(const QString& name)
{
    for (std::size_t i = 0; i < kOrdinalNames.size(); ++i) {
        if (name == QLatin1String(kOrdinalNames[i]))
            return static_cast<OrdinalWeek>(i);
    }
    throw FormatError(QStringLiteral("Unknown ordinal week: %1").arg(name));
}
