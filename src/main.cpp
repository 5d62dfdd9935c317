#include "app/application.h"
#include "app/cli/command_line.h"
#include "foundation/local_time_zone.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrvantiPlugin)

int main(int argc, char* argv[])
{
    pinLocalTimeZone();
    // A verb (`orvanti export …`) runs without a window.
    if (cli::isCommandLine(argc, argv))
        return cli::runCommandLine(argc, argv);
    return runOrvanti(argc, argv);
}
