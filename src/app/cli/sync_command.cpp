#include "app/cli/verbs.h"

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

// Runs a coroutine to its end on this thread's event loop.
template <typename T> T finish(Task<T> task)
{
    while (!task.isDone())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return task.result();
}

template <typename T> T finish(QFuture<T> future)
{
    while (!future.isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    if constexpr (std::is_void_v<T>)
        future.waitForFinished();
    else
        return future.result();
}

// Reads one line from the terminal without showing it.
QString askPassword(QTextStream& err)
{
    err << QCoreApplication::translate("SyncCommand", "Password: ");
    err.flush();
    termios saved{};
    const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    QTextStream in(stdin);
    const QString line = in.readLine();
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        err << '\n';
    }
    return line;
}

QString tr(const char* text)
{
    return QCoreApplication::translate("SyncCommand", text);
}

// The account's password: from its command, else from the secret store.
QString passwordOf(const SyncAccount& account)
{
    if (account.passwordCommand)
        return sync_secrets::fromCommand(*account.passwordCommand);
    const std::optional<QString> stored =
        finish(sync_secrets::read(sync_secrets::keyOf(account.serverUrl, account.userName)));
    if (!stored)
        throw StateError(tr("The secret store holds no password for %1; run `orvanti sync --setup` again")
                             .arg(sync_secrets::keyOf(account.serverUrl, account.userName)));
    return *stored;
}

DavSettings settingsOf(const SyncAccount& account, const QString& password)
{
    DavSettings settings;
    settings.userName = account.userName;
    settings.password = password;
    settings.allowPlainHttp = account.allowPlainHttp;
    return settings;
}

} // namespace

int runSync(const VerbContext& context)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(tr("Two-way sync of the linked spaces with a CalDAV server."));
    parser.addHelpOption();
    const QCommandLineOption setup(QStringLiteral("setup"), tr("Connect to the CalDAV server at URL."),
                                   QStringLiteral("URL"));
    const QCommandLineOption user(QStringLiteral("user"), tr("The user name (with --setup)."),
                                  QStringLiteral("NAME"));
    const QCommandLineOption passwordCommand(
        QStringLiteral("password-command"),
        tr("A command that prints the password (with --setup); without it the password is asked for and kept "
           "in the desktop's secret store."),
        QStringLiteral("CMD"));
    const QCommandLineOption allowHttp(QStringLiteral("allow-plain-http"),
                                       tr("Allow plain http to another machine (with --setup)."));
    const QCommandLineOption link(QStringLiteral("link"), tr("Link the space with this code to a calendar."),
                                  QStringLiteral("CODE"));
    const QCommandLineOption calendar(
        QStringLiteral("calendar"),
        tr("The calendar to link to (with --link); without it a new one is made."), QStringLiteral("URL"));
    const QCommandLineOption unlink(QStringLiteral("unlink"),
                                    tr("Keep the space with this code local again."), QStringLiteral("CODE"));
    parser.addOptions({setup, user, passwordCommand, allowHttp, link, calendar, unlink});
    if (!parser.parse(context.arguments)) {
        context.err << parser.errorText() << '\n';
        return 1;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        context.out << parser.helpText();
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        context.err << tr("Unexpected arguments: %1").arg(parser.positionalArguments().join(QLatin1Char(' ')))
                    << '\n';
        return 1;
    }
    if (!parser.isSet(setup) && !QFileInfo::exists(context.databaseFile)) {
        context.err << tr("Sync failed: there is no data file at %1").arg(context.databaseFile) << '\n';
        return 1;
    }
    try {
        AppDatabase db(std::make_unique<DatabaseConnection>(context.databaseFile));
        SystemClock clock;
        UuidGenerator ids;
        SyncRepository repository(db, ids);

        if (parser.isSet(setup)) {
            if (!parser.isSet(user)) {
                context.err << tr("--setup needs --user NAME") << '\n';
                return 1;
            }
            SyncAccount account;
            account.serverUrl = parser.value(setup).trimmed();
            account.userName = parser.value(user);
            account.allowPlainHttp = parser.isSet(allowHttp);
            if (parser.isSet(passwordCommand))
                account.passwordCommand = parser.value(passwordCommand);
            const QString password = account.passwordCommand
                                         ? sync_secrets::fromCommand(*account.passwordCommand)
                                         : askPassword(context.err);
            SyncEngine engine(db, ids, clock, settingsOf(account, password));
            const DiscoveredAccount found = finish(engine.discover(QUrl(account.serverUrl)));
            account.principalUrl = found.principalUrl;
            account.homeUrl = found.homeUrl;
            if (!account.passwordCommand) {
                try {
                    finish(sync_secrets::write(sync_secrets::keyOf(account.serverUrl, account.userName),
                                               password));
                } catch (const StateError& e) {
                    context.err << tr("Sync failed: %1; without a secret store, give the password through "
                                      "--password-command")
                                       .arg(e.message())
                                << '\n';
                    return 1;
                }
            }
            finish(repository.saveAccount(account));
            context.out
                << tr("Connected as %1; calendars for tasks at %2:").arg(account.userName, found.homeUrl)
                << '\n';
            for (const RemoteCalendar& c : found.calendars)
                context.out << "  " << c.url << '\t' << c.displayName << '\n';
            db.close();
            return 0;
        }

        const std::optional<SyncAccount> account = finish(repository.account());
        if (parser.isSet(unlink)) {
            finish(repository.unlink(parser.value(unlink).trimmed().toUpper()));
            context.out << tr("%1 stays on this machine now").arg(parser.value(unlink).trimmed().toUpper())
                        << '\n';
            db.close();
            return 0;
        }
        if (!account) {
            context.err << tr("Sync failed: no server yet; run `orvanti sync --setup URL --user NAME` first")
                        << '\n';
            return 1;
        }
        SyncEngine engine(db, ids, clock, settingsOf(*account, passwordOf(*account)));
        if (parser.isSet(link)) {
            const QString code = parser.value(link).trimmed().toUpper();
            QString url = parser.value(calendar).trimmed();
            if (url.isEmpty()) {
                const QList<SyncSpaceHead> spaces = finish(repository.spaceHeads());
                const auto space = std::find_if(spaces.cbegin(), spaces.cend(),
                                                [&code](const SyncSpaceHead& s) { return s.code == code; });
                if (space == spaces.cend())
                    throw DataError(tr("No space has the code %1").arg(code));
                url = finish(engine.createCalendar(QUrl(account->homeUrl), space->name, space->color));
            }
            finish(repository.link(code, url));
            context.out << tr("%1 is linked to %2").arg(code, url) << '\n';
            db.close();
            return 0;
        }
        const SyncReport report = finish(engine.syncAll());
        context.out << tr("Synced: %1").arg(report.text()) << '\n';
        db.close();
        // Objects left out are the script's business too: it learns which and why, and a failure code.
        if (!report.skipped.isEmpty()) {
            context.err << tr("Sync incomplete: %1").arg(report.skipped.join(QStringLiteral("; "))) << '\n';
            return 1;
        }
        return 0;
    } catch (const AppError& e) {
        context.err << tr("Sync failed: %1").arg(e.message()) << '\n';
    } catch (const std::exception& e) {
        context.err << tr("Sync failed: %1").arg(QString::fromUtf8(e.what())) << '\n';
    }
    return 1;
}

} // namespace cli
