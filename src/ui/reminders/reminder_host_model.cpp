/*
 * Connects the notification scheduler and the reminder service to the app's item screens.
 * `componentComplete` finds the container, and `setContainer` reads both objects from it, connects
 * their signals and launches `startUp`. The work runs in coroutines whose tasks are mostly dropped
 * by the caller, so `startUp`, `openItem` and `runQuickAction` catch standard exceptions
 * themselves. They also watch the model through a QPointer, because it may be destroyed while they
 * wait. `loadItem` is the shared step that turns an id into an item before it is opened or acted
 * on.
 */
#include "ui/reminders/reminder_host_model.h"

#include "data/repositories/item_list_repository.h"
#include "data/repositories/space_item_repository.h"
#include "data/repositories/task_item_repository.h"
#include "domain/item/task_model_view.h"
#include "domain/providers/item_providers.h"
#include "domain/reminders/notification_scheduler.h"
#include "domain/reminders/reminder_providers.h"
#include "domain/reminders/reminder_service.h"
#include "foundation/log_categories.h"
#include "state/container.h"
#include "ui/goals/basic_goal_model_view.h"
#include "ui/items/space_item_list_model.h"
#include "ui/items/space_item_screen.h"
#include "ui/shell/app_services.h"

#include <QGuiApplication>

ReminderHostModel::ReminderHostModel(QObject* parent) : QObject(parent) {}

ReminderHostModel::~ReminderHostModel() = default;

void ReminderHostModel::componentComplete()
{
    if (AppServices* services = AppServices::of(this)) {
        setContainer(&services->container());
        // The item screens are opened the same way for a clicked reminder and for an item asked for
        // from outside (`orvanti open`, the desktop's search).
        connect(services, &AppServices::openItemRequested, this,
                [this](const QString& itemId) { (void)openItem(itemId); });
    } else
        qCWarning(lcReminders) << "The reminder host has no state container; reminders are off";
}

void ReminderHostModel::setContainer(state::Container* container)
{
    // Only the first non-null container is accepted; a second pass would connect the signals twice
    // and open every clicked item twice.
    if (m_container || !container)
        return;
    m_container = container;
    m_scheduler = container->read(notificationSchedulerProvider);
    m_service = container->read(reminderServiceProvider);
    // The signals are connected before `startUp` runs, so a tap reported while the scheduler
    // initialises already has a receiver.
    connect(m_scheduler.get(), &NotificationScheduler::taps, this,
            [this](const QString& itemId) { (void)openItem(itemId); });
    connect(
        m_scheduler.get(), &NotificationScheduler::quickActionTaps, this,
        [this](const QString& itemId, ReminderQuickAction action) { (void)runQuickAction(itemId, action); });
    // The cast gives null when the application object is not a GUI one; reminders then still start
    // but are not planned again on activation.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this,
                &ReminderHostModel::onApplicationStateChanged);
    (void)startUp();
}

Task<void> ReminderHostModel::startUp()
{
    QPointer<ReminderHostModel> self(this);
    // These local copies keep the scheduler and the service alive across the waits below, even if
    // the model and its members are gone by then.
    const std::shared_ptr<NotificationScheduler> scheduler = m_scheduler;
    const std::shared_ptr<ReminderService> service = m_service;
    try {
        // The order matters: when `init` throws, the service is not started and `m_active` stays
        // false.
        co_await scheduler->init();
        co_await service->start();
    } catch (const std::exception& e) {
        qCWarning(lcReminders).noquote() << "Reminders unavailable:" << e.what();
        if (self)
            Q_EMIT settled();
        co_return;
    }
    // Members may be touched after a wait only once `self` has shown that the model still exists.
    if (!self)
        co_return;
    m_active = true;
    Q_EMIT activeChanged();
    if (const std::optional<QString> launched = scheduler->launchItemId()) {
        try {
            co_await openItem(*launched);
        } catch (const std::exception& e) {
            qCWarning(lcReminders).noquote()
                << "Could not open the notification that launched the app:" << e.what();
        }
    }
    // When a notification launched the app, this is the second `settled`, since `openItem` has
    // already emitted its own.
    if (self)
        Q_EMIT settled();
}

void ReminderHostModel::onApplicationStateChanged(Qt::ApplicationState state)
{
    // Off for the run when start-up failed; the next change or return tries a failed plan again.
    if (state != Qt::ApplicationActive || !m_active)
        return;
    (void)[](std::shared_ptr<ReminderService> service)->Task<void>
    {
        // The service is passed as a parameter and not captured: a coroutine keeps its own copy of
        // parameters, while captures would die with the temporary lambda as soon as the call
        // expression ends.
        try {
            co_await service->reconcile();
        } catch (const std::exception& e) {
            qCWarning(lcReminders).noquote() << "Reminders could not be planned:" << e.what();
        }
    }
    (m_service);
}

// Both parameters are taken by value because a reference could dangle once the coroutine has
// suspended. The plain row is read first, as its type decides which repository loads the full
// item.
Task<std::optional<SpaceItem>> ReminderHostModel::loadItem(QPointer<state::Container> container,
                                                           QString itemId)
{
    if (!container)
        co_return std::nullopt;
    // All three repositories are fetched before the first wait, because the container may be
    // destroyed during it.
    const auto items = container->read(spaceItemRepositoryProvider);
    const auto tasks = container->read(taskRepositoryProvider);
    const auto lists = container->read(itemListRepositoryProvider);
    const std::optional<SpaceItemRow> row = co_await items->getRowById(itemId);
    if (!row)
        co_return std::nullopt;
    if (row->itemType == QStringLiteral("task")) {
        // The task can disappear between the two reads, so this second result is checked as well.
        const std::optional<TaskItem> task = co_await tasks->getById(itemId);
        co_return task ? std::optional<SpaceItem>(SpaceItem{*task}) : std::nullopt;
    }
    if (row->itemType == QStringLiteral("itemList")) {
        const std::optional<ItemListItem> list = co_await lists->getById(itemId);
        co_return list ? std::optional<SpaceItem>(SpaceItem{*list}) : std::nullopt;
    }
    // Other item types are built from the row alone and need no second query.
    co_return SpaceItemRepository::fromRow(*row);
}

Task<void> ReminderHostModel::openItem(QString itemId)
{
    QPointer<ReminderHostModel> self(this);
    try {
        const std::optional<SpaceItem> item = co_await loadItem(m_container, itemId);
        // An item that is no longer stored opens nothing, but `settled` below is still emitted.
        if (self && item)
            Q_EMIT openRequested(
                QVariant::fromValue(SpaceItemHandle{std::make_shared<const SpaceItem>(*item)}),
                spaceItemScreen(*item));
    } catch (const std::exception& e) {
        qCWarning(lcReminders).noquote() << "Could not open the reminded item:" << e.what();
    }
    if (self)
        Q_EMIT settled();
}

Task<void> ReminderHostModel::runQuickAction(QString itemId, ReminderQuickAction action)
{
    QPointer<ReminderHostModel> self(this);
    // Copied up front because `m_container` cannot be read after a wait that the model did not
    // survive.
    const QPointer<state::Container> container = m_container;
    try {
        const std::optional<SpaceItem> item = co_await loadItem(container, itemId);
        // This early return skips the emission at the end, so it has to emit `settled` itself.
        if (!self || !item) {
            if (self)
                Q_EMIT settled();
            co_return;
        }
        // The action must fit the item type: "log" on a task or "mark done" on a goal falls
        // through both branches and changes nothing.
        if (const auto* task = std::get_if<TaskItem>(&*item);
            task && action == ReminderQuickAction::markDone) {
            const TaskModelView view(*task);
            // Checked before any write, so the status of a task that needs confirmation stays as
            // it is until the user decides on its screen.
            if (view.needsCascadeConfirmation(TaskStatus::done)) {
                Q_EMIT openRequested(
                    QVariant::fromValue(SpaceItemHandle{std::make_shared<const SpaceItem>(*item)}),
                    spaceItemScreen(*item));
            } else if (view.canToggleDone() && task->taskStatus != TaskStatus::done) {
                // A task that is already done does not get here, so a repeated "Mark done" writes
                // nothing.
                co_await view.setStatus(container, TaskStatus::done);
            }
        } else if (const auto* goal = std::get_if<BasicGoalItem>(&*item);
                   goal && action == ReminderQuickAction::log) {
            (void)co_await BasicGoalModelView(*goal).logOccurrence(container);
        }
    } catch (const std::exception& e) {
        qCWarning(lcReminders).noquote() << "The reminder's action failed:" << e.what();
    }
    if (self)
        Q_EMIT settled();
}
