/*
 * Carries out, inside the running app, a command line that another start of the program passed on.
 * runHandedOver chooses by the first argument: item verbs and sync go straight to their
 * coroutines, import and preview first have their files read, and other words are refused. The
 * coroutines work on the app's own database and send an exit code and a text back through the
 * reply callback. They may still be suspended after runHandedOver has returned, so they take their
 * parameters by value and hold the services or the container through a QPointer.
 */
#include "app/cli/handover.h"

#include "app/cli/item_commands.h"
#include "app/cli/sync_command.h"

#include "data/database/app_database.h"
#include "data/interchange/import_source.h"
#include "data/interchange/interchange_repository.h"
#include "data/sync/sync_secrets.h"
#include "data/sync/sync_store.h"
#include "domain/providers/repository_providers.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "foundation/log_categories.h"
#include "foundation/task.h"
#include "state/seams.h"
#include "ui/interchange/transfer_refresh.h"
#include "ui/shell/app_services.h"
#include "ui/sync/sync_controller.h"

#include "foundation/translated_texts.h"

#include <QPointer>

namespace cli {

namespace {

// Applies the sources in the app's database and then refreshes the screens. The repository works
// with the app's own id generator and clock, taken from the container.
Task<void> importHandedOver(QList<ImportSource> sources, std::optional<QString> spaceCode,
                            QPointer<state::Container> c, SingleInstance::CommandReply reply)
{
    const auto db = c->read(dbProvider);
    InterchangeRepository repository(*db, *c->read(state::idGeneratorProvider),
                                     *c->read(state::clockProvider));
    try {
        const ImportSummary done = co_await awaitOn(repository.apply(sources, spaceCode), c.data());
        // The container can be destroyed while the import is awaited, which turns the QPointer
        // null. The refresh is then skipped, but the other start still gets its answer.
        if (c)
            refreshAfterTransfer(*c, false);
        qCInfo(lcApp).noquote() << "Imported" << done.itemCount() << "items handed over by another start";
        reply(0, CommandLineTexts::tr("Imported %1 items into the running Orvanti.").arg(done.itemCount()) +
                     QLatin1Char('\n'));
    } catch (const AppError& e) {
        reply(1, CommandLineTexts::tr("Import failed, nothing was changed: %1").arg(e.message()) +
                     QLatin1Char('\n'));
    }
}

// Answers with the import's summary and applies nothing, so no refresh follows. The question to
// the user is asked by the other start, which sends a separate `import` once it is confirmed.
Task<void> previewHandedOver(QList<ImportSource> sources, std::optional<QString> spaceCode,
                             QPointer<state::Container> c, SingleInstance::CommandReply reply)
{
    const auto db = c->read(dbProvider);
    InterchangeRepository repository(*db, *c->read(state::idGeneratorProvider),
                                     *c->read(state::clockProvider));
    try {
        const ImportSummary summary = co_await awaitOn(repository.preview(sources, spaceCode), c.data());
        reply(0, summary.text() + QLatin1Char('\n'));
    } catch (const AppError& e) {
        reply(1, CommandLineTexts::tr("Import failed, nothing was changed: %1").arg(e.message()) +
                     QLatin1Char('\n'));
    }
}

// add, list, done and open on the app's own database; a change shows in every screen at once.
Task<void> itemVerbHandedOver(QStringList arguments, QPointer<AppServices> services,
                              SingleInstance::CommandReply reply)
{
    // This plain pointer is used only to fill the store, before the first suspension; after the
    // await the services are reached through the QPointer alone.
    state::Container* c = &services->container();
    const ItemStore store{c->read(dbProvider), c->read(state::idGeneratorProvider),
                          c->read(state::clockProvider)};
    // Named, not a temporary: g++ 12 destroys a temporary twice when its co_await throws.
    Task<VerbResult> run = runItemVerb(std::move(arguments), store);
    const VerbResult result = co_await run;
    // Only a verb that changed something refreshes the screens; one that just reads leaves them as
    // they are.
    if (services && result.effect == VerbEffect::wrote)
        refreshAfterTransfer(services->container(), false);
    // Emits the same signal that runOrvanti emits for --open-item, so the item opens the same way
    // whether or not the app was already running.
    if (services && result.effect == VerbEffect::openItem) {
        qCInfo(lcApp).noquote() << "Showing item" << result.itemId << "asked for by another start";
        Q_EMIT services->openItemRequested(result.itemId);
    }
    qCInfo(lcApp).noquote() << "Ran a command handed over by another start; it answered"
                            << result.answer.code;
    reply(result.answer.code, result.answer.text);
}

// `orvanti sync …` on the app's own database; a plain sync is the app's own next sync (never two at once),
// and a new account or link shows in the sync status at once.
Task<void> syncHandedOver(QStringList arguments, QPointer<AppServices> services,
                          SingleInstance::CommandReply reply)
{
    // Works on this coroutine's own copy of the arguments and has to come before the parse, which
    // sees the list as this call leaves it.
    const std::optional<QString> typedPassword = takeTypedPassword(arguments);
    const SyncCommand command = parseSyncCommand(arguments.mid(1));
    // An answer at this point means that parsing alone settled the command, so it is sent back and
    // nothing is run.
    if (command.answer) {
        reply(command.answer->code, command.answer->text);
        co_return;
    }
    SyncController& sync = services->sync();
    if (command.action == SyncCommand::Action::sync) {
        // The callback holds its own copy of reply, because this coroutine ends right away and the
        // outcome may come later.
        sync.requestSync(
            [reply](const SyncOutcome& outcome) { reply(outcome.code, outcome.text + QLatin1Char('\n')); });
        co_return;
    }
    state::Container* c = &services->container();
    const auto db = c->read(dbProvider);
    const auto ids = c->read(state::idGeneratorProvider);
    const auto clock = c->read(state::clockProvider);
    // Filled by one of the three branches or by a handler, so there is a single reply at the end.
    VerbAnswer answer;
    try {
        if (command.action == SyncCommand::Action::unlink) {
            Task<VerbAnswer> step = unlinkSpace(*db, *ids, command);
            answer = co_await step;
        } else if (command.action == SyncCommand::Action::setup) {
            DavSettings settings;
            settings.userName = command.userName;
            settings.allowPlainHttp = command.allowPlainHttp;
            // A password command wins over a typed password; with neither, the password stays
            // empty.
            settings.password = command.passwordCommand ? sync_secrets::fromCommand(*command.passwordCommand)
                                                        : typedPassword.value_or(QString());
            sync.tune(settings);
            Task<VerbAnswer> step = setUpSync(*db, *ids, *clock, command, settings);
            answer = co_await step;
            // Handed on only once the setup has answered 0, so a password that failed is not
            // remembered, nor is one that came from a command. The services are tested first
            // because sync belongs to them and they may have gone during the await.
            if (services && answer.code == 0 && !command.passwordCommand)
                sync.rememberPassword(settings.password);
        } else {
            // Linking uses the stored account. Without one, linkSpace gets default settings and
            // decides the answer itself.
            SyncRepository repository(*db, *ids);
            const std::optional<SyncAccount> account = co_await repository.account();
            DavSettings settings;
            if (account) {
                // The password this run knows (typed in the window without a secret store) serves too.
                Task<std::optional<DavSettings>> known = sync.settingsFor(*account);
                if (const std::optional<DavSettings> found = co_await known) {
                    settings = *found;
                } else {
                    // Only when this run has no settings for the account is the password looked up
                    // separately, and then just the password is filled in.
                    Task<QString> reading = syncPasswordOf(*account);
                    settings.password = co_await reading;
                }
            }
            Task<VerbAnswer> step = linkSpace(*db, *ids, *clock, command, settings);
            answer = co_await step;
        }
    } catch (const AppError& e) {
        answer = {1, QCoreApplication::translate("SyncCommand", "Sync failed: %1").arg(e.message()) +
                         QLatin1Char('\n')};
    } catch (const std::exception& e) {
        answer = {
            1,
            QCoreApplication::translate("SyncCommand", "Sync failed: %1").arg(QString::fromUtf8(e.what())) +
                QLatin1Char('\n')};
    }
    // Runs after a failure too, since a step may have changed the account or a link before it
    // threw.
    if (services)
        services->sync().reload();
    qCInfo(lcApp).noquote() << "Ran a sync command handed over by another start; it answered" << answer.code;
    reply(answer.code, answer.text);
}

} // namespace

// Returns as soon as the chosen coroutine suspends or ends, so returning does not mean that the
// work is done; the caller learns that from reply.
void runHandedOver(const QStringList& arguments, AppServices& services,
                   const SingleInstance::CommandReply& reply)
{
    // value(0) gives an empty string for an empty list, where [0] would be out of range.
    const QString verb = arguments.value(0);
    if (isItemVerb(verb)) {
        [[maybe_unused]] Task<void> task = itemVerbHandedOver(arguments, &services, reply);
        return;
    }
    if (verb == QLatin1String("sync")) {
        [[maybe_unused]] Task<void> task = syncHandedOver(arguments, &services, reply);
        return;
    }
    if (verb != QLatin1String("import") && verb != QLatin1String("preview")) {
        reply(1, CommandLineTexts::tr("The running Orvanti does not take \"%1\".").arg(arguments.value(0)) +
                     QLatin1Char('\n'));
        return;
    }
    QStringList files;
    std::optional<QString> spaceCode;
    // Starts at 1 to skip the verb. {import, /tmp/a.ics, --space, AB} gives one file and the code
    // AB; the extra ++i keeps AB from being taken for a file. Other words starting with "--" are
    // dropped, as is a final --space with no value.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--space") && i + 1 < arguments.size())
            spaceCode = arguments[++i];
        else if (!arguments[i].startsWith(QLatin1String("--")))
            files << arguments[i];
    }
    try {
        // The files are read in this process, before any coroutine starts, so an unreadable one is
        // answered by the handler below. Errors from the database are caught inside the coroutines
        // instead.
        QList<ImportSource> sources = import_source::readFiles(files);
        if (verb == QLatin1String("preview")) {
            [[maybe_unused]] Task<void> task =
                previewHandedOver(std::move(sources), spaceCode, &services.container(), reply);
        } else {
            [[maybe_unused]] Task<void> task =
                importHandedOver(std::move(sources), spaceCode, &services.container(), reply);
        }
    } catch (const AppError& e) {
        reply(1, CommandLineTexts::tr("Import failed, nothing was changed: %1").arg(e.message()) +
                     QLatin1Char('\n'));
    }
}

} // namespace cli
