/*
 * Supplies the name, version line and website of an About dialog. The fallbacks are in place from
 * construction; load() starts a coroutine that awaits the version information and sends the
 * outcome through setVersion(), which updates both texts under one signal.
 */
#include "ui/shell/about_dialog_model.h"

#include "foundation/log_categories.h"
#include "foundation/translated_texts.h"
#include "foundation/url_launcher.h"
#include "foundation/version_info.h"
#include "ui/shell/app_services.h"

#include <QDebug>
#include <QUrl>

namespace {
const QString kFallbackName = QStringLiteral("Orvanti");
// A single blank keeps the version line's height while there is no version to show.
const QString kBlankLine = QStringLiteral(" ");
} // namespace

AboutDialogModel::AboutDialogModel(QObject* parent)
    : QObject(parent), m_name(kFallbackName), m_versionLine(kBlankLine)
{
}

QString AboutDialogModel::website()
{
    // The macro has to expand to a string literal, as QStringLiteral works at compile time.
    return QStringLiteral(ORVANTI_WEBSITE);
}

void AboutDialogModel::load()
{
    (void)loadVersion();
}

Task<void> AboutDialogModel::loadVersion()
{
    AppServices* services = AppServices::of(this);
    if (!services)
        co_return;
    std::optional<AppVersion> version;
    try {
        version = co_await awaitOn(services->versionInfo().load(), this);
    } catch (const CanceledError&) {
        co_return; // the dialog went away first
    } catch (const std::exception& e) {
        // A failure is only logged; the empty optional then leads to the fallbacks below, which
        // also replace a version shown by an earlier load.
        qCWarning(lcUi).noquote() << "Version information unavailable:" << e.what();
    }
    if (!version) {
        setVersion(kFallbackName, kBlankLine);
        co_return;
    }
    // Name and version fall back independently, so a missing name does not hide a known version.
    setVersion(version->name.isEmpty() ? kFallbackName : version->name,
               version->version.isEmpty() ? kBlankLine : ShellTexts::tr("Version %1").arg(version->version));
}

void AboutDialogModel::setVersion(const QString& name, const QString& versionLine)
{
    // Reopening the dialog usually brings the same answer, and then no binding is evaluated again.
    if (name == m_name && versionLine == m_versionLine)
        return;
    m_name = name;
    m_versionLine = versionLine;
    Q_EMIT versionChanged();
}

void AboutDialogModel::openWebsite() const
{
    if (AppServices* services = AppServices::of(this))
        services->urlLauncher().open(QUrl(website()));
}
