#pragma once

#include <QMutex>
#include <QNetworkAccessManager>
#include <QObject>
#include <QQmlNetworkAccessManagerFactory>
#include <QStringList>

// Notes every network request a test engine makes, on any of its threads. The requests are
// answered locally with an empty reply, so no test reaches the network.
class NetworkLog : public QObject, public QQmlNetworkAccessManagerFactory {
    Q_OBJECT

public:
    using QObject::QObject;

    QNetworkAccessManager* create(QObject* parent) override;

    Q_INVOKABLE QStringList requestedUrls() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_urls;
    }
    Q_INVOKABLE void clear()
    {
        const QMutexLocker lock(&m_mutex);
        m_urls.clear();
    }
    void record(const QUrl& url)
    {
        const QMutexLocker lock(&m_mutex);
        m_urls.append(url.toString());
    }

private:
    mutable QMutex m_mutex;
    QStringList m_urls;
};
