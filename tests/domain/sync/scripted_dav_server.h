/*
 * Listens on a local port, collects the bytes of each connection until a whole request is there,
 * records it and passes it to the handler given by the test. The handler's reply is written back
 * and the connection closed, so each connection serves one request. All of this happens in socket
 * signals, so nothing is answered unless the event loop runs.
 */
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>

// A tiny HTTP server on 127.0.0.1 that answers each request with what the test says: for the answers a
// real server gives rarely (500, 507, a web page, a redirect loop, broken calendar objects). It runs on
// the test's event loop, so the test spins events while the sync talks to it.
class ScriptedDavServer : public QObject {
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        QHash<QByteArray, QByteArray> headers; // lower-case names
        QByteArray body;
    };
    // The handler fills in only what matters to it; left as is, this is an empty 200.
    struct Reply {
        int status = 200;
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;
    };

    explicit ScriptedDavServer(std::function<Reply(const Request&)> handler) : m_handler(std::move(handler))
    {
        // Port 0 lets the system pick a free port, which url() reads back.
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this]() {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                // One buffer per connection, kept alive by the readyRead lambda, because a request
                // may arrive in several pieces.
                auto buffer = std::make_shared<QByteArray>();
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer]() {
                    *buffer += socket->readAll();
                    const qsizetype end = buffer->indexOf("\r\n\r\n");
                    if (end < 0)
                        return;
                    Request request;
                    const QList<QByteArray> lines = buffer->left(end).split('\n');
                    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
                    request.method = first.value(0);
                    request.path = first.value(1);
                    for (qsizetype i = 1; i < lines.size(); ++i) {
                        const qsizetype colon = lines[i].indexOf(':');
                        if (colon > 0)
                            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                                   lines[i].mid(colon + 1).trimmed());
                    }
                    const qsizetype length = request.headers.value("content-length").toLongLong();
                    // Waits for the rest of the body: with end at 100 and a length of 20, 124
                    // bytes are needed. Without a Content-Length the length is 0 and the blank
                    // line ends the request.
                    if (buffer->size() < end + 4 + length)
                        return;
                    request.body = buffer->mid(end + 4, length);
                    buffer->clear();
                    // Recorded before the handler runs, so a handler that looks at requests
                    // already finds the current one there.
                    requests << request;
                    const Reply reply = m_handler(request);
                    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + " Scripted\r\n";
                    for (const auto& [name, value] : reply.headers)
                        out += name + ": " + value + "\r\n";
                    out += "Content-Length: " + QByteArray::number(reply.body.size()) +
                           "\r\nConnection: close\r\n\r\n";
                    out += reply.body;
                    socket->write(out);
                    // Closes only after the pending reply is written; the disconnected signal then
                    // deletes the socket.
                    socket->disconnectFromHost();
                });
            }
        });
    }

    // The path is appended straight after the port, so it must start with a slash.
    [[nodiscard]] QString url(const QString& path = QStringLiteral("/")) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }

    QList<Request> requests;

private:
    QTcpServer m_server;
    std::function<Reply(const Request&)> m_handler;
};
