// Links the app's QML module into the test binary, as src/main.cpp does for the app.
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrvantiPlugin)
