/*
 * Seeds and inspects stored data for QML tests, running each repository call to its end by
 * spinning the event loop, so a helper returns only once its write is done. The creating helpers
 * that put items into a space look the space up, build the record from their arguments, store it
 * and then call refresh(). A test starts from reset(), which empties the spaces and contexts and
 * puts the navigation state back, and uses settle() to let database work and delayed refreshes
 * finish. The reading helpers for flags, spaces and contexts ask the repositories directly, so
 * they show what is stored rather than what a screen holds.
 */
#include "qml/support/item_test_data.h"

#include "data/database/app_database.h"
#include "data/repositories/context_repository.h"
#include "data/repositories/item_list_repository.h"
#include "data/repositories/space_item_repository.h"
#include "data/repositories/space_repository.h"
#include "data/repositories/task_item_repository.h"
#include "data/serializers/recurrence_serializer.h"
#include "data/serializers/reminder_serializer.h"
#include "domain/providers/item_providers.h"
#include "domain/providers/repository_providers.h"
#include "state/app_context.h"
#include "state/home_selection.h"
#include "state/pending_refreshes.h"
#include "state/seams.h"
#include "support/async.h"

#include <QDebug>

namespace {

// The space's first source, which new items go under.
Space spaceOf(state::Container& c, const QString& spaceId)
{
    const auto space = waitFor(c.read(spaceRepositoryProvider)->get(spaceId));
    // Callers look the space up before they write, so an unknown id stops them with nothing
    // stored.
    if (!space)
        throw DataError(QStringLiteral("no space %1").arg(spaceId));
    return *space;
}

// Fills the fields that the goal types share, so one body serves all six kinds; the rest keep the
// defaults of the type. The return converts the concrete goal to a SpaceItem.
template <typename Goal>
SpaceItem makeGoal(const AllocatedSpaceItemId& id, const Space& space, const QString& title,
                   const QDateTime& now, const QVariantMap& options)
{
    Goal goal;
    goal.id = id.id;
    goal.codeId = id.codeId;
    // first() needs a non-empty list, so the space must already have a source.
    goal.sourceId = sourceId(space.sources.first());
    goal.title = title;
    goal.createdAt = now;
    goal.updatedAt = now;
    // Decided at compile time: a goal type without a target member drops this block, so a "target"
    // option passed for such a kind has no effect.
    if constexpr (requires { goal.target; }) {
        if (options.contains(QStringLiteral("target")))
            goal.target = options.value(QStringLiteral("target")).toDouble();
    }
    return goal;
}

} // namespace

void ItemTestData::reset()
{
    const auto db = m_container.read(dbProvider);
    // Connects only on the first reset. A second connection would count each notice twice. The
    // counter goes up by one per notice that names space_items, however many rows the write
    // touched.
    if (!m_listening) {
        m_listening = true;
        QObject::connect(db.get(), &AppDatabase::tablesChanged, this, [this](const QSet<QString>& tables) {
            if (tables.contains(QStringLiteral("space_items")))
                ++m_itemWrites;
        });
    }
    const auto spaces = m_container.read(spaceRepositoryProvider);
    // getAll() has finished before the first removal, so the loop walks a complete result and not
    // one that shrinks under it.
    for (const Space& space : waitFor(spaces->getAll()))
        waitFor(spaces->remove(space.id));
    const auto contexts = m_container.read(contextRepositoryProvider);
    for (const Context& context : waitFor(contexts->getAll()))
        waitFor(contexts->remove(context.id));
    // None of these values names a space or context, so the navigation state cannot point at a row
    // removed above.
    m_container.set(homeSelectionProvider, HomeSelection{AllOfMeSelected{}});
    m_container.set(activeContextIdProvider, QStringLiteral("home"));
    AppContextNotifier(m_container).showHome();
    refresh();
    // Zeroed last, so that notices of the removals, which waitFor() delivers before it returns,
    // are not counted for the test that follows.
    m_itemWrites = 0;
}

// Goes round twice because the refreshes at the end of the first round can start new database
// work, which the second round then waits for. It covers one such follow-up, not a chain of any
// length.
void ItemTestData::settle()
{
    AppDatabase& db = *m_container.read(dbProvider);
    for (int round = 0; round < 2; ++round) {
        // The job does nothing; only its completion matters, as a sign that the database has got
        // to it.
        QFuture<void> idle = db.run([](sql::Connection&) {});
        // Unlike waitFor(), this loop has no time limit and ends only when the job does.
        while (!idle.isFinished())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // Refreshes wait for the window's next frame: let them run, so the screens have caught up.
        spinUntil([] { return state::pendingAfterFrameActions() == 0; });
    }
}

QString ItemTestData::createSpace(const QString& name, const QString& code, double color, const QString& icon)
{
    NewSpace space{name, code};
    // A color of 0 or an empty icon means none was given, and the field is left unset here. The
    // color comes as a double because values with a high top byte exceed the int range: 0xFF000000
    // is 4278190080, which a 32-bit unsigned integer still holds.
    if (color != 0)
        space.color = static_cast<std::uint32_t>(color);
    if (!icon.isEmpty())
        space.icon = AppIcon::fromString(icon);
    const Space created = waitFor(m_container.read(spaceRepositoryProvider)->create(space));
    refresh();
    return created.id;
}

void ItemTestData::setSpaceFeatures(const QString& spaceId, bool tasks, bool lists, bool goals)
{
    const Space space = spaceOf(m_container, spaceId);
    SpaceChanges changes;
    // The name and allowSubtasks are carried over from the stored space, because the update would
    // otherwise be sent with the defaults of SpaceChanges in their place.
    changes.name = space.name;
    changes.tasksEnabled = tasks;
    changes.itemListsEnabled = lists;
    changes.goalsEnabled = goals;
    changes.allowSubtasks = space.allowSubtasks;
    waitFor(m_container.read(spaceRepositoryProvider)->update(spaceId, changes));
    refresh();
}

QString ItemTestData::createContext(const QString& name, const QStringList& spaceIds)
{
    const auto contexts = m_container.read(contextRepositoryProvider);
    const Context context = waitFor(contexts->create(name));
    // Linking needs the id that create() gives back, so it is a second write. The refresh waits
    // for both.
    waitFor(contexts->setSpaceIds(context.id, spaceIds));
    refresh();
    return context.id;
}

// Leaves out refresh(), so a test can have stored links that this class has not announced to the
// screens.
void ItemTestData::storeContextSpacesQuietly(const QString& contextId, const QStringList& spaceIds)
{
    waitFor(m_container.read(contextRepositoryProvider)->setSpaceIds(contextId, spaceIds));
}

void ItemTestData::deleteContext(const QString& contextId)
{
    waitFor(m_container.read(contextRepositoryProvider)->remove(contextId));
    refresh();
}

// Works by item id, so the item must be stored first. Without a "flag" option nothing is written
// and the item keeps the flag it was created with.
void ItemTestData::setFlag(const QString& itemId, const QVariantMap& options)
{
    if (!options.contains(QStringLiteral("flag")))
        return;
    const SpaceItemFlag flag = parseSpaceItemFlag(options.value(QStringLiteral("flag")).toString());
    waitFor(m_container.read(spaceItemRepositoryProvider)->setFlagged(itemId, flag));
}

// All options may be left out, and a missing one keeps the NewTask default.
QString ItemTestData::createTask(const QString& spaceId, const QString& title, const QVariantMap& options)
{
    const Space space = spaceOf(m_container, spaceId);
    const QDateTime now = m_container.read(state::clockProvider)->now();
    NewTask task;
    task.title = title;
    task.sourceId = sourceId(space.sources.first());
    task.spaceId = spaceId;
    // Counted from the clock provider, so a pinned clock gives fixed dates. At 11 March 10:00, 2
    // gives 13 March 10:00 and -1 gives 10 March 10:00, already overdue.
    if (options.contains(QStringLiteral("dueInDays")))
        task.dueBy = now.addDays(options.value(QStringLiteral("dueInDays")).toInt());
    // Given as the number of the enum value, whereas the status below is given by name.
    if (options.contains(QStringLiteral("priority")))
        task.priority = static_cast<TaskPriority>(options.value(QStringLiteral("priority")).toInt());
    if (options.contains(QStringLiteral("status")))
        task.taskStatus = parseTaskStatus(options.value(QStringLiteral("status")).toString());
    if (options.contains(QStringLiteral("parent")))
        task.parentId = options.value(QStringLiteral("parent")).toString();
    if (options.contains(QStringLiteral("description")))
        task.description = options.value(QStringLiteral("description")).toString();
    if (options.contains(QStringLiteral("recurrence")))
        task.recurrence = recurrenceFromJson(options.value(QStringLiteral("recurrence")).toString());
    if (options.contains(QStringLiteral("reminder")))
        task.reminder = reminderFromJson(options.value(QStringLiteral("reminder")).toString());
    const QString id = waitFor(m_container.read(taskRepositoryProvider)->create(task));
    // The flag goes in before the refresh, so one refresh covers both writes.
    setFlag(id, options);
    refresh();
    return id;
}

QString ItemTestData::createList(const QString& spaceId, const QString& title, const QStringList& entries)
{
    const Space space = spaceOf(m_container, spaceId);
    const auto lists = m_container.read(itemListRepositoryProvider);
    const QString id = waitFor(lists->create(
        NewItemList{title, std::nullopt, std::nullopt, sourceId(space.sources.first()), spaceId}));
    // Waiting for each entry before adding the next keeps the writes in the order given.
    for (const QString& entry : entries)
        waitFor(lists->addNewEntry(id, entry));
    refresh();
    return id;
}

QString ItemTestData::createGoal(const QString& spaceId, const QString& kind, const QString& title,
                                 const QVariantMap& options)
{
    const Space space = spaceOf(m_container, spaceId);
    const QDateTime now = m_container.read(state::clockProvider)->now();
    const auto items = m_container.read(spaceItemRepositoryProvider);
    // The goal is built here rather than by the repository, so its id and codeId have to be
    // allocated first.
    const AllocatedSpaceItemId id = waitFor(items->allocate(spaceId));
    std::optional<SpaceItem> goal;
    if (kind == QLatin1String("goalBasic"))
        goal = makeGoal<BasicGoalItem>(id, space, title, now, options);
    else if (kind == QLatin1String("goalAccumulate"))
        goal = makeGoal<AccumulateGoalItem>(id, space, title, now, options);
    else if (kind == QLatin1String("goalPosition"))
        goal = makeGoal<PositionGoalItem>(id, space, title, now, options);
    else if (kind == QLatin1String("goalCompound"))
        goal = makeGoal<CompoundGoalItem>(id, space, title, now, options);
    else if (kind == QLatin1String("goalValue"))
        goal = makeGoal<ValueGoalItem>(id, space, title, now, options);
    else if (kind == QLatin1String("goalInterval"))
        goal = makeGoal<IntervalGoalItem>(id, space, title, now, options);
    else
        throw DataError(QStringLiteral("unknown goal kind %1").arg(kind));
    // Each branch above has either filled the optional or thrown, so it holds a value here.
    waitFor(items->insert(*goal));
    setFlag(id.id, options);
    refresh();
    return id.id;
}

QString ItemTestData::storedFlag(const QString& itemId)
{
    const auto row = waitFor(m_container.read(spaceItemRepositoryProvider)->getRowById(itemId));
    // Parsing and naming the flag again lets tests compare flag names instead of the stored form.
    // An unknown item gives an empty string.
    return row ? spaceItemFlagName(parseSpaceItemFlag(row->flagged)) : QString();
}

QVariantList ItemTestData::storedSpaces()
{
    QVariantList list;
    for (const Space& s : waitFor(m_container.read(spaceRepositoryProvider)->getAll())) {
        // Color and maximum depth are reported only as present or absent, and a missing icon
        // becomes an empty string.
        list << QVariantMap{{QStringLiteral("id"), s.id},
                            {QStringLiteral("name"), s.name},
                            {QStringLiteral("code"), s.code},
                            {QStringLiteral("hasColor"), s.color.has_value()},
                            {QStringLiteral("icon"), s.icon ? s.icon->toString() : QString()},
                            {QStringLiteral("allowSubtasks"), s.allowSubtasks},
                            {QStringLiteral("hasMaxTaskDepth"), s.maxTaskDepth.has_value()}};
    }
    return list;
}

QVariantList ItemTestData::storedContexts()
{
    const auto spaces = m_container.read(spaceRepositoryProvider);
    QVariantList list;
    for (const Context& c : waitFor(m_container.read(contextRepositoryProvider)->getAll())) {
        QStringList ids;
        // The links are not part of the context record, so each context takes a query of its own.
        for (const Space& s : waitFor(spaces->getByContextId(c.id)))
            ids << s.id;
        list << QVariantMap{
            {QStringLiteral("id"), c.id}, {QStringLiteral("name"), c.name}, {QStringLiteral("spaceIds"), ids}};
    }
    return list;
}

QString ItemTestData::activeContextId() const
{
    return m_container.read(activeContextIdProvider);
}

// Changes only this provider; the home selection and the app context stay as they are.
void ItemTestData::setActiveContextId(const QString& id)
{
    m_container.set(activeContextIdProvider, id);
}
