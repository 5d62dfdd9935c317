/*
 * Answers other programs on the session bus through three objects: one for scripts, one for a
 * desktop's search and one for a runner. OrvantiApi turns each call into a command line for the
 * item verbs and reads the answer back. SearchProvider and Runner query the index and open an item
 * by its code. runDesktopService ties them together with two functions, one to run a verb and one
 * to search the file, which also reset a shared idle clock. The process exits once that clock
 * passes its limit or the bus is gone.
 */
#include "app/dbus/desktop_service.h"

#include "app/cli/item_commands.h"
#include "data/database/app_database.h"
#include "data/database/database_connection.h"
#include "data/search/search_repository.h"
#include "domain/search/search_query.h"
#include "domain/search/search_results.h"
#include "foundation/app_paths.h"
#include "foundation/log_categories.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMetaType>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTimer>

namespace desktop_bus {

namespace {

// Shorter queries match too much to be of use in a desktop-wide search.
constexpr int kMinQueryLength = 2;
constexpr int kMaxDesktopResults = 20;

// Code 2 means the arguments were wrong. Code 1 covers every other failure, so a missing item is
// told apart only by the first words of the text; if the item verbs word that message differently,
// callers get the general error name instead.
QString errorNameFor(int code, const QString& text)
{
    if (code == 2)
        return QDBusError::errorString(QDBusError::InvalidArgs);
    return text.startsWith(QLatin1String("No item ")) ? QString::fromLatin1(kNoItemError)
                                                      : QString::fromLatin1(kFailedError);
}

// Works down through nested arrays and objects. {"title": "Tea", "due": null} becomes a map with
// "title" alone, so a caller has to test whether a key is there.
QVariant jsonToBus(const QJsonValue& value)
{
    if (value.isArray()) {
        QVariantList list;
        for (const QJsonValue& v : value.toArray())
            list << jsonToBus(v);
        return list;
    }
    if (value.isObject()) {
        QVariantMap map;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            // D-Bus has no null: a field without a value is left out.
            if (!it.value().isNull())
                map.insert(it.key(), jsonToBus(it.value()));
        }
        return map;
    }
    // Strings, numbers and booleans become the matching simple variant.
    return value.toVariant();
}

} // namespace

OrvantiApi::OrvantiApi(CommandRunner run, QObject* parent) : QObject(parent), m_run(std::move(run)) {}

// On failure the error reply has already been sent when none comes back. QtDBus then drops the
// slot's own return value, so callers of this method may return anything empty.
std::optional<QString> OrvantiApi::run(const QStringList& arguments)
{
    const auto [code, text] = m_run(arguments);
    if (code == 0)
        return text;
    sendErrorReply(errorNameFor(code, text), text.trimmed());
    return std::nullopt;
}

// A misspelt key is refused instead of ignored, and the reply lists the keys that would have
// worked.
bool OrvantiApi::knownOptions(const QVariantMap& options, const QStringList& keys)
{
    for (auto it = options.begin(); it != options.end(); ++it) {
        if (!keys.contains(it.key())) {
            sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("Unknown option \"%1\" (known: %2)")
                                                        .arg(it.key(), keys.join(QStringLiteral(", "))));
            return false;
        }
    }
    return true;
}

// True means "carry on", also when the key is absent and nothing was added. False means an error
// reply has gone out and the slot must return without sending another.
bool OrvantiApi::stringOption(const QVariantMap& options, const QString& key, const QString& flag,
                              QStringList& arguments)
{
    if (!options.contains(key))
        return true;
    const QVariant value = options.value(key);
    // The type must match exactly. Without this test a number would be turned into text by
    // toString() and passed on.
    if (value.metaType() != QMetaType::fromType<QString>()) {
        sendErrorReply(QDBusError::InvalidArgs,
                       QStringLiteral("The option \"%1\" must be a string").arg(key));
        return false;
    }
    // One argument `--flag=value`: a value that looks like an option stays a value.
    arguments << QStringLiteral("--%1=%2").arg(flag, value.toString());
    return true;
}

namespace {
// Not a member, so it is handed the object whose call is being answered. When the key is absent
// `out` is left alone and the caller's default stands.
bool boolOption(QDBusContext& context, const QVariantMap& options, const QString& key, bool& out)
{
    if (!options.contains(key))
        return true;
    const QVariant value = options.value(key);
    if (value.metaType() != QMetaType::fromType<bool>()) {
        context.sendErrorReply(QDBusError::InvalidArgs,
                               QStringLiteral("The option \"%1\" must be a boolean").arg(key));
        return false;
    }
    out = value.toBool();
    return true;
}
} // namespace

QString OrvantiApi::Add(const QString& title, const QVariantMap& options)
{
    // JSON output lets the new item's code be picked out of the answer by its field name.
    QStringList arguments{QStringLiteral("add"), QStringLiteral("--json")};
    // The chain stops at the first check that fails, so a call with several wrong options gets
    // exactly one error reply.
    if (!knownOptions(options, {QStringLiteral("space"), QStringLiteral("due"), QStringLiteral("priority"),
                                QStringLiteral("list")}) ||
        !stringOption(options, QStringLiteral("space"), QStringLiteral("space"), arguments) ||
        !stringOption(options, QStringLiteral("due"), QStringLiteral("due"), arguments) ||
        !stringOption(options, QStringLiteral("priority"), QStringLiteral("priority"), arguments) ||
        !stringOption(options, QStringLiteral("list"), QStringLiteral("list"), arguments))
        return {};
    // After "--" the title is the title, whatever it starts with.
    arguments << QStringLiteral("--") << title;
    const std::optional<QString> out = run(arguments);
    if (!out)
        return {};
    return QJsonDocument::fromJson(out->toUtf8()).object().value(QStringLiteral("code")).toString();
}

QList<QVariantMap> OrvantiApi::List(const QVariantMap& options)
{
    QStringList arguments{QStringLiteral("list"), QStringLiteral("--json")};
    bool all = false;
    // Only "space" and "due" add arguments here. "all" is a plain switch, so it is read as a
    // boolean and its flag added afterwards.
    if (!knownOptions(options, {QStringLiteral("space"), QStringLiteral("due"), QStringLiteral("all")}) ||
        !stringOption(options, QStringLiteral("space"), QStringLiteral("space"), arguments) ||
        !stringOption(options, QStringLiteral("due"), QStringLiteral("due"), arguments) ||
        !boolOption(*this, options, QStringLiteral("all"), all))
        return {};
    if (all)
        arguments << QStringLiteral("--all");
    const std::optional<QString> out = run(arguments);
    if (!out)
        return {};
    QList<QVariantMap> items;
    // The verb prints one array with an object per item; each object becomes one map of the reply.
    for (const QJsonValue& value : QJsonDocument::fromJson(out->toUtf8()).array())
        items << jsonToBus(value).toMap();
    return items;
}

QString OrvantiApi::Done(const QString& code, const QVariantMap& options)
{
    QStringList arguments{QStringLiteral("done")};
    bool withSubtasks = false;
    // "withSubtasks" set to false is the same as leaving it out: the flag is added only for true.
    if (!knownOptions(options, {QStringLiteral("entry"), QStringLiteral("withSubtasks")}) ||
        !stringOption(options, QStringLiteral("entry"), QStringLiteral("entry"), arguments) ||
        !boolOption(*this, options, QStringLiteral("withSubtasks"), withSubtasks))
        return {};
    if (withSubtasks)
        arguments << QStringLiteral("--with-subtasks");
    arguments << QStringLiteral("--") << code;
    // The verb's text ends with a line break meant for a shell, which a bus caller does not need.
    return run(arguments).value_or(QString()).trimmed();
}

// The result can be dropped because run() has already sent the error reply if the verb failed.
void OrvantiApi::Open(const QString& code)
{
    (void)run({QStringLiteral("open"), QStringLiteral("--"), code});
}

SearchProvider::SearchProvider(DesktopSearch search, CommandRunner run, QObject* parent)
    : QObject(parent), m_search(std::move(search)), m_run(std::move(run))
{
}

// Item codes serve as the result identifiers. Each hit is also kept in m_seen, because the desktop
// asks for titles and descriptions in a separate call, GetResultMetas.
QStringList SearchProvider::search(const QStringList& terms)
{
    const QString text = terms.join(u' ').trimmed();
    // Counted after trimming: " a " has one character left and finds nothing, while "ab" is
    // searched.
    if (text.size() < kMinQueryLength)
        return {};
    QStringList codes;
    for (const DesktopHit& hit : m_search(text)) {
        // A later hit with the same code replaces the earlier one, so a changed title shows after
        // the next search.
        m_seen.insert(hit.code, hit);
        codes << hit.code;
    }
    return codes;
}

QStringList SearchProvider::GetInitialResultSet(const QStringList& terms)
{
    return search(terms);
}

QStringList SearchProvider::GetSubsearchResultSet(const QStringList& previousResults,
                                                  const QStringList& terms)
{
    Q_UNUSED(previousResults)
    // The index ranks the narrower text afresh; filtering the earlier results would keep their order.
    return search(terms);
}

// Identifiers that cannot be resolved are skipped, so the reply may be shorter than the request;
// each map names its own id.
QList<QVariantMap> SearchProvider::GetResultMetas(const QStringList& identifiers)
{
    QList<QVariantMap> metas;
    for (const QString& id : identifiers) {
        auto it = m_seen.constFind(id);
        if (it == m_seen.constEnd()) {
            // A code this run has not shown: look it up by the code itself.
            for (const DesktopHit& hit : m_search(id)) {
                // A search for a code can also hit items that merely mention it, so only an equal
                // code counts.
                if (hit.code == id) {
                    it = m_seen.insert(hit.code, hit);
                    break;
                }
            }
            // Tested a second time because the search above may have filled the entry and moved
            // `it` to it.
            if (it == m_seen.constEnd())
                continue;
        }
        // These keys are the ones the GNOME Shell search provider interface defines; "gicon" holds
        // the icon as a string, here a themed icon's name.
        metas << QVariantMap{{QStringLiteral("id"), it->code},
                             {QStringLiteral("name"), it->title},
                             {QStringLiteral("description"), it->description},
                             {QStringLiteral("gicon"), QStringLiteral("org.orvanti.Orvanti")}};
    }
    return metas;
}

// The identifier is an item code handed out by search(), so opening the result is the plain `open`
// verb. The "--" keeps a code that starts with a dash from being read as an option.
void SearchProvider::ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp)
{
    Q_UNUSED(terms)
    Q_UNUSED(timestamp)
    const auto [code, text] = m_run({QStringLiteral("open"), QStringLiteral("--"), identifier});
    if (code != 0)
        sendErrorReply(errorNameFor(code, text), text.trimmed());
}

// The search words are not passed on: the app is started without arguments.
void SearchProvider::LaunchSearch(const QStringList& terms, uint timestamp)
{
    Q_UNUSED(terms)
    Q_UNUSED(timestamp)
    // The app's window; a running app only comes to the front.
    if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), {}))
        sendErrorReply(QString::fromLatin1(kFailedError), QStringLiteral("Could not start Orvanti"));
}

Runner::Runner(DesktopSearch search, CommandRunner run, QObject* parent)
    : QObject(parent), m_search(std::move(search)), m_run(std::move(run))
{
}

// No extra actions are offered for a match, which is why Run() can ignore its action id.
QList<RunnerAction> Runner::Actions()
{
    return {};
}

QList<RunnerMatch> Runner::Match(const QString& query)
{
    const QString text = query.trimmed();
    if (text.size() < kMinQueryLength)
        return {};
    QList<RunnerMatch> matches;
    const QList<DesktopHit> hits = m_search(text);
    for (qsizetype i = 0; i < hits.size(); ++i) {
        const DesktopHit& hit = hits[i];
        // The index's order, as relevance from 1 down; a typed code is an exact match.
        const bool exact = hit.codeMatch;
        // The relevance falls evenly and never reaches 0, because the divisor is one more than the
        // number of hits. Three hits get 1.0, 0.75 and 0.5.
        matches << RunnerMatch{hit.code,
                               hit.title,
                               QStringLiteral("org.orvanti.Orvanti"),
                               exact ? 100 : 30,
                               1.0 - double(i) / double(hits.size() + 1),
                               {{QStringLiteral("subtext"), hit.description}}};
    }
    return matches;
}

// The match id is the item code that Match() put in first place, so running a match opens that
// item.
void Runner::Run(const QString& matchId, const QString& actionId)
{
    Q_UNUSED(actionId)
    const auto [code, text] = m_run({QStringLiteral("open"), QStringLiteral("--"), matchId});
    if (code != 0)
        sendErrorReply(errorNameFor(code, text), text.trimmed());
}

// Match() keeps nothing between calls, so there is nothing to release when a search session ends.
void Runner::Teardown() {}

// Has to run before a call uses these types, as QtDBus cannot pack or unpack an unregistered one.
// The lists are registered on their own, since registering the element does not cover them.
void registerTypes()
{
    qDBusRegisterMetaType<RunnerMatch>();
    qDBusRegisterMetaType<QList<RunnerMatch>>();
    qDBusRegisterMetaType<RunnerAction>();
    qDBusRegisterMetaType<QList<RunnerAction>>();
    qDBusRegisterMetaType<QList<QVariantMap>>();
}

} // namespace desktop_bus

// The order of the fields is the structure's signature on the bus. It must stay the same as in the
// reading operator and as the caller expects, or the match cannot be read.
QDBusArgument& operator<<(QDBusArgument& argument, const desktop_bus::RunnerMatch& match)
{
    argument.beginStructure();
    argument << match.id << match.text << match.iconName << match.type << match.relevance << match.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, desktop_bus::RunnerMatch& match)
{
    argument.beginStructure();
    argument >> match.id >> match.text >> match.iconName >> match.type >> match.relevance >> match.properties;
    argument.endStructure();
    return argument;
}

// Actions() returns an empty list, yet these operators are still needed: the list's signature is
// worked out from its element type.
QDBusArgument& operator<<(QDBusArgument& argument, const desktop_bus::RunnerAction& action)
{
    argument.beginStructure();
    argument << action.id << action.text << action.iconName;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, desktop_bus::RunnerAction& action)
{
    argument.beginStructure();
    argument >> action.id >> action.text >> action.iconName;
    argument.endStructure();
    return argument;
}

namespace {

// A failure is logged and not reported over the bus, so the desktop just sees no results from
// here. The database is opened and closed for each search, which leaves the file alone between
// calls.
QList<desktop_bus::DesktopHit> searchFileForDesktop(const QString& databaseFile, const QString& text)
{
    // No file yet: nothing to find, and nothing is created.
    if (!QFileInfo::exists(databaseFile))
        return {};
    QList<desktop_bus::DesktopHit> out;
    try {
        AppDatabase database(std::make_unique<DatabaseConnection>(databaseFile));
        SearchRepository repository(database);
        SearchRequest request = searchRequestFor(text);
        // The limit applies inside the index query, before grouping, so grouping only reorders the
        // hits that made it into the limit.
        request.limit = desktop_bus::kMaxDesktopResults;
        QFuture<std::optional<QList<SearchHit>>> found = repository.find(request);
        found.waitForFinished();
        const QList<SearchHit> hits = groupedBySpace(found.result().value_or(QList<SearchHit>{}));
        database.close();
        for (const SearchHit& hit : hits) {
            // Code "AB-3" in the space "Home" with the snippet "call the bank" gives "AB-3 · Home
            // · call the bank"; without a snippet it ends after the space name.
            QString description = hit.codeId + QStringLiteral(" · ") + hit.spaceName;
            if (const QString snippet = unmarked(hit.markedSnippet); !snippet.isEmpty())
                description += QStringLiteral(" · ") + snippet;
            // The last field tells Runner::Match that the text matched the item's code, which it
            // ranks as the stronger kind of match.
            out << desktop_bus::DesktopHit{hit.codeId, hit.title, description,
                                           hit.field == search_index::Column::code};
        }
    } catch (const std::exception& e) {
        qCWarning(lcApp).noquote() << "The desktop search failed:" << e.what();
    }
    return out;
}

} // namespace

int runDesktopService(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Orvanti"));
    QCoreApplication::setOrganizationName(QStringLiteral("Orvanti"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVANTI_VERSION));
    desktop_bus::registerTypes();

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCWarning(lcApp).noquote() << "No session bus:" << bus.lastError().message();
        return 1;
    }
    const StandardAppPaths paths;
    const QString databaseFile = appDatabaseFile(paths);
    QElapsedTimer idle;
    // Started before anything can be called, since elapsed() has no meaning on a timer that was
    // never started. The two functions below hold a reference to it, so it must live as long as
    // they do.
    idle.start();

    const desktop_bus::CommandRunner run = [databaseFile, &idle](const QStringList& arguments) {
        cli::VerbResult result = cli::runItemVerbOnce(arguments, databaseFile);
        // The openItem effect means that the item was found but no window has been told to show it
        // yet, so the app is started here. If that fails, the good answer is replaced and the
        // caller gets an error.
        if (result.effect == cli::VerbEffect::openItem && !cli::startAppOnItem(result.itemId))
            result.answer = {1, QStringLiteral("Could not start Orvanti\n")};
        // The idle time counts from the end of the verb, so a slow one does not use up the waiting
        // time.
        idle.restart();
        return std::pair<int, QString>{result.answer.code, result.answer.text};
    };
    const desktop_bus::DesktopSearch search = [databaseFile, &idle](const QString& text) {
        idle.restart();
        return searchFileForDesktop(databaseFile, text);
    };

    desktop_bus::OrvantiApi api(run);
    desktop_bus::SearchProvider provider(search, run);
    desktop_bus::Runner runner(search, run);
    const auto options = QDBusConnection::ExportAllSlots;
    // The objects are put in place before the name is claimed. A waiting caller is let through as
    // soon as the name has an owner, and would otherwise find no object at the path.
    if (!bus.registerObject(QString::fromLatin1(desktop_bus::kApiPath), &api, options) ||
        !bus.registerObject(QString::fromLatin1(desktop_bus::kSearchProviderPath), &provider, options) ||
        !bus.registerObject(QString::fromLatin1(desktop_bus::kRunnerPath), &runner, options)) {
        qCWarning(lcApp).noquote() << "Could not export the objects:" << bus.lastError().message();
        return 1;
    }
    if (!bus.registerService(QString::fromLatin1(desktop_bus::kServiceName))) {
        // Another service answers already.
        qCInfo(lcApp).noquote() << "org.orvanti.Orvanti is taken:" << bus.lastError().message();
        return 0;
    }

    bool ok = false;
    const int idleSeconds = qEnvironmentVariableIntValue("ORVANTI_SERVICE_IDLE_SECONDS", &ok);
    // Only a whole number above 0 counts: "30" gives 30000 ms, while an unset variable, "abc", "0"
    // or "-5" gives 120000 ms.
    const qint64 idleLimitMs = (ok && idleSeconds > 0 ? idleSeconds : 120) * 1000LL;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &app, [&] {
        // The bus went away (the session ended) or nobody called for a while: the bus starts us again.
        if (!QDBusConnection::sessionBus().isConnected() || idle.elapsed() > idleLimitMs)
            QCoreApplication::quit();
    });
    // The check runs once a second, so the process ends up to about a second after the limit has
    // passed.
    watch.start(1000);
    qCInfo(lcApp) << "Answering on the session bus as org.orvanti.Orvanti";
    return QCoreApplication::exec();
}
