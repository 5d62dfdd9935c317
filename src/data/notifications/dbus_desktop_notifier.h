#pragma once

#include "data/notifications/desktop_notifier.h"

#include <QDBusConnection>
#include <QHash>

// The freedesktop notification service on a D-Bus session bus. Notifications carry our application
// name and desktop entry and no icon; a click comes back as the "default" action. Where the service
// reads markup in the body, "<", ">" and "&" there are escaped so the user's text shows as typed (the
// summary is plain text to every service).
class DBusDesktopNotifier final : public DesktopNotifier {
    Q_OBJECT
public:
    static inline const QString applicationName = QStringLiteral("Orvanti");
    // The name of our desktop file without ".desktop": how the desktop finds our name and icon.
    static inline const QString desktopEntry = QStringLiteral("org.orvanti.Orvanti");
    static inline const QString serviceName = QStringLiteral("org.freedesktop.Notifications");
    static inline const QString objectPath = QStringLiteral("/org/freedesktop/Notifications");
    static inline const QString interfaceName = QStringLiteral("org.freedesktop.Notifications");

    explicit DBusDesktopNotifier(QDBusConnection bus = QDBusConnection::sessionBus(),
                                 QObject* parent = nullptr);

    Task<void> init() override;
    [[nodiscard]] bool offersActions() const override { return m_actions; }
    Task<void> show(DesktopNotification notification) override;

    // "<", ">" and "&" as entities; everything else unchanged.
    [[nodiscard]] static QString escapeMarkup(const QString& text);

private Q_SLOTS:
    void onActionInvoked(uint id, const QString& actionKey);
    void onNotificationClosed(uint id, uint reason);

private:
    QDBusConnection m_bus;
    bool m_actions = false;
    bool m_markup = false;
    // The payloads of our notifications still on screen, by the service's id.
    QHash<uint, QString> m_payloads;
};
