#pragma once

#include <QByteArray>
#include <QStringList>
#include <optional>

// What Qt Quick draws with: Qt's default (OpenGL or another GPU API) or its software renderer. On a
// machine without a GPU the default ends up on a software OpenGL rasterizer, which is slower to the
// first frame and holds far more memory than the software renderer.
enum class QuickRenderer { Default, Software };

// What the start-up choice of renderer looks at.
struct RendererEnvironment {
    QByteArray quickBackend;     // QT_QUICK_BACKEND
    QByteArray rhiBackend;       // QSG_RHI_BACKEND
    QByteArray alwaysSoftwareGl; // LIBGL_ALWAYS_SOFTWARE
    // The graphics devices under /dev, relative to it (dri/renderD128, dri/card0, nvidia0 ...); nullopt
    // where the platform does not list its GPUs there.
    std::optional<QStringList> graphicsDevices;
};

// The software renderer when the machine has no GPU device or software OpenGL is asked for; the
// default otherwise, and whenever the environment already names a backend (a non-empty value).
[[nodiscard]] QuickRenderer chooseQuickRenderer(const RendererEnvironment& environment);

// The GPU device nodes under a device folder (/dev on the machine), relative to it. Lists two folders
// and opens nothing: opening a device or creating a GL context would load the rasterizer that the
// choice is meant to avoid.
[[nodiscard]] QStringList graphicsDevicesUnder(const QString& deviceFolder);

// This process's environment and the graphics devices under /dev.
[[nodiscard]] RendererEnvironment currentRendererEnvironment();

// Applies the choice for this process; call before the first window is created.
void configureQuickRenderer();
