/*
 * Translates tracker types and rating symbols to their words and back. One table per enum serves
 * both directions, so a listed member survives the round trip. Writing is lenient and reading
 * strict: a value missing from its table gives a null string, while an unlisted word throws
 * FormatError.
 */
#include "data/models/tracker.h"

#include "foundation/errors.h"

#include <array>
#include <utility>

namespace {

// A member added to TrackerType needs a row here; without one it compiles, but its name comes out
// null.
constexpr std::array kTrackerTypes{
    std::pair{TrackerType::habit, "habit"},         std::pair{TrackerType::counter, "counter"},
    std::pair{TrackerType::duration, "duration"},   std::pair{TrackerType::rating, "rating"},
    std::pair{TrackerType::taskCount, "taskCount"}, std::pair{TrackerType::measurement, "measurement"},
    std::pair{TrackerType::interval, "interval"},
};

constexpr std::array kRatingSymbols{
    std::pair{RatingSymbol::star, "star"},
    std::pair{RatingSymbol::heart, "heart"},
    std::pair{RatingSymbol::dot, "dot"},
    std::pair{RatingSymbol::number, "number"},
};

template <typename E, std::size_t N>
QString nameOf(const std::array<std::pair<E, const char*>, N>& table, E value)
{
    for (const auto& [member, name] : table) {
        if (member == value)
            return QString::fromLatin1(name);
    }
    return {};
}

template <typename E, std::size_t N>
E parse(const std::array<std::pair<E, const char*>, N>& table, const QString& name, const char* what)
{
    for (const auto& [member, text] : table) {
        if (name == QLatin1String(text))
            return member;
    }
    // One arg call fills both places in a single pass, so a "%1" inside the name stays as it is.
    throw FormatError(QStringLiteral("Unknown %1: %2").arg(QLatin1String(what), name));
}

} // namespace

QString trackerTypeName(TrackerType type)
{
    return nameOf(kTrackerTypes, type);
}

TrackerType parseTrackerType(const QString& name)
{
    return parse(kTrackerTypes, name, "tracker type");
}

QString ratingSymbolName(RatingSymbol symbol)
{
    return nameOf(kRatingSymbols, symbol);
}

RatingSymbol parseRatingSymbol(const QString& name)
{
    return parse(kRatingSymbols, name, "rating symbol");
}
