#include "data/interchange/ical_mapping.h"
#include "sync_servers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// A client nobody here wrote works on the same calendar: vdirsyncer copies it to a folder where todoman
// completes one task and renames another, and copies the changes back; what we wrote shows in
// todoman's list, and a change it makes between our read and our write (a 412) is merged, not lost.
namespace {

// The code stays -1 when the program crashed, so a crash never looks like exit code 0.
struct Run {
    int code = -1;
    QByteArray out;
    QByteArray err;
};

class ThirdClient {
public:
    ThirdClient(const CalDavServer& server, const QString& calendarUrl)
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("tasks/home"));
        QDir(m_dir.path()).mkpath(QStringLiteral("status"));
        QFile vdir(m_dir.filePath(QStringLiteral("vdirsyncer.conf")));
        EXPECT_TRUE(vdir.open(QIODevice::WriteOnly));
        // "collections = null" pairs the calendar URL directly with the one local folder. "b wins"
        // prefers the local copy when both sides changed the same item. The password is fetched
        // from the server's password file instead of standing in the configuration.
        vdir.write(
            QStringLiteral("[general]\nstatus_path = \"%1/status/\"\n\n"
                           "[pair home]\na = \"home_remote\"\nb = \"home_local\"\ncollections = null\n"
                           "conflict_resolution = \"b wins\"\n\n"
                           "[storage home_remote]\ntype = \"caldav\"\nurl = \"%2\"\nusername = \"%3\"\n"
                           "password.fetch = [\"command\", \"cat\", \"%4\"]\n\n"
                           "[storage home_local]\ntype = \"filesystem\"\npath = \"%1/tasks/home/\"\n"
                           "fileext = \".ics\"\n")
                .arg(m_dir.path(), calendarUrl, QString::fromLatin1(CalDavServer::kUser),
                     server.passwordFile())
                .toUtf8());
        // Closing writes the buffered text to disk, where the child process will read it.
        vdir.close();
        QFile todo(m_dir.filePath(QStringLiteral("todoman.py")));
        EXPECT_TRUE(todo.open(QIODevice::WriteOnly));
        todo.write(
            QStringLiteral("path = \"%1/tasks/*\"\ndate_format = \"%Y-%m-%d\"\ntime_format = \"%H:%M\"\n"
                           "cache_path = \"%1/todoman.sqlite3\"\nhumanize = False\n")
                .arg(m_dir.path())
                .toUtf8());
    }

    // Runs one program to its end and records a test failure when it does not exit with 0. The
    // result is returned even then, so callers go on with whatever output there is.
    Run run(const QString& program, const QStringList& args, const QString& editor = {})
    {
        QProcess p;
        auto env = QProcessEnvironment::systemEnvironment();
        // With HOME inside the temporary folder the programs do not pick up the configuration of
        // the user who runs the tests.
        env.insert(QStringLiteral("HOME"), m_dir.path());
        if (!editor.isEmpty())
            env.insert(QStringLiteral("EDITOR"), editor);
        p.setProcessEnvironment(env);
        p.start(program, args);
        // Closes the program's standard input, so one that asks a question gets end of file
        // instead of waiting for an answer.
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(60000));
        // exitCode() means something only after a normal exit, hence the check of exitStatus()
        // first.
        Run r{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
              p.readAllStandardError()};
        EXPECT_EQ(r.code, 0) << program.toStdString() << ' ' << args.join(u' ').toStdString() << ": "
                             << r.err.toStdString();
        return r;
    }

    void sync()
    {
        // std::exchange returns the old value, so discover runs on the first call alone.
        // vdirsyncer wants a pair discovered before it will sync it.
        if (!std::exchange(m_discovered, true))
            run(QStringLiteral("vdirsyncer"),
                {QStringLiteral("-c"), m_dir.filePath(QStringLiteral("vdirsyncer.conf")),
                 QStringLiteral("discover"), QStringLiteral("home")});
        run(QStringLiteral("vdirsyncer"),
            {QStringLiteral("-c"), m_dir.filePath(QStringLiteral("vdirsyncer.conf")),
             QStringLiteral("sync")});
    }

    Run todoman(const QStringList& args, const QString& editor = {})
    {
        return run(QStringLiteral("todoman"),
                   QStringList{QStringLiteral("--config"), m_dir.filePath(QStringLiteral("todoman.py"))} +
                       args,
                   editor);
    }

    // todoman's list of every task, as JSON.
    QJsonArray list()
    {
        return QJsonDocument::fromJson(todoman({QStringLiteral("--porcelain"), QStringLiteral("list"),
                                                QStringLiteral("--status"), QStringLiteral("ANY")})
                                           .out)
            .array();
    }

    QString idOf(const QString& summary)
    {
        for (const QJsonValue& v : list())
            if (v.toObject().value(QStringLiteral("summary")).toString() == summary)
                return QString::number(v.toObject().value(QStringLiteral("id")).toInt());
        ADD_FAILURE() << "todoman does not list " << summary.toStdString();
        return {};
    }

private:
    QTemporaryDir m_dir;
    bool m_discovered = false;
};

TEST(CalDavThirdClient, TodomanThroughVdirsyncerCompletesAndRenamesAndRacesOurUpload)
{
    if (CalDavServer::program(CalDavServer::Kind::radicale).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("vdirsyncer")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("todoman")).isEmpty())
        GTEST_SKIP() << "radicale, vdirsyncer or todoman is not installed";
    CalDavServer server(CalDavServer::Kind::radicale);
    Device a;
    // The order matters: discovery yields the home URL, the calendar is created under it, and the
    // link ties it to the space whose code "HOME" is Device's default. Only then does syncNow()
    // upload the two tasks.
    const DiscoveredAccount found = runTask(a.engine.discover(QUrl(server.url())));
    const QString calendar =
        runTask(a.engine.createCalendar(QUrl(found.homeUrl), QStringLiteral("Home"), std::nullopt));
    waitFor(a.sync.link(QStringLiteral("HOME"), calendar));
    const QString rent = a.task(QStringLiteral("Pay rent"));
    const QString call = a.task(QStringLiteral("Call mum"));
    a.syncNow();

    ThirdClient other(server, calendar);
    other.sync();
    QStringList summaries;
    for (const QJsonValue& v : other.list())
        summaries << v.toObject().value(QStringLiteral("summary")).toString();
    summaries.sort();
    EXPECT_EQ(summaries, (QStringList{QStringLiteral("Call mum"), QStringLiteral("Pay rent")}));

    other.todoman({QStringLiteral("done"), other.idOf(QStringLiteral("Pay rent"))});
    // "--raw" opens the task's file in EDITOR. Here that is a sed command which rewrites the
    // SUMMARY line in place, so no person is needed.
    other.todoman({QStringLiteral("edit"), QStringLiteral("--raw"), other.idOf(QStringLiteral("Call mum"))},
                  QStringLiteral("sed -i 's/^SUMMARY:.*/SUMMARY:Call mum on Sunday/'"));
    other.sync();
    const SyncReport back = a.syncNow();
    // Two downloads: the completed "Pay rent" and the renamed "Call mum".
    EXPECT_EQ(back.downloaded, 2) << back.text().toStdString();
    EXPECT_EQ(a.taskById(rent).taskStatus, TaskStatus::done);
    EXPECT_EQ(a.taskById(call).title, QStringLiteral("Call mum on Sunday"));

    // We change the priority here; between our read and our write todoman sets a due date.
    TaskChanges priority;
    priority.priority = 1;
    a.edit(call, priority);
    a.engine.setBeforeUpload([&other]() {
        other.todoman({QStringLiteral("edit"), other.idOf(QStringLiteral("Call mum on Sunday")),
                       QStringLiteral("--due"), QStringLiteral("2026-05-01")});
        other.sync();
    });
    const SyncReport raced = a.syncNow();
    // The hook refers to `other` and would edit the task again on a later sync, so it is cleared
    // at once.
    a.engine.setBeforeUpload({});
    // Each side changed a different field, priority here and due date there, so the merge keeps
    // both: one upload and no conflict.
    EXPECT_EQ(raced.uploaded, 1) << raced.text().toStdString();
    EXPECT_EQ(raced.conflicts, 0) << raced.text().toStdString();
    const TaskItem merged = a.taskById(call);
    EXPECT_EQ(merged.priority, 1);
    EXPECT_EQ(merged.dueBy, QDateTime(QDate(2026, 5, 1), QTime(0, 0)));

    // Fetches the merged task, to show that the priority really reached the server. The expected
    // number goes through the same mapping that the export uses, as the value 1 is our own scale.
    other.sync();
    for (const QJsonValue& v : other.list()) {
        const QJsonObject o = v.toObject();
        if (o.value(QStringLiteral("summary")).toString() == QStringLiteral("Call mum on Sunday"))
            EXPECT_EQ(o.value(QStringLiteral("priority")).toInt(), ical_mapping::icalPriority(1))
                << QJsonDocument(o).toJson().toStdString();
    }
}

} // namespace
