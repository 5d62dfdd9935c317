#include "app/application.h"

#include "app/cli/handover.h"
#include "app/quick_renderer.h"
#include "app/single_instance.h"
#include "app/translations.h"
#include "data/database/database_connection.h"
#include "data/repositories/read_ahead.h"
#include "domain/item/space_item_score.h"
#include "domain/providers/repository_providers.h"
#include "foundation/app_paths.h"
#include "foundation/log_categories.h"
#include "state/seams.h"
#include "ui/controls/icon_font.h"
#include "ui/controls/item_accessibility.h"
#include "ui/shell/app_services.h"
#include "ui/sync/sync_controller.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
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
    // The database worker reads what the home screen's first list will ask for while the window is built.
    read_ahead::start(*services.container().read(dbProvider),
                      ScoreTimes(services.container().read(state::clockProvider)->now()).sinceYesterdayMs);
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

void bringToFront(QWindow& window)
{
    window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.requestActivate();
}

int runOrvanti(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Orvanti"));
    QGuiApplication::setOrganizationName(QStringLiteral("Orvanti"));
    QGuiApplication::setApplicationVersion(QStringLiteral(ORVANTI_VERSION));
    // The desktop entry's id: Wayland's app id, so the shell finds the entry's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orvanti.Orvanti"));
    installTranslations(app);

    const auto services = AppServices::createDefault();
    SingleInstance instance(SingleInstance::serverPathFor(appDatabaseFile(services->paths())));
    switch (instance.start()) {
    case SingleInstance::Role::HandedOver:
        qCInfo(lcApp) << "Orvanti is already running; its window was brought to the front.";
        return 0;
    case SingleInstance::Role::Unanswered:
        qCWarning(lcApp) << "Orvanti is already running but does not answer; not starting a second one.";
        return 1;
    case SingleInstance::Role::Primary:
        break;
    }

    configureQuickStyle();
    configureQuickRenderer();
    QQmlApplicationEngine engine;
    setUpEngine(engine, *services);
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    QObject::connect(&instance, &SingleInstance::raiseRequested, &engine, [&engine] {
        const QList<QObject*> roots = engine.rootObjects();
        if (auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first()))
            bringToFront(*window);
    });
    // `orvanti import … ` while the app runs: the import is done here, so the windows show it at once.
    QObject::connect(&instance, &SingleInstance::commandRequested, &engine,
                     [&services](const QStringList& arguments, const SingleInstance::CommandReply& reply) {
                         cli::runHandedOver(arguments, *services, reply);
                     });
    engine.load(mainQmlUrl());
    // Syncs at once when spaces are linked, then on changes, on a timer and when the network returns.
    services->sync().start();
    // `orvanti open CODE` (or a desktop search result) started this run to show one item.
    const QStringList arguments = QCoreApplication::arguments();
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--open-item"));
        at > 0 && at + 1 < arguments.size())
        Q_EMIT services->openItemRequested(arguments.at(at + 1));
    return QGuiApplication::exec();
}
