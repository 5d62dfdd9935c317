/*
 * Gives QML tests a way to read back stored items, change them behind a screen's back, and fill
 * goals with tracker entries and comments. A call takes a repository or the database from the
 * state container, blocks in waitFor until the answer has arrived, and after a change invalidates
 * providers so that later reads see the new rows. Lookups that need a typed item go through
 * readItem, whose single variant type lets the editing methods treat tasks, lists and goals alike.
 * Bulk tracker entries, comment types and the write lock use SQL directly, next to the
 * repositories.
 */
#include "qml/support/item_test_data.h"

#include "data/models/items/space_item_status.h"
#include "data/database/app_database.h"
#include "data/repositories/comment_repository.h"
#include "data/repositories/item_list_repository.h"
#include "data/repositories/space_item_repository.h"
#include "data/repositories/space_repository.h"
#include "data/repositories/task_item_repository.h"
#include "data/repositories/tracker_repository.h"
#include "domain/providers/item_providers.h"
#include "domain/providers/repository_providers.h"
#include "domain/providers/tracker_providers.h"
#include "domain/trackers/tracker_names.h"
#include "domain/trackers/tracker_registry.h"
#include "foundation/clock.h"
#include "foundation/overloaded.h"
#include "foundation/sqlite.h"
#include "state/seams.h"
#include "support/async.h"
#include "ui/items/space_item_list_model.h"

#include <QJsonDocument>
#include <QJsonObject>

ItemTestData::ItemTestData(state::Container& container, QObject* parent)
    : QObject(parent), m_container(container)
{
}

// Invalidates the repository providers, so that what is derived from them is worked out again.
// Call it only after waitFor has returned for the write, otherwise a provider could reload the old
// rows. Comments aren't covered here; addComment invalidates their provider itself.
void ItemTestData::refresh()
{
    m_container.invalidate(spaceRepositoryProvider);
    m_container.invalidate(contextRepositoryProvider);
    m_container.invalidate(spaceItemRepositoryProvider);
    m_container.invalidate(taskRepositoryProvider);
    m_container.invalidate(itemListRepositoryProvider);
    m_container.invalidate(trackerRepositoryProvider);
}

namespace {

// Tasks and lists have rows in the item table too, as idsOfType shows, so the general row lookup
// comes last: placed first, it would answer for them before their own repositories could.
std::optional<SpaceItem> readItem(state::Container& c, const QString& itemId)
{
    if (auto task = waitFor(c.read(taskRepositoryProvider)->getById(itemId)))
        return SpaceItem{*task};
    if (auto list = waitFor(c.read(itemListRepositoryProvider)->getById(itemId)))
        return SpaceItem{*list};
    if (auto row = waitFor(c.read(spaceItemRepositoryProvider)->getRowById(itemId)))
        return SpaceItemRepository::fromRow(*row);
    return std::nullopt;
}

} // namespace

QVariant ItemTestData::itemHandle(const QString& itemId)
{
    const std::optional<SpaceItem> item = readItem(m_container, itemId);
    // The handle owns a const copy of the item, so a later edit in the database doesn't alter a
    // handle already given out.
    return item ? QVariant::fromValue(SpaceItemHandle{std::make_shared<const SpaceItem>(*item)}) : QVariant();
}

// Reads the whole item, changes it in memory and writes it back, so a key missing from `changes`
// keeps its stored value. An unknown id returns before any write or refresh.
void ItemTestData::editItem(const QString& itemId, const QVariantMap& changes)
{
    std::optional<SpaceItem> item = readItem(m_container, itemId);
    if (!item)
        return;
    // The generic lambda is compiled for each type the variant can hold, so each of them must have
    // a title and a description.
    std::visit(
        [&](auto& kind) {
            if (changes.contains(QStringLiteral("title")))
                kind.title = changes.value(QStringLiteral("title")).toString();
            if (changes.contains(QStringLiteral("description"))) {
                const QVariant d = changes.value(QStringLiteral("description"));
                // A key that is present with null clears the description, which differs from
                // leaving the key out.
                kind.description = d.isNull() ? std::nullopt : std::optional<QString>(d.toString());
            }
        },
        *item);
    waitFor(m_container.read(spaceItemRepositoryProvider)->update(*item));
    refresh();
}

namespace {

// Keeps "no value" apart from zero: null gives nullopt and clears the field, while 0 is stored as
// 0.
std::optional<double> optionalNumber(const QVariant& v)
{
    return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
}

} // namespace

// Works like editItem, but on fields that only some kinds have. A key for a field the item's kind
// lacks is ignored without an error, and the item is still written and refreshed.
void ItemTestData::setGoalFields(const QString& goalId, const QVariantMap& changes)
{
    std::optional<SpaceItem> item = readItem(m_container, goalId);
    if (!item)
        return;
    std::visit(
        [&](auto& goal) {
            // The check is made at compile time for each kind, and the branch is dropped where the
            // field is missing. A plain `if` would not compile for those kinds.
            if constexpr (requires { goal.unit; }) {
                if (changes.contains(QStringLiteral("unit")))
                    goal.unit = changes.value(QStringLiteral("unit")).toString();
            }
            if constexpr (requires { goal.target; }) {
                if (changes.contains(QStringLiteral("target")))
                    goal.target = optionalNumber(changes.value(QStringLiteral("target")));
            }
            if constexpr (requires { goal.childTarget; }) {
                if (changes.contains(QStringLiteral("childTarget")))
                    goal.childTarget = optionalNumber(changes.value(QStringLiteral("childTarget")));
            }
            if constexpr (requires { goal.targetHoursPerDay; }) {
                if (changes.contains(QStringLiteral("targetHoursPerDay")))
                    goal.targetHoursPerDay =
                        optionalNumber(changes.value(QStringLiteral("targetHoursPerDay")));
            }
            // parentId is handled inside this check, so it is taken only for kinds that also have
            // a startingPosition. Unlike the targets, a null startingPosition becomes 0.
            if constexpr (requires { goal.startingPosition; }) {
                if (changes.contains(QStringLiteral("startingPosition")))
                    goal.startingPosition = changes.value(QStringLiteral("startingPosition")).toDouble();
                if (changes.contains(QStringLiteral("parentId")))
                    goal.parentId = changes.value(QStringLiteral("parentId")).toString();
            }
        },
        *item);
    waitFor(m_container.read(spaceItemRepositoryProvider)->update(*item));
    refresh();
}

void ItemTestData::deleteItem(const QString& itemId)
{
    waitFor(m_container.read(spaceItemRepositoryProvider)->remove(itemId));
    refresh();
}

void ItemTestData::deleteSpace(const QString& spaceId)
{
    waitFor(m_container.read(spaceRepositoryProvider)->remove(spaceId));
    refresh();
}

void ItemTestData::checkEntry(const QString& listId, const QString& title)
{
    const auto lists = m_container.read(itemListRepositoryProvider);
    const auto list = waitFor(lists->getById(listId));
    if (!list)
        return;
    // The loop doesn't stop at the first match, so entries that share a title are all checked.
    // With no match nothing is written.
    for (const ListEntryRef& entry : list->entries) {
        if (entry.title == title)
            waitFor(lists->setChecked(listId, entry.id, true));
    }
    refresh();
}

// SQLite keeps query_only per connection, so the setting lasts on the connection that `run` uses
// until it is switched back. Turn it off before seeding or editing again.
void ItemTestData::refuseWrites(bool on)
{
    const QString pragma = on ? QStringLiteral("PRAGMA query_only = 1") : QStringLiteral("PRAGMA query_only = 0");
    waitFor(m_container.read(dbProvider)->run([pragma](sql::Connection& c) { c.exec(pragma); }));
}

bool ItemTestData::exists(const QString& itemId)
{
    return waitFor(m_container.read(spaceItemRepositoryProvider)->getRowById(itemId)).has_value();
}

QString ItemTestData::storedStatus(const QString& itemId)
{
    // The name is derived from the typed item, whereas storedRow gives the status column as it is.
    // An unknown id gives an empty text.
    const std::optional<SpaceItem> item = readItem(m_container, itemId);
    return item ? spaceItemStatusName(itemStatus(*item)) : QString();
}

QVariantMap ItemTestData::storedRow(const QString& itemId)
{
    const auto row = waitFor(m_container.read(spaceItemRepositoryProvider)->getRowById(itemId));
    if (!row)
        return {};
    // Turns an empty column into a null variant, so its key is still in the map and a test can
    // tell null from a missing row. Details that are null, or not a JSON object, come out as an
    // empty map.
    const auto optional = [](const auto& value) { return value ? QVariant(*value) : QVariant(); };
    return {
        {QStringLiteral("title"), row->title},
        {QStringLiteral("description"), optional(row->description)},
        {QStringLiteral("priority"), optional(row->priority)},
        {QStringLiteral("dueBy"), optional(row->dueBy)},
        {QStringLiteral("parentId"), optional(row->parentId)},
        {QStringLiteral("status"), row->status},
        {QStringLiteral("id"), row->id},
        {QStringLiteral("itemType"), row->itemType},
        {QStringLiteral("codeId"), row->codeId},
        {QStringLiteral("flagged"), optional(row->flagged)},
        {QStringLiteral("createdAt"), row->createdAt},
        {QStringLiteral("updatedAt"), row->updatedAt},
        {QStringLiteral("details"),
         row->details ? QJsonDocument::fromJson(row->details->toUtf8()).object().toVariantMap()
                      : QVariantMap()},
    };
}

QVariantList ItemTestData::storedRows(const QString& spaceId)
{
    QVariantList rows;
    const auto space = waitFor(m_container.read(spaceRepositoryProvider)->get(spaceId));
    if (!space)
        return rows;
    // Only the space's first source is read, so the space must have at least one. The rows found
    // here supply just the ids; storedRow then reads each one again to keep a single output
    // format.
    const auto stored = waitFor(
        m_container.read(spaceItemRepositoryProvider)->getRowsForSource(sourceId(space->sources.first())));
    for (const SpaceItemRow& row : stored)
        rows << storedRow(row.id);
    return rows;
}

QStringList ItemTestData::taskIds(const QString& spaceId)
{
    return idsOfType(spaceId, QStringLiteral("task"));
}

QStringList ItemTestData::listIds(const QString& spaceId)
{
    return idsOfType(spaceId, QStringLiteral("itemList"));
}

// Filters the rows of the space's first source by their stored type name. An unknown space gives
// an empty list.
QStringList ItemTestData::idsOfType(const QString& spaceId, const QString& itemType)
{
    QStringList ids;
    const auto spaces = waitFor(m_container.read(spaceRepositoryProvider)->getAll());
    for (const Space& space : spaces) {
        if (space.id != spaceId)
            continue;
        const auto rows = waitFor(
            m_container.read(spaceItemRepositoryProvider)->getRowsForSource(sourceId(space.sources.first())));
        for (const SpaceItemRow& row : rows) {
            if (row.itemType == itemType)
                ids << row.id;
        }
    }
    return ids;
}

int ItemTestData::entryCount(const QString& listId)
{
    const auto list = waitFor(m_container.read(itemListRepositoryProvider)->getById(listId));
    // -1 means there is no such list, which keeps it apart from 0 for a list without entries.
    return list ? static_cast<int>(list->entries.size()) : -1;
}

QVariantList ItemTestData::entries(const QString& listId)
{
    QVariantList rows;
    const auto list = waitFor(m_container.read(itemListRepositoryProvider)->getById(listId));
    if (!list)
        return rows;
    for (const ListEntryRef& e : list->entries)
        rows << QVariantMap{{QStringLiteral("title"), e.title}, {QStringLiteral("checked"), e.checked}};
    return rows;
}

namespace {

// Where a test entry goes and what it holds: the owning space, the tracker's name and the value to
// log.
struct LogTarget {
    QString spaceId;
    QString trackerName;
    TrackerValue value;
};

std::optional<LogTarget> logTarget(state::Container& c, const SpaceItem& item)
{
    struct Target {
        QString name;
        TrackerValue value;
    };
    // The kind decides both tracker and value: a basic goal logs 1 into its log tracker, an
    // accumulate goal 5 and a value goal 70.5 into their main trackers. Other kinds fall to the
    // generic lambda, which gives nullopt, and the logging methods then do nothing.
    const std::optional<Target> target =
        std::visit(Overloaded{
                       [](const BasicGoalItem& goal) {
                           return std::optional<Target>{{logTrackerName(goal.codeId), IntValue{1}}};
                       },
                       [](const AccumulateGoalItem& goal) {
                           return std::optional<Target>{{mainTrackerName(goal.codeId), IntValue{5}}};
                       },
                       [](const ValueGoalItem& goal) {
                           return std::optional<Target>{{mainTrackerName(goal.codeId), DoubleValue{70.5}}};
                       },
                       [](const auto&) { return std::optional<Target>{}; },
                   },
                   item);
    if (!target)
        return std::nullopt;
    const QString sourceId = std::visit([](const auto& kind) { return kind.sourceId; }, item);
    QString spaceId;
    // An item knows only its source, so the space is found by searching the sources of all spaces.
    // spaceId stays empty if none matches.
    for (const Space& space : waitFor(c.read(spaceRepositoryProvider)->getAll())) {
        for (const Source& source : space.sources) {
            // The `::` is needed because the local sourceId hides the function of that name.
            if (::sourceId(source) == sourceId)
                spaceId = space.id;
        }
    }
    return LogTarget{spaceId, target->name, target->value};
}

} // namespace

// Writes the rows with one prepared statement instead of calling logEntry for each, which suits
// large counts. The tracker id still comes from the registry, as in logDailyEntries.
void ItemTestData::logManyEntries(const QString& goalId, int count, int stepMinutes)
{
    const std::optional<SpaceItem> item = readItem(m_container, goalId);
    const std::optional<LogTarget> target = item ? logTarget(m_container, *item) : std::nullopt;
    if (!target)
        return;
    const auto trackers = m_container.read(trackerRepositoryProvider);
    const QString trackerId =
        waitFor(TrackerRegistry(*trackers).getId(target->spaceId, target->trackerName, goalId));
    // Taken from the container's clock rather than the system's, so the entries line up with a
    // pinned time.
    const std::int64_t now = m_container.read(state::clockProvider)->now().toMSecsSinceEpoch();
    const auto value = std::get_if<IntValue>(&target->value);
    // std::get throws for any other value type, so a new type in logTarget needs handling here as
    // well.
    const double number =
        value ? static_cast<double>(value->value) : std::get<DoubleValue>(target->value).value;
    const QString type = value ? QStringLiteral("int") : QStringLiteral("double");
    waitFor(m_container.read(dbProvider)->run([=](sql::Connection& c) {
        // Without an explicit transaction SQLite would commit after each insert, which is slow for
        // many rows.
        c.exec(QStringLiteral("BEGIN"));
        auto insert =
            c.prepare(QStringLiteral("INSERT INTO tracker_entries (id, tracker_id, timestamp, value_type, "
                                     "value_int, value_double) VALUES (?, ?, ?, ?, ?, ?)"));
        const bool isInt = type == QStringLiteral("int");
        for (int i = 0; i < count; ++i) {
            // SQLite refuses new bindings on a statement that has been stepped and not reset.
            insert.reset();
            // Entry 0 lies at now and later ones go back in time: with stepMinutes 30, entry 2 is
            // 2 * 30 * 60000 = 3600000 ms, one hour, earlier. Widening i first keeps long spans
            // from overflowing int, such as 1000 steps of 1440 minutes. Only the value column that
            // matches the type is filled; the other stays null.
            insert.bindAll(QStringLiteral("bulk-%1-%2").arg(trackerId).arg(i), trackerId,
                           now - std::int64_t(i) * stepMinutes * 60000, type,
                           isInt ? std::optional<std::int64_t>(std::int64_t(number)) : std::nullopt,
                           isInt ? std::nullopt : std::optional<double>(number));
            insert.run();
        }
        c.exec(QStringLiteral("COMMIT"));
    }));
    m_container.invalidate(trackerRepositoryProvider);
}

QString ItemTestData::addComment(const QString& itemId, const QString& body, const QString& type)
{
    const QString id = waitFor(m_container.read(commentRepositoryProvider)->insert(itemId, body));
    // The insert call takes no type, so any type other than "user" is set by a second statement.
    if (type != QStringLiteral("user")) {
        waitFor(m_container.read(dbProvider)->run([id, type](sql::Connection& c) {
            c.prepare(QStringLiteral("UPDATE comments SET type = ? WHERE id = ?")).bindAll(type, id).run();
        }));
    }
    // Comes after the type update, so that a reload can't pick up the comment with its first type.
    m_container.invalidate(commentsForSpaceItem(itemId));
    return id;
}

QVariantList ItemTestData::commentRows(const QString& itemId)
{
    return waitFor(m_container.read(dbProvider)->run([itemId](sql::Connection& c) {
        // Under a pinned clock several comments can share a created_at, so rowid settles the order
        // between them.
        auto s = c.prepare(QStringLiteral("SELECT id, body, type, created_at, updated_at FROM comments "
                                          "WHERE space_item_id = ? ORDER BY created_at, rowid"));
        s.bindAll(itemId);
        QVariantList rows;
        while (s.step())
            rows << QVariantMap{{QStringLiteral("id"), s.text(0)},
                                {QStringLiteral("body"), s.text(1)},
                                {QStringLiteral("type"), s.text(2)},
                                {QStringLiteral("createdAt"), double(s.int64(3))},
                                {QStringLiteral("updatedAt"), double(s.int64(4))}};
        return rows;
    }));
}

int ItemTestData::trackerEntryCount(const QString& goalId)
{
    return waitFor(m_container.read(dbProvider)->run([goalId](sql::Connection& c) {
        // Counts across all trackers that belong to the goal, not just the one logTarget picks.
        auto s = c.prepare(QStringLiteral("SELECT COUNT(*) FROM tracker_entries e JOIN trackers t "
                                          "ON e.tracker_id = t.id WHERE t.item_id = ?"));
        s.bindAll(goalId);
        // COUNT(*) without grouping always yields one row, 0 when nothing matches, so the step
        // needs no check for a missing row.
        s.step();
        return static_cast<int>(s.int64(0));
    }));
}

void ItemTestData::logDailyEntries(const QString& goalId, int days, int perDay)
{
    const std::optional<SpaceItem> item = readItem(m_container, goalId);
    const std::optional<LogTarget> target = item ? logTarget(m_container, *item) : std::nullopt;
    if (!target)
        return;
    // A repository of its own whose clock is set to each entry's moment.
    auto clock = std::make_shared<FakeClock>();
    // Shares the engine's database and id generator, so its entries land beside the others, while
    // the container's own clock stays untouched.
    TrackerRepository trackers(*m_container.read(dbProvider), *m_container.read(state::idGeneratorProvider),
                               *clock);
    const QString trackerId =
        waitFor(TrackerRegistry(trackers).getId(target->spaceId, target->trackerName, goalId));
    const QDateTime now = m_container.read(state::clockProvider)->now();
    // Runs from the oldest day to today, so entries are stored in time order: days = 3 gives
    // offsets 2, 1 and 0.
    for (int day = days - 1; day >= 0; --day) {
        for (int n = 0; n < perDay; ++n) {
            // Entries of one day are an hour apart from 08:00, so perDay = 2 gives 08:00 and
            // 09:00. The hour must stay below 24, which limits perDay to 16. Today's entries use
            // these hours too, whatever the current time is.
            clock->set(QDateTime(now.date().addDays(-day), QTime(8 + n, 0)));
            waitFor(trackers.logEntry(trackerId, target->value));
        }
    }
    m_container.invalidate(trackerRepositoryProvider);
}

void ItemTestData::advanceClock(int minutes)
{
    // The container's clock must be a FakeClock; with any other type the cast gives null and the
    // assert stops a debug build.
    auto clock = std::dynamic_pointer_cast<FakeClock>(m_container.read(state::clockProvider));
    Q_ASSERT(clock);
    // Widened before multiplying, since 40000 minutes is already 2400000000 ms, more than a 32-bit
    // int holds.
    clock->advance(qint64(minutes) * 60 * 1000);
}
