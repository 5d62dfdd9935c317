/*
 * Picks between Qt's default graphics and its software renderer at start-up. The environment
 * variables and device names are first gathered into one RendererEnvironment, and the choice
 * depends on that value alone, so it can be tried with made-up input. Only the last step changes
 * Qt's state, and only when the choice is software.
 */
#include "app/quick_renderer.h"

#include <QDir>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <algorithm>

namespace {

// Silent unless asked for: QT_LOGGING_RULES="orvanti.renderer.debug=true".
Q_LOGGING_CATEGORY(lcRenderer, "orvanti.renderer", QtInfoMsg)

// Mesa reads the variable as a boolean: unset, empty or a "false" spelling leaves OpenGL on the GPU.
bool asksForSoftwareGl(const QByteArray& value)
{
    const QByteArray v = value.trimmed().toLower();
    // Any other text counts as yes: "1" and "on" ask for software, while " False " is trimmed and
    // lowered to "false" and does not.
    return !v.isEmpty() && v != "0" && v != "n" && v != "no" && v != "f" && v != "false";
}

// Expects names relative to the device folder: "dri/card0" matches, "/dev/dri/card0" would not.
bool isGpuDevice(const QString& path)
{
    return path.startsWith(QLatin1String("dri/renderD")) || path.startsWith(QLatin1String("dri/card")) ||
           path.startsWith(QLatin1String("nvidia"));
}

} // namespace

QuickRenderer chooseQuickRenderer(const RendererEnvironment& environment)
{
    // Tested first so that a named backend wins even with LIBGL_ALWAYS_SOFTWARE=1.
    if (!environment.quickBackend.isEmpty() || !environment.rhiBackend.isEmpty())
        return QuickRenderer::Default;
    if (asksForSoftwareGl(environment.alwaysSoftwareGl))
        return QuickRenderer::Software;
    // Unknown devices differ from none: nullopt keeps the default, while an empty list matches
    // nothing below and gives Software.
    if (!environment.graphicsDevices)
        return QuickRenderer::Default;
    return std::any_of(environment.graphicsDevices->cbegin(), environment.graphicsDevices->cend(),
                       isGpuDevice)
               ? QuickRenderer::Default
               : QuickRenderer::Software;
}

QStringList graphicsDevicesUnder(const QString& deviceFolder)
{
    // Device nodes count as system files; the filters keep regular files too.
    const QDir::Filters filters = QDir::System | QDir::Files | QDir::NoDotAndDotDot;
    QStringList paths;
    const QDir dri(deviceFolder + QLatin1String("/dri"));
    // entryList returns bare names, so the "dri/" prefix is put back; a missing folder adds
    // nothing.
    for (const QString& name : dri.entryList({QStringLiteral("renderD*"), QStringLiteral("card*")}, filters))
        paths.append(QLatin1String("dri/") + name);
    paths += QDir(deviceFolder).entryList({QStringLiteral("nvidia*")}, filters);
    return paths;
}

RendererEnvironment currentRendererEnvironment()
{
    RendererEnvironment environment{.quickBackend = qgetenv("QT_QUICK_BACKEND"),
                                    .rhiBackend = qgetenv("QSG_RHI_BACKEND"),
                                    .alwaysSoftwareGl = qgetenv("LIBGL_ALWAYS_SOFTWARE"),
                                    .graphicsDevices = std::nullopt};
#ifdef Q_OS_LINUX
    environment.graphicsDevices = graphicsDevicesUnder(QStringLiteral("/dev"));
#endif
    return environment;
}

void configureQuickRenderer()
{
    if (chooseQuickRenderer(currentRendererEnvironment()) == QuickRenderer::Software) {
        qCDebug(lcRenderer)
            << "No GPU device or software OpenGL asked for: Qt Quick draws with its software renderer";
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
}
