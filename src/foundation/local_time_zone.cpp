/*
 * Derives a zone name from the /etc/localtime link and puts it in TZ, leaving the environment
 * alone when a check fails.
 */
#include "foundation/local_time_zone.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstdlib>
#include <ctime>

std::optional<QString> zoneNameFromLinkTarget(const QString& target)
{
    static const QLatin1String marker("zoneinfo/");
    const qsizetype at = target.lastIndexOf(marker);
    if (at < 0)
        return std::nullopt;
    // In "/usr/share/zoneinfo/Europe/Berlin" the marker starts at 11 and is 9 long, so the name
    // starts at 20.
    const QString name = target.mid(at + marker.size());
    // Area/Location names only: letters, digits and - + _ / (no "..", no leading slash).
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9_+-]+(/[A-Za-z0-9_+-]+)*$"));
    if (!valid.match(name).hasMatch())
        return std::nullopt;
    return name;
}

void pinLocalTimeZone()
{
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    const QString target = QFileInfo(QStringLiteral("/etc/localtime")).symLinkTarget();
    const std::optional<QString> name = zoneNameFromLinkTarget(target);
    if (!name || !QFileInfo::exists(target))
        return;
    qputenv("TZ", name->toUtf8());
    // Makes the C library take up the new TZ value.
    tzset();
}
