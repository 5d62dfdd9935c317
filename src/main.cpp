#include "app/application.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrvantiPlugin)

int main(int argc, char* argv[])
{
    return runOrvanti(argc, argv);
}
