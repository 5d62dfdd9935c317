/*
 * Runs a real CalDAV server as a child process and models a machine that syncs with it, so tests
 * exercise the sync engine over HTTP. Constructing a CalDavServer picks a port, writes the
 * credentials into a temporary folder and starts the program; testSettings hands the same user and
 * password to the engine of a Device. A Device wires one database, clock and id generator into its
 * repositories and engine, so devices meet through the server alone. A test still has to discover
 * or create a calendar and link the space to it before syncNow has somewhere to send tasks.
 */
#pragma once

#include "data/interchange/interchange_repository.h"
#include "data/repositories/item_list_repository.h"
#include "data/repositories/space_repository.h"
#include "data/repositories/task_item_repository.h"
#include "data/sync/sync_store.h"
#include "domain/sync/sync_engine.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "support/async.h"
#include "support/temp_db.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

// A CalDAV server of another project, started by the test on 127.0.0.1 with a port of its own and a
// temporary folder; stopping it and starting it again keeps its port and its data.
class CalDavServer {
public:
    enum class Kind { radicale, xandikos };

    // Searches the PATH and returns an empty string when the program is not installed, which lets
    // a test skip itself before it constructs a server.
    static QString program(Kind kind)
    {
        return QStandardPaths::findExecutable(kind == Kind::radicale ? QStringLiteral("radicale")
                                                                     : QStringLiteral("xandikos"));
    }

    // With `secure`, Radicale serves https with a certificate made here for this run, which nothing
    // trusts: what a self-signed home server, or a man in the middle, looks like to a client.
    explicit CalDavServer(Kind kind, bool secure = false) : m_kind(kind), m_secure(secure)
    {
        // Listening on port 0 makes the system choose a free port. The probe is closed so that the
        // server can bind the number, and m_port keeps it so that url() stays valid across stop()
        // and start().
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        m_port = probe.serverPort();
        probe.close();
        // One line of user:password in clear text, which matches the htpasswd encryption "plain"
        // passed to Radicale in start(). Xandikos is given no credentials at all.
        QFile users(m_dir.filePath(QStringLiteral("users")));
        if (users.open(QIODevice::WriteOnly))
            users.write(QByteArray(kUser) + ':' + kPassword + '\n');
        // The password alone, for a client that obtains it by running a command such as cat on
        // this file.
        QFile password(m_dir.filePath(QStringLiteral("password")));
        if (password.open(QIODevice::WriteOnly))
            password.write(QByteArray(kPassword) + '\n');
        // The key and certificate must exist before start(), which passes their paths to the
        // server. "-nodes" leaves the key unencrypted so the server needs no passphrase, and the
        // subjectAltName carries the IP address because url() names the host by address.
        if (m_secure) {
            QProcess openssl;
            openssl.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            openssl.start(QStringLiteral("openssl"),
                          {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                           QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                           QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                           QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                           QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                           QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"),
                           m_dir.filePath(QStringLiteral("key.pem")), QStringLiteral("-out"),
                           m_dir.filePath(QStringLiteral("cert.pem"))});
            EXPECT_TRUE(openssl.waitForFinished(30000) && openssl.exitCode() == 0) << "openssl req failed";
        }
        start();
    }
    ~CalDavServer() { stop(); }

    static constexpr const char* kUser = "alice";
    static constexpr const char* kPassword = "wonderland-7";

    // Also called by a test after stop(). It returns void because ASSERT_TRUE and FAIL leave the
    // function with a plain return; a failure here ends start() but not the test that called it.
    void start()
    {
        QStringList args;
        if (m_kind == Kind::radicale)
            args = {QStringLiteral("--config"),
                    QString(),
                    QStringLiteral("--server-hosts"),
                    QStringLiteral("127.0.0.1:%1").arg(m_port),
                    QStringLiteral("--storage-filesystem-folder"),
                    m_dir.filePath(QStringLiteral("collections")),
                    QStringLiteral("--auth-type"),
                    QStringLiteral("htpasswd"),
                    QStringLiteral("--auth-htpasswd-filename"),
                    m_dir.filePath(QStringLiteral("users")),
                    QStringLiteral("--auth-htpasswd-encryption"),
                    QStringLiteral("plain"),
                    QStringLiteral("--auth-delay"),
                    QStringLiteral("0"),
                    QStringLiteral("--web-type"),
                    QStringLiteral("none"),
                    QStringLiteral("--logging-level"),
                    QStringLiteral("warning")};
        else
            args = {QStringLiteral("-d"),        m_dir.filePath(QStringLiteral("xandikos")),
                    QStringLiteral("-l"),        QStringLiteral("127.0.0.1"),
                    QStringLiteral("-p"),        QString::number(m_port),
                    QStringLiteral("--defaults")};
        // These options are appended to the Radicale list above, so the plain and the https server
        // differ in nothing else.
        if (m_secure && m_kind == Kind::radicale)
            args << QStringLiteral("--server-ssl") << QStringLiteral("True")
                 << QStringLiteral("--server-certificate") << m_dir.filePath(QStringLiteral("cert.pem"))
                 << QStringLiteral("--server-key") << m_dir.filePath(QStringLiteral("key.pem"));
        m_process = std::make_unique<QProcess>();
        // Radicale's warnings help when a test fails; Xandikos logs every request.
        if (m_kind == Kind::radicale)
            m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        else
            m_process->setStandardErrorFile(QProcess::nullDevice());
        m_process->setStandardOutputFile(QProcess::nullDevice());
        m_process->start(program(m_kind), args);
        ASSERT_TRUE(m_process->waitForStarted());
        // waitForStarted() says only that the process runs, not that it listens yet, so the port
        // is tried until a connection succeeds. With 200 tries of at most 100 ms and a pause of 50
        // ms after each failure, it gives up after about 30 seconds at the latest.
        for (int i = 0; i < 200; ++i) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, m_port);
            if (socket.waitForConnected(100))
                return;
            QThread::msleep(50);
        }
        FAIL() << "the CalDAV server did not start";
    }

    // Killed, as a crash or a pulled cable would stop it.
    void stop()
    {
        // Makes a second stop() harmless, for instance when a test has stopped the server and the
        // destructor then runs.
        if (!m_process)
            return;
        m_process->kill();
        // Waits until the process is really gone, so a following start() does not compete with it
        // for the same port.
        m_process->waitForFinished();
        m_process.reset();
    }

    [[nodiscard]] QString url() const
    {
        return QStringLiteral("%1://127.0.0.1:%2/")
            .arg(m_secure ? QStringLiteral("https") : QStringLiteral("http"))
            .arg(m_port);
    }
    [[nodiscard]] QString passwordFile() const { return m_dir.filePath(QStringLiteral("password")); }
    [[nodiscard]] QString folder() const { return m_dir.path(); }
    [[nodiscard]] Kind kind() const { return m_kind; }

private:
    Kind m_kind;
    bool m_secure = false;
    // Holds the credentials, the certificate and the server's data. It is declared before
    // m_process, so the folder is removed after the process object is gone.
    QTemporaryDir m_dir;
    quint16 m_port = 0;
    std::unique_ptr<QProcess> m_process;
};

// Pass another password to see how the engine handles a refused login. A single retry after 20 ms
// keeps tests of failing requests short.
inline DavSettings testSettings(const QString& password = QString::fromLatin1(CalDavServer::kPassword))
{
    DavSettings settings;
    settings.userName = QString::fromLatin1(CalDavServer::kUser);
    settings.password = password;
    settings.timeoutMs = 10000;
    settings.retries = 1;
    settings.firstRetryDelayMs = 20;
    return settings;
}

// One machine: its own data file, clock and sync engine.
struct Device {
    // The members below are built in this order and hold references to the database, the ids and
    // the clock, so those three must stay above the repositories and the engine.
    TempDatabase t;
    FakeClock clock{QDateTime(QDate(2026, 3, 5), QTime(10, 0))};
    UuidGenerator ids;
    SpaceRepository spaces{*t.db, ids, clock};
    TaskItemRepository tasks{*t.db, ids, clock};
    ItemListRepository lists{*t.db, ids, clock};
    InterchangeRepository interchange{*t.db, ids, clock};
    SyncRepository sync{*t.db, ids};
    SyncEngine engine{*t.db, ids, clock, testSettings()};
    Space space;

    explicit Device(const QString& code = QStringLiteral("HOME"))
    {
        space = waitFor(spaces.create(NewSpace{QStringLiteral("Home"), code, std::nullopt, 0xFF3F51B5u}));
    }

    // Relies on the new space having a LocalSource as its first source; std::get throws for
    // another kind.
    [[nodiscard]] QString sourceId() const { return std::get<LocalSource>(space.sources.first()).id; }

    // Creates the task in this device's database and returns its id. Nothing reaches the server
    // until syncNow().
    QString task(const QString& title, const std::optional<QString>& parent = std::nullopt)
    {
        NewTask t;
        t.title = title;
        t.parentId = parent;
        t.sourceId = sourceId();
        t.spaceId = space.id;
        return waitFor(tasks.create(t));
    }

    // The id must exist in this device's database, since the result is dereferenced unchecked.
    TaskItem taskById(const QString& id) { return *waitFor(tasks.getById(id)); }

    void edit(const QString& id, const TaskChanges& changes)
    {
        // Reads the stored task first, so changes that a sync brought in are kept and just the
        // fields in `changes` differ. The time comes from this device's own clock.
        waitFor(tasks.save(taskById(id).copyWith(changes, clock.now())));
    }

    SyncReport syncNow() { return runTask(engine.syncAll(), 60000); }

    QList<TodoRecord> records() { return waitFor(interchange.readSpaces(space.code)).first().records; }

    // Returns the first record with that title, or nullptr. The pointer leads into m_records, so
    // the next call to byTitle() makes it invalid.
    const TodoRecord* byTitle(const QString& title)
    {
        m_records = records();
        for (const TodoRecord& r : m_records)
            if (r.common.title == title)
                return &r;
        return nullptr;
    }

private:
    // Keeps the records alive after byTitle() returns, because records() gives a temporary list.
    QList<TodoRecord> m_records;
};
