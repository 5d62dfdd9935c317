/*
 * Lets a link from a description reach the launcher only when its scheme is on a short list.
 * `openDescriptionLink` asks `openableLink` first and stops on an empty result.
 */
#include "ui/controls/description_links.h"

#include "foundation/url_launcher.h"

#include <QDebug>
#include <exception>

std::optional<QUrl> openableLink(const QString& target)
{
    const QUrl url(target.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
        scheme != QLatin1String("mailto"))
        return std::nullopt;
    return url;
}

bool openDescriptionLink(UrlLauncher& launcher, const QString& target)
{
    const std::optional<QUrl> url = openableLink(target);
    if (!url)
        return false;
    try {
        launcher.open(*url);
    } catch (const std::exception& e) {
        // A link that cannot be opened is ignored; the note is for the debug log only.
        qDebug().noquote() << "Opening a description link failed:" << e.what();
    } catch (...) {
        qDebug().noquote() << "Opening a description link failed";
    }
    // Also reached after the launcher threw: true says that the target passed the check, not that
    // anything opened.
    return true;
}
