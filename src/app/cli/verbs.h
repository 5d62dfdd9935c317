#pragma once

#include <QStringList>

class QTextStream;

// One verb of the command line. A new verb adds its file and one row to the table in command_line.cpp.
namespace cli {

struct VerbContext {
    // The arguments after the verb's name.
    QStringList arguments;
    QTextStream& out;
    QTextStream& err;
    // The database file the verb works on.
    QString databaseFile;
};

int runExport(const VerbContext& context);
int runImport(const VerbContext& context);
// add, list, done and open (item_commands.h); the verb is the first argument.
int runItemCommand(const VerbContext& context);
int runSync(const VerbContext& context);

} // namespace cli
