#include "app/application.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

// Qt keeps a few caches until the process ends (glyphs, textures); the sanitizer build looks for
// memory errors, not for those.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    return "detect_leaks=0";
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("LANG"))
        qputenv("LANG", "C.UTF-8");
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("OrvantiTests"));
    QGuiApplication::setApplicationName(QStringLiteral("OrvantiTests"));
    // As in the app: the style is fixed before any test loads QML with controls.
    configureQuickStyle();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
