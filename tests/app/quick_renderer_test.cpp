/*
 * Checks how the app picks between Qt Quick's default and software renderers, and how it finds the
 * GPU device nodes that the choice rests on. Both functions get their input as arguments, a plain
 * struct and a folder, so the tests need neither real hardware nor changed environment variables.
 */
#include "app/quick_renderer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Designated initializers leave the other fields of `environment` at their defaults, so a row
// names just the settings it is about.
struct RendererCase {
    const char* name;
    RendererEnvironment environment;
    QuickRenderer expected;
};

const QStringList kNoDevices{};
const QStringList kOtherDevices{QStringLiteral("null"), QStringLiteral("dri/by-path"), QStringLiteral("fb0")};

} // namespace

TEST(QuickRendererTest, ChoosesTheSoftwareRendererOnlyWithoutAGpuOrWhenSoftwareGlIsAskedFor)
{
    // The rows fix an order: a named backend wins, then a request for software GL, then the device
    // list. With "vulkan" named, software GL "1" and no devices, the result is still Default. An
    // empty list means no GPU was found and gives Software, while `nullopt` means there is no list
    // to judge by and gives Default.
    const std::vector<RendererCase> cases{
        {"no devices", {.graphicsDevices = kNoDevices}, QuickRenderer::Software},
        {"only non-GPU devices", {.graphicsDevices = kOtherDevices}, QuickRenderer::Software},
        {"render node", {.graphicsDevices = QStringList{"null", "dri/renderD128"}}, QuickRenderer::Default},
        {"card node only", {.graphicsDevices = QStringList{"dri/card0"}}, QuickRenderer::Default},
        {"nvidia node", {.graphicsDevices = QStringList{"nvidia0", "nvidiactl"}}, QuickRenderer::Default},
        {"platform without /dev devices", {.graphicsDevices = std::nullopt}, QuickRenderer::Default},
        {"software GL asked for on a GPU",
         {.alwaysSoftwareGl = "1", .graphicsDevices = QStringList{"dri/renderD128"}},
         QuickRenderer::Software},
        {"software GL as a word",
         {.alwaysSoftwareGl = "true", .graphicsDevices = std::nullopt},
         QuickRenderer::Software},
        {"software GL turned off",
         {.alwaysSoftwareGl = "0", .graphicsDevices = QStringList{"dri/card0"}},
         QuickRenderer::Default},
        {"software GL false",
         {.alwaysSoftwareGl = "False", .graphicsDevices = QStringList{"dri/card0"}},
         QuickRenderer::Default},
        {"Quick backend named",
         {.quickBackend = "rhi", .graphicsDevices = kNoDevices},
         QuickRenderer::Default},
        {"RHI backend named",
         {.rhiBackend = "opengl", .graphicsDevices = kNoDevices},
         QuickRenderer::Default},
        {"named backend wins over software GL",
         {.rhiBackend = "vulkan", .alwaysSoftwareGl = "1", .graphicsDevices = kNoDevices},
         QuickRenderer::Default},
    };
    for (const RendererCase& c : cases)
        EXPECT_EQ(chooseQuickRenderer(c.environment), c.expected) << c.name;
}

TEST(QuickRendererTest, ListsOnlyGpuNodesUnderTheDeviceFolder)
{
    QTemporaryDir dev;
    ASSERT_TRUE(dev.isValid());
    EXPECT_TRUE(graphicsDevicesUnder(dev.path()).isEmpty()) << "no dri folder at all";

    // Makes `dri` for the files below and also leaves a subfolder in it, which must not be listed.
    ASSERT_TRUE(QDir(dev.path()).mkpath(QStringLiteral("dri/by-path")));
    for (const char* name :
         {"dri/card1", "dri/renderD128", "dri/controlD64", "nvidia0", "nvidiactl", "null"}) {
        QFile file(dev.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
    }
    QStringList found = graphicsDevicesUnder(dev.path());
    // Sorted because the order of the scan is not part of what is checked. Of the six files,
    // `controlD64` and `null` drop out.
    found.sort();
    EXPECT_EQ(found, (QStringList{"dri/card1", "dri/renderD128", "nvidia0", "nvidiactl"}));
}
