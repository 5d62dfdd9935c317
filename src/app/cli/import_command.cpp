/*
 * Imports files in two steps, a preview and then the real import, with a question to the user in
 * between. runImport first offers the work to a running app through SingleInstance; when that
 * gives no answer to the preview, it opens the database file and does both steps itself. The two
 * routes share the parsed options and the confirmed lambda. Declining the question returns 1, as a
 * failure does.
 */
#include "app/cli/verbs.h"

#include "app/single_instance.h"

#include "data/database/app_database.h"
#include "data/interchange/import_source.h"
#include "data/interchange/interchange_repository.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"

#include "foundation/translated_texts.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>

namespace cli {

namespace {
// An import of the largest files takes seconds; a running app that stays silent longer is not answering.
constexpr int kHandOverTimeoutMs = 120000;
} // namespace

int runImport(const VerbContext& context)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(CommandLineTexts::tr(
        "Imports iCalendar files (.ics) or Taskwarrior's `task export` JSON in one step: "
        "a file that fails changes nothing. Importing a file again updates what it made."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), CommandLineTexts::tr("Files to import."),
                                 QStringLiteral("FILE..."));
    const QCommandLineOption space(QStringLiteral("space"),
                                   CommandLineTexts::tr("Put everything into the space with this code."),
                                   QStringLiteral("CODE"));
    const QCommandLineOption yes(QStringLiteral("yes"), CommandLineTexts::tr("Import without asking."));
    parser.addOption(space);
    parser.addOption(yes);
    if (!parser.parse(context.arguments)) {
        context.err << parser.errorText() << '\n';
        return 1;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        context.out << parser.helpText();
        return 0;
    }
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty()) {
        context.err << CommandLineTexts::tr("Import: name at least one file") << '\n';
        return 1;
    }
    try {
        // Read here even though a running app reads the files again, so a bad file is reported
        // before anything is handed over or asked. The sources themselves serve only the direct
        // route.
        const QList<ImportSource> sources = import_source::readFiles(files);
        const std::optional<QString> spaceCode =
            parser.isSet(space) ? std::optional<QString>(parser.value(space).trimmed().toUpper())
                                : std::nullopt;
        // A running app does the work itself, so this process never opens the file beside it and the
        // app's windows show the result at once.
        const QString socket = SingleInstance::serverPathFor(context.databaseFile);
        // Paths are made absolute because the running app has its own current folder: a.ics given
        // in /tmp is sent as /tmp/a.ics.
        QStringList handed;
        for (const QString& file : files)
            handed << QFileInfo(file).absoluteFilePath();
        // Sent as two separate words, the form in which runHandedOver looks for them.
        if (spaceCode)
            handed << QStringLiteral("--space") << *spaceCode;
        // Asks the question for both routes and is true at once with --yes. Any answer not in the
        // list, a bare Enter included, counts as no.
        const auto confirmed = [&] {
            if (parser.isSet(yes))
                return true;
            context.out << CommandLineTexts::tr("Import? [y/N] ");
            // The question has no line end and the stream buffers, so without the flush the
            // program would wait for an answer to something not yet on screen.
            context.out.flush();
            QTextStream in(stdin);
            // The answer is trimmed and lower-cased, so " Y " counts as y. The translated answers
            // are compared as they stand and therefore have to be in lower case.
            const QString answer = in.readLine().trimmed().toLower();
            // "y" and "yes" count in every language, besides the language's own short and long yes.
            const QStringList yesAnswers{QStringLiteral("y"), QStringLiteral("yes"),
                                         CommandLineTexts::tr("y", "short yes to Import? [y/N]"),
                                         CommandLineTexts::tr("yes", "long yes to Import? [y/N]")};
            if (yesAnswers.contains(answer))
                return true;
            context.out << CommandLineTexts::tr("Nothing imported.") << '\n';
            return false;
        };
        // An empty result leads to the direct route below. With a result, this block always
        // returns, so the database file is not opened here as well. A code other than 0 ends the
        // run before the question.
        if (const auto preview = SingleInstance::handOver(
                socket, QStringList{QStringLiteral("preview")} + handed, kHandOverTimeoutMs)) {
            (preview->code == 0 ? context.out : context.err) << preview->output;
            if (preview->code != 0)
                return preview->code;
            if (!confirmed())
                return 1;
            // The same files and space go out again under another verb. The app reads the files
            // afresh, so it imports what they hold now, after the question.
            const auto answer = SingleInstance::handOver(
                socket, QStringList{QStringLiteral("import")} + handed, kHandOverTimeoutMs);
            // Unlike an empty answer to the preview, this one ends the run and does not move on to
            // the direct route.
            if (!answer) {
                context.err << CommandLineTexts::tr(
                                   "Import failed: the running Orvanti ended before it imported")
                            << '\n';
                return 1;
            }
            (answer->code == 0 ? context.out : context.err) << answer->output;
            return answer->code;
        }

        // The direct route repeats preview, question and import on a connection of its own.
        AppDatabase db(std::make_unique<DatabaseConnection>(context.databaseFile));
        SystemClock clock;
        UuidGenerator ids;
        InterchangeRepository repository(db, ids, clock);
        auto preview = repository.preview(sources, spaceCode);
        // Blocks, as no event loop runs here; an exception from the preview is rethrown and ends
        // in the handlers below, before the user is asked.
        preview.waitForFinished();
        context.out << preview.result().text() << '\n';
        if (!confirmed())
            return 1;
        // Uses the sources already in memory, so a file edited while the question was open does
        // not change what was previewed.
        auto apply = repository.apply(sources, spaceCode);
        apply.waitForFinished();
        const ImportSummary done = apply.result();
        db.close();
        context.out << CommandLineTexts::tr("Imported %1 items.").arg(done.itemCount()) << '\n';
        return 0;
    } catch (const AppError& e) {
        context.err << CommandLineTexts::tr("Import failed, nothing was changed: %1").arg(e.message())
                    << '\n';
    } catch (const std::exception& e) {
        context.err
            << CommandLineTexts::tr("Import failed, nothing was changed: %1").arg(QString::fromUtf8(e.what()))
            << '\n';
    }
    // Only the handlers lead here; the other ways out have returned their own code.
    return 1;
}

} // namespace cli
