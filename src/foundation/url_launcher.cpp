/*
 * Hands each address to the desktop's handler and logs a warning when that reports failure.
 */
#include "foundation/url_launcher.h"
#include "foundation/log_categories.h"

#include <QDebug>
#include <QDesktopServices>

void DesktopUrlLauncher::open(const QUrl& url)
{
    if (!QDesktopServices::openUrl(url))
        qCWarning(lcFoundation).noquote() << "Could not open" << url.toString();
}
