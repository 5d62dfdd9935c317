#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QLocalServer;

// Keeps one running app per user and database file. A later start finds the running one through a
// local socket, asks it to bring its window to the front and ends; only when nobody answers does it
// become the running one itself. A socket left behind by a crashed run answers nobody, so it is
// removed and never blocks the next start.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Role {
        // Nobody else runs: this process listens for later starts.
        Primary,
        // The running app took the request; this process should end.
        HandedOver,
        // Something holds the socket but does not answer (a stopped or hung app): this process
        // should end without touching the file.
        Unanswered,
    };

    // `socketPath` names the socket; serverPathFor() gives the app's one.
    explicit SingleInstance(QString socketPath, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Hands over to a running instance or starts listening. The waits are bounded: a running
    // instance answers once its event loop runs, which takes at most its start-up.
    [[nodiscard]] Role start(int answerTimeoutMs = 10000);

    // The socket of the app working on `databaseFile` for the current user: in the user's runtime
    // folder, named after the file's absolute path.
    [[nodiscard]] static QString serverPathFor(const QString& databaseFile);

    [[nodiscard]] QString socketPath() const { return m_socketPath; }

    // What the running app answered to a command: the exit code and the text to print.
    struct CommandAnswer {
        int code = 1;
        QString output;
    };
    using CommandReply = std::function<void(int code, const QString& output)>;

    // Hands a command line (`import FILE… --yes`) to the app running on `socketPath` and waits up to
    // `answerTimeoutMs` for its answer; none when no app listens there.
    [[nodiscard]] static std::optional<CommandAnswer> handOver(const QString& socketPath, const QStringList& arguments,
                                                               int answerTimeoutMs);

Q_SIGNALS:
    // A later start asked this (the primary) instance to show its window.
    void raiseRequested();
    // A later start handed over a command; `reply` sends the answer back (once).
    void commandRequested(const QStringList& arguments, const SingleInstance::CommandReply& reply);

private:
    enum class Knock { Answered, NobodyListens, Silent };
    [[nodiscard]] Knock knock(int answerTimeoutMs) const;
    [[nodiscard]] bool listen();
    void onNewConnection();

    QString m_socketPath;
    QLocalServer* m_server = nullptr;
};
