/*
 * Runs a table of link targets through the parser and compares each result with the expected zone
 * name, an empty optional standing for a target that names no zone.
 */
#include "foundation/local_time_zone.h"

#include <gtest/gtest.h>

TEST(LocalTimeZoneTest, TheZoneNameComesFromInsideTheZoneinfoFolderOnly)
{
    const struct {
        // The right prefix alone is not enough: the bare folder yields nothing, nor does a path
        // that climbs back out through "..".
        const char* target;
        std::optional<QString> name;
    } cases[] = {
        {"/usr/share/zoneinfo/Europe/Berlin", QStringLiteral("Europe/Berlin")},
        {"../usr/share/zoneinfo/America/Argentina/Buenos_Aires",
         QStringLiteral("America/Argentina/Buenos_Aires")},
        {"/usr/share/zoneinfo/Etc/GMT+5", QStringLiteral("Etc/GMT+5")},
        {"/usr/share/zoneinfo/UTC", QStringLiteral("UTC")},
        {"/etc/timezones/local", std::nullopt},
        {"/usr/share/zoneinfo/", std::nullopt},
        {"/usr/share/zoneinfo/../../../etc/passwd", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zoneNameFromLinkTarget(QString::fromUtf8(c.target)), c.name) << c.target;
}
