#include "app/application.h"

#include "app/quick_renderer.h"
#include "ui/controls/icon_font.h"
#include "ui/controls/item_accessibility.h"
#include "ui/shell/app_services.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <utility>

void configureQuickStyle()
{
    // Setting it again once Controls are loaded only warns, so a second call does nothing.
    static bool configured = false;
    if (std::exchange(configured, true))
        return;
    QQuickStyle::setStyle(QStringLiteral("Material"));
}

void setUpEngine(QQmlEngine& engine, AppServices& services)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    services.installInto(engine);
    installItemAccessibility();
    // Registering the font up front keeps the first icon from re-laying out its text.
    (void)icons::fontFamily();
}

QUrl mainQmlUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Orvanti/qml/Main.qml"));
}

int runOrvanti(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Orvanti"));
    QGuiApplication::setOrganizationName(QStringLiteral("Orvanti"));
    QGuiApplication::setApplicationVersion(QStringLiteral(ORVANTI_VERSION));
    configureQuickStyle();
    configureQuickRenderer();

    const auto services = AppServices::createDefault();
    QQmlApplicationEngine engine;
    setUpEngine(engine, *services);
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(mainQmlUrl());
    return QGuiApplication::exec();
}
