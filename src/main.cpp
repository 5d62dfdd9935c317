#include "app/application.h"
#include "app/cli/command_line.h"
#include "app/cli/search_command.h"
#include "app/dbus/desktop_service.h"
#include "foundation/local_time_zone.h"

#include <QtQml/qqmlextensionplugin.h>
#include <cstring>

Q_IMPORT_QML_PLUGIN(OrvantiPlugin)

int main(int argc, char* argv[])
{
    pinLocalTimeZone();
    if (const std::optional<int> exitCode = runSearchCommand(argc, argv))
        return *exitCode;
    // Started by the session bus: no window, answers org.orvanti.Orvanti and the desktop's search.
    if (argc == 2 && std::strcmp(argv[1], "--dbus-service") == 0)
        return runDesktopService(argc, argv);
    // A verb (`orvanti export …`) runs without a window.
    if (cli::isCommandLine(argc, argv))
        return cli::runCommandLine(argc, argv);
    return runOrvanti(argc, argv);
}
