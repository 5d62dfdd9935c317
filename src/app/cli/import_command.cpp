#include "app/cli/verbs.h"

#include "app/single_instance.h"

#include "data/database/app_database.h"
#include "data/interchange/import_source.h"
#include "data/interchange/interchange_repository.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"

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
    parser.setApplicationDescription(
        QStringLiteral("Imports iCalendar files (.ics) or Taskwarrior's `task export` JSON in one step: "
                       "a file that fails changes nothing. Importing a file again updates what it made."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Files to import."),
                                 QStringLiteral("FILE..."));
    const QCommandLineOption space(QStringLiteral("space"),
                                   QStringLiteral("Put everything into the space with this code."),
                                   QStringLiteral("CODE"));
    const QCommandLineOption yes(QStringLiteral("yes"), QStringLiteral("Import without asking."));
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
        context.err << "Import: name at least one file\n";
        return 1;
    }
    try {
        const QList<ImportSource> sources = import_source::readFiles(files);
        const std::optional<QString> spaceCode =
            parser.isSet(space) ? std::optional<QString>(parser.value(space).trimmed().toUpper())
                                : std::nullopt;
        AppDatabase db(std::make_unique<DatabaseConnection>(context.databaseFile));
        SystemClock clock;
        UuidGenerator ids;
        InterchangeRepository repository(db, ids, clock);
        auto preview = repository.preview(sources, spaceCode);
        preview.waitForFinished();
        context.out << preview.result().text() << '\n';
        if (!parser.isSet(yes)) {
            context.out << "Import? [y/N] ";
            context.out.flush();
            QTextStream in(stdin);
            const QString answer = in.readLine().trimmed().toLower();
            if (answer != QLatin1String("y") && answer != QLatin1String("yes")) {
                context.out << "Nothing imported.\n";
                return 1;
            }
        }
        // A running app takes the import itself, so its windows show it at once.
        db.close();
        QStringList handed{QStringLiteral("import")};
        for (const QString& file : files)
            handed << QFileInfo(file).absoluteFilePath();
        if (spaceCode)
            handed << QStringLiteral("--space") << *spaceCode;
        if (const auto answer = SingleInstance::handOver(SingleInstance::serverPathFor(context.databaseFile),
                                                         handed, kHandOverTimeoutMs)) {
            (answer->code == 0 ? context.out : context.err) << answer->output;
            return answer->code;
        }
        AppDatabase writer(std::make_unique<DatabaseConnection>(context.databaseFile));
        InterchangeRepository writing(writer, ids, clock);
        auto apply = writing.apply(sources, spaceCode);
        apply.waitForFinished();
        const ImportSummary done = apply.result();
        writer.close();
        context.out << QStringLiteral("Imported %1 items.\n").arg(done.itemCount());
        return 0;
    } catch (const AppError& e) {
        context.err << "Import failed, nothing was changed: " << e.message() << '\n';
    } catch (const std::exception& e) {
        context.err << "Import failed, nothing was changed: " << e.what() << '\n';
    }
    return 1;
}

} // namespace cli
