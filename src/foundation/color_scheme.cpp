/*
 * Supplies the light or dark scheme, either fixed by an environment variable or read from the
 * desktop portal over D-Bus. The portal source asks for the value once when constructed and then
 * listens for change signals. Both paths unwrap the value, map it to a scheme and end in apply(),
 * which signals only a real change. A portal that is already running is asked with a blocking
 * call, one that is not with an asynchronous call.
 */
#include "foundation/color_scheme.h"

#include "foundation/log_categories.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString kColorSchemeKey = QStringLiteral("color-scheme");
// A running portal answers at once; one that is still being started must not hold up the window.
constexpr int kBlockingReadTimeoutMs = 1000;

// Peels off D-Bus variant layers until a plain value is left, four at most. A 1 inside two
// variants loses one layer in each of the first two passes, and the third pass stops at the plain
// number.
QVariant unwrap(QVariant value)
{
    for (int depth = 0; depth < 4; ++depth) {
        if (value.userType() == qMetaTypeId<QDBusVariant>()) {
            value = value.value<QDBusVariant>().variant();
        } else if (value.userType() == qMetaTypeId<QDBusArgument>()) {
            const auto argument = value.value<QDBusArgument>();
            // An argument holding another D-Bus type stays as it is, and fromPortalValue() then
            // takes it as light because it does not convert to a number.
            if (argument.currentType() != QDBusArgument::VariantType)
                break;
            value = qdbus_cast<QDBusVariant>(argument).variant();
        } else {
            break;
        }
    }
    return value;
}

} // namespace

void FixedColorScheme::setColorScheme(ColorScheme scheme)
{
    // Setting the same scheme again stays silent, so listeners hear only real changes.
    if (m_scheme == scheme)
        return;
    m_scheme = scheme;
    Q_EMIT colorSchemeChanged();
}

PortalColorScheme::PortalColorScheme(QDBusConnection bus, QObject* parent)
    : ColorSchemeSource(parent), m_bus(std::move(bus))
{
    if (!m_bus.isConnected()) {
        qCDebug(lcFoundation) << "No session bus: the colour scheme stays light";
        return;
    }
    // When a running portal answers in time, its scheme is in place before the constructor
    // returns, so the first colorScheme() call already sees it.
    readCurrent();
    m_bus.connect(kPortalService, kPortalPath, kSettingsInterface, QStringLiteral("SettingChanged"), this,
                  SLOT(onSettingChanged(QString, QString, QDBusVariant)));
}

ColorScheme PortalColorScheme::fromPortalValue(const QVariant& value)
{
    const QVariant plain = unwrap(value);
    bool ok = false;
    const uint number = plain.toUInt(&ok);
    return ok && number == 1 ? ColorScheme::Dark : ColorScheme::Light;
}

void PortalColorScheme::onSettingChanged(const QString& ns, const QString& key, const QDBusVariant& value)
{
    // The portal sends this signal for its other settings too, so both namespace and key must
    // match.
    if (ns == kAppearanceNamespace && key == kColorSchemeKey)
        apply(fromPortalValue(value.variant()));
}

void PortalColorScheme::readCurrent()
{
    // ReadOne answers with the value itself; portals older than version 2 only have Read, which
    // wraps it in a second variant.
    auto read = [this](const QString& method) {
        return QDBusMessage::createMethodCall(kPortalService, kPortalPath, kSettingsInterface, method)
               << kAppearanceNamespace << kColorSchemeKey;
    };
    // Serves the blocking and the asynchronous path alike. An UnknownMethod error leads to one
    // blocking retry with Read; after other failures, such as a timeout, the current scheme stays.
    auto handle = [this, read](const QDBusMessage& reply, bool retryWithRead) {
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            apply(fromPortalValue(reply.arguments().constFirst()));
            return;
        }
        if (retryWithRead &&
            reply.errorName() == QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod")) {
            const QDBusMessage older =
                m_bus.call(read(QStringLiteral("Read")), QDBus::Block, kBlockingReadTimeoutMs);
            if (older.type() == QDBusMessage::ReplyMessage && !older.arguments().isEmpty())
                apply(fromPortalValue(older.arguments().constFirst()));
            return;
        }
        qCDebug(lcFoundation).noquote()
            << "The desktop portal gave no colour scheme:" << reply.errorMessage();
    };

    const QDBusConnectionInterface* busInterface = m_bus.interface();
    if (busInterface && busInterface->isServiceRegistered(kPortalService).value()) {
        // ReadOne and the Read fallback each have their own 1000 ms limit, so the two together can
        // block for about two seconds.
        handle(m_bus.call(read(QStringLiteral("ReadOne")), QDBus::Block, kBlockingReadTimeoutMs), true);
        return;
    }
    // Not running yet: asking starts it, and the answer is applied whenever it comes.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(read(QStringLiteral("ReadOne"))), this);
    // This object is the watcher's parent and the connection's context, so a late reply cannot run
    // the lambda after the object is gone.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, handle] {
        watcher->deleteLater();
        handle(watcher->reply(), true);
    });
}

void PortalColorScheme::apply(ColorScheme scheme)
{
    if (m_scheme == scheme)
        return;
    // Stored before the signal goes out, so a slot that calls colorScheme() gets the new value.
    m_scheme = scheme;
    Q_EMIT colorSchemeChanged();
}

std::optional<ColorScheme> colorSchemeOverride()
{
    // Case and outer spaces do not matter: " Dark " gives Dark. An unset variable or other text
    // gives nullopt.
    const QString value = qEnvironmentVariable("ORVANTI_COLOR_SCHEME").trimmed().toLower();
    if (value == QStringLiteral("dark"))
        return ColorScheme::Dark;
    if (value == QStringLiteral("light"))
        return ColorScheme::Light;
    return std::nullopt;
}

std::shared_ptr<ColorSchemeSource> makeDesktopColorScheme()
{
    if (const auto fixed = colorSchemeOverride())
        return std::make_shared<FixedColorScheme>(*fixed);
    return std::make_shared<PortalColorScheme>();
}
