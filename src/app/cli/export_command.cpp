/*
 * Reads one space or all of them from the database file and writes them as iCalendar to a file or
 * folder. runExport checks the whole command line and the presence of the data file before it
 * opens the database. It then waits for the repository's read, passes the result to export_writer
 * and reports the counts and file names. Failures end with a message on the error stream and code
 * 1.
 */
#include "app/cli/verbs.h"

#include "data/database/app_database.h"
#include "data/interchange/export_writer.h"
#include "data/interchange/interchange_repository.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"

#include "foundation/translated_texts.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace cli {

int runExport(const VerbContext& context)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        CommandLineTexts::tr("Writes tasks, lists and goals as iCalendar (.ics)."));
    parser.addHelpOption();
    const QCommandLineOption space(QStringLiteral("space"),
                                   CommandLineTexts::tr("Only the space with this code."),
                                   QStringLiteral("CODE"));
    const QCommandLineOption output(
        QStringLiteral("output"),
        CommandLineTexts::tr(
            "A folder (one CODE.ics per space) or one .ics file for all; the current folder by default."),
        QStringLiteral("FILE|FOLDER"));
    parser.addOption(space);
    parser.addOption(output);
    // parse() only reports a problem, whereas process() would end the program itself; this way the
    // verb keeps control of its streams and its exit code.
    if (!parser.parse(context.arguments)) {
        context.err << parser.errorText() << '\n';
        return 1;
    }
    // Tested after the parse, so an unknown option wins over --help and gives the error.
    if (parser.isSet(QStringLiteral("help"))) {
        context.out << parser.helpText();
        return 0;
    }
    // Without this, `export AB` would ignore the AB and export every space instead of that one.
    if (!parser.positionalArguments().isEmpty()) {
        context.err << CommandLineTexts::tr("Unexpected arguments: %1")
                           .arg(parser.positionalArguments().join(QLatin1Char(' ')))
                    << '\n';
        return 1;
    }
    // Checked ahead of the connection so that a missing file gets its own message with the path.
    if (!QFileInfo::exists(context.databaseFile)) {
        context.err
            << CommandLineTexts::tr("Export failed: there is no data file at %1").arg(context.databaseFile)
            << '\n';
        return 1;
    }
    try {
        AppDatabase db(std::make_unique<DatabaseConnection>(context.databaseFile));
        SystemClock clock;
        UuidGenerator ids;
        InterchangeRepository repository(db, ids, clock);
        // The code is trimmed and upper-cased, so " ab " asks for AB; no code at all asks for
        // every space.
        auto read = repository.readSpaces(
            parser.isSet(space) ? std::optional<QString>(parser.value(space).trimmed().toUpper())
                                : std::nullopt);
        // No event loop runs here, so the thread blocks until the read ends. An exception held by
        // the future is rethrown and reaches the handlers below.
        read.waitForFinished();
        const QList<ExportedSpace> spaces = read.result();
        // The default ends in a slash so that it reads as a folder: /tmp becomes /tmp/.
        const QString target =
            parser.isSet(output) ? parser.value(output) : QDir::currentPath() + QLatin1Char('/');
        const export_writer::ExportResult result = export_writer::write(spaces, target);
        // Closed before the success message, so an exception from closing is reported as a failed
        // export.
        db.close();
        context.out << CommandLineTexts::tr("Exported %1 items from %2 spaces to %3")
                           .arg(result.items)
                           .arg(result.spaces)
                           .arg(result.files.join(QStringLiteral(", ")))
                    << '\n';
        return 0;
    } catch (const AppError& e) {
        context.err << CommandLineTexts::tr("Export failed: %1").arg(e.message()) << '\n';
    } catch (const std::exception& e) {
        context.err << CommandLineTexts::tr("Export failed: %1").arg(QString::fromUtf8(e.what())) << '\n';
    }
    // Reached only after one of the handlers has written its message.
    return 1;
}

} // namespace cli
