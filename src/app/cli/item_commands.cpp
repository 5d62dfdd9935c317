/*
 * Parses and runs the command line verbs add, list, done and open on the items of a database file.
 * The arguments become a Parsed value, holding either a finished answer (help or a usage message)
 * or one typed request, which startRequest passes to a matching coroutine that works through the
 * repositories and returns a VerbResult. runItemCommand is the outer path: it checks the
 * arguments, hands them to a running app if there is one, and otherwise opens the file itself and
 * drives the coroutine on this thread's event loop. runItemVerb takes raw arguments and parses
 * them itself, so it does not depend on the outer path having run. Text, exit code and effect
 * travel together in the result, and output is written only at the very end.
 */
#include "app/cli/item_commands.h"

#include "app/cli/verbs.h"
#include "app/single_instance.h"
#include "data/database/app_database.h"
#include "data/database/database_connection.h"
#include "data/models/items/task_priority.h"
#include "data/models/items/task_status.h"
#include "data/repositories/item_list_repository.h"
#include "data/repositories/space_item_repository.h"
#include "data/repositories/space_repository.h"
#include "data/repositories/task_item_repository.h"
#include "domain/item/task_model_view.h"
#include "foundation/clock.h"
#include "foundation/errors.h"
#include "foundation/id_generator.h"
#include "foundation/translated_texts.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>
#include <nlohmann/json.hpp>
#include <variant>

namespace cli {

// Not anonymous: sources compile in batches, where file-local names of other files would clash.
namespace item_verbs {

// A command that does not change anything answers within a second; one that writes waits for the app's
// database worker, which may be busy with an import.
constexpr int kItemHandOverTimeoutMs = 60000;

// Exit code for a command that was well formed but could not be carried out, such as an unknown
// item or space.
constexpr int kFailed = 1;
// Exit code for a command that was put wrongly. Mostly the parsers give it, but runDone does too
// when --entry is used on a task, because the item's kind is known only after the look-up.
constexpr int kUsage = 2;

// With list set, title holds the text of the new entry, and due and priority stay unset because
// parseAdd refuses them together with --list. An unset priority becomes medium only in runAdd.
struct AddRequest {
    QString title;
    std::optional<QString> space;
    std::optional<QDate> due;
    std::optional<TaskPriority> priority;
    std::optional<QString> list;
    bool json = false;
};

// dueBy is an inclusive upper bound. When it is set, lists are left out of the result even if all
// is set.
struct ListRequest {
    std::optional<QString> space;
    std::optional<QDate> dueBy;
    bool all = false;
    bool json = false;
};

// typed is the user's own spelling, trimmed and in capitals, kept for messages; code is the
// normalized form used for the look-up. For "home12" they are HOME12 and HOME-012.
struct DoneRequest {
    QString typed;
    QString code;
    std::optional<QString> entry;
    bool withSubtasks = false;
};

struct OpenRequest {
    QString typed;
    QString code;
};

using Request = std::variant<AddRequest, ListRequest, DoneRequest, OpenRequest>;

// Either the request or the answer that ends the command (help, or what was wrong).
struct Parsed {
    // When this is set, request is only a default-constructed AddRequest, the variant's first
    // alternative, and must not be run. Callers therefore test answer first.
    std::optional<VerbAnswer> answer;
    Request request;
};

// Adds the closing line break only when the text lacks one, so both our own messages and texts
// from QCommandLineParser end in exactly the break they need.
VerbAnswer usage(const QString& text)
{
    return {kUsage, text.endsWith(u'\n') ? text : text + u'\n'};
}

VerbAnswer failed(const QString& text)
{
    return {kFailed, text + u'\n'};
}

// The parser's help, its usage line naming the program and the verb rather than the program's path.
VerbAnswer helpFor(const QCommandLineParser& parser, const QString& verb)
{
    // The index found is that of the blank before "[options]", so only the part in front of it is
    // replaced: "Usage: /some/path [options] TITLE" becomes "Usage: orvanti add [options] TITLE".
    // A help text that starts differently, for instance a translated one, is returned as it is.
    QString text = parser.helpText();
    const qsizetype options = text.indexOf(QLatin1String(" [options]"));
    if (text.startsWith(QLatin1String("Usage: ")) && options > 0)
        text.replace(0, options, QStringLiteral("Usage: orvanti ") + verb);
    return {0, text};
}

// "today", "tomorrow" or YYYY-MM-DD.
std::optional<QDate> parseDay(const QString& text, const QDate& today)
{
    // Lower case makes "Today" and "TOMORROW" work as well; the ISO form holds only digits and
    // dashes and is not affected.
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("today"))
        return today;
    if (t == QLatin1String("tomorrow"))
        return today.addDays(1);
    // The pattern demands the full width, so "2030-1-5" is refused before Qt sees it. It checks
    // the shape alone: "2030-02-30" matches, and the isValid test below turns it down.
    static const QRegularExpression iso(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    if (!iso.match(t).hasMatch())
        return std::nullopt;
    const QDate date = QDate::fromString(t, Qt::ISODate);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

// The spellings accepted on the command line, each with its value. They differ from the names
// printed in JSON, which priorityJsonName gives.
const QList<std::pair<QString, TaskPriority>>& priorityNames()
{
    static const QList<std::pair<QString, TaskPriority>> names{
        {QStringLiteral("very-low"), TaskPriority::veryLow},
        {QStringLiteral("low"), TaskPriority::low},
        {QStringLiteral("medium"), TaskPriority::medium},
        {QStringLiteral("high"), TaskPriority::high},
        {QStringLiteral("very-high"), TaskPriority::veryHigh}};
    return names;
}

// The name scripts read: the same as the stored enumeration's ("veryLow").
QString priorityJsonName(TaskPriority priority)
{
    // There is no default branch, so a compiler that checks switches can point at an enumerator
    // added later. A value outside the enumeration falls through to the empty string.
    switch (priority) {
    case TaskPriority::veryLow:
        return QStringLiteral("veryLow");
    case TaskPriority::low:
        return QStringLiteral("low");
    case TaskPriority::medium:
        return QStringLiteral("medium");
    case TaskPriority::high:
        return QStringLiteral("high");
    case TaskPriority::veryHigh:
        return QStringLiteral("veryHigh");
    }
    return {};
}

std::optional<TaskPriority> parsePriority(const QString& text)
{
    // Lowering the case turns the JSON spelling "veryLow" into "verylow", which the next lines map
    // to "very-low". A priority copied from the JSON output is thus accepted as input.
    QString t = text.trimmed().toLower();
    if (t == QLatin1String("verylow"))
        t = QStringLiteral("very-low");
    if (t == QLatin1String("veryhigh"))
        t = QStringLiteral("very-high");
    for (const auto& [name, priority] : priorityNames()) {
        if (name == t)
            return priority;
    }
    return std::nullopt;
}

// "HOME-12", "home-012", "HOME 12" and "home12" all name HOME-012: the space code, a dash and the
// number with at least three digits, as codes are handed out.
std::optional<QString> normalizedCode(const QString& text)
{
    // With a separator the space code may contain digits, since the dash or blank shows where it
    // ends: "AB1-7" gives AB1-007. This pattern is tried first.
    static const QRegularExpression separated(
        QStringLiteral("^\\s*([A-Za-z0-9]{3,5})\\s*[-\\s]\\s*([0-9]{1,9})\\s*$"));
    // Without a separator the space code must be letters only, or the border between code and
    // number would be ambiguous. "AB17" therefore matches neither pattern and is no code.
    static const QRegularExpression joined(QStringLiteral("^\\s*([A-Za-z]{3,5})([0-9]{1,9})\\s*$"));
    QRegularExpressionMatch m = separated.match(text);
    if (!m.hasMatch())
        m = joined.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // Going through a number drops leading zeros before padding to three digits again: "home-0012"
    // gives HOME-012, while "home-1234" keeps its four digits. The patterns allow at most nine
    // digits, so the conversion cannot overflow.
    return m.captured(1).toUpper() + u'-' +
           QStringLiteral("%1").arg(m.captured(2).toLongLong(), 3, 10, QLatin1Char('0'));
}

// Made when a verb runs, after the translations are installed.
QCommandLineOption spaceOption()
{
    return {QStringLiteral("space"), CommandLineTexts::tr("The space with this code."),
            QStringLiteral("CODE")};
}
QCommandLineOption jsonOption()
{
    return {QStringLiteral("json"), CommandLineTexts::tr("Print JSON (fields in the README).")};
}

// Needs neither database nor app, so faults in the arguments show up before anything is touched.
// Whether the space or list exists is left to runAdd. The day is passed in so that the caller
// decides which clock counts.
Parsed parseAdd(const QStringList& arguments, const QDate& today)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        CommandLineTexts::tr("Adds a task to a space (the first space that takes "
                             "tasks unless --space names one), or, with --list, "
                             "an entry to a list."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("TITLE"),
                                 CommandLineTexts::tr("The task's title, or the list entry's text."));
    const QCommandLineOption due(QStringLiteral("due"),
                                 CommandLineTexts::tr("Due day: YYYY-MM-DD, today or tomorrow."),
                                 QStringLiteral("DAY"));
    const QCommandLineOption priority(
        QStringLiteral("priority"),
        CommandLineTexts::tr("very-low, low, medium (the default), high or very-high."),
        QStringLiteral("LEVEL"));
    const QCommandLineOption list(
        QStringLiteral("list"),
        CommandLineTexts::tr("Add an entry to the list with this title or code instead."),
        QStringLiteral("LIST"));
    const QCommandLineOption entry(QStringLiteral("entry"),
                                   CommandLineTexts::tr("The entry's text (instead of TITLE)."),
                                   QStringLiteral("TEXT"));
    const QCommandLineOption kSpace = spaceOption();
    const QCommandLineOption kJson = jsonOption();
    // The option objects above are also used below to query the parser, which ties each isSet and
    // value call to the declared option rather than to a repeated string.
    parser.addOptions({kSpace, due, priority, list, entry, kJson});
    // parse, unlike process, does not end the program on an error, so the message can be returned
    // as an answer. It skips the first argument as the program name; here that is the verb, which
    // is why the arguments are passed on with the verb still in front.
    if (!parser.parse(arguments))
        return {usage(parser.errorText()), {}};
    // Asked before the checks below, so that "add --help" prints the help and does not complain
    // about a missing title.
    if (parser.isSet(QStringLiteral("help")))
        return {helpFor(parser, QStringLiteral("add")), {}};
    AddRequest request;
    const QStringList positional = parser.positionalArguments();
    // An unquoted title arrives as several arguments. Joining them would lose the user's exact
    // blanks, so the command asks for quotes.
    if (positional.size() > 1)
        return {usage(CommandLineTexts::tr(
                    "Give the title as one argument, in quotes: orvanti add \"Call the plumber\"")),
                {}};
    if (parser.isSet(entry) && !parser.isSet(list))
        return {usage(CommandLineTexts::tr("--entry needs --list, the list to add it to")), {}};
    if (parser.isSet(entry) && !positional.isEmpty())
        return {usage(CommandLineTexts::tr("Give the entry either as TITLE or with --entry, not both")), {}};
    // value(0) gives an empty string when there is no positional argument, so a missing title and
    // one made only of blanks end in the same message below.
    request.title = (parser.isSet(entry) ? parser.value(entry) : positional.value(0)).trimmed();
    if (request.title.isEmpty())
        return {usage(parser.isSet(list) ? CommandLineTexts::tr("The entry's text is required")
                                         : CommandLineTexts::tr("Title is required")),
                {}};
    // Brought to capitals because spaceWithCode compares exactly: "--space home" looks for HOME.
    if (parser.isSet(kSpace))
        request.space = parser.value(kSpace).trimmed().toUpper();
    if (parser.isSet(list)) {
        if (parser.isSet(due) || parser.isSet(priority))
            return {usage(CommandLineTexts::tr("A list entry has no due day or priority")), {}};
        request.list = parser.value(list).trimmed();
        if (request.list->isEmpty())
            return {usage(CommandLineTexts::tr("--list needs the list's title or code")), {}};
    }
    // Both ends of the range are allowed: today itself passes and yesterday does not. The day must
    // be parsed before the range check, which dereferences it.
    if (parser.isSet(due)) {
        request.due = parseDay(parser.value(due), today);
        if (!request.due)
            return {usage(CommandLineTexts::tr(
                              "The due day \"%1\" does not read as YYYY-MM-DD, today or tomorrow")
                              .arg(parser.value(due))),
                    {}};
        // The form's date picker offers today up to the first day of 2100.
        if (*request.due < today || *request.due > QDate(2100, 1, 1))
            return {usage(CommandLineTexts::tr("The due day must be between today and 2100-01-01")), {}};
    }
    if (parser.isSet(priority)) {
        request.priority = parsePriority(parser.value(priority));
        if (!request.priority)
            return {usage(CommandLineTexts::tr(
                              "The priority \"%1\" is not one of very-low, low, medium, high, very-high")
                              .arg(parser.value(priority))),
                    {}};
    }
    request.json = parser.isSet(kJson);
    return {std::nullopt, request};
}

// Unlike parseAdd, this sets no range for the due day. A past day is a sensible filter here, as it
// finds tasks that were due by then.
Parsed parseList(const QStringList& arguments, const QDate& today)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(CommandLineTexts::tr(
        "Lists the open tasks and lists of every space, or of one, in the spaces' order."));
    parser.addHelpOption();
    const QCommandLineOption due(
        QStringLiteral("due"),
        CommandLineTexts::tr("Only tasks due on or before this day: YYYY-MM-DD, today or tomorrow."),
        QStringLiteral("DAY"));
    const QCommandLineOption all(QStringLiteral("all"),
                                 CommandLineTexts::tr("Also done and cancelled tasks, and closed lists."));
    const QCommandLineOption kSpace = spaceOption();
    const QCommandLineOption kJson = jsonOption();
    parser.addOptions({kSpace, due, all, kJson});
    if (!parser.parse(arguments))
        return {usage(parser.errorText()), {}};
    if (parser.isSet(QStringLiteral("help")))
        return {helpFor(parser, QStringLiteral("list")), {}};
    // Stray words are refused instead of ignored; otherwise "list HOME" would quietly list every
    // space, although --space HOME was meant.
    if (!parser.positionalArguments().isEmpty())
        return {usage(CommandLineTexts::tr("Unexpected arguments: %1")
                          .arg(parser.positionalArguments().join(u' '))),
                {}};
    ListRequest request;
    if (parser.isSet(kSpace))
        request.space = parser.value(kSpace).trimmed().toUpper();
    if (parser.isSet(due)) {
        request.dueBy = parseDay(parser.value(due), today);
        if (!request.dueBy)
            return {usage(QStringLiteral("The due day \"%1\" does not read as YYYY-MM-DD, today or tomorrow")
                              .arg(parser.value(due))),
                    {}};
    }
    request.all = parser.isSet(all);
    request.json = parser.isSet(kJson);
    return {std::nullopt, request};
}

// The one item code that `done` and `open` take.
std::optional<VerbAnswer> readCode(QCommandLineParser& parser, const QString& verb, QString& typed,
                                   QString& code)
{
    // Returns an empty optional on success, with typed and code both filled. On a fault it returns
    // the usage answer, and the caller must not use the two.
    const QStringList positional = parser.positionalArguments();
    // The blank in "HOME 12" is accepted only when quoted, since the shell would otherwise deliver
    // two arguments.
    if (positional.size() != 1)
        return usage(CommandLineTexts::tr("Usage: orvanti %1 CODE (an item's code, like HOME-12)").arg(verb));
    typed = positional.first().trimmed().toUpper();
    const std::optional<QString> normalized = normalizedCode(positional.first());
    if (!normalized)
        return usage(QStringLiteral("\"%1\" is not an item code (like HOME-12)").arg(positional.first()));
    code = *normalized;
    return std::nullopt;
}

// Whether the code names a task or a list is unknown at this stage, so --entry and --with-subtasks
// are both accepted here and runDone judges whether --entry fits the item.
Parsed parseDone(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(CommandLineTexts::tr(
        "Marks a task done, as its status button does, or ticks an entry of a list. A task "
        "with open subtasks "
        "changes only with --with-subtasks, which marks them done too."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("CODE"),
                                 CommandLineTexts::tr("The task's or the list's code, like HOME-12."));
    const QCommandLineOption entry(QStringLiteral("entry"),
                                   CommandLineTexts::tr("On a list: the entry to tick, by its text."),
                                   QStringLiteral("TEXT"));
    const QCommandLineOption withSubtasks(QStringLiteral("with-subtasks"),
                                          CommandLineTexts::tr("Also mark the task's open subtasks done."));
    parser.addOptions({entry, withSubtasks});
    if (!parser.parse(arguments))
        return {usage(parser.errorText()), {}};
    if (parser.isSet(QStringLiteral("help")))
        return {helpFor(parser, QStringLiteral("done")), {}};
    DoneRequest request;
    if (auto wrong = readCode(parser, QStringLiteral("done"), request.typed, request.code))
        return {wrong, {}};
    // Tests whether the option was given, not whether it has text: --entry "" gets its own message
    // and is not treated as if it had been left out.
    if (parser.isSet(entry)) {
        request.entry = parser.value(entry).trimmed();
        if (request.entry->isEmpty())
            return {usage(CommandLineTexts::tr("--entry needs the entry's text")), {}};
    }
    request.withSubtasks = parser.isSet(withSubtasks);
    return {std::nullopt, request};
}

Parsed parseOpen(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        CommandLineTexts::tr("Opens the item in Orvanti's window, starting Orvanti when it does not run."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("CODE"),
                                 CommandLineTexts::tr("The item's code, like HOME-12."));
    if (!parser.parse(arguments))
        return {usage(parser.errorText()), {}};
    if (parser.isSet(QStringLiteral("help")))
        return {helpFor(parser, QStringLiteral("open")), {}};
    OpenRequest request;
    if (auto wrong = readCode(parser, QStringLiteral("open"), request.typed, request.code))
        return {wrong, {}};
    return {std::nullopt, request};
}

// The one place where a verb is matched to its parser. A new verb needs a branch here and a name
// in isItemVerb, and a new request type also needs one in startRequest.
Parsed parse(const QStringList& arguments, const QDate& today)
{
    // value(0) yields an empty string for an empty argument list, which then ends in the
    // unknown-verb answer rather than in an out-of-range access.
    const QString verb = arguments.value(0);
    if (verb == QLatin1String("add"))
        return parseAdd(arguments, today);
    if (verb == QLatin1String("list"))
        return parseList(arguments, today);
    if (verb == QLatin1String("done"))
        return parseDone(arguments);
    if (verb == QLatin1String("open"))
        return parseOpen(arguments);
    return {usage(CommandLineTexts::tr("Unknown verb \"%1\"").arg(verb)), {}};
}

// toStdString encodes as UTF-8, the encoding nlohmann::json requires; dump throws on strings that
// are not valid UTF-8.
std::string jsonText(const QString& text)
{
    return text.toStdString();
}

// An unset value is written as null and not left out, so scripts find the same keys on every item.
// Both branches name the JSON type because the conditional operator needs a common one.
nlohmann::ordered_json optionalJson(const std::optional<QString>& text)
{
    return text ? nlohmann::ordered_json(jsonText(*text)) : nlohmann::ordered_json(nullptr);
}

// One item as `list --json` and `add --json` print it. The fields are documented in the README; new
// fields may be added, none is renamed or removed.
struct ListedItem {
    QString id;
    QString code;
    QString kind;
    QString title;
    QString status;
    // An ISO date without a time of day, such as 2030-01-05.
    std::optional<QString> due;
    std::optional<QString> priority;
    // Set for subtasks only; it is how the flat output keeps the task tree.
    std::optional<QString> parentCode;
    QString space;
    QString spaceCode;
    // Lists only: every entry, in the list's order.
    std::optional<QList<ListEntryRef>> entries;

    [[nodiscard]] nlohmann::ordered_json json() const
    {
        // Starts as null and becomes an array only for lists, so readers can tell a task
        // ("entries": null) from a list without entries ("entries": []).
        nlohmann::ordered_json entriesJson = nullptr;
        if (entries) {
            entriesJson = nlohmann::ordered_json::array();
            for (const ListEntryRef& e : *entries)
                entriesJson.push_back({{"title", jsonText(e.title)}, {"checked", e.checked}});
        }
        // ordered_json keeps the keys in the order written here, where the plain json type would
        // sort them by name.
        return {{"code", jsonText(code)},
                {"kind", jsonText(kind)},
                {"title", jsonText(title)},
                {"status", jsonText(status)},
                {"due", optionalJson(due)},
                {"priority", optionalJson(priority)},
                {"parent", optionalJson(parentCode)},
                {"space", jsonText(space)},
                {"spaceCode", jsonText(spaceCode)},
                {"id", jsonText(id)},
                {"entries", entriesJson}};
    }

    // A tab or line break inside a title would split the line; a blank stands in for it.
    static QString field(QString text)
    {
        text.replace(u'\t', u' ');
        text.replace(u'\n', u' ');
        text.replace(u'\r', u' ');
        return text;
    }

    // Code, status, due day, priority, title and space, tab-separated; a list's open entries follow on
    // lines of their own.
    [[nodiscard]] QString line() const
    {
        // An unset due day or priority leaves its column empty instead of dropping it, so a title
        // is always the fifth column for a script that splits at tabs.
        QString text =
            QStringList{code,         status,      due.value_or(QString()), priority.value_or(QString()),
                        field(title), field(space)}
                .join(u'\t') +
            u'\n';
        if (entries) {
            // Ticked entries are left out even with --all; the JSON form carries all of them with
            // their checked flag.
            for (const ListEntryRef& e : *entries) {
                if (!e.checked)
                    text += QStringLiteral("  [ ] ") + field(e.title) + u'\n';
            }
        }
        return text;
    }
};

ListedItem listedTask(const TaskItem& task, const Space& space, const std::optional<QString>& parentCode)
{
    // The values are matched to the fields by position and many of them are strings, so changing
    // the order of ListedItem's fields without changing this and listedList would compile and
    // print values under wrong names.
    return ListedItem{
        task.id,
        task.codeId,
        QString(TaskItem::itemType),
        task.title,
        taskStatusName(task.taskStatus),
        task.dueBy ? std::optional<QString>(task.dueBy->date().toString(Qt::ISODate)) : std::nullopt,
        task.priority ? std::optional<QString>(priorityJsonName(decodeTaskPriority(*task.priority)))
                      : std::nullopt,
        parentCode,
        space.name,
        space.code,
        std::nullopt};
}

ListedItem listedList(const ItemListItem& list, const Space& space)
{
    // The three empty values are due day, priority and parent, none of which is filled for a list.
    // Passing the entries, even when there are none, is what marks the item as a list in json and
    // line.
    return ListedItem{list.id,
                      list.codeId,
                      QString(ItemListItem::itemType),
                      list.title,
                      spaceItemStatusName(list.itemStatus),
                      std::nullopt,
                      std::nullopt,
                      std::nullopt,
                      space.name,
                      space.code,
                      list.entries};
}

QString spaceCodes(const QList<Space>& spaces)
{
    QStringList codes;
    for (const Space& s : spaces)
        codes << s.code;
    return codes.join(QStringLiteral(", "));
}

// Compares exactly, so the caller brings the code to capitals first, as the parsers do.
std::optional<Space> spaceWithCode(const QList<Space>& spaces, const QString& code)
{
    for (const Space& s : spaces) {
        if (s.code == code)
            return s;
    }
    return std::nullopt;
}

// Finds the space an item belongs to through its source. The result is empty when no given space
// holds that source, and callers must allow for that.
std::optional<Space> spaceOfSource(const QList<Space>& spaces, const QString& wanted)
{
    for (const Space& s : spaces) {
        for (const Source& source : s.sources) {
            if (sourceId(source) == wanted)
                return s;
        }
    }
    return std::nullopt;
}

// Also used by runItemVerbOnce with an empty list when the database file does not exist, which
// gives the same words as a file without spaces.
VerbAnswer noSpace(const QString& code, const QList<Space>& spaces)
{
    if (spaces.isEmpty())
        return failed(
            CommandLineTexts::tr("No space %1: there are no spaces yet; create one in Orvanti first")
                .arg(code));
    return failed(CommandLineTexts::tr("No space %1 (the spaces are %2)").arg(code, spaceCodes(spaces)));
}

struct Repositories {
    // Dereferences the store's members without checking, so database, id generator and clock must
    // all be set. The coroutines take the store by value, which keeps it in their frame, alive for
    // as long as the repositories made from it.
    explicit Repositories(const ItemStore& store)
        : spaces(*store.db, *store.ids, *store.clock), items(*store.db, *store.ids),
          tasks(*store.db, *store.ids, *store.clock), lists(*store.db, *store.ids, *store.clock)
    {
    }
    SpaceRepository spaces;
    SpaceItemRepository items;
    TaskItemRepository tasks;
    ItemListRepository lists;
};

// The parameters are values on purpose: a coroutine can still be running after its caller's
// statement has ended, and references to the caller's objects could then dangle.
Task<VerbResult> runAdd(AddRequest request, ItemStore store)
{
    Repositories r(store);
    const QList<Space> spaces = co_await r.spaces.getAll();
    std::optional<Space> space;
    // A wrong space code ends the command before any write, also when the list is named by a code
    // of its own and the space would not be needed to find it.
    if (request.space) {
        space = spaceWithCode(spaces, *request.space);
        if (!space)
            co_return VerbResult{noSpace(*request.space, spaces)};
    }

    if (request.list) {
        // The list by its code, else by its title in the space (or in every space).
        std::optional<ItemListItem> list;
        // A title can look like a code: "Milk 2" reads as MILK-002. If no item has that code, or
        // the item is not a list, list stays empty and the search by title below still runs.
        if (const std::optional<QString> code = normalizedCode(*request.list)) {
            const std::optional<SpaceItemRow> row = co_await r.items.getRowByCode(*code);
            if (row && row->itemType == ItemListItem::itemType)
                list = co_await r.lists.getById(row->id);
        }
        if (!list) {
            QList<ItemListItem> named;
            // Every matching list is collected instead of stopping at the first, since only the
            // full set shows whether the title is ambiguous.
            for (const Space& s : spaces) {
                if (space && s.id != space->id)
                    continue;
                for (const Source& source : s.sources) {
                    const QList<ItemListItem> sourceLists =
                        co_await r.lists.getListsForSource(sourceId(source));
                    for (const ItemListItem& l : sourceLists) {
                        if (l.title.compare(*request.list, Qt::CaseInsensitive) == 0)
                            named << l;
                    }
                }
            }
            if (named.isEmpty())
                co_return VerbResult{failed(
                    space ? CommandLineTexts::tr("No list \"%1\" in %2").arg(*request.list, space->code)
                          : CommandLineTexts::tr("No list \"%1\"").arg(*request.list))};
            // Choosing one of several would put the entry on a list the user may not have meant.
            // Nothing is written, and the message gives the codes that settle the choice.
            if (named.size() > 1) {
                QStringList codes;
                for (const ItemListItem& l : named)
                    codes << l.codeId;
                co_return VerbResult{
                    failed(CommandLineTexts::tr("Several lists are called \"%1\" (%2): name one by its code")
                               .arg(*request.list, codes.join(QStringLiteral(", "))))};
            }
            list = named.first();
        }
        // A list found by its code has not been compared with --space yet; only the search by
        // title was narrowed to it. The check has to come before the entry is added.
        const std::optional<Space> listSpace = spaceOfSource(spaces, list->sourceId);
        if (space && listSpace && listSpace->id != space->id)
            co_return VerbResult{
                failed(CommandLineTexts::tr("%1 is not in %2").arg(list->codeId, space->code))};
        (void)co_await r.lists.addNewEntry(list->id, request.title);
        // list was read before the write and lacks the new entry, so it is read again for the JSON
        // output.
        const std::optional<ItemListItem> changed = co_await r.lists.getById(list->id);
        if (request.json && changed && listSpace)
            co_return VerbResult{
                {0, QString::fromStdString(listedList(*changed, *listSpace).json().dump(2)) + u'\n'},
                VerbEffect::wrote};
        co_return VerbResult{
            {0,
             CommandLineTexts::tr("Added \"%1\" to %2 %3\n").arg(request.title, list->codeId, list->title)},
            VerbEffect::wrote};
    }

    // Without --space the order of getAll decides: the first space with tasks enabled is taken. A
    // space the user named is never swapped for another; the next check refuses it if it takes no
    // tasks.
    if (!space) {
        for (const Space& s : spaces) {
            if (s.tasksEnabled) {
                space = s;
                break;
            }
        }
        if (!space)
            co_return VerbResult{
                failed(spaces.isEmpty()
                           ? CommandLineTexts::tr("There are no spaces yet: create one in Orvanti first")
                           : CommandLineTexts::tr("No space takes tasks (the spaces are %1)")
                                 .arg(spaceCodes(spaces)))};
    }
    if (!space->tasksEnabled)
        co_return VerbResult{failed(CommandLineTexts::tr("Space %1 does not take tasks").arg(space->code))};
    // Must precede the use of sources.first() below, which is undefined on an empty list.
    if (space->sources.isEmpty())
        co_return VerbResult{
            failed(CommandLineTexts::tr("Space %1 has no source to hold items").arg(space->code))};

    NewTask task;
    task.title = request.title;
    // The field holds a point in time while the user gave a day, so the start of that day is
    // stored. Listing reads only the date part back.
    if (request.due)
        task.dueBy = request.due->startOfDay();
    // As the task form: medium unless chosen otherwise.
    task.priority = request.priority.value_or(TaskPriority::medium);
    task.taskStatus = TaskStatus::todo;
    task.sourceId = sourceId(space->sources.first());
    task.spaceId = space->id;
    const QString id = co_await r.tasks.create(task);
    // create returns just the id. The code shown to the user is taken from the stored task, hence
    // this second read.
    const std::optional<TaskItem> created = co_await r.tasks.getById(id);
    if (!created)
        throw StateError(CommandLineTexts::tr("The new task could not be read back"));
    if (request.json)
        co_return VerbResult{
            {0, QString::fromStdString(listedTask(*created, *space, std::nullopt).json().dump(2)) + u'\n'},
            VerbEffect::wrote};
    co_return VerbResult{
        {0, CommandLineTexts::tr("Added %1 to %2: %3\n").arg(created->codeId, space->name, created->title)},
        VerbEffect::wrote};
}

// Walks the task tree depth first and appends to out, so a task stands before its own subtasks.
// The first call gets no parent code because it starts at root tasks.
void collectTasks(const QList<TaskItem>& tasks, const Space& space, const std::optional<QString>& parentCode,
                  const ListRequest& request, QList<ListedItem>& out)
{
    for (const TaskItem& task : tasks) {
        const bool closed = task.taskStatus == TaskStatus::done || task.taskStatus == TaskStatus::cancelled;
        // With a filter set, a task without a due day does not match. For --due 2030-01-10, tasks
        // due on the 9th and the 10th stay, and one due on the 11th is dropped.
        const bool dueMatches = !request.dueBy || (task.dueBy && task.dueBy->date() <= *request.dueBy);
        if ((request.all || !closed) && dueMatches)
            out << listedTask(task, space, parentCode);
        // Runs whether or not the task itself was listed, so an open subtask of a done parent
        // still appears. If HOME-001 is done and its subtask HOME-002 is open, only HOME-002 is
        // printed, with HOME-001 as its parent in JSON.
        collectTasks(task.subtasks, space, task.codeId, request, out);
    }
}

Task<VerbResult> runList(ListRequest request, ItemStore store)
{
    Repositories r(store);
    const QList<Space> spaces = co_await r.spaces.getAll();
    // Without this check an unknown space would look the same as an empty one, since the loop
    // below would simply skip every space.
    if (request.space && !spaceWithCode(spaces, *request.space))
        co_return VerbResult{noSpace(*request.space, spaces)};
    QList<ListedItem> listed;
    for (const Space& space : spaces) {
        if (request.space && space.code != *request.space)
            continue;
        // Within one source the tasks come first and the lists after them; the printed order is
        // the order of collection and is not sorted afterwards.
        for (const Source& source : space.sources) {
            const QList<TaskItem> roots = co_await r.tasks.getRootTasksForSource(sourceId(source));
            collectTasks(roots, space, std::nullopt, request, listed);
            // Lists have no due day: a list filtered by one shows tasks alone.
            if (request.dueBy)
                continue;
            const QList<ItemListItem> lists = co_await r.lists.getListsForSource(sourceId(source));
            for (const ItemListItem& list : lists) {
                const bool closed =
                    list.itemStatus == SpaceItemStatus::done || list.itemStatus == SpaceItemStatus::archived;
                if (request.all || !closed)
                    listed << listedList(list, space);
            }
        }
    }
    // With no matches JSON still prints an empty array, while the text form prints nothing at all.
    // Both end with exit code 0.
    if (request.json) {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (const ListedItem& item : listed)
            out.push_back(item.json());
        co_return VerbResult{{0, QString::fromStdString(out.dump(2)) + u'\n'}};
    }
    QString text;
    for (const ListedItem& item : listed)
        text += item.line();
    co_return VerbResult{{0, text}};
}

QString kindName(const QString& itemType)
{
    // Tests the prefix, so every item type beginning with "goal" gets the same wording. Anything
    // that is neither a goal nor a list is called a task.
    if (itemType.startsWith(QLatin1String("goal")))
        return CommandLineTexts::tr("a goal");
    if (itemType == ItemListItem::itemType)
        return CommandLineTexts::tr("a list");
    return CommandLineTexts::tr("a task");
}

Task<VerbResult> runDone(DoneRequest request, ItemStore store)
{
    Repositories r(store);
    // The item's type decides everything that follows, so the row is read first and the full list
    // or task only once the type is known.
    const std::optional<SpaceItemRow> row = co_await r.items.getRowByCode(request.code);
    if (!row)
        co_return VerbResult{failed(CommandLineTexts::tr("No item %1").arg(request.typed))};

    if (row->itemType == ItemListItem::itemType) {
        if (!request.entry)
            co_return VerbResult{
                failed(CommandLineTexts::tr(
                           "%1 is a list: name the entry to tick, as in orvanti done %1 --entry \"Milk\"")
                           .arg(row->codeId))};
        const std::optional<ItemListItem> list = co_await r.lists.getById(row->id);
        if (!list)
            co_return VerbResult{failed(CommandLineTexts::tr("No item %1").arg(request.typed))};
        // Ticks the first unticked match and stops. If "Milk" stands twice on the list, the first
        // run ticks one, the second run the other, and a third reports that no unticked entry is
        // left.
        for (const ListEntryRef& entry : list->entries) {
            if (!entry.checked && entry.title.trimmed().compare(*request.entry, Qt::CaseInsensitive) == 0) {
                co_await r.lists.setChecked(list->id, entry.id, true);
                co_return VerbResult{{0, CommandLineTexts::tr("Ticked \"%1\" on %2 %3\n")
                                             .arg(entry.title, list->codeId, list->title)},
                                     VerbEffect::wrote};
            }
        }
        co_return VerbResult{failed(CommandLineTexts::tr("No unticked entry \"%1\" on %2 %3")
                                        .arg(*request.entry, list->codeId, list->title))};
    }
    if (row->itemType != TaskItem::itemType)
        co_return VerbResult{
            failed(CommandLineTexts::tr("%1 is %2: only tasks and list entries are marked done")
                       .arg(row->codeId, kindName(row->itemType)))};
    if (request.entry)
        co_return VerbResult{
            usage(CommandLineTexts::tr("%1 is a task: --entry is for lists").arg(row->codeId))};

    const std::optional<TaskItem> task = co_await r.tasks.getById(row->id);
    if (!task)
        co_return VerbResult{failed(CommandLineTexts::tr("No item %1").arg(request.typed))};
    const TaskModelView view(*task);
    // This test comes before those on type and subtasks, so repeating the command is harmless: it
    // exits with 0 and reports no write. Open subtasks of a task already done stay as they are,
    // even with --with-subtasks.
    if (task->taskStatus == TaskStatus::done)
        co_return VerbResult{
            {0, CommandLineTexts::tr("%1 is already done: %2\n").arg(task->codeId, task->title)}};
    // The window's status button is off for ideas and notes.
    if (!view.canToggleDone())
        co_return VerbResult{failed(
            CommandLineTexts::tr("%1 is %2: ideas and notes are not marked done; change its type in Orvanti")
                .arg(task->codeId, task->taskStatus == TaskStatus::idea ? CommandLineTexts::tr("an idea")
                                                                        : CommandLineTexts::tr("a note")))};
    // Collected before the status changes, because the messages below name and count the subtasks
    // that were open at the start.
    const QList<TaskItem> open = view.openDescendants();
    // Where the window asks "Set all to Done", the command line asks for --with-subtasks.
    if (view.needsCascadeConfirmation(TaskStatus::done) && !request.withSubtasks) {
        // The codes are listed so that the user sees what --with-subtasks would change before
        // repeating the command with it.
        QStringList codes;
        for (const TaskItem& t : open)
            codes << t.codeId;
        co_return VerbResult{
            failed(CommandLineTexts::tr(
                       "%1 has %2 (%3); nothing was changed. Add --with-subtasks to mark them done too")
                       .arg(task->codeId,
                            CommandLineTexts::tr("%n incomplete subtask(s)", nullptr, int(open.size())),
                            codes.join(QStringLiteral(", "))))};
    }
    // Named, not a temporary: g++ 12 destroys a temporary twice when its co_await throws.
    Task<void> stored = view.setStatus(r.tasks, TaskStatus::done, request.withSubtasks);
    co_await stored;
    QString text = CommandLineTexts::tr("Marked %1 done: %2").arg(task->codeId, task->title);
    // Says how many subtasks were changed along with the task. With none open the addition is left
    // out, even if the option was given.
    if (request.withSubtasks && !open.isEmpty())
        text += CommandLineTexts::tr(" (and %n subtask(s))", nullptr, int(open.size()));
    co_return VerbResult{{0, text + u'\n'}, VerbEffect::wrote};
}

// Only looks the item up and changes nothing. The actual opening is left to whoever receives the
// openItem effect and the row's id.
Task<VerbResult> runOpen(OpenRequest request, ItemStore store)
{
    Repositories r(store);
    const std::optional<SpaceItemRow> row = co_await r.items.getRowByCode(request.code);
    if (!row)
        co_return VerbResult{failed(CommandLineTexts::tr("No item %1").arg(request.typed))};
    co_return VerbResult{{0, CommandLineTexts::tr("Opening %1 %2\n").arg(row->codeId, row->title)},
                         VerbEffect::openItem,
                         row->id};
}

// Not a coroutine itself: it moves the request and copies the store into the chosen coroutine's
// parameters, so the returned task does not refer back to the arguments given here.
Task<VerbResult> startRequest(Request request, const ItemStore& store)
{
    if (auto* add = std::get_if<AddRequest>(&request))
        return runAdd(std::move(*add), store);
    if (auto* list = std::get_if<ListRequest>(&request))
        return runList(std::move(*list), store);
    if (auto* done = std::get_if<DoneRequest>(&request))
        return runDone(std::move(*done), store);
    // Reached only when the other three alternatives have been ruled out. A request type added to
    // the variant without a branch above would make this get throw std::bad_variant_access.
    return runOpen(std::get<OpenRequest>(std::move(request)), store);
}

// Runs a task to its end on this thread's event loop (a program without a window).
template <typename T> T runToEnd(Task<T> task)
{
    // WaitForMoreEvents lets the thread sleep instead of spinning. The 50 ms limit makes the loop
    // look at the task again even if it finished without an event waking this thread.
    while (!task.isDone())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return task.result();
}

} // namespace item_verbs

using namespace item_verbs;

// Must name the same verbs as parse, or a verb would be offered here and then answered as unknown,
// or never reach its parser.
bool isItemVerb(const QString& verb)
{
    return verb == QLatin1String("add") || verb == QLatin1String("list") || verb == QLatin1String("done") ||
           verb == QLatin1String("open");
}

// An empty result means the arguments can be run. Codes and titles that do not exist are not
// noticed here, since no database is read.
std::optional<VerbAnswer> checkItemVerb(const QStringList& arguments)
{
    return parse(arguments, QDate::currentDate()).answer;
}

Task<VerbResult> runItemVerb(QStringList arguments, ItemStore store)
{
    // Parses from scratch with the store's clock. The day can therefore differ from the one in
    // checkItemVerb: "add --due" with today's date, checked just before midnight and run just
    // after it, is answered here with the range message.
    Parsed parsed = parse(arguments, store.clock->now().date());
    if (parsed.answer)
        co_return VerbResult{*parsed.answer};
    try {
        // Named, not a temporary: g++ 12 destroys a temporary twice when its co_await throws.
        Task<VerbResult> step = startRequest(std::move(parsed.request), store);
        // The await has to stand inside the try block. Handing the task on without awaiting it
        // would let its exceptions pass these handlers by.
        co_return co_await step;
    } catch (const AppError& e) {
        co_return VerbResult{failed(CommandLineTexts::tr("Failed: %1").arg(e.message()))};
    } catch (const std::exception& e) {
        co_return VerbResult{failed(CommandLineTexts::tr("Failed: %1").arg(QString::fromUtf8(e.what())))};
    }
}

VerbResult runItemVerbOnce(const QStringList& arguments, const QString& databaseFile)
{
    // Help and usage faults are answered here, without contacting the app or opening the file.
    if (std::optional<VerbAnswer> answer = checkItemVerb(arguments))
        return VerbResult{*answer};
    // A running app does the work itself, so its window shows the change at once and this process never
    // opens the file beside it.
    if (const auto answer = SingleInstance::handOver(SingleInstance::serverPathFor(databaseFile), arguments,
                                                     kItemHandOverTimeoutMs))
        return VerbResult{{answer->code, answer->output}};
    // Reached when the hand-over gave no answer. When it did, the result above carries no openItem
    // effect, so runItemCommand does not start the app a second time.
    const QString verb = arguments.value(0);
    // Reading needs no file; only `add` creates one.
    if (verb != QLatin1String("add") && !QFileInfo::exists(databaseFile)) {
        // Answer as for an empty file, without making one.
        const Parsed parsed = parse(arguments, QDate::currentDate());
        // The arguments passed the check above, and for the verbs that get here a later day cannot
        // make them fail, as only parseAdd compares with today. So the request is valid without
        // looking at answer again.
        if (const auto* list = std::get_if<ListRequest>(&parsed.request)) {
            if (list->space)
                return VerbResult{noSpace(*list->space, {})};
            return VerbResult{{0, list->json ? QStringLiteral("[]\n") : QString()}};
        }
        // add never enters this block and list has returned, which leaves done and open; the
        // unconditional get in the last branch relies on that.
        const QString typed = std::holds_alternative<DoneRequest>(parsed.request)
                                  ? std::get<DoneRequest>(parsed.request).typed
                                  : std::get<OpenRequest>(parsed.request).typed;
        return VerbResult{failed(CommandLineTexts::tr("No item %1").arg(typed))};
    }
    try {
        auto db = std::make_shared<AppDatabase>(std::make_unique<DatabaseConnection>(databaseFile));
        // The store shares ownership of the database with db, which is kept so that the file can
        // be closed explicitly once the verb has finished.
        ItemStore store{db, std::make_shared<UuidGenerator>(), std::make_shared<SystemClock>()};
        // Blocks until the coroutine is done, so no work of this command is still waiting when the
        // database is closed on the next line.
        VerbResult result = runToEnd(runItemVerb(arguments, store));
        db->close();
        return result;
    } catch (const AppError& e) {
        return VerbResult{failed(CommandLineTexts::tr("Failed: %1").arg(e.message()))};
    } catch (const std::exception& e) {
        return VerbResult{failed(CommandLineTexts::tr("Failed: %1").arg(QString::fromUtf8(e.what())))};
    }
}

bool startAppOnItem(const QString& itemId)
{
    QProcess app;
    // Starts the same executable again, so the window belongs to the very program the user called.
    app.setProgram(QCoreApplication::applicationFilePath());
    app.setArguments({QStringLiteral("--open-item"), itemId});
    // The app outlives this command. With inherited streams it would go on writing to the user's
    // terminal, and a pipe reading this command's output would stay open until the app quits.
    app.setStandardOutputFile(QProcess::nullDevice());
    app.setStandardErrorFile(QProcess::nullDevice());
    // True means only that the process was started, not that the item has been shown.
    return app.startDetached();
}

int runItemCommand(const VerbContext& context)
{
    // The result is complete before anything is printed, so a failed start can still replace
    // "Opening ..." with the error below. Answers with code 0, help included, go to the output
    // stream and all others to the error stream, which keeps piped output free of messages.
    VerbResult result = runItemVerbOnce(context.arguments, context.databaseFile);
    // Nobody runs on the file: start the app on the item and leave it running.
    if (result.effect == VerbEffect::openItem && !startAppOnItem(result.itemId))
        result.answer = failed(CommandLineTexts::tr("Could not start Orvanti"));
    (result.answer.code == 0 ? context.out : context.err) << result.answer.text;
    return result.answer.code;
}

} // namespace cli
