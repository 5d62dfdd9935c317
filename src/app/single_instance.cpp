#include "app/single_instance.h"

#include "foundation/log_categories.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <unistd.h>

namespace {

const QByteArray kRaiseRequest = QByteArrayLiteral("raise\n");
const QByteArray kRaiseAnswer = QByteArrayLiteral("raised\n");
// A command: this line, then the arguments as one line of Base64 JSON. The answer: "done {code}", then
// the output as one line of Base64.
const QByteArray kCommandRequest = QByteArrayLiteral("command\n");
const QByteArray kCommandAnswer = QByteArrayLiteral("done ");
// A command line longer than this is not a command line.
constexpr qint64 kMaxCommandBytes = 1024 * 1024;
constexpr int kConnectTimeoutMs = 1000;

} // namespace

SingleInstance::SingleInstance(QString socketPath, QObject* parent)
    : QObject(parent), m_socketPath(std::move(socketPath))
{
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
}

QString SingleInstance::serverPathFor(const QString& databaseFile)
{
    const QByteArray file = QFileInfo(databaseFile).absoluteFilePath().toUtf8();
    const QByteArray hash = QCryptographicHash::hash(file, QCryptographicHash::Sha256).toHex().left(16);
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    // The user id keeps users apart even where the runtime folder is shared.
    return QDir(folder).filePath(
        QStringLiteral("orvanti-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash)));
}

SingleInstance::Role SingleInstance::start(int answerTimeoutMs)
{
    // Two rounds: a start racing this one may take the socket between our knock and our listen.
    for (int round = 0; round < 2; ++round) {
        switch (knock(answerTimeoutMs)) {
        case Knock::Answered:
            return Role::HandedOver;
        case Knock::Silent:
            return Role::Unanswered;
        case Knock::NobodyListens:
            break;
        }
        if (listen())
            return Role::Primary;
    }
    // Listening failed twice while nobody answered: run alone rather than not at all.
    qCWarning(lcApp).noquote() << "Could not listen on" << m_socketPath
                               << "- other starts will not find this one:" << m_server->errorString();
    return Role::Primary;
}

SingleInstance::Knock SingleInstance::knock(int answerTimeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return Knock::NobodyListens;
    socket.write(kRaiseRequest);
    if (!socket.waitForBytesWritten(kConnectTimeoutMs))
        return Knock::Silent;
    QByteArray answer;
    while (!answer.endsWith('\n') && socket.waitForReadyRead(answerTimeoutMs))
        answer += socket.readAll();
    if (answer == kRaiseAnswer)
        return Knock::Answered;
    // The listener went away without answering (it was ending): nobody listens any more.
    if (socket.state() == QLocalSocket::UnconnectedState && answer.isEmpty() &&
        socket.error() == QLocalSocket::PeerClosedError)
        return Knock::NobodyListens;
    qCWarning(lcApp).noquote() << "Another Orvanti holds" << m_socketPath << "but did not answer";
    return Knock::Silent;
}

bool SingleInstance::listen()
{
    if (!m_server) {
        // No socket options: with them Qt renames a fresh socket over an existing one, so two
        // starts could both listen. The runtime folder is the user's own already.
        m_server = new QLocalServer(this);
        connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    }
    if (m_server->listen(m_socketPath)) {
        qCDebug(lcApp).noquote() << "Listening for later starts on" << m_socketPath;
        return true;
    }
    if (m_server->serverError() != QAbstractSocket::AddressInUseError)
        return false;
    // The socket file is there but nobody answered our knock: a crashed run left it behind.
    // A start racing us that just began listening answers the next knock instead.
    if (knock(kConnectTimeoutMs) != Knock::NobodyListens)
        return false;
    qCDebug(lcApp).noquote() << "Removing the stale socket" << m_socketPath;
    QLocalServer::removeServer(m_socketPath);
    if (m_server->listen(m_socketPath)) {
        qCDebug(lcApp).noquote() << "Listening for later starts on" << m_socketPath;
        return true;
    }
    return false;
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto answer = [this, socket] {
            if (!socket->canReadLine())
                return;
            if (socket->property("command").toBool()) {
                if (!socket->canReadLine())
                    return;
                socket->setProperty("command", false);
                const QJsonDocument json =
                    QJsonDocument::fromJson(QByteArray::fromBase64(socket->readLine(kMaxCommandBytes).trimmed()));
                QStringList arguments;
                for (const auto& value : json.array())
                    arguments << value.toString();
                qCInfo(lcApp).noquote() << "Another start handed over:" << arguments.join(QLatin1Char(' '));
                const QPointer<QLocalSocket> target(socket);
                Q_EMIT commandRequested(arguments, [target](int code, const QString& output) {
                    if (!target)
                        return;
                    target->write(kCommandAnswer + QByteArray::number(code) + '\n' + output.toUtf8().toBase64() + '\n');
                    target->flush();
                    target->disconnectFromServer();
                });
                return;
            }
            const QByteArray request = socket->readLine(kMaxCommandBytes);
            if (request == kCommandRequest) {
                socket->setProperty("command", true);
                if (socket->canReadLine())
                    QMetaObject::invokeMethod(socket, "readyRead", Qt::QueuedConnection);
                return;
            }
            if (request != kRaiseRequest) {
                socket->disconnectFromServer();
                return;
            }
            qCInfo(lcApp) << "Another start asked to bring the window to the front";
            Q_EMIT raiseRequested();
            socket->write(kRaiseAnswer);
            socket->flush();
            socket->disconnectFromServer();
        };
        connect(socket, &QLocalSocket::readyRead, this, answer);
        // The request may have come with the connection.
        answer();
    }
}

std::optional<SingleInstance::CommandAnswer> SingleInstance::handOver(const QString& socketPath,
                                                                     const QStringList& arguments, int answerTimeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return std::nullopt;
    socket.write(kCommandRequest);
    socket.write(QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact).toBase64() + '\n');
    socket.waitForBytesWritten(kConnectTimeoutMs);
    QByteArray answer;
    while (answer.count('\n') < 2 && socket.waitForReadyRead(answerTimeoutMs))
        answer += socket.readAll();
    const QList<QByteArray> lines = answer.split('\n');
    if (lines.size() < 2 || !lines[0].startsWith(kCommandAnswer))
        return CommandAnswer{1, QStringLiteral("The running Orvanti did not answer.\n")};
    return CommandAnswer{lines[0].mid(kCommandAnswer.size()).toInt(), QString::fromUtf8(QByteArray::fromBase64(lines[1]))};
}
