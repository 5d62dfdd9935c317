#include "app/application.h"
#include "foundation/local_time_zone.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrvantiPlugin)

int main(int argc, char* argv[])
{
    pinLocalTimeZone();
    return runOrvanti(argc, argv);
}
