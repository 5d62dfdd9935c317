/*
 * Matches the first argument against a fixed table of verbs and runs the function found there, or
 * prints the help or the version. isCommandLine looks only at the raw argv, so it can decide
 * before any application object exists. runCommandLine then creates that object, loads the
 * translations and hands the verb a VerbContext with the arguments, two output streams and the
 * database path. What the verb returns becomes the exit code. The help text is built from the same
 * table, so an entry added there is recognised and listed together.
 */
#include "app/cli/command_line.h"

#include "app/cli/item_commands.h"
#include "app/cli/verbs.h"
#include "app/translations.h"
#include "data/database/database_connection.h"
#include "foundation/app_paths.h"
#include "foundation/translated_texts.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <cstring>

namespace cli {

namespace {

// Name and synopsis are shown and compared as written. The summary is stored untranslated, marked
// with QT_TRANSLATE_NOOP, and goes through tr() only when the help is built, after the
// translations are installed.
struct Verb {
    const char* name;
    const char* synopsis;
    const char* summary;
    // Null for a verb that is listed and recognised but not run from here; runCommandLine answers
    // such a verb with the help text and code 1.
    int (*run)(const VerbContext&);
};

// Every verb of the program, in the order the help lists them.
const Verb kVerbs[] = {
    {"export", "export [--space CODE] [--output FILE|FOLDER]",
     QT_TRANSLATE_NOOP("CommandLineTexts",
                       "Write tasks, lists and goals as iCalendar (.ics): every space, or one."),
     &runExport},
    {"import", "import FILE... [--space CODE] [--yes]",
     QT_TRANSLATE_NOOP(
         "CommandLineTexts",
         "Read iCalendar files or Taskwarrior's `task export` JSON; shows what it will do and asks first."),
     &runImport},
    {"sync", "sync [--setup URL --user NAME [--password-command CMD]] [--link CODE [--calendar URL]]",
     QT_TRANSLATE_NOOP(
         "CommandLineTexts",
         "Sync the linked spaces with a CalDAV server (once); --setup connects, --link links a space."),
     &runSync},
    // Runs from main before the others, in search_command.cpp.
    {"search", "search TEXT [--json]",
     QT_TRANSLATE_NOOP("CommandLineTexts",
                       "Find items across every space, in the order the window's find field shows them."),
     nullptr},
    {"add",
     "add TITLE [--space CODE] [--due DAY] [--priority LEVEL] [--json]\n"
     "  orvanti add --list LIST --entry TEXT [--space CODE]",
     QT_TRANSLATE_NOOP(
         "CommandLineTexts",
         "Add a task (DAY: YYYY-MM-DD, today or tomorrow), or an entry to a list (by its title or code)."),
     &runItemCommand},
    {"list", "list [--space CODE] [--due DAY] [--all] [--json]",
     QT_TRANSLATE_NOOP("CommandLineTexts",
                       "Show the open tasks and lists; --due keeps the tasks due on or before DAY."),
     &runItemCommand},
    {"done", "done CODE [--with-subtasks] | done CODE --entry TEXT",
     QT_TRANSLATE_NOOP(
         "CommandLineTexts",
         "Mark a task done (its open subtasks too with --with-subtasks), or tick an entry of a list."),
     &runItemCommand},
    {"open", "open CODE",
     QT_TRANSLATE_NOOP("CommandLineTexts", "Open the item in Orvanti's window, starting Orvanti if needed."),
     &runItemCommand},
};

// The match is exact and case-sensitive, so "Export" finds nothing. The result points into the
// static table and stays valid for the whole run; null means no such verb.
const Verb* findVerb(const char* name)
{
    for (const Verb& verb : kVerbs) {
        if (std::strcmp(verb.name, name) == 0)
            return &verb;
    }
    return nullptr;
}

QString helpText()
{
    // The synopses are command lines, the same in every language.
    QString text = CommandLineTexts::tr("Usage: orvanti [VERB [OPTIONS]]\n"
                                        "Without a verb, opens the app's window.\n\n"
                                        "Verbs:\n");
    // Both texts go in through one arg() call, so a percent sign inside a synopsis cannot be taken
    // for the second placeholder.
    for (const Verb& verb : kVerbs)
        text += QStringLiteral("  orvanti %1\n      %2\n")
                    .arg(QLatin1String(verb.synopsis), CommandLineTexts::tr(verb.summary));
    text += CommandLineTexts::tr(
        "\nEach verb works on the data file in your documents folder (add, list, done, open, sync and "
        "import through the running Orvanti when there is one); `orvanti VERB --help` lists "
        "its options.\n"
        "Exit codes: 0 done, 1 not possible (no such item or space), 2 a wrong command line.\n"
        "Options:\n  -h, --help     Show this help.\n  -v, --version  Show the version.\n");
    return text;
}

} // namespace

bool isCommandLine(int argc, char* argv[])
{
    // A start without arguments opens the window, and the check also keeps argv[1] from being read
    // when it is not there.
    if (argc < 2)
        return false;
    const char* first = argv[1];
    return findVerb(first) || std::strcmp(first, "--help") == 0 || std::strcmp(first, "-h") == 0 ||
           std::strcmp(first, "--version") == 0 || std::strcmp(first, "-v") == 0;
}

int runCommandLine(int argc, char* argv[])
{
    // A QCoreApplication is enough for the verbs and needs no display. It has to exist before the
    // translations are installed and the arguments are read.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Orvanti"));
    QCoreApplication::setOrganizationName(QStringLiteral("Orvanti"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVANTI_VERSION));
    // The verbs speak the user's language, chosen as the window chooses it.
    installTranslations(app);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    const QString first = args.value(1);
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        out << helpText();
        return 0;
    }
    if (first == QLatin1String("--version") || first == QLatin1String("-v")) {
        out << "orvanti " << QCoreApplication::applicationVersion() << '\n';
        return 0;
    }
    // Relies on isCommandLine having returned true, which guarantees that argv[1] exists.
    const Verb* verb = findVerb(argv[1]);
    if (!verb || !verb->run) {
        // Goes to the error stream with code 1, unlike help the user asked for, which goes to
        // standard output with 0.
        err << helpText();
        return 1;
    }
    const StandardAppPaths paths;
    // Dropping the program name puts the verb at index 0: `orvanti export --space AB` becomes
    // {export, --space, AB}. QCommandLineParser skips its first entry as the program name, so a
    // verb's parser starts right at the options.
    const VerbContext context{args.mid(1), out, err, appDatabaseFile(paths)};
    const int code = verb->run(context);
    // Flushing in this order writes buffered normal output ahead of buffered errors; left to the
    // destructors, err would go first because it was declared last.
    out.flush();
    err.flush();
    return code;
}

} // namespace cli
