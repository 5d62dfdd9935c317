/*
 * Answers with futures that are already finished, taken either from the application object's
 * static properties or from a stored value.
 */
#include "foundation/version_info.h"

#include <QCoreApplication>

QFuture<std::optional<AppVersion>> ApplicationVersionInfo::load() const
{
    const QString name = QCoreApplication::applicationName();
    const QString version = QCoreApplication::applicationVersion();
    // A name with an empty version gives none, never a half-filled AppVersion.
    if (name.isEmpty() || version.isEmpty())
        return QtFuture::makeReadyFuture(std::optional<AppVersion>());
    return QtFuture::makeReadyFuture(std::optional<AppVersion>(AppVersion{name, version}));
}

QFuture<std::optional<AppVersion>> FixedVersionInfo::load() const
{
    return QtFuture::makeReadyFuture(m_version);
}
