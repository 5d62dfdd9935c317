#include "app/application.h"
#include "app/cli/command_line.h"
#include "app/cli/search_command.h"
#include "foundation/local_time_zone.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrvantiPlugin)

int main(int argc, char* argv[])
{
    pinLocalTimeZone();
    if (const std::optional<int> exitCode = runSearchCommand(argc, argv))
        return *exitCode;
    // A verb (`orvanti export …`) runs without a window.
    if (cli::isCommandLine(argc, argv))
        return cli::runCommandLine(argc, argv);
    return runOrvanti(argc, argv);
}
