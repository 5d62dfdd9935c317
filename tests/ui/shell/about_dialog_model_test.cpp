/*
 * Checks how the about dialog's model shows the application's name, version and website, and where
 * the version comes from. The model is created by a QML engine that carries the services, among
 * them a version source whose answer the test holds back. That makes the time before, at and after
 * the answer observable, including an answer that comes once the model is destroyed. The last test
 * covers the real version source, which reads the application's own settings.
 */
#include "foundation/app_paths.h"
#include "foundation/clock.h"
#include "foundation/errors.h"
#include "foundation/id_generator.h"
#include "foundation/preferences.h"
#include "foundation/url_launcher.h"
#include "foundation/version_info.h"
#include "support/async.h"
#include "support/message_log.h"
#include "ui/shell/about_dialog_model.h"
#include "ui/shell/app_services.h"

#include <QCoreApplication>
#include <QPromise>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Version information whose answer the test gives later (or never).
class PendingVersionInfo final : public VersionInfo {
public:
    // Each call starts a new promise, and answer() and fail() act on the latest one. One of them
    // may be called only after load(), since the pointer is null until then, and only once per
    // load().
    [[nodiscard]] QFuture<std::optional<AppVersion>> load() const override
    {
        m_promise = std::make_shared<QPromise<std::optional<AppVersion>>>();
        m_promise->start();
        return m_promise->future();
    }
    void answer(std::optional<AppVersion> version) const
    {
        m_promise->addResult(std::move(version));
        // finish() is what completes the future; the added result alone would leave it running.
        m_promise->finish();
    }
    void fail() const
    {
        // The error travels inside the future, so it surfaces where the model takes the result and
        // not in this call.
        m_promise->setException(std::make_exception_ptr(DataError(QStringLiteral("no package record"))));
        m_promise->finish();
    }

private:
    // Mutable because load() is const in the interface and yet has to keep its promise for the
    // later answer.
    mutable std::shared_ptr<QPromise<std::optional<AppVersion>>> m_promise;
};

struct AboutFixture {
    // The order of these members matters. The services are built from the directory, launcher and
    // version source above them, and the engine comes last so that it is destroyed while the
    // services still exist.
    QTemporaryDir dir;
    std::shared_ptr<RecordingUrlLauncher> launcher = std::make_shared<RecordingUrlLauncher>();
    std::shared_ptr<PendingVersionInfo> version = std::make_shared<PendingVersionInfo>();
    AppServices services{std::make_shared<FakeClock>(),
                         std::make_shared<SequentialIdGenerator>(),
                         std::make_shared<MemoryPreferences>(),
                         std::make_shared<FixedAppPaths>(dir.path(), dir.path()),
                         launcher,
                         version};
    QQmlEngine engine;

    AboutFixture()
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        // Must happen before a model is created, because the model gets its services through the
        // engine.
        services.installInto(engine);
    }

    // The caller owns the model and must let it go before the fixture, whose engine created it. If
    // creation fails, the QML error is reported and null is returned, so callers assert on the
    // result.
    std::unique_ptr<AboutDialogModel> create()
    {
        QQmlComponent component(&engine);
        component.setData("import Orvanti\nAboutDialogModel {}", QUrl());
        auto* model = qobject_cast<AboutDialogModel*>(component.create());
        EXPECT_TRUE(model) << component.errorString().toStdString();
        return std::unique_ptr<AboutDialogModel>(model);
    }
};

} // namespace

TEST(AboutDialogModelTest, ShowsTheReportedNameAndVersionWithFallbacksUntilAndUnlessKnown)
{
    struct Case {
        const char* label;
        std::optional<AppVersion> answer;
        bool fails;
        QString name;
        QString versionLine;
    };
    // Name and version fall back separately. An empty name is replaced by the default while "3.1"
    // is still shown, and an empty version leaves a blank line. No answer and a failed one look
    // the same.
    const Case cases[] = {
        {"known", AppVersion{"Orvanti", "1.4.2"}, false, "Orvanti", "Version 1.4.2"},
        {"renamed", AppVersion{"Orvanti Beta", "2.0.0"}, false, "Orvanti Beta", "Version 2.0.0"},
        {"unavailable", std::nullopt, false, "Orvanti", " "},
        {"empty name", AppVersion{"", "3.1"}, false, "Orvanti", "Version 3.1"},
        {"empty version", AppVersion{"Orvanti", ""}, false, "Orvanti", " "},
        {"failing", std::nullopt, true, "Orvanti", " "},
    };
    for (const auto& c : cases) {
        AboutFixture f;
        const auto model = f.create();
        ASSERT_TRUE(model);
        model->load();
        EXPECT_EQ(model->name(), QStringLiteral("Orvanti")) << c.label;
        EXPECT_EQ(model->versionLine(), QStringLiteral(" "))
            << c.label << ": a blank keeps the line's height";
        // Attached after load(), so it counts only what the answer changes.
        QSignalSpy changed(model.get(), &AboutDialogModel::versionChanged);
        if (c.fails)
            f.version->fail();
        else
            f.version->answer(c.answer);
        // Rows that end in the fallback texts may bring no signal, so waiting for one is limited
        // to rows with a visible change. The others rely on the posted events being delivered
        // below.
        const bool changes = c.name != QStringLiteral("Orvanti") || c.versionLine != QStringLiteral(" ");
        if (changes)
            ASSERT_TRUE(spinUntil([&] { return changed.count() > 0; })) << c.label;
        deliverPostedEvents();
        EXPECT_EQ(model->name(), c.name) << c.label;
        EXPECT_EQ(model->versionLine(), c.versionLine) << c.label;
    }
}

TEST(AboutDialogModelTest, AnAnswerAfterTheDialogWentAwayIsDropped)
{
    AboutFixture f;
    MessageLog log;
    auto model = f.create();
    model->load();
    // Destroys the model while its version request is still open, which is the situation under
    // test.
    model.reset();
    f.version->answer(AppVersion{"Orvanti", "1.0"});
    deliverPostedEvents();
    // A late answer must end the step quietly: an escaping error would be logged here, and a
    // write to the destroyed model shows up in the sanitizer build.
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join('\n').toStdString();
}

TEST(AboutDialogModelTest, TheWebsiteIsTheBuildsAddressAndOpensThroughTheLauncher)
{
    AboutFixture f;
    const auto model = f.create();
    EXPECT_EQ(model->website(), QStringLiteral(ORVANTI_WEBSITE));
    EXPECT_TRUE(model->website().startsWith(QStringLiteral("https://")));
    model->openWebsite();
    // Comparing the whole list also proves that the address was opened exactly once.
    EXPECT_EQ(f.launcher->opened(), QList<QUrl>{QUrl(QStringLiteral(ORVANTI_WEBSITE))});
}

TEST(VersionInfoTest, TheApplicationsOwnNameAndVersionOrNone)
{
    // Name and version are global to the process, so they are kept here and put back at the end
    // for the tests that follow. The EXPECT checks between do not leave the test early.
    const QString name = QCoreApplication::applicationName();
    const QString version = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationName(QStringLiteral("Orvanti"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVANTI_VERSION));
    ApplicationVersionInfo info;
    EXPECT_EQ(waitFor(info.load()), (AppVersion{"Orvanti", ORVANTI_VERSION}));
    QCoreApplication::setApplicationVersion(QString());
    // Without a version the answer is none as a whole, even though the name is still set.
    EXPECT_EQ(waitFor(info.load()), std::nullopt);
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setApplicationVersion(version);
}
