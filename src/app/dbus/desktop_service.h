#pragma once

#include <QDBusArgument>
#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>

// Orvanti on the session bus: `orvanti --dbus-service`, started by the bus when someone calls the
// name org.orvanti.Orvanti (the package installs the activation file). It holds no window and no
// state: each call is the matching command line (`add`, `list`, `done`, `open`), handed to the running
// app when there is one and otherwise run on the file, so a script on the bus and a person in a shell
// get the same answers. The desktop's search (the shell's search provider and the runner) answers from
// the find index on the file and opens a chosen item in the app, starting it when needed.
namespace desktop_bus {

inline constexpr const char* kServiceName = "org.orvanti.Orvanti";
inline constexpr const char* kApiPath = "/org/orvanti/Orvanti";
inline constexpr const char* kSearchProviderPath = "/org/orvanti/Orvanti/SearchProvider";
inline constexpr const char* kRunnerPath = "/org/orvanti/Orvanti/Runner";
// Error names besides the standard InvalidArgs (a call whose arguments are wrong).
inline constexpr const char* kFailedError = "org.orvanti.Orvanti.Error.Failed";
inline constexpr const char* kNoItemError = "org.orvanti.Orvanti.Error.NoItem";

// Runs a command line (the verb first) as the shell would, and gives the exit code and the text.
using CommandRunner = std::function<std::pair<int, QString>(const QStringList& arguments)>;

// org.orvanti.Orvanti: the command line's item verbs as methods. Options come as a{sv}: a wrong type
// or an unknown key is an InvalidArgs error; a command that fails is an org.orvanti.Orvanti.Error.*
// error whose message is the command line's.
class OrvantiApi : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.orvanti.Orvanti")
public:
    explicit OrvantiApi(CommandRunner run, QObject* parent = nullptr);

public Q_SLOTS:
    // Adds a task (options: space, due, priority) or, with the option list, an entry to that list.
    // Gives the new task's code, or the list's.
    QString Add(const QString& title, const QVariantMap& options);
    // The open tasks and lists (options: space, due, all), as `orvanti list --json` prints them; a
    // field without a value is left out.
    QList<QVariantMap> List(const QVariantMap& options);
    // Marks a task done (option withSubtasks) or ticks a list's entry (option entry); gives the message.
    QString Done(const QString& code, const QVariantMap& options);
    // Shows the item in the app's window, starting the app when it does not run.
    void Open(const QString& code);

private:
    // The command's output when it succeeded; otherwise the error is sent and none is given.
    std::optional<QString> run(const QStringList& arguments);
    // Appends `--name=value` for a string option; false (with the error sent) for a wrong type.
    bool stringOption(const QVariantMap& options, const QString& key, const QString& flag,
                      QStringList& arguments);
    bool knownOptions(const QVariantMap& options, const QStringList& keys);

    CommandRunner m_run;
};

// One hit of the find index, as the desktop's search shows it.
struct DesktopHit {
    QString code;
    QString title;
    QString description;
    // The typed text named this item's code.
    bool codeMatch = false;
};

// Searches the find index on the file: the same ranking as the window's find field.
using DesktopSearch = std::function<QList<DesktopHit>(const QString& text)>;

// org.gnome.Shell.SearchProvider2. Result ids are item codes.
class SearchProvider : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")
public:
    SearchProvider(DesktopSearch search, CommandRunner run, QObject* parent = nullptr);

public Q_SLOTS:
    QStringList GetInitialResultSet(const QStringList& terms);
    QStringList GetSubsearchResultSet(const QStringList& previousResults, const QStringList& terms);
    QList<QVariantMap> GetResultMetas(const QStringList& identifiers);
    void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
    void LaunchSearch(const QStringList& terms, uint timestamp);

private:
    QStringList search(const QStringList& terms);

    DesktopSearch m_search;
    CommandRunner m_run;
    // What the last searches found, by code, for the metas asked next.
    QHash<QString, DesktopHit> m_seen;
};

// One match as the runner takes it: (id, text, icon name, type, relevance, properties).
struct RunnerMatch {
    QString id;
    QString text;
    QString iconName;
    int type = 0;
    double relevance = 0;
    QVariantMap properties;
};

// One action the runner offers on matches: (id, text, icon name).
struct RunnerAction {
    QString id;
    QString text;
    QString iconName;
};

// org.kde.krunner1. Match ids are item codes.
class Runner : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")
public:
    Runner(DesktopSearch search, CommandRunner run, QObject* parent = nullptr);

public Q_SLOTS:
    QList<RunnerAction> Actions();
    QList<RunnerMatch> Match(const QString& query);
    void Run(const QString& matchId, const QString& actionId);
    void Teardown();

private:
    DesktopSearch m_search;
    CommandRunner m_run;
};

void registerTypes();

} // namespace desktop_bus

Q_DECLARE_METATYPE(desktop_bus::RunnerMatch)
Q_DECLARE_METATYPE(desktop_bus::RunnerAction)

QDBusArgument& operator<<(QDBusArgument& argument, const desktop_bus::RunnerMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& argument, desktop_bus::RunnerMatch& match);
QDBusArgument& operator<<(QDBusArgument& argument, const desktop_bus::RunnerAction& action);
const QDBusArgument& operator>>(const QDBusArgument& argument, desktop_bus::RunnerAction& action);

// `orvanti --dbus-service`: takes the name on the session bus and answers until the bus goes away or
// nobody has called for a while (ORVANTI_SERVICE_IDLE_SECONDS, 120 by default). Gives the exit code.
int runDesktopService(int argc, char* argv[]);
