/*
 * Carries out `sync` and its setup, link and unlink forms, from reading the arguments to the
 * printed answer. runSync parses the command, gets the password a setup needs, and offers the
 * command to a running app. Only when no app answers does it open the database and run the
 * matching coroutine to its end with finish(). Failures inside the steps mostly travel as
 * exceptions, which runSync turns into a "Sync failed" answer with code 1. The parser and the
 * coroutines take everything they need as parameters, so they do not depend on a terminal.
 */
#include "app/cli/sync_command.h"

#include "app/cli/verbs.h"
#include "app/single_instance.h"
#include "data/database/app_database.h"
#include "data/sync/sync_secrets.h"
#include "data/sync/sync_store.h"
#include "domain/sync/sync_engine.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace cli {

namespace {

// A sync waits for the server (timeouts and retries included) before the running app answers.
constexpr int kSyncHandOverTimeoutMs = 15 * 60 * 1000;
// Carries a password typed at the terminal to the running app (over the user's own socket, never
// as a program argument).
const QString kTypedPassword = QStringLiteral("--typed-password");

// Runs a coroutine to its end on this thread's event loop.
template <typename T> T finish(Task<T> task)
{
    // Events are handled between the checks because steps of the task may wait for them on this
    // very thread; a plain blocking wait could then never end. A failure inside the task comes out
    // of result().
    while (!task.isDone())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return task.result();
}

template <typename T> T finish(QFuture<T> future)
{
    while (!future.isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    // QFuture<void> has no result to return, but waitForFinished() still rethrows an exception
    // stored in the future, so a failure is not lost.
    if constexpr (std::is_void_v<T>)
        future.waitForFinished();
    else
        return future.result();
}

// The texts of this file, in the translators' "SyncCommand" context.
struct SyncCommandTexts {
    Q_DECLARE_TR_FUNCTIONS(SyncCommand)
};

// Reads one line from the terminal without showing it.
QString askPassword(QTextStream& err)
{
    err << SyncCommandTexts::tr("Password: ");
    // The prompt has no line end and would otherwise stay in the stream's buffer while the program
    // already waits for input.
    err.flush();
    termios saved{};
    // With input from a pipe or file there is no echo to turn off, and the line is simply read.
    // The current settings must also have been read successfully, since they are what gets
    // restored afterwards.
    const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios quiet = saved;
        // Only the echo bit is cleared, so the terminal still delivers whole lines and the erase
        // key keeps working.
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    QTextStream in(stdin);
    const QString line = in.readLine();
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        // The Enter key was not shown either, so the cursor still stands behind the prompt.
        err << '\n';
    }
    return line;
}

DavSettings settingsOf(const QString& userName, bool allowPlainHttp, const QString& password)
{
    DavSettings settings;
    settings.userName = userName;
    settings.password = password;
    settings.allowPlainHttp = allowPlainHttp;
    return settings;
}

VerbAnswer syncFailure(const QString& reason)
{
    return {1, SyncCommandTexts::tr("Sync failed: %1").arg(reason) + QLatin1Char('\n')};
}

// Objects the sync left out are the script's business too: it learns which and why, and a failure code.
VerbAnswer syncAnswer(const SyncReport& report)
{
    // Both answers carry this line, so a sync that left objects out still tells what it did get
    // done.
    const QString synced = SyncCommandTexts::tr("Synced: %1").arg(report.text()) + QLatin1Char('\n');
    if (report.skipped.isEmpty())
        return {0, synced};
    // With "a" and "b" skipped the text is "Sync incomplete: a; b" followed by the "Synced" line.
    // Code 1 sends both lines to the error output.
    return {1, SyncCommandTexts::tr("Sync incomplete: %1").arg(report.skipped.join(QStringLiteral("; "))) + QLatin1Char('\n') + synced};
}

} // namespace

// A filled `answer` means there is nothing to run: the caller prints it and stops. With none of
// the three action options the action stays `sync`. If several are given, setup wins over unlink
// and unlink over link, and the value of the losing option is not read.
SyncCommand parseSyncCommand(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(SyncCommandTexts::tr("Two-way sync of the linked spaces with a CalDAV server."));
    parser.addHelpOption();
    const QCommandLineOption setup(QStringLiteral("setup"), SyncCommandTexts::tr("Connect to the CalDAV server at URL."),
                                   QStringLiteral("URL"));
    const QCommandLineOption user(QStringLiteral("user"), SyncCommandTexts::tr("The user name (with --setup)."),
                                  QStringLiteral("NAME"));
    const QCommandLineOption passwordCommand(
        QStringLiteral("password-command"),
        SyncCommandTexts::tr("A command that prints the password (with --setup); without it the password is asked for and kept "
           "in the desktop's secret store."),
        QStringLiteral("CMD"));
    const QCommandLineOption allowHttp(QStringLiteral("allow-plain-http"),
                                       SyncCommandTexts::tr("Allow plain http to another machine (with --setup)."));
    const QCommandLineOption link(QStringLiteral("link"), SyncCommandTexts::tr("Link the space with this code to a calendar."),
                                  QStringLiteral("CODE"));
    const QCommandLineOption calendar(
        QStringLiteral("calendar"),
        SyncCommandTexts::tr("The calendar to link to (with --link); without it a new one is made."), QStringLiteral("URL"));
    const QCommandLineOption unlink(QStringLiteral("unlink"),
                                    SyncCommandTexts::tr("Keep the space with this code local again."), QStringLiteral("CODE"));
    parser.addOptions({setup, user, passwordCommand, allowHttp, link, calendar, unlink});
    SyncCommand command;
    // parse() only reports problems, while process() would end the whole program, which must not
    // happen in the running app. It takes the first entry for the program name, so one is put in
    // front of the arguments.
    if (!parser.parse(QStringList{QStringLiteral("orvanti sync")} + arguments)) {
        command.answer = VerbAnswer{1, parser.errorText() + QLatin1Char('\n')};
        return command;
    }
    // parse() merely records --help, so the help text has to be answered by hand.
    if (parser.isSet(QStringLiteral("help"))) {
        command.answer = VerbAnswer{0, parser.helpText()};
        return command;
    }
    if (!parser.positionalArguments().isEmpty()) {
        command.answer = VerbAnswer{
            1, SyncCommandTexts::tr("Unexpected arguments: %1").arg(parser.positionalArguments().join(QLatin1Char(' '))) +
                   QLatin1Char('\n')};
        return command;
    }
    if (parser.isSet(setup)) {
        if (!parser.isSet(user)) {
            command.answer = VerbAnswer{1, SyncCommandTexts::tr("--setup needs --user NAME") + QLatin1Char('\n')};
            return command;
        }
        command.action = SyncCommand::Action::setup;
        command.target = parser.value(setup).trimmed();
        command.userName = parser.value(user);
        command.allowPlainHttp = parser.isSet(allowHttp);
        // Whether this is set decides the password's source everywhere: runSync asks at the
        // terminal without it, setUpSync then fills the secret store, and syncPasswordOf reads
        // from there.
        if (parser.isSet(passwordCommand))
            command.passwordCommand = parser.value(passwordCommand);
    } else if (parser.isSet(unlink)) {
        command.action = SyncCommand::Action::unlink;
        // Codes may be typed in any case: " ab " becomes "AB". The link branch does the same, and
        // linkSpace relies on it, as it compares codes exactly.
        command.target = parser.value(unlink).trimmed().toUpper();
    } else if (parser.isSet(link)) {
        command.action = SyncCommand::Action::link;
        command.target = parser.value(link).trimmed().toUpper();
        command.calendarUrl = parser.value(calendar).trimmed();
    }
    return command;
}

// The account is taken by value so that the coroutine owns its copy while it is suspended on the
// secret store.
Task<QString> syncPasswordOf(SyncAccount account)
{
    if (account.passwordCommand)
        co_return sync_secrets::fromCommand(*account.passwordCommand);
    // The key is built from server address and user name, exactly as setUpSync built it when
    // writing. A change to either side alone would make stored passwords impossible to find.
    const std::optional<QString> stored =
        co_await sync_secrets::read(sync_secrets::keyOf(account.serverUrl, account.userName));
    if (!stored)
        throw StateError(SyncCommandTexts::tr("The secret store holds no password for %1; run `orvanti sync --setup` again")
                             .arg(sync_secrets::keyOf(account.serverUrl, account.userName)));
    co_return *stored;
}

// The order keeps a failed setup from leaving an account behind: first the server must answer,
// then the password must be stored, and only then is the account saved. The references to
// database, ids and clock must outlive the task; runSync ensures this by finishing it in the scope
// that owns them.
Task<VerbAnswer> setUpSync(AppDatabase& db, IdGenerator& ids, const Clock& clock, SyncCommand command,
                           DavSettings settings)
{
    SyncRepository repository(db, ids);
    SyncAccount account;
    account.serverUrl = command.target;
    account.userName = command.userName;
    account.allowPlainHttp = command.allowPlainHttp;
    account.passwordCommand = command.passwordCommand;
    SyncEngine engine(db, ids, clock, settings);
    Task<DiscoveredAccount> discovery = engine.discover(QUrl(account.serverUrl));
    const DiscoveredAccount found = co_await discovery;
    account.principalUrl = found.principalUrl;
    account.homeUrl = found.homeUrl;
    // With a password command nothing goes into the secret store; the account keeps the command,
    // and syncPasswordOf runs it when a password is needed.
    if (!account.passwordCommand) {
        try {
            co_await sync_secrets::write(sync_secrets::keyOf(account.serverUrl, account.userName),
                                         settings.password);
        } catch (const StateError& e) {
            // Only a StateError is answered here, with a hint at the way round the store. Other
            // exceptions pass on to the caller.
            co_return VerbAnswer{1, SyncCommandTexts::tr("Sync failed: %1; without a secret store, give the password through "
                                       "--password-command")
                                            .arg(e.message()) +
                                        QLatin1Char('\n')};
        }
    }
    co_await repository.saveAccount(account);
    QString text = SyncCommandTexts::tr("Connected as %1; calendars for tasks at %2:").arg(account.userName, found.homeUrl) +
                   QLatin1Char('\n');
    for (const RemoteCalendar& c : found.calendars)
        text += QStringLiteral("  %1\t%2\n").arg(c.url, c.displayName);
    co_return VerbAnswer{0, text};
}

// With a calendar address given, the code goes straight to the repository. Without one, the space
// is looked up first, since the new calendar takes its name and colour.
Task<VerbAnswer> linkSpace(AppDatabase& db, IdGenerator& ids, const Clock& clock, SyncCommand command,
                           DavSettings settings)
{
    SyncRepository repository(db, ids);
    const std::optional<SyncAccount> account = co_await repository.account();
    if (!account)
        co_return syncFailure(SyncCommandTexts::tr("no server yet; run `orvanti sync --setup URL --user NAME` first"));
    QString url = command.calendarUrl;
    if (url.isEmpty()) {
        const QList<SyncSpaceHead> spaces = co_await repository.spaceHeads();
        const auto space = std::find_if(spaces.cbegin(), spaces.cend(), [&command](const SyncSpaceHead& s) {
            return s.code == command.target;
        });
        if (space == spaces.cend())
            throw DataError(SyncCommandTexts::tr("No space has the code %1").arg(command.target));
        SyncEngine engine(db, ids, clock, settings);
        Task<QString> making = engine.createCalendar(QUrl(account->homeUrl), space->name, space->color);
        // The calendar has to exist on the server before the link is written, because the link
        // stores the address that the server side returns.
        url = co_await making;
    }
    co_await repository.link(command.target, url);
    co_return VerbAnswer{0, SyncCommandTexts::tr("%1 is linked to %2").arg(command.target, url) + QLatin1Char('\n')};
}

// Takes no settings, so a space can be unlinked without reading the account or its password.
Task<VerbAnswer> unlinkSpace(AppDatabase& db, IdGenerator& ids, SyncCommand command)
{
    SyncRepository repository(db, ids);
    co_await repository.unlink(command.target);
    co_return VerbAnswer{0, SyncCommandTexts::tr("%1 stays on this machine now").arg(command.target) + QLatin1Char('\n')};
}

// The first argument is the verb: the parser gets the list without it, while a running app gets
// the list with it.
int runSync(const VerbContext& context)
{
    const auto print = [&context](const VerbAnswer& answer) {
        (answer.code == 0 ? context.out : context.err) << answer.text;
        return answer.code;
    };
    SyncCommand command = parseSyncCommand(context.arguments.mid(1));
    if (command.answer)
        return print(*command.answer);
    try {
        // A password typed at the terminal is asked for here, whoever does the rest.
        std::optional<QString> password;
        // Asked before the command is handed over, because the running app cannot read from this
        // terminal. A password command is run here too, so one that fails stops the setup before
        // anything else happens.
        if (command.action == SyncCommand::Action::setup)
            password = command.passwordCommand ? sync_secrets::fromCommand(*command.passwordCommand)
                                               : askPassword(context.err);
        // The running app does the work itself, so its sync status and screens show it at once and this
        // process never opens the file beside it.
        QStringList handed = context.arguments;
        // Only a typed password is added. With a password command the handed arguments already
        // contain the command itself.
        if (command.action == SyncCommand::Action::setup && !command.passwordCommand)
            handed << kTypedPassword << *password;
        // An answer from the running app is final, even a failed one. Going on would run the
        // command a second time on the same data.
        if (const auto answer = SingleInstance::handOver(SingleInstance::serverPathFor(context.databaseFile),
                                                         handed, kSyncHandOverTimeoutMs))
            return print({answer->code, answer->output});

        // Setup may start without a data file; the other actions work on spaces or an account that
        // must already be in it.
        if (command.action != SyncCommand::Action::setup && !QFileInfo::exists(context.databaseFile))
            return print(syncFailure(SyncCommandTexts::tr("there is no data file at %1").arg(context.databaseFile)));
        AppDatabase db(std::make_unique<DatabaseConnection>(context.databaseFile));
        SystemClock clock;
        UuidGenerator ids;
        SyncRepository repository(db, ids);
        VerbAnswer answer;
        switch (command.action) {
        case SyncCommand::Action::setup:
            answer = finish(setUpSync(db, ids, clock, command,
                                      settingsOf(command.userName, command.allowPlainHttp, *password)));
            break;
        case SyncCommand::Action::unlink:
            answer = finish(unlinkSpace(db, ids, command));
            break;
        case SyncCommand::Action::link:
        case SyncCommand::Action::sync: {
            // Link and sync both need the saved account, for the user name and for finding the
            // password. linkSpace checks again because it can also be called without this step.
            const std::optional<SyncAccount> account = finish(repository.account());
            if (!account) {
                answer = syncFailure(SyncCommandTexts::tr("no server yet; run `orvanti sync --setup URL --user NAME` first"));
                break;
            }
            const DavSettings settings =
                settingsOf(account->userName, account->allowPlainHttp, finish(syncPasswordOf(*account)));
            if (command.action == SyncCommand::Action::link) {
                answer = finish(linkSpace(db, ids, clock, command, settings));
            } else {
                SyncEngine engine(db, ids, clock, settings);
                answer = syncAnswer(finish(engine.syncAll()));
            }
            break;
        }
        }
        db.close();
        return print(answer);
    } catch (const AppError& e) {
        // AppError carries its message as a QString; other exceptions only offer bytes, which are
        // read as UTF-8 below.
        return print(syncFailure(e.message()));
    } catch (const std::exception& e) {
        return print(syncFailure(QString::fromUtf8(e.what())));
    }
}

// The typed password a start handed over with the command, taken out of the arguments.
std::optional<QString> takeTypedPassword(QStringList& arguments)
{
    // Has to run before parseSyncCommand, which does not know this option and would refuse it.
    // From `sync --setup URL --user NAME --typed-password pw` it returns "pw" and leaves the first
    // five entries.
    const qsizetype at = arguments.indexOf(kTypedPassword);
    // The marker as the last entry has no password behind it; the arguments then stay as they are.
    if (at < 0 || at + 1 >= arguments.size())
        return std::nullopt;
    const QString password = arguments.at(at + 1);
    arguments.remove(at, 2);
    return password;
}

} // namespace cli
