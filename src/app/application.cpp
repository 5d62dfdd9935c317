#include "app/application.h"

#include "app/app_services.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

int runOrvanti(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Orvanti"));
    QGuiApplication::setOrganizationName(QStringLiteral("Orvanti"));
    QGuiApplication::setApplicationVersion(QStringLiteral(ORVANTI_VERSION));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    const auto services = AppServices::createDefault();
    QQmlApplicationEngine engine;
    services->installInto(engine);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Orvanti/qml/Main.qml")));
    return QGuiApplication::exec();
}
