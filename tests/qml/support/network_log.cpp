/*
 * Gives a QML engine network managers that note the address of each request in a shared log and
 * answer it with an inline image.
 */
#include "qml/support/network_log.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

class RecordingAccessManager final : public QNetworkAccessManager {
public:
    RecordingAccessManager(NetworkLog& log, QObject* parent) : QNetworkAccessManager(parent), m_log(log) {}

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override
    {
        // Recorded before the swap below, so the log holds the address that was asked for.
        m_log.record(request.url());
        // Answered with a blank one-pixel image instead of going out.
        QNetworkRequest local(request);
        local.setUrl(QUrl(
            QStringLiteral("data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR4"
                           "2mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=")));
        return QNetworkAccessManager::createRequest(op, local, data);
    }

private:
    // Held by reference, so the log must outlive its managers.
    NetworkLog& m_log;
};

} // namespace

QNetworkAccessManager* NetworkLog::create(QObject* parent)
{
    return new RecordingAccessManager(*this, parent);
}
