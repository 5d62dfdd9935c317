#pragma once

#include "data/models/items/space_item.h"
#include "domain/reminders/reminder_occurrence.h"
#include "foundation/task.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

class NotificationScheduler;
class ReminderService;
namespace state {
class Container;
}

// The reminder machinery behind the shell: on start-up it readies the notification service and starts
// the reminder service (a missing or refusing service leaves reminders off for the run, written to the
// debug log); it plans again whenever the app becomes active; and it turns a click on a notification
// into `openItem` for the item's detail screen. "Mark done" on a task's notification marks the task done
// as the task screen would (a task with open subtasks opens instead, since that needs the user's
// answer); "Log" on a basic goal's logs one occurrence. Clicks of items deleted meanwhile do nothing.
class ReminderHostModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // True once the notification service answered and the reminder service runs.
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)

public:
    explicit ReminderHostModel(QObject* parent = nullptr);
    ~ReminderHostModel() override;

    // Attaches the container and starts up (QML does this when the component is complete).
    void setContainer(state::Container* container);
    [[nodiscard]] bool active() const { return m_active; }

    void classBegin() override {}
    void componentComplete() override;

    // Opens the item of a clicked notification; what the scheduler's taps call.
    Task<void> openItem(QString itemId);
    Task<void> runQuickAction(QString itemId, ReminderQuickAction action);
    // The item stored under `itemId` as its detail screen loads it: a task with its subtree, a list with
    // its entries, a goal; none when there is no such item.
    [[nodiscard]] static Task<std::optional<SpaceItem>> loadItem(QPointer<state::Container> container,
                                                                 QString itemId);

Q_SIGNALS:
    void activeChanged();
    // `item` for the detail screen named `screen` (the names ItemScreens knows).
    void openRequested(const QVariant& item, const QString& screen);
    // Start-up and every quick action have finished (tests wait for it).
    void settled();

private:
    Task<void> startUp();
    void onApplicationStateChanged(Qt::ApplicationState state);

    QPointer<state::Container> m_container;
    std::shared_ptr<NotificationScheduler> m_scheduler;
    std::shared_ptr<ReminderService> m_service;
    bool m_active = false;
};
