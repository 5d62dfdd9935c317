#include "data/notifications/dbus_desktop_notifier.h"

#include "foundation/translated_texts.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QPointer>
#include <QVariantMap>
#include <coroutine>

namespace {

// A service that is slow to start gets this long; one that is missing answers at once.
constexpr int kCallTimeoutMs = 10000;

// `co_await` a D-Bus call: resumes on this thread with the reply (or error) message.
struct PendingReply {
    QDBusPendingCall call;

    bool await_ready() const { return call.isFinished(); }
    void await_suspend(std::coroutine_handle<> h)
    {
        auto* watcher = new QDBusPendingCallWatcher(call);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [watcher, h] {
            watcher->deleteLater();
            h.resume();
        });
    }
    QDBusMessage await_resume() const { return call.reply(); }
};

QString describe(const QDBusMessage& reply)
{
    return reply.errorName() + QStringLiteral(": ") + reply.errorMessage();
}

} // namespace

DBusDesktopNotifier::DBusDesktopNotifier(QDBusConnection bus, QObject* parent)
    : DesktopNotifier(parent), m_bus(std::move(bus))
{
    if (!m_bus.isConnected())
        return;
    m_bus.connect(serviceName, objectPath, interfaceName, QStringLiteral("ActionInvoked"), this,
                  SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(serviceName, objectPath, interfaceName, QStringLiteral("NotificationClosed"), this,
                  SLOT(onNotificationClosed(uint, uint)));
}

Task<void> DBusDesktopNotifier::init()
{
    if (!m_bus.isConnected()) {
        const QString reason = m_bus.lastError().message();
        throw AppError(QStringLiteral("no D-Bus session bus") +
                       (reason.isEmpty() ? QString() : QStringLiteral(" (") + reason + QStringLiteral(")")));
    }
    QPointer<DBusDesktopNotifier> self(this);
    const QDBusMessage call = QDBusMessage::createMethodCall(serviceName, objectPath, interfaceName,
                                                             QStringLiteral("GetCapabilities"));
    // A named awaiter: g++ 12 destroys a braced temporary of a co_await expression twice.
    PendingReply pending{m_bus.asyncCall(call, kCallTimeoutMs)};
    const QDBusMessage reply = co_await pending;
    if (!self)
        throw CanceledError(QStringLiteral("The notifier went away"));
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw AppError(describe(reply));
    const QStringList capabilities =
        reply.arguments().isEmpty() ? QStringList() : reply.arguments().constFirst().toStringList();
    m_actions = capabilities.contains(QStringLiteral("actions"));
    m_markup = capabilities.contains(QStringLiteral("body-markup"));
}

Task<void> DBusDesktopNotifier::show(DesktopNotification notification)
{
    // Only the body may hold markup; services show the summary as plain text.
    const QString body = m_markup ? escapeMarkup(notification.body) : notification.body;
    // Actions go as key/label pairs; the click's label is not shown, but some services read it aloud.
    QStringList actions{clickKey, ReminderTexts::tr("Open", "notification action")};
    for (const NotificationAction& action : std::as_const(notification.actions))
        actions << action.key << action.label;
    const QVariantMap hints{{QStringLiteral("desktop-entry"), desktopEntry}};

    QDBusMessage call =
        QDBusMessage::createMethodCall(serviceName, objectPath, interfaceName, QStringLiteral("Notify"));
    // replaces_id 0: a new notification every time; expire_timeout -1: the service's default.
    call << applicationName << QVariant::fromValue(uint(0)) << QString() << notification.summary << body
         << actions << hints << QVariant::fromValue(int(-1));
    QPointer<DBusDesktopNotifier> self(this);
    PendingReply pending{m_bus.asyncCall(call, kCallTimeoutMs)};
    const QDBusMessage reply = co_await pending;
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw AppError(describe(reply));
    if (self && !reply.arguments().isEmpty())
        m_payloads.insert(reply.arguments().constFirst().toUInt(), notification.payload);
}

QString DBusDesktopNotifier::escapeMarkup(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'&')
            out += QStringLiteral("&amp;");
        else if (c == u'<')
            out += QStringLiteral("&lt;");
        else if (c == u'>')
            out += QStringLiteral("&gt;");
        else
            out += c;
    }
    return out;
}

void DBusDesktopNotifier::onActionInvoked(uint id, const QString& actionKey)
{
    const auto it = m_payloads.constFind(id);
    if (it == m_payloads.cend())
        return; // another application's notification
    const QString payload = *it;
    Q_EMIT activated(payload, actionKey);
}

void DBusDesktopNotifier::onNotificationClosed(uint id, uint /*reason*/)
{
    m_payloads.remove(id);
}
