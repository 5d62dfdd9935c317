#pragma once

#include "foundation/errors.h"

#include <QByteArray>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// A failure of the conversation with the server, typed so the sync can tell "offline" from the rest.
class SyncError : public AppError {
public:
    enum class Kind {
        // No answer: no network, the server is down, a timeout.
        offline,
        // The user name or the password was not accepted.
        unauthorized,
        // The server's certificate was not trusted.
        certificate,
        // The server answered with something we cannot use (HTML, malformed XML, a redirect loop).
        badAnswer,
        // The server said no (an HTTP error status), e.g. 507 storage full.
        refused,
        // Plain http to another machine without the user's consent.
        insecure,
    };
    SyncError(Kind kind, const QString& message, int status = 0)
        : AppError(message), m_kind(kind), m_status(status)
    {
    }
    [[nodiscard]] Kind kind() const noexcept { return m_kind; }
    [[nodiscard]] int status() const noexcept { return m_status; }

private:
    Kind m_kind;
    int m_status;
};

struct DavRequest {
    QByteArray method;
    QUrl url;
    QByteArray body;
    // Depth, If-Match, If-None-Match, Content-Type …
    QList<std::pair<QByteArray, QByteArray>> headers;
};

struct DavResponse {
    int status = 0;
    QUrl url;
    QByteArray body;
    QHash<QByteArray, QByteArray> headers; // lower-case names
    [[nodiscard]] QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
};

// One property of a multistatus answer: its text, the hrefs inside it, the names of the elements inside
// it and the `name` attributes of its `comp` elements (supported-calendar-component-set).
struct DavProperty {
    QString text;
    QStringList hrefs;
    QStringList children;
    QStringList components;
};

struct DavResource {
    QString href;
    // The response's own status (sync-collection reports a removed member as 404); 0 when absent.
    int status = 0;
    // Properties found (status 200), by local name.
    QHash<QString, DavProperty> properties;
};

struct Multistatus {
    QList<DavResource> resources;
    // sync-collection's new token.
    QString syncToken;
};

// Reads a WebDAV multistatus body (Qt's XML reader); throws SyncError::badAnswer naming `url` when the
// body is not one.
[[nodiscard]] Multistatus parseMultistatus(const QByteArray& body, const QUrl& url);

struct DavSettings {
    QString userName;
    QString password;
    bool allowPlainHttp = false;
    int timeoutMs = 30000;
    // How many times a request that found no server or a 5xx is tried again, and the first wait.
    int retries = 2;
    int firstRetryDelayMs = 1000;
    // The largest answer read; a bigger one is refused.
    qint64 maxBodyBytes = 64 * 1024 * 1024;
};

// HTTP for CalDAV over Qt Network: basic authentication, the system's certificates (an error is never
// ignored), redirects followed by hand (at most five, same method and body), timeouts and retries with
// back-off. Plain http only to this machine unless the settings allow it.
class DavClient : public QObject {
    Q_OBJECT
public:
    explicit DavClient(DavSettings settings, QObject* parent = nullptr);
    ~DavClient() override;

    // Sends the request; the future gives the final answer of any status, or a SyncError.
    [[nodiscard]] QFuture<DavResponse> send(const DavRequest& request);
    // Sends and checks the status is one of `expected` (else SyncError naming the status and URL).
    [[nodiscard]] QFuture<DavResponse> expect(const DavRequest& request, QList<int> expected);

    [[nodiscard]] const DavSettings& settings() const { return m_settings; }

    // True for a URL the client may use without the user's consent: https, or http to this machine.
    [[nodiscard]] static bool isSafeUrl(const QUrl& url);

private:
    struct Attempt;
    void start(std::shared_ptr<Attempt> attempt);
    void finished(std::shared_ptr<Attempt> attempt, QNetworkReply* reply);

    DavSettings m_settings;
    QNetworkAccessManager* m_network;
};

// A short reason for an HTTP status: "507 Insufficient Storage (the server's storage is full)".
[[nodiscard]] QString httpStatusText(int status);
