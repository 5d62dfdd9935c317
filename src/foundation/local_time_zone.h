#pragma once

#include <QString>
#include <optional>

// Names the local time zone for the C library once at start-up.
//
// Without TZ set, the C library looks at /etc/localtime again (a file-system call) every time a local time
// is converted, and the app converts local times many thousands of times while it ranks items and reads
// tracker history. With the zone named, it reads the zone once. TZ set by the user is kept, and nothing is
// set when the system's zone has no name. A change of the system's zone is then seen at the next start.
void pinLocalTimeZone();

// The zone name in the target of the /etc/localtime link ("/usr/share/zoneinfo/Europe/Berlin" gives
// "Europe/Berlin"), or none when the target is not inside a zoneinfo folder.
[[nodiscard]] std::optional<QString> zoneNameFromLinkTarget(const QString& target);
