#include "data/interchange/ical_mapping.h"
#include "data/models/items/task_priority.h"
#include "interchange_fixture.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <nlohmann/json.hpp>

// The programs of other people, from Debian's packages, write the files we import and read the files
// we export. Each test skips only when its program is not installed.
namespace {

// The result of one finished child process; -1 is the exit code of a run that did not end
// normally.
struct ProgramRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a program to its end and collects its output. With an empty `env` the child inherits the
// environment of the test.
ProgramRun runProgram(const QString& program, const QStringList& args, const QProcessEnvironment& env = {},
                      const QByteArray& input = {})
{
    QProcess process;
    if (!env.isEmpty())
        process.setProcessEnvironment(env);
    process.start(program, args);
    process.write(input);
    // Gives the child an end of input, so a program that reads standard input does not wait for
    // more.
    process.closeWriteChannel();
    // Waits two minutes at most. A timeout fails the test but does not stop it; the caller gets
    // whatever output has arrived.
    const bool finished = process.waitForFinished(120000);
    EXPECT_TRUE(finished) << program.toStdString() << " did not finish";
    // A crash is turned into -1, so its exit code cannot be mistaken for success.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

// Finds the first record with this title, or null. The pointer refers into `records`, so the
// caller must keep that list alive and unchanged while using it.
const TodoRecord* byTitle(const QList<TodoRecord>& records, const QString& title)
{
    for (const TodoRecord& r : records) {
        if (r.common.title == title)
            return &r;
    }
    return nullptr;
}

// todoman with a private configuration: its lists are the folders under `root`.
class Todoman {
public:
    explicit Todoman(const QString& root, const QString& configFolder)
    {
        m_config = QDir(configFolder).filePath(QStringLiteral("todoman.py"));
        QFile file(m_config);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("path = \"%1/*\"\ndate_format = \"%Y-%m-%d\"\ntime_format = \"%H:%M\"\n"
                                  "cache_path = \"%2\"\nhumanize = False\n")
                       .arg(root, QDir(configFolder).filePath(QStringLiteral("todoman-cache.sqlite3")))
                       .toUtf8());
    }

    ProgramRun operator()(const QStringList& args) const
    {
        const ProgramRun run =
            runProgram(QStringLiteral("todoman"), QStringList{QStringLiteral("--config"), m_config} + args);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return run;
    }

    // `todoman list` of every status, as JSON.
    QJsonArray list() const
    {
        // Without the status ANY, the finished and cancelled tasks would be missing from the list.
        // Output that is not JSON gives an empty array, which the size checks in the test then
        // catch.
        return QJsonDocument::fromJson((*this)({QStringLiteral("--porcelain"), QStringLiteral("list"),
                                                QStringLiteral("--status"), QStringLiteral("ANY")})
                                           .out)
            .array();
    }

private:
    QString m_config;
};

TEST(InterchangeTools, TodomanTasksImportAsTodomanShowsThemAndOurExportReadsBackInTodoman)
{
    if (QStandardPaths::findExecutable(QStringLiteral("todoman")).isEmpty())
        GTEST_SKIP() << "todoman is not installed";
    InterchangeFile file;
    const QString root = file.t.dir.filePath(QStringLiteral("todoman"));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/errands")));
    const Todoman todo(root, file.t.dir.path());
    // A due date without a time; the Bank task below has 16:00, so both kinds are imported.
    todo({QStringLiteral("new"), QStringLiteral("-l"), QStringLiteral("errands"), QStringLiteral("--due"),
          QStringLiteral("2026-03-12"), QStringLiteral("--priority"), QStringLiteral("high"),
          QStringLiteral("Post office")});
    todo({QStringLiteral("new"), QStringLiteral("-l"), QStringLiteral("errands"), QStringLiteral("--due"),
          QStringLiteral("2026-03-14 16:00"), QStringLiteral("--priority"), QStringLiteral("low"),
          QStringLiteral("Bank")});
    todo({QStringLiteral("new"), QStringLiteral("-l"), QStringLiteral("errands"), QStringLiteral("Stamps")});
    todo({QStringLiteral("new"), QStringLiteral("-l"), QStringLiteral("errands"), QStringLiteral("Parcel")});
    const QJsonArray listed = todo.list();
    for (const auto& task : listed) {
        if (task[QStringLiteral("summary")] == QStringLiteral("Stamps"))
            todo({QStringLiteral("done"), QString::number(task[QStringLiteral("id")].toInt())});
        if (task[QStringLiteral("summary")] == QStringLiteral("Parcel"))
            todo({QStringLiteral("cancel"), QString::number(task[QStringLiteral("id")].toInt())});
    }

    QStringList files;
    for (const QString& name : QDir(root + QStringLiteral("/errands")).entryList({QStringLiteral("*.ics")}))
        files << root + QStringLiteral("/errands/") + name;
    ASSERT_EQ(files.size(), 4);
    const ImportSummary summary = file.import(files);
    // The four files end up in a single space with the name of their folder, and its code is made
    // from the first five letters.
    EXPECT_EQ(summary.targetLines().join(QLatin1Char('|')).toStdString(),
              "4 tasks and 0 lists into errands (new space ERRAN)");

    // Each task as todoman shows it: title, due moment, priority, completion.
    const QList<TodoRecord> records = file.exported().first().records;
    // Listed again, because `listed` dates from before the two status changes.
    const QJsonArray shown = todo.list();
    ASSERT_EQ(shown.size(), 4);
    for (const auto& value : shown) {
        const QJsonObject task = value.toObject();
        const QString title = task[QStringLiteral("summary")].toString();
        SCOPED_TRACE(title.toStdString());
        const TodoRecord* record = byTitle(records, title);
        ASSERT_NE(record, nullptr);
        if (task[QStringLiteral("due")].isNull())
            EXPECT_FALSE(record->common.dueBy);
        else
            EXPECT_EQ(record->common.dueBy->toSecsSinceEpoch(), task[QStringLiteral("due")].toInteger());
        // The number shown is the iCalendar priority; storedPriority puts it on the scale the
        // database uses.
        EXPECT_EQ(record->common.priority,
                  ical_mapping::storedPriority(task[QStringLiteral("priority")].toInt()));
        // todoman counts a cancelled task as completed too.
        const std::string status = record->details.value("taskStatus", "");
        EXPECT_EQ(status == "done" || status == "cancelled", task[QStringLiteral("completed")].toBool());
    }
    EXPECT_EQ(byTitle(records, QStringLiteral("Parcel"))->details.value("taskStatus", ""), "cancelled");
    EXPECT_EQ(byTitle(records, QStringLiteral("Post office"))->common.dueBy,
              QDateTime(QDate(2026, 3, 12), QTime(0, 0)));
    EXPECT_EQ(byTitle(records, QStringLiteral("Bank"))->common.dueBy,
              QDateTime(QDate(2026, 3, 14), QTime(16, 0)));

    // Our export, with a list and a subtask added, read by todoman from a folder of its own.
    const ExportedSpace space = file.exported().first();
    NewTask sub;
    sub.title = QStringLiteral("Fill in the form");
    // Makes the new task a child of an imported one, so the export contains a parent link as well.
    sub.parentId = byTitle(space.records, QStringLiteral("Post office"))->common.id;
    sub.dueBy = QDateTime(QDate(2026, 3, 11), QTime(9, 30));
    // The database has just the one imported space at this point, so the first is the right one.
    sub.sourceId = sourceId(waitFor(file.spaces.getAll()).first().sources.first());
    sub.spaceId = space.id;
    waitFor(file.tasks.create(sub));
    const QString out = file.t.dir.filePath(QStringLiteral("export"));
    // Created first, and needed twice: the export goes into the inner folder, and the reader's
    // configuration is written to the outer one.
    ASSERT_TRUE(QDir().mkpath(out + QStringLiteral("/orvanti")));
    (void)export_writer::write(file.exported(), out + QStringLiteral("/orvanti/"));
    const Todoman reader(out, QDir(file.t.dir.path()).filePath(QStringLiteral("export")));
    const QJsonArray readBack = reader.list();
    // Read again after the subtask was added; `records` and `space` were taken before and lack it.
    const QList<TodoRecord> exported = file.exported().first().records;
    // Four imported tasks and the new subtask make five on both sides.
    ASSERT_EQ(readBack.size(), exported.size());
    for (const auto& value : readBack) {
        const QJsonObject task = value.toObject();
        const TodoRecord* record = byTitle(exported, task[QStringLiteral("summary")].toString());
        ASSERT_NE(record, nullptr) << task[QStringLiteral("summary")].toString().toStdString();
        SCOPED_TRACE(record->common.title.toStdString());
        if (record->common.dueBy)
            EXPECT_EQ(task[QStringLiteral("due")].toInteger(), record->common.dueBy->toSecsSinceEpoch());
        else
            EXPECT_TRUE(task[QStringLiteral("due")].isNull());
        const std::string status = record->details.value("taskStatus", "");
        EXPECT_EQ(task[QStringLiteral("completed")].toBool(), status == "done" || status == "cancelled");
    }
}

TEST(InterchangeTools, TaskwarriorExportImportsWithProjectsTagsAnnotationsAndDependencies)
{
    if (QStandardPaths::findExecutable(QStringLiteral("task")).isEmpty())
        GTEST_SKIP() << "Taskwarrior (task) is not installed";
    InterchangeFile file;
    const QString rc = file.t.dir.filePath(QStringLiteral("taskrc"));
    // An empty file is enough: Taskwarrior asks whether to create its configuration when there is
    // none, and this run has nobody to answer.
    writeFile(rc, "");
    // Starts from the full environment, so that PATH and the like remain, and redirects just the
    // configuration and the data.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TASKRC"), rc);
    env.insert(QStringLiteral("TASKDATA"), file.t.dir.filePath(QStringLiteral("taskdata")));
    // Turns off confirmations, which would wait for an answer, and hook scripts, which could
    // change the tasks.
    const auto task = [&](const QStringList& args) {
        const ProgramRun run = runProgram(
            QStringLiteral("task"),
            QStringList{QStringLiteral("rc.confirmation=off"), QStringLiteral("rc.hooks=off")} + args, env);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return run;
    };
    // In the empty data folder this task gets number 1 and the next one number 2; the commands
    // below rely on that.
    task({QStringLiteral("add"), QStringLiteral("Paint fence"), QStringLiteral("project:Home.Garden"),
          QStringLiteral("+diy"), QStringLiteral("priority:H"), QStringLiteral("due:2026-03-20")});
    task({QStringLiteral("add"), QStringLiteral("Buy paint"), QStringLiteral("project:Home"),
          QStringLiteral("+shop"), QStringLiteral("due:2026-03-18T14:30")});
    // A dependency is imported as a subtask: task 1 waits for task 2, so "Buy paint" is checked
    // below as a child of "Paint fence".
    task({QStringLiteral("1"), QStringLiteral("modify"), QStringLiteral("depends:2")});
    task({QStringLiteral("1"), QStringLiteral("annotate"), QStringLiteral("Use the green one")});
    task({QStringLiteral("2"), QStringLiteral("start")});
    task({QStringLiteral("add"), QStringLiteral("Water plants"), QStringLiteral("project:Home"),
          QStringLiteral("recur:weekly"), QStringLiteral("due:2026-03-16")});
    // Has no project, so it goes to a second space apart from HOME.
    task({QStringLiteral("add"), QStringLiteral("Old chore"), QStringLiteral("priority:L")});
    // Picked by its description, since the repeating task added before it can take up more than
    // one number.
    task({QStringLiteral("description:Old chore"), QStringLiteral("done")});
    const ProgramRun exported = task({QStringLiteral("export")});
    const QString json = file.t.dir.filePath(QStringLiteral("tasks.json"));
    writeFile(json, exported.out);

    const ImportSummary summary = file.import({json});
    // The part of the project before the dot chooses the space, so Home.Garden and Home both lead
    // to HOME. `contains` is used because the other space has a line of its own.
    EXPECT_TRUE(
        summary.targetLines().contains(QStringLiteral("3 tasks and 0 lists into Home (new space HOME)")))
        << summary.text().toStdString();
    EXPECT_TRUE(summary.text().contains(QStringLiteral("of repeating tasks skipped")))
        << summary.text().toStdString();

    const QList<ExportedSpace> spaces = file.exported();
    ASSERT_EQ(spaces.size(), 2) << summary.text().toStdString();
    // Chosen by code, so the test does not depend on the order of the two spaces; the size check
    // above makes both indexes valid.
    const QList<TodoRecord>& home =
        spaces[0].code == QLatin1String("HOME") ? spaces[0].records : spaces[1].records;
    const TodoRecord* fence = byTitle(home, QStringLiteral("Paint fence"));
    const TodoRecord* paint = byTitle(home, QStringLiteral("Buy paint"));
    const TodoRecord* water = byTitle(home, QStringLiteral("Water plants"));
    ASSERT_TRUE(fence && paint && water);
    // The dotted project name stays as a label, so the Garden part is not lost. A plain "Home"
    // adds no label, which is why "Buy paint" has just "shop".
    EXPECT_EQ(fence->labels, (QStringList{QStringLiteral("diy"), QStringLiteral("Home.Garden")}));
    EXPECT_EQ(fence->common.priority, encodeTaskPriority(TaskPriority::high));
    EXPECT_EQ(fence->common.dueBy, QDateTime(QDate(2026, 3, 20), QTime(0, 0)));
    ASSERT_EQ(fence->comments.size(), 1);
    EXPECT_EQ(fence->comments.first().body, QStringLiteral("Use the green one"));
    EXPECT_EQ(paint->common.parentId, fence->common.id);
    EXPECT_EQ(paint->details.value("taskStatus", ""), "inProgress");
    EXPECT_EQ(paint->labels, QStringList{QStringLiteral("shop")});
    EXPECT_EQ(paint->common.dueBy, QDateTime(QDate(2026, 3, 18), QTime(14, 30)));
    // recur:weekly names no day; Monday comes from the due date, 16 March 2026.
    EXPECT_EQ(water->details.value("recurrence", ""), R"({"type":"weekly","interval":1,"days":["monday"]})");
    const QList<TodoRecord>& other =
        spaces[0].code == QLatin1String("HOME") ? spaces[1].records : spaces[0].records;
    ASSERT_EQ(other.size(), 1);
    EXPECT_EQ(other.first().common.title, QStringLiteral("Old chore"));
    EXPECT_EQ(other.first().details.value("taskStatus", ""), "done");

    // Taskwarrior's uuids are our ids: the same export again changes nothing.
    file.import({json});
    // Three tasks in HOME and "Old chore" make four; a second import that missed the ids would
    // have added to them.
    EXPECT_EQ(file.count(QStringLiteral("SELECT count(*) FROM space_items")), 4);
    EXPECT_EQ(file.count(QStringLiteral("SELECT count(*) FROM comments")), 1);
}

} // namespace
