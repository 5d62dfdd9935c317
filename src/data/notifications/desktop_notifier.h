#pragma once

#include "foundation/errors.h"
#include "foundation/task.h"

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

// One button of a notification: the key it reports and the label it shows.
struct NotificationAction {
    QString key;
    QString label;

    friend bool operator==(const NotificationAction&, const NotificationAction&) = default;
};

// What a notification shows and what it hands back when it is clicked. The texts are plain text as the
// user typed them; a notifier escapes them where its service would read markup.
struct DesktopNotification {
    QString summary;
    QString body;
    QString payload;
    // Buttons besides the click on the notification itself.
    QList<NotificationAction> actions;

    friend bool operator==(const DesktopNotification&, const DesktopNotification&) = default;
};

// The desktop's notification service. Every notification shown is a new one; none replaces another.
class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    // The key `activated` reports for a click on the notification itself.
    static inline const QString clickKey = QStringLiteral("default");

    using QObject::QObject;

    // Connects to the service; fails (throws) when there is none or it refuses.
    virtual Task<void> init() = 0;
    // Whether the service shows buttons; known once `init` has succeeded.
    [[nodiscard]] virtual bool offersActions() const = 0;
    // Shows `notification` now; fails when the service refuses it.
    virtual Task<void> show(DesktopNotification notification) = 0;

Q_SIGNALS:
    // The user clicked a notification of this run (`actionKey` is clickKey) or one of its buttons.
    void activated(const QString& payload, const QString& actionKey);
};

// A notifier for tests: it keeps what it was asked to show, fails on request, and is clicked by hand.
class RecordingDesktopNotifier final : public DesktopNotifier {
    Q_OBJECT
public:
    using DesktopNotifier::DesktopNotifier;

    Task<void> init() override
    {
        ++initCalls;
        if (initError)
            throw AppError(*initError);
        co_return;
    }
    [[nodiscard]] bool offersActions() const override { return actions; }
    Task<void> show(DesktopNotification notification) override
    {
        if (showError)
            throw AppError(*showError);
        shown.append(std::move(notification));
        co_return;
    }
    void click(const QString& payload, const QString& actionKey = clickKey)
    {
        Q_EMIT activated(payload, actionKey);
    }

    QList<DesktopNotification> shown;
    std::optional<QString> initError;
    std::optional<QString> showError;
    bool actions = true;
    int initCalls = 0;
};
