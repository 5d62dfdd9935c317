#include "foundation/url_launcher.h"

#include <QDebug>
#include <QDesktopServices>

void DesktopUrlLauncher::open(const QUrl& url)
{
    if (!QDesktopServices::openUrl(url))
        qDebug().noquote() << "Could not open" << url.toString();
}
