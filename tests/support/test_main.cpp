#include "app/application.h"
#include "app/translations.h"

#include "support/test_environment.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    test_support::setTestEnvironment();
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("OrvantiTests"));
    QGuiApplication::setApplicationName(QStringLiteral("OrvantiTests"));
    // The tests read the English texts, whatever the language of the shell that runs them.
    installTranslations(app, {QStringLiteral("en")});
    // As in the app: the style is fixed before any test loads QML with controls.
    configureQuickStyle();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
