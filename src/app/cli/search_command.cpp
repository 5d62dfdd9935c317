/*
 * Runs one search from the shell and returns an exit code, or steps aside when the first argument
 * is not `search`. The words typed are joined into one text, looked up through SearchRepository in
 * the database file and grouped by space. The hits then leave as JSON or as tab-separated lines.
 * Results go to the standard output and messages to the error output, so a pipe receives only
 * results.
 */
#include "app/cli/search_command.h"
#include "app/translations.h"

#include "data/database/app_database.h"
#include "data/database/database_connection.h"
#include "data/search/search_repository.h"
#include "domain/search/search_query.h"
#include "domain/search/search_results.h"
#include "foundation/app_paths.h"
#include "foundation/translated_texts.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>
#include <cstring>
#include <nlohmann/json.hpp>

namespace {

std::string cliUtf8(const QString& text)
{
    return text.toStdString();
}

QString jsonText(const QList<SearchHit>& hits)
{
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const SearchHit& hit : hits) {
        // A brace list of pairs that each start with a string becomes a JSON object, and
        // ordered_json keeps the fields in the order written here.
        out.push_back({{"kind", cliUtf8(hit.itemType)},
                       {"code", cliUtf8(hit.codeId)},
                       {"title", cliUtf8(hit.title)},
                       {"space", cliUtf8(hit.spaceName)},
                       {"spaceCode", cliUtf8(hit.spaceCode)},
                       {"matched", cliUtf8(searchFieldName(hit.field))},
                       {"snippet", cliUtf8(unmarked(hit.markedSnippet))},
                       {"status", cliUtf8(hit.status)}});
    }
    return QString::fromStdString(out.dump(2));
}

// A tab or line break inside a title would split the line; a blank stands in for it.
QString cliField(QString text)
{
    text.replace(u'\t', u' ');
    text.replace(u'\n', u' ');
    text.replace(u'\r', u' ');
    return text;
}

} // namespace

std::optional<int> runSearchCommand(int argc, char* argv[])
{
    // Tested on the raw arguments, before an application object exists: a process may hold only
    // one, and on none the caller still has to make its own.
    if (argc < 2 || std::strcmp(argv[1], "search") != 0)
        return std::nullopt;

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Orvanti"));
    QCoreApplication::setOrganizationName(QStringLiteral("Orvanti"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVANTI_VERSION));
    installTranslations(app);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        CommandLineTexts::tr("Finds items in every space, as the find field does."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("search"), CommandLineTexts::tr("The command."));
    parser.addPositionalArgument(QStringLiteral("text"), CommandLineTexts::tr("What to look for."),
                                 QStringLiteral("TEXT..."));
    const QCommandLineOption json(QStringLiteral("json"), CommandLineTexts::tr("Print the results as JSON."));
    parser.addOption(json);
    // process() ends the program itself for --help or an unknown option, so the code below sees
    // only options that were read well.
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    // The first positional argument is the verb. `search red car` leaves "red" and "car", which
    // become the text "red car" without any shell quotes.
    const QStringList words = parser.positionalArguments().mid(1);
    if (words.isEmpty()) {
        err << CommandLineTexts::tr("Usage: orvanti search TEXT [--json]") << '\n';
        return 2;
    }
    const QString text = words.join(u' ');

    try {
        const StandardAppPaths paths;
        // No file yet: nothing to find, and nothing is created.
        if (!QFileInfo::exists(appDatabaseFile(paths))) {
            // A script reading JSON still gets a valid, empty array. Finding nothing is no
            // failure, so both forms return 0.
            if (parser.isSet(json))
                out << "[]\n";
            else
                err << CommandLineTexts::tr("No results for \"%1\"").arg(text) << '\n';
            return 0;
        }
        AppDatabase database(openAppDatabaseConnection(paths));
        SearchRepository repository(database);
        QFuture<std::optional<QList<SearchHit>>> found = repository.find(searchRequestFor(text));
        // Blocking is enough here, as no event loop runs in this command. A find without a value
        // counts as no hits.
        found.waitForFinished();
        const QList<SearchHit> hits = groupedBySpace(found.result().value_or(QList<SearchHit>{}));
        database.close();
        if (parser.isSet(json)) {
            out << jsonText(hits) << '\n';
            return 0;
        }
        if (hits.isEmpty())
            err << CommandLineTexts::tr("No results for \"%1\"").arg(text) << '\n';
        for (const SearchHit& hit : hits)
            out << cliField(hit.itemType) << '\t' << cliField(hit.codeId) << '\t' << cliField(hit.title)
                << '\t' << cliField(hit.spaceName) << '\t' << searchFieldName(hit.field) << '\n';
        return 0;
    } catch (const std::exception& e) {
        err << CommandLineTexts::tr("Error: %1").arg(QString::fromUtf8(e.what())) << '\n';
        return 1;
    }
}
