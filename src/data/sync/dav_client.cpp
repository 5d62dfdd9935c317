/*
 * Sends WebDAV requests over Qt Network and reads the XML that comes back. send() wraps a request
 * in a shared Attempt, start() checks the URL and puts it on the network, and finished() either
 * settles the promise or calls start() again for a redirect or a retry. expect() sits on top of
 * send() and turns an unwanted status into a SyncError. Parsing is separate: parseMultistatus()
 * works on a body the caller already holds and touches no client state. Replies and retries arrive
 * through signals and timers, so the client's thread has to run an event loop.
 */
#include "data/sync/dav_client.h"

#include "foundation/log_categories.h"

#include <QFutureWatcher>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QSslError>
#include <QTimer>
#include <QXmlStreamReader>
#include <memory>

namespace {

constexpr int kMaxRedirects = 5;

// Reads the element the reader stands on into a property, to its end.
DavProperty readProperty(QXmlStreamReader& xml)
{
    DavProperty property;
    // The reader already stands on the property's start tag, so the depth begins at 1 and the loop
    // ends when the matching end tag brings it to 0. For a supported-calendar-component-set
    // holding one comp named vevent, the depth goes 1, 2, 1, 0; children gets "comp" and
    // components gets "VEVENT". Text of nested elements is joined into the property's text, except
    // that of href.
    int depth = 1;
    QString currentChild;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            ++depth;
            const QString name = xml.name().toString();
            property.children << name;
            if (name == QLatin1String("comp"))
                property.components << xml.attributes().value(QLatin1String("name")).toString().toUpper();
            if (name == QLatin1String("href")) {
                property.hrefs << xml.readElementText().trimmed();
                // readElementText() has consumed the end tag of href, so no EndElement will arrive
                // to take back the increment above.
                --depth;
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
            property.text += xml.text();
            break;
        default:
            break;
        }
    }
    return property;
}

int statusOfLine(const QString& line)
{
    // "HTTP/1.1 200 OK"
    const QStringList parts = line.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return parts.size() >= 2 ? parts[1].toInt() : 0;
}

// Properties come grouped by outcome, for example the found ones under 200 and the unknown ones
// under 404. The status may follow the properties, so everything is collected first and dropped at
// the end if the status is not 2xx; a group without a status counts as 200. Keys are local names,
// so a later property replaces an earlier one of the same name.
QHash<QString, DavProperty> readPropstat(QXmlStreamReader& xml)
{
    QHash<QString, DavProperty> props;
    int status = 200;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("prop")) {
            while (xml.readNextStartElement()) {
                const QString name = xml.name().toString();
                props.insert(name, readProperty(xml));
            }
        } else if (xml.name() == QLatin1String("status")) {
            status = statusOfLine(xml.readElementText());
        } else {
            xml.skipCurrentElement();
        }
    }
    if (status < 200 || status >= 300)
        return {};
    return props;
}

// No name is looked up: apart from localhost, just a literal loopback address passes, not a host
// name that would resolve to one.
bool isThisMachine(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

Multistatus parseMultistatus(const QByteArray& body, const QUrl& url)
{
    Multistatus result;
    QXmlStreamReader xml(body);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("multistatus"))
        throw SyncError(SyncError::Kind::badAnswer,
                        QObject::tr("The server's answer at %1 is not calendar data (%2)")
                            .arg(url.toDisplayString(QUrl::RemoveUserInfo),
                                 body.trimmed().startsWith('<') && body.left(512).toLower().contains("<html")
                                     ? QObject::tr("a web page")
                                     : QObject::tr("no WebDAV multistatus")));
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("response")) {
            DavResource resource;
            // The href is stored percent-decoded, so "a%20b.ics" becomes "a b.ics", and a path
            // compared with it has to be decoded as well. Several propstat groups are merged into
            // one hash.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("href"))
                    resource.href = QUrl::fromPercentEncoding(xml.readElementText().trimmed().toUtf8());
                else if (xml.name() == QLatin1String("status"))
                    resource.status = statusOfLine(xml.readElementText());
                else if (xml.name() == QLatin1String("propstat"))
                    resource.properties.insert(readPropstat(xml));
                else
                    xml.skipCurrentElement();
            }
            result.resources.append(std::move(resource));
        } else if (xml.name() == QLatin1String("sync-token")) {
            result.syncToken = xml.readElementText().trimmed();
        } else {
            xml.skipCurrentElement();
        }
    }
    // The loops above end in the same way at a closing tag and at an XML error, so a cut-off body
    // shows up here. Without this check the resources read so far would pass for the full list.
    if (xml.hasError())
        throw SyncError(SyncError::Kind::badAnswer,
                        QObject::tr("The server's answer at %1 is malformed XML: %2")
                            .arg(url.toDisplayString(QUrl::RemoveUserInfo), xml.errorString()));
    return result;
}

QString httpStatusText(int status)
{
    switch (status) {
    case 400:
        return QObject::tr("400 Bad Request");
    case 401:
        return QObject::tr("401 Unauthorized (wrong user name or password)");
    case 403:
        return QObject::tr("403 Forbidden");
    case 404:
        return QObject::tr("404 Not Found");
    case 405:
        return QObject::tr("405 Method Not Allowed");
    case 409:
        return QObject::tr("409 Conflict");
    case 412:
        return QObject::tr("412 Precondition Failed (changed meanwhile)");
    case 413:
        return QObject::tr("413 Content Too Large");
    case 500:
        return QObject::tr("500 Internal Server Error");
    case 502:
        return QObject::tr("502 Bad Gateway");
    case 503:
        return QObject::tr("503 Service Unavailable");
    case 507:
        return QObject::tr("507 Insufficient Storage (the server's storage is full)");
    default:
        return QObject::tr("HTTP status %1").arg(status);
    }
}

// The state of one send() across its retries and redirects. The callbacks and the retry timer hold
// it by shared_ptr; if they go before the answer, for example with the client, the promise is
// destroyed unfinished and its future ends as cancelled. redirects counts over the whole attempt,
// tries for the current URL.
struct DavClient::Attempt {
    DavRequest request;
    QPromise<DavResponse> promise;
    int redirects = 0;
    int tries = 0;
    QStringList sslErrors;
};

// The manual policy hands a 3xx reply to finished() like any other, so the target is checked
// before the password is sent to it.
DavClient::DavClient(DavSettings settings, QObject* parent)
    : QObject(parent), m_settings(std::move(settings)), m_network(new QNetworkAccessManager(this))
{
    // Nothing is kept between runs: no cookies, no cache of answers.
    m_network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

DavClient::~DavClient() = default;

bool DavClient::isSafeUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") || (scheme == QLatin1String("http") && isThisMachine(url.host()));
}

QFuture<DavResponse> DavClient::send(const DavRequest& request)
{
    auto attempt = std::make_shared<Attempt>();
    attempt->request = request;
    attempt->promise.start();
    QFuture<DavResponse> future = attempt->promise.future();
    start(attempt);
    return future;
}

QFuture<DavResponse> DavClient::expect(const DavRequest& request, QList<int> expected)
{
    auto promise = std::make_shared<QPromise<DavResponse>>();
    promise->start();
    QFuture<DavResponse> result = promise->future();
    auto* watcher = new QFutureWatcher<DavResponse>(this);
    const QUrl url = request.url;
    const QByteArray method = request.method;
    connect(watcher, &QFutureWatcherBase::finished, this, [watcher, promise, expected, url, method]() {
        watcher->deleteLater();
        // result() rethrows the SyncError that send() stored, and the catch passes it on together
        // with those thrown here, so the caller finds all failures in the future.
        try {
            const DavResponse response = watcher->result();
            if (!expected.contains(response.status)) {
                if (response.status >= 200 && response.status < 300 &&
                    response.body.left(1024).toLower().contains("<html"))
                    throw SyncError(
                        SyncError::Kind::badAnswer,
                        QObject::tr("%1 %2: the server answered with a web page, not calendar data")
                            .arg(QString::fromLatin1(method), url.toDisplayString(QUrl::RemoveUserInfo)),
                        response.status);
                throw SyncError(
                    response.status == 401 ? SyncError::Kind::unauthorized : SyncError::Kind::refused,
                    QObject::tr("%1 %2: %3")
                        .arg(QString::fromLatin1(method), url.toDisplayString(QUrl::RemoveUserInfo),
                             httpStatusText(response.status)),
                    response.status);
            }
            promise->addResult(response);
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    // Set after the connection is made, so a future that is already finished cannot signal before
    // the handler listens.
    watcher->setFuture(send(request));
    return result;
}

// Runs again for a retry and for a redirect target, so both go through the same checks as the
// first URL. A refused URL settles the promise here and nothing goes on the network.
void DavClient::start(std::shared_ptr<Attempt> attempt)
{
    const QUrl& url = attempt->request.url;
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        attempt->promise.setException(std::make_exception_ptr(
            SyncError(SyncError::Kind::badAnswer, tr("Not a web address: %1").arg(url.toDisplayString()))));
        attempt->promise.finish();
        return;
    }
    if (!isSafeUrl(url) && !m_settings.allowPlainHttp) {
        attempt->promise.setException(std::make_exception_ptr(SyncError(
            SyncError::Kind::insecure,
            tr("%1 uses plain http, which anyone on the way can read; confirm it in the sync settings")
                .arg(url.host()))));
        attempt->promise.finish();
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(m_settings.timeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setRawHeader("User-Agent", "Orvanti");
    const QByteArray credentials = (m_settings.userName + QLatin1Char(':') + m_settings.password).toUtf8();
    request.setRawHeader("Authorization", "Basic " + credentials.toBase64());
    // The caller's headers come after the defaults, so one with the same name replaces the
    // default. The Content-Type below is filled in just for a body whose caller gave none.
    for (const auto& [name, value] : attempt->request.headers)
        request.setRawHeader(name, value);
    if (!attempt->request.body.isEmpty() && !request.hasRawHeader("Content-Type"))
        request.setRawHeader("Content-Type", "application/xml; charset=utf-8");
    ++attempt->tries;
    QNetworkReply* reply =
        m_network->sendCustomRequest(request, attempt->request.method, attempt->request.body);
    connect(reply, &QNetworkReply::sslErrors, reply, [attempt](const QList<QSslError>& errors) {
        // Never ignored: the reply fails, and the message names the server and what was wrong.
        for (const QSslError& e : errors)
            attempt->sslErrors << e.errorString();
    });
    const qint64 limit = m_settings.maxBodyBytes;
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, limit](qint64 received, qint64) {
        if (received > limit)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, attempt, reply]() { finished(attempt, reply); });
}

void DavClient::finished(std::shared_ptr<Attempt> attempt, QNetworkReply* reply)
{
    reply->deleteLater();
    const QUrl url = attempt->request.url;
    const QString where = url.toDisplayString(QUrl::RemoveUserInfo);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    // fail() settles the promise but does not leave finished(), so the caller has to return right
    // after it.
    const auto fail = [&](SyncError::Kind kind, const QString& message, int code = 0) {
        attempt->promise.setException(std::make_exception_ptr(SyncError(kind, message, code)));
        attempt->promise.finish();
    };
    // Returns false once the retries are used up, and the caller then has to settle the matter
    // itself. The wait doubles: with the defaults it is 1000 ms after the first try and 2000 ms
    // after the second, and the third failure is final. The timer is bound to the client and dies
    // with it.
    const auto retryLater = [&]() {
        if (attempt->tries > m_settings.retries)
            return false;
        const int delay = m_settings.firstRetryDelayMs * (1 << (attempt->tries - 1));
        QTimer::singleShot(delay, this, [this, attempt]() { start(attempt); });
        return true;
    };

    // Looked at first, because a rejected certificate also leaves the status at 0 and would
    // otherwise land in the branch for missing answers, which lacks these details.
    if (!attempt->sslErrors.isEmpty()) {
        fail(SyncError::Kind::certificate,
             tr("The certificate of %1 is not trusted: %2")
                 .arg(url.host(), attempt->sslErrors.join(QStringLiteral("; "))));
        return;
    }
    if (status == 0) {
        if (error == QNetworkReply::OperationCanceledError && reply->bytesAvailable() > 0) {
            fail(SyncError::Kind::badAnswer,
                 tr("The answer of %1 is larger than %2 MB").arg(where).arg(m_settings.maxBodyBytes >> 20));
            return;
        }
        if (error == QNetworkReply::SslHandshakeFailedError) {
            fail(SyncError::Kind::certificate,
                 tr("No secure connection to %1: %2").arg(url.host(), reply->errorString()));
            return;
        }
        if (retryLater())
            return;
        fail(SyncError::Kind::offline, tr("%1 does not answer: %2").arg(url.host(), reply->errorString()));
        return;
    }
    // 304 is in the 3xx range but names no new place, so it goes on as a plain answer.
    if (status >= 300 && status < 400 && status != 304) {
        const QUrl target = url.resolved(QUrl(QString::fromUtf8(reply->rawHeader("Location"))));
        // The fifth redirect is still followed and the sixth fails. The count is kept when tries
        // goes back to 0 for the new URL; otherwise a loop would not end.
        if (++attempt->redirects > kMaxRedirects) {
            fail(SyncError::Kind::badAnswer,
                 tr("%1 redirects more than %2 times (a redirect loop?)").arg(where).arg(kMaxRedirects));
            return;
        }
        // Our password goes only where the user sent it.
        if (target.host() != url.host() || target.port() != url.port() ||
            (url.scheme() == QLatin1String("https") && target.scheme() != QLatin1String("https"))) {
            fail(SyncError::Kind::badAnswer,
                 tr("%1 redirects to another server (%2); enter that address instead")
                     .arg(where, target.toDisplayString(QUrl::RemoveUserInfo)));
            return;
        }
        attempt->request.url = target;
        attempt->tries = 0;
        start(attempt);
        return;
    }
    // When the retries are used up, the 5xx goes on below as an ordinary answer, and judging it is
    // left to expect() or the caller.
    if ((status == 500 || status == 502 || status == 503 || status == 504) && retryLater())
        return;
    DavResponse response;
    response.status = status;
    response.url = url;
    response.body = reply->readAll();
    // A body of exactly the limit passes. The message gives whole MB: the default 67108864 >> 20
    // is 64.
    if (response.body.size() > m_settings.maxBodyBytes) {
        fail(SyncError::Kind::badAnswer,
             tr("The answer of %1 is larger than %2 MB").arg(where).arg(m_settings.maxBodyBytes >> 20));
        return;
    }
    // Header names are case-insensitive, and DavResponse::header() looks them up in lower case.
    for (const auto& [name, value] : reply->rawHeaderPairs())
        response.headers.insert(name.toLower(), value);
    attempt->promise.addResult(std::move(response));
    attempt->promise.finish();
}
