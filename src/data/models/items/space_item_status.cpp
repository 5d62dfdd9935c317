/*
 * Converts item statuses to and from their stored names by searching one table of pairs in both
 * directions.
 */
#include "data/models/items/space_item_status.h"

#include "foundation/errors.h"

#include <array>
#include <utility>

namespace {
// Renaming an entry makes rows stored under the old name fail to parse.
constexpr std::array<std::pair<SpaceItemStatus, const char*>, 5> kStatusNames{{
    {SpaceItemStatus::newItem, "newItem"},
    {SpaceItemStatus::started, "started"},
    {SpaceItemStatus::achieved, "achieved"},
    {SpaceItemStatus::done, "done"},
    {SpaceItemStatus::archived, "archived"},
}};
} // namespace

QString spaceItemStatusName(SpaceItemStatus status)
{
    for (const auto& [value, name] : kStatusNames) {
        if (value == status)
            return QString::fromLatin1(name);
    }
    // Reached only by a status without a row in the table, which is undefined behaviour; a new
    // enumerator therefore needs its row.
    Q_UNREACHABLE();
}

SpaceItemStatus parseSpaceItemStatus(const QString& name)
{
    for (const auto& [value, text] : kStatusNames) {
        if (name == QLatin1String(text))
            return value;
    }
    throw FormatError(QStringLiteral("Unknown item status: %1").arg(name));
}
